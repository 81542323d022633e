#include "engine/render/Renderer.h"

#include "engine/core/SystemLibrarySetUp.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The pixels a set of points can touch, one pixel wider on each side for rounding.
PixelRect Reach(const ScreenPoint* p, std::size_t n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (std::size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    // Far-off points (a panel parked off screen) must not overflow the integers.
    const float lim = 1e8f;
    x0 = std::clamp(x0, -lim, lim), x1 = std::clamp(x1, -lim, lim), y0 = std::clamp(y0, -lim, lim),
    y1 = std::clamp(y1, -lim, lim);
    const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    return {l, t, static_cast<int>(std::ceil(x1)) + 2 - l, static_cast<int>(std::ceil(y1)) + 2 - t};
}

// x * y / 255 rounded down, for x, y in 0..255, as SDL's blended fill computes it.
inline unsigned Mul255(unsigned x, unsigned y) { return (x * y * 32897u) >> 23; }

// dst = src * a / 255 + dst * (255 - a) / 255 per colour, alpha a + dst.a * (255 - a) / 255; the
// sums give the source at alpha 255 and the destination at 0, so no pixel needs a branch. A tint
// first scales the source, each channel rounded down: BlendRow of the tinted source is the
// tinted blend, and an opaque run under an opaque tint is the tinted source itself.
inline void BlendPixel(Color32& q, Color32 s) {
    const unsigned a = s.a, ia = 255 - a;
    q.r = static_cast<std::uint8_t>((s.r * a + q.r * ia) / 255u);
    q.g = static_cast<std::uint8_t>((s.g * a + q.g * ia) / 255u);
    q.b = static_cast<std::uint8_t>((s.b * a + q.b * ia) / 255u);
    q.a = static_cast<std::uint8_t>(a + q.a * ia / 255u);
}

inline Color32 Tinted(Color32 s, unsigned mr, unsigned mg, unsigned mb, unsigned ma) {
    return {static_cast<std::uint8_t>(s.r * mr / 255u), static_cast<std::uint8_t>(s.g * mg / 255u),
            static_cast<std::uint8_t>(s.b * mb / 255u), static_cast<std::uint8_t>(s.a * ma / 255u)};
}

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes. v / 255 for v up to 255 * 255 is (v + 1 + (v >> 8)) >> 8,
// exactly, so these give the very bytes of the one-pixel sums above.
inline __m128i Div255(__m128i v) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
}

// The blend of two pixels' widened source over their widened destination.
inline __m128i Blend2(__m128i s, __m128i d) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The source's alpha lane as 255: a * 255 / 255 is a, so one sum serves every lane.
    const __m128i s255 = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    return Div255(_mm_add_epi16(_mm_mullo_epi16(s255, a), _mm_mullo_epi16(d, ia)));
}

template <bool kTint>
inline void BlendRows4(Color32* o, const Color32* p, int n, __m128i m) {
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + x));
        __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        if constexpr (kTint) slo = Div255(_mm_mullo_epi16(slo, m)), shi = Div255(_mm_mullo_epi16(shi, m));
        const __m128i lo = Blend2(slo, _mm_unpacklo_epi8(d, zero));
        const __m128i hi = Blend2(shi, _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + x), _mm_packus_epi16(lo, hi));
    }
    const unsigned mr = kTint ? static_cast<unsigned>(_mm_extract_epi16(m, 0)) : 255u;
    const unsigned mg = kTint ? static_cast<unsigned>(_mm_extract_epi16(m, 1)) : 255u;
    const unsigned mb = kTint ? static_cast<unsigned>(_mm_extract_epi16(m, 2)) : 255u;
    const unsigned ma = kTint ? static_cast<unsigned>(_mm_extract_epi16(m, 3)) : 255u;
    for (; x < n; ++x) BlendPixel(o[x], kTint ? Tinted(p[x], mr, mg, mb, ma) : p[x]);
}
#endif

inline void BlendRow(Color32* o, const Color32* p, int n) {
#if defined(__SSE2__)
    BlendRows4<false>(o, p, n, _mm_setzero_si128());
#else
    for (int x = 0; x < n; ++x) BlendPixel(o[x], p[x]);
#endif
}

inline void BlendRowTinted(Color32* o, const Color32* p, int n, unsigned mr, unsigned mg, unsigned mb, unsigned ma) {
#if defined(__SSE2__)
    const auto w = [](unsigned v) { return static_cast<short>(v); };
    BlendRows4<true>(o, p, n, _mm_set_epi16(w(ma), w(mb), w(mg), w(mr), w(ma), w(mb), w(mg), w(mr)));
#else
    for (int x = 0; x < n; ++x) BlendPixel(o[x], Tinted(p[x], mr, mg, mb, ma));
#endif
}

// An opaque run under an opaque tint: nothing of the destination shows.
inline void TintRow(Color32* o, const Color32* p, int n, unsigned mr, unsigned mg, unsigned mb) {
#if defined(__SSE2__)
    BlendRowTinted(o, p, n, mr, mg, mb, 255);
#else
    for (int x = 0; x < n; ++x) o[x] = Tinted(p[x], mr, mg, mb, 255);
#endif
}

// dst = dst * (255 - a) / 255 + src * a / 255, each product rounded down; `pre` holds the second
// products, alpha a in the alpha channel.
inline void FillRow(Color32* row, int n, unsigned ia, Color32 pre) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(static_cast<short>(ia));
    const __m128i add = _mm_set_epi16(pre.a, pre.b, pre.g, pre.r, pre.a, pre.b, pre.g, pre.r);
    for (; x + 4 <= n; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k)), add);
        const __m128i hi = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k)), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        Color32& o = row[x];
        o.r = static_cast<std::uint8_t>(Mul255(ia, o.r) + pre.r);
        o.g = static_cast<std::uint8_t>(Mul255(ia, o.g) + pre.g);
        o.b = static_cast<std::uint8_t>(Mul255(ia, o.b) + pre.b);
        o.a = static_cast<std::uint8_t>(Mul255(ia, o.a) + pre.a);
    }
}

bool AxisAligned(const ScreenPoint q[4]) {
    return std::fabs(q[0].y - q[1].y) < 0.01f && std::fabs(q[3].y - q[2].y) < 0.01f &&
           std::fabs(q[0].x - q[3].x) < 0.01f && std::fabs(q[1].x - q[2].x) < 0.01f;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->token_ = std::make_shared<int>(0);
    r->ResizeHeadless(width, height);
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->token_ = std::make_shared<int>(0);
    {
        SystemLibrarySetUp drivers;  // the GL context
        r->sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (!r->sdl_) r->sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->sdl_) throw std::runtime_error(std::string("cannot create renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(r->sdl_, SDL_BLENDMODE_BLEND);
    return r;
}

Renderer::~Renderer() {
    token_.reset();
    if (sdl_) {
        SystemLibrarySetUp drivers;  // the GL context goes
        SDL_DestroyRenderer(sdl_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

void Renderer::ResizeHeadless(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("screen size must be positive");
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    token_ = std::make_shared<int>(0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot create surface: ") + SDL_GetError());
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) throw std::runtime_error(std::string("cannot create software renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    clips_.clear();
    target_ = nullptr;
    unchanged_ = false;
}

int Renderer::Width() const {
    if (target_) return target_->Width();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return w;
}

int Renderer::Height() const {
    if (target_) return target_->Height();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return h;
}

void Renderer::DoClear(Color c) {
    SDL_Color s = ToSdl(c);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(sdl_);
    ApplyClip();
    drawCalls_ = 0;
}

void Renderer::Present() {
    if (surface_) return;
    SystemLibrarySetUp drivers;  // the driver's swap keeps buffers of its own
    SDL_RenderPresent(sdl_);
}

bool Renderer::Unseen(const ScreenPoint* p, std::size_t n) const {
    if (!shortcuts_) return false;
    PixelRect view{0, 0, Width(), Height()};
    if (!clips_.empty()) view = view.Intersect(clips_.back());
    return Reach(p, n).Intersect(view).Empty();
}

void Renderer::DoDrawTexture(Texture& tex, const PixelRect& src, const ScreenPoint q[4], Color tint) {
    SDL_Color c = ToSdl(tint);
    if (c.a == 0 || Unseen(q, 4)) return;
    ++drawCalls_;
    if (AxisAligned(q)) {
        float x0 = q[0].x, x1 = q[1].x, y0 = q[0].y, y1 = q[3].y;
        int flip = SDL_FLIP_NONE;
        if (x1 < x0) std::swap(x0, x1), flip |= SDL_FLIP_HORIZONTAL;
        if (y1 < y0) std::swap(y0, y1), flip |= SDL_FLIP_VERTICAL;
        const int ix = static_cast<int>(std::lround(x0)), iy = static_cast<int>(std::lround(y0));
        // Size from the extent, not from two rounded edges, so a picture keeps one size as it moves.
        const int iw = static_cast<int>(std::lround(x1 - x0)), ih = static_cast<int>(std::lround(y1 - y0));
        if (iw <= 0 || ih <= 0) return;
        // The software renderer's scaled, blended blit is slow; blit a resampled copy instead, or
        // resample on the fly what no copy is kept of.
        Texture* drawn = &tex;
        PixelRect from = src;
        // A source reaching past the picture reads nothing of it on the fly; SDL's stretch refuses it.
        const bool own = surface_ && !target_ && flip == SDL_FLIP_NONE && src.Intersect(tex.Bounds()) == src;
        if (surface_ && (iw != src.w || ih != src.h) && static_cast<long>(iw) * ih <= 4096L * 4096L) {
            if (Texture* copy = scaled_.Find(tex, src, iw, ih, !own)) {
                drawn = copy;
                from = copy->Bounds();
            } else if (own) {
                BlitScaledToSurface(tex, src, {ix, iy, iw, ih}, c.r, c.g, c.b, c.a);
                return;
            }
        }
        if (own) {
            BlitToSurface(*drawn, from, {ix, iy, iw, ih}, c.r, c.g, c.b, c.a);
            return;
        }
        SDL_Texture* t = drawn->Bind(*this);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        SDL_SetTextureBlendMode(t, c.a == 255 && drawn->Opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect s{from.x, from.y, from.w, from.h};
        SDL_Rect d{ix, iy, iw, ih};
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(sdl_, t, &s, &d);
        else
            SDL_RenderCopyEx(sdl_, t, &s, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    SDL_Texture* t = tex.Bind(*this);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    float u0 = static_cast<float>(src.x) / tex.Width(), v0 = static_cast<float>(src.y) / tex.Height();
    float u1 = static_cast<float>(src.x + src.w) / tex.Width(), v1 = static_cast<float>(src.y + src.h) / tex.Height();
    SDL_Vertex v[4];
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    // Geometry ignores the texture's colour mod; the tint rides on the vertices.
    for (int i = 0; i < 4; ++i) v[i] = {{q[i].x, q[i].y}, c, {uv[i][0], uv[i][1]}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderGeometry(sdl_, t, v, 4, idx, 6);
}

void Renderer::BlitToSurface(Texture& tex, const PixelRect& src, const PixelRect& dst, std::uint8_t mr, std::uint8_t mg,
                             std::uint8_t mb, std::uint8_t ma) {
    // SDL's software blits are slow for this format; the common case (unscaled, unflipped,
    // onto the in-memory screen) is done here. Queued SDL drawing must land first.
    SDL_RenderFlush(sdl_);
    PixelRect clip{0, 0, surface_->w, surface_->h};
    if (!clips_.empty()) clip = clip.Intersect(clips_.back());
    const PixelRect d = dst.Intersect(clip);
    if (d.Empty()) return;
    const int sx = src.x + (d.x - dst.x), sy = src.y + (d.y - dst.y);
    auto* out = static_cast<Color32*>(surface_->pixels);
    const int outStride = surface_->pitch / 4;
    const Color32* in = tex.Data();
    const int inStride = tex.Width();
    const bool plain = mr == 255 && mg == 255 && mb == 255 && ma == 255;
    if (plain && tex.Opaque()) {
        for (int y = 0; y < d.h; ++y)
            std::memcpy(out + static_cast<size_t>(d.y + y) * outStride + d.x,
                        in + static_cast<size_t>(sy + y) * inStride + sx, static_cast<size_t>(d.w) * 4);
        return;
    }
    // Only the runs of pixels that show are visited; opaque runs of an untinted picture are copied.
    const int sx1 = sx + d.w;
    for (int y = 0; y < d.h; ++y) {
        Color32* o = out + static_cast<size_t>(d.y + y) * outStride + d.x;
        const Color32* p = in + static_cast<size_t>(sy + y) * inStride;
        for (const Texture::Run& run : tex.RowRuns(sy + y)) {
            const int x0 = std::max(run.x0, sx), x1 = std::min(run.x1, sx1);
            if (x0 >= x1) continue;
            if (plain && run.opaque)
                std::memcpy(o + (x0 - sx), p + x0, static_cast<size_t>(x1 - x0) * 4);
            else if (plain)
                BlendRow(o + (x0 - sx), p + x0, x1 - x0);
            else if (run.opaque && ma == 255)
                TintRow(o + (x0 - sx), p + x0, x1 - x0, mr, mg, mb);
            else
                BlendRowTinted(o + (x0 - sx), p + x0, x1 - x0, mr, mg, mb, ma);
        }
    }
}

void Renderer::BlitScaledToSurface(Texture& tex, const PixelRect& src, const PixelRect& dst, std::uint8_t mr,
                                   std::uint8_t mg, std::uint8_t mb, std::uint8_t ma) {
    SDL_RenderFlush(sdl_);
    PixelRect clip{0, 0, surface_->w, surface_->h};
    if (!clips_.empty()) clip = clip.Intersect(clips_.back());
    const PixelRect d = dst.Intersect(clip);
    if (d.Empty()) return;
    // Only the part on screen is resampled: a picture zoomed far beyond the screen costs the screen.
    columns_.Make(src.w, dst.w, d.x - dst.x, d.w);
    rows_.Make(src.h, dst.h, d.y - dst.y, d.h);
    resampled_.resize(static_cast<std::size_t>(d.w));
    auto* out = static_cast<Color32*>(surface_->pixels);
    const int outStride = surface_->pitch / 4;
    const bool plain = mr == 255 && mg == 255 && mb == 255 && ma == 255;
    const std::vector<int>& firsts = columns_.first;
    const std::vector<int>& seconds = columns_.second;
    for (int y = 0; y < d.h; ++y) {
        const auto k = static_cast<std::size_t>(y);
        const int r0 = src.y + rows_.first[k], r1 = src.y + rows_.second[k];
        const Color32* top = tex.Data() + static_cast<std::size_t>(r0) * tex.Width() + src.x;
        const Color32* bottom = tex.Data() + static_cast<std::size_t>(r1) * tex.Width() + src.x;
        Color32* o = out + static_cast<std::size_t>(d.y + y) * outStride + d.x;
        // The columns whose taps meet a pixel that shows in either source row; the rest stay clear.
        const auto& ra = tex.RowRuns(r0);
        const auto& rb = tex.RowRuns(r1);
        std::size_t ia = 0, ib = 0;
        int done = 0;
        while (ia < ra.size() || ib < rb.size()) {
            const bool takeA = ib >= rb.size() || (ia < ra.size() && ra[ia].x0 <= rb[ib].x0);
            int a = takeA ? ra[ia++].x0 : rb[ib++].x0;
            int b = takeA ? ra[ia - 1].x1 : rb[ib - 1].x1;
            for (bool grew = true; grew;) {
                grew = false;
                if (ia < ra.size() && ra[ia].x0 <= b) b = std::max(b, ra[ia++].x1), grew = true;
                if (ib < rb.size() && rb[ib].x0 <= b) b = std::max(b, rb[ib++].x1), grew = true;
            }
            a -= src.x, b -= src.x;
            const int lo =
                std::max(done, static_cast<int>(std::lower_bound(seconds.begin(), seconds.end(), a) - seconds.begin()));
            const int hi = static_cast<int>(std::lower_bound(firsts.begin(), firsts.end(), b) - firsts.begin());
            if (lo >= hi) continue;
            ResampleRow(top, bottom, rows_.weight[k], columns_, lo, hi, resampled_.data());
            if (plain)
                BlendRow(o + lo, resampled_.data(), hi - lo);
            else
                BlendRowTinted(o + lo, resampled_.data(), hi - lo, mr, mg, mb, ma);
            done = hi;
        }
    }
}

void Renderer::FillOnSurface(const PixelRect& box, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    SDL_RenderFlush(sdl_);
    PixelRect clip{0, 0, surface_->w, surface_->h};
    if (!clips_.empty()) clip = clip.Intersect(clips_.back());
    const PixelRect d = box.Intersect(clip);
    if (d.Empty()) return;
    auto* out = static_cast<Color32*>(surface_->pixels);
    const int stride = surface_->pitch / 4;
    if (a == 255) {
        // One row made, then copied: whole-word copies run far quicker than a fill of 4-byte structs.
        Color32* first = out + static_cast<size_t>(d.y) * stride + d.x;
        for (int x = 0; x < d.w; ++x) first[x] = {r, g, b, 255};
        for (int y = 1; y < d.h; ++y)
            std::memcpy(first + static_cast<size_t>(y) * stride, first, static_cast<size_t>(d.w) * 4);
        return;
    }
    const unsigned ia = 255u - a;
    const Color32 pre{static_cast<std::uint8_t>(Mul255(r, a)), static_cast<std::uint8_t>(Mul255(g, a)),
                      static_cast<std::uint8_t>(Mul255(b, a)), a};
    for (int y = 0; y < d.h; ++y) FillRow(out + static_cast<size_t>(d.y + y) * stride + d.x, d.w, ia, pre);
}

void Renderer::DoDrawTriangles(Texture* tex, const std::vector<ScreenPoint>& pos, const std::vector<ScreenPoint>& uv,
                               Color tint) {
    SDL_Color c = ToSdl(tint);
    if (pos.empty() || c.a == 0 || Unseen(pos.data(), pos.size())) return;
    SDL_Texture* t = tex ? tex->Bind(*this) : nullptr;
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    std::vector<SDL_Vertex> v(pos.size());
    for (size_t i = 0; i < pos.size(); ++i)
        v[i] = {{pos[i].x, pos[i].y}, c, {i < uv.size() ? uv[i].x : 0.0f, i < uv.size() ? uv[i].y : 0.0f}};
    ++drawCalls_;
    SDL_RenderGeometry(sdl_, t, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Renderer::DoFillQuad(const ScreenPoint q[4], Color col) {
    SDL_Color c = ToSdl(col);
    if (c.a == 0 || Unseen(q, 4)) return;
    ++drawCalls_;
    if (AxisAligned(q)) {
        SDL_FRect r{std::min(q[0].x, q[1].x), std::min(q[0].y, q[3].y), std::fabs(q[1].x - q[0].x),
                    std::fabs(q[3].y - q[0].y)};
        if (surface_ && !target_ && shortcuts_) {
            // SDL's own blended fill reads and writes each pixel through its format; the
            // same sums done here are many times quicker. Its rectangle: truncated, at least 1.
            const PixelRect box{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                                std::max(static_cast<int>(r.h), 1)};
            FillOnSurface(box, c.r, c.g, c.b, c.a);
            return;
        }
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl_, &r);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{q[i].x, q[i].y}, c, {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, nullptr, v, 4, idx, 6);
}

void Renderer::OutlineQuad(const ScreenPoint q[4], Color col, float thickness) {
    for (int i = 0; i < 4; ++i) {
        ScreenPoint a = q[i], b = q[(i + 1) % 4];
        float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0) continue;
        float nx = -dy / len * thickness, ny = dx / len * thickness;
        ScreenPoint edge[4] = {a, b, {b.x + nx, b.y + ny}, {a.x + nx, a.y + ny}};
        FillQuad(edge, col);
    }
}

void Renderer::DoPushClip(PixelRect rect) {
    if (!clips_.empty()) rect = rect.Intersect(clips_.back());
    clips_.push_back(rect);
    ApplyClip();
}

void Renderer::DoPopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Renderer::CountPlaceholder(std::string picture, std::string drawer) {
    placeholders_.push_back({std::move(picture), std::move(drawer)});
}

void Renderer::Clear(Color c) {
    placeholders_.clear();
    if (!recording_) {
        if (!recording_) unchanged_ = false;
        scaled_.NextFrame();
        return DoClear(c);
    }
    Command k;
    k.kind = Command::Kind::Clear;
    k.color = c;
    commands_.push_back(std::move(k));
}

void Renderer::DrawTexture(Texture& tex, const PixelRect& src, const ScreenPoint q[4], Color tint) {
    if (!recording_) unchanged_ = false;
    if (!recording_) return DoDrawTexture(tex, src, q, tint);
    Command k;
    k.kind = Command::Kind::Picture;
    k.tex = &tex;
    k.rect = src;
    std::copy(q, q + 4, k.q);
    k.color = tint;
    commands_.push_back(std::move(k));
}

void Renderer::DrawTriangles(Texture* tex, const std::vector<ScreenPoint>& pos, const std::vector<ScreenPoint>& uv,
                             Color tint) {
    if (!recording_) unchanged_ = false;
    if (!recording_) return DoDrawTriangles(tex, pos, uv, tint);
    Command k;
    k.kind = Command::Kind::Triangles;
    k.tex = tex;
    k.pos = pos;
    k.uv = uv;
    k.color = tint;
    commands_.push_back(std::move(k));
}

void Renderer::FillQuad(const ScreenPoint q[4], Color c) {
    if (!recording_) unchanged_ = false;
    if (!recording_) return DoFillQuad(q, c);
    Command k;
    k.kind = Command::Kind::Fill;
    std::copy(q, q + 4, k.q);
    k.color = c;
    commands_.push_back(std::move(k));
}

void Renderer::PushClip(PixelRect rect) {
    if (!recording_) return DoPushClip(rect);
    Command k;
    k.kind = Command::Kind::PushClip;
    k.rect = rect;
    commands_.push_back(std::move(k));
}

void Renderer::PopClip() {
    if (!recording_) return DoPopClip();
    Command k;
    k.kind = Command::Kind::PopClip;
    commands_.push_back(std::move(k));
}

void Renderer::BeginRecording() {
    scaled_.NextFrame();
    commands_.clear();
    recording_ = true;
}

namespace {
struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;
    template <typename T>
    void Add(const T& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
};
}  // namespace

std::uint64_t Renderer::Hash(const Command& c) {
    Fingerprint f;
    f.Add(c.kind);
    if (c.tex) {
        f.Add(c.tex->Serial());
        f.Add(c.tex->Version());
    }
    f.Add(c.rect);
    for (const ScreenPoint& p : c.q) f.Add(p);
    f.Add(c.color);
    for (const ScreenPoint& p : c.pos) f.Add(p);
    for (const ScreenPoint& p : c.uv) f.Add(p);
    f.Add(c.pos.size());
    return f.h;
}

std::uint64_t Renderer::EndRecording() {
    recording_ = false;
    Fingerprint f;
    f.Add(Width());
    f.Add(Height());
    f.Add(shortcuts_);
    hashes_.clear();
    for (const Command& c : commands_) {
        hashes_.push_back(Hash(c));
        f.Add(hashes_.back());
    }
    return f.h;
}

bool Renderer::Covers(const Command& c) {
    const int w = Width(), h = Height();
    if (c.kind == Command::Kind::Clear) return true;
    if ((c.kind != Command::Kind::Picture && c.kind != Command::Kind::Fill) || ToSdl(c.color).a != 255 ||
        !AxisAligned(c.q))
        return false;
    const float x0 = c.q[0].x, x1 = c.q[1].x, y0 = c.q[0].y, y1 = c.q[3].y;
    if (c.kind == Command::Kind::Fill) {
        const float l = std::min(x0, x1), t = std::min(y0, y1), rw = std::fabs(x1 - x0), rh = std::fabs(y1 - y0);
        // Both the float rectangle and SDL's truncated one must reach every edge.
        return l <= 0 && t <= 0 && l + rw >= w && t + rh >= h && static_cast<int>(l) + static_cast<int>(rw) >= w &&
               static_cast<int>(t) + static_cast<int>(rh) >= h;
    }
    if (x1 < x0 || y1 < y0 || !c.tex->Opaque()) return false;  // flipped pictures take SDL's path
    const int ix = static_cast<int>(std::lround(x0)), iy = static_cast<int>(std::lround(y0));
    const int iw = static_cast<int>(std::lround(x1 - x0)), ih = static_cast<int>(std::lround(y1 - y0));
    if (ix > 0 || iy > 0 || ix + iw < w || iy + ih < h) return false;
    // Resampled, an opaque picture stays opaque: the weights of each output pixel sum to one.
    return true;
}

void Renderer::Run(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Clear: DoClear(c.color); break;
        case Command::Kind::Picture: DoDrawTexture(*c.tex, c.rect, c.q, c.color); break;
        case Command::Kind::Triangles: DoDrawTriangles(c.tex, c.pos, c.uv, c.color); break;
        case Command::Kind::Fill: DoFillQuad(c.q, c.color); break;
        case Command::Kind::PushClip: DoPushClip(c.rect); break;
        case Command::Kind::PopClip: DoPopClip(); break;
    }
}

void Renderer::Replay() {
    recording_ = false;
    std::size_t from = 0;
    if (shortcuts_ && clips_.empty()) {
        int depth = 0;
        for (std::size_t i = 0; i < commands_.size(); ++i) {
            const Command& c = commands_[i];
            if (c.kind == Command::Kind::PushClip)
                ++depth;
            else if (c.kind == Command::Kind::PopClip)
                --depth;
            else if (depth == 0 && Covers(c))
                from = i;
        }
    }
    drawCalls_ = 0;
    if (shortcuts_ && surface_ && !target_ && clips_.empty() && hashes_.size() == commands_.size())
        return ReplayKeeping(from);
    lastHashes_.clear();
    unchanged_ = false;
    for (std::size_t i = from; i < commands_.size(); ++i) Run(commands_[i]);
}

void Renderer::ReplayKeeping(std::size_t from) {
    const std::size_t n = commands_.size();
    const size_t pixels = static_cast<size_t>(surface_->w) * surface_->h;
    const size_t bytes = static_cast<size_t>(surface_->pitch) * surface_->h;
    // chain[i]: the output's size, where drawing starts and every command before i.
    std::vector<std::uint64_t> chain(n + 1);
    {
        Fingerprint f;
        f.Add(surface_->w);
        f.Add(surface_->h);
        f.Add(from);
        chain[from] = f.h;
        for (std::size_t i = from; i < n; ++i) {
            f.Add(hashes_[i]);
            chain[i + 1] = f.h;
        }
    }
    // The run this frame shares with the last, ended where no clip is open.
    std::size_t same = from;
    if (lastFrom_ == from)
        while (same < n && same < lastHashes_.size() && hashes_[same] == lastHashes_[same]) ++same;
    // The very frame the surface holds already: nothing to draw (a screen at rest).
    if (unchanged_ && lastFrom_ == from && same == n && lastHashes_.size() == n) {
        drawCalls_ = lastDrawCalls_;
        return;
    }
    std::size_t keepAt = from;
    double area = 0;  // what that run draws, in screens
    {
        int depth = 0;
        const PixelRect screen{0, 0, surface_->w, surface_->h};
        for (std::size_t i = from; i < same; ++i) {
            const Command& c = commands_[i];
            if (c.kind == Command::Kind::PushClip) ++depth;
            if (c.kind == Command::Kind::PopClip) --depth;
            if (c.kind == Command::Kind::Clear) area += 1;
            if (c.kind == Command::Kind::Picture || c.kind == Command::Kind::Fill) {
                const PixelRect seen = Reach(c.q, 4).Intersect(screen);
                if (!seen.Empty()) area += static_cast<double>(seen.w) * seen.h / static_cast<double>(pixels);
            }
            if (depth == 0) keepAt = i + 1;
        }
    }
    // Keeping costs a copy of the screen, and so does starting from what was kept: only a run
    // that draws more than that pays.
    if (area < 2) keepAt = from;
    std::size_t start = from;
    if (keptAt_ > from && keptAt_ <= n && kept_.size() == bytes && chain[keptAt_] == keptChain_) {
        SDL_RenderFlush(sdl_);
        std::memcpy(surface_->pixels, kept_.data(), bytes);
        start = keptAt_;
    }
    auto keep = [&] {
        SDL_RenderFlush(sdl_);  // SDL's queued drawing must be in the pixels
        kept_.resize(bytes);
        std::memcpy(kept_.data(), surface_->pixels, bytes);
        keptAt_ = keepAt;
        keptChain_ = chain[keepAt];
    };
    for (std::size_t i = start; i < n; ++i) {
        if (i == keepAt && keepAt > start) keep();
        Run(commands_[i]);
    }
    if (keepAt == n && keepAt > start) keep();
    lastHashes_ = hashes_;
    lastFrom_ = from;
    unchanged_ = true;
    lastDrawCalls_ = drawCalls_;
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const PixelRect& c = clips_.back();
    // An empty clip must still clip everything, which a zero-size SDL rect would not.
    SDL_Rect r = c.Empty() ? SDL_Rect{-10, -10, 1, 1} : SDL_Rect{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(sdl_, &r);
}

void Renderer::SetTarget(RenderTarget* target) {
    target_ = target;
    unchanged_ = false;
    SDL_SetRenderTarget(sdl_, target ? target->Sdl(*this) : nullptr);
    ApplyClip();
}

std::unique_ptr<Texture> Renderer::ReadPixels() const { return ReadPixels({0, 0, Width(), Height()}); }

std::unique_ptr<Texture> Renderer::ReadPixels(PixelRect rect) const {
    rect = rect.Intersect({0, 0, Width(), Height()});
    if (rect.Empty()) throw std::invalid_argument("nothing to read");
    auto out = std::make_unique<Texture>(rect.w, rect.h);
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    if (SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_RGBA32, out->Data(), rect.w * 4) != 0)
        throw std::runtime_error(std::string("cannot read pixels: ") + SDL_GetError());
    out->MarkChanged(out->Bounds());
    return out;
}

}  // namespace engine
