/*
 * Turns pictures, triangles and fills given in screen points into pixels. A draw is dropped early
 * when its tint is fully clear or Unseen finds it outside the view. Upright pictures and fills
 * bound for surface_ can be written straight into its memory, while slanted shapes, triangles and
 * draws into a target_ go through SDL. Both ways write to the same output, so the direct ones
 * flush SDL's queue first to keep the drawing order. Clips are stored already intersected, so the
 * top of clips_ is the whole clip in force.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/BlendKernels.h"
#include "engine/render/RendererShared.h"
#include "engine/render/Texture.h"

// Drawing: each draw as it lands on the output, through SDL or the in-memory screen's own blits.
// The backend (window, surface, targets) is in RendererBackend.cpp, the recorder in FrameRecorder.cpp.

namespace engine {

using namespace blend;
using namespace renderer_detail;

// Judged by the rectangle Reach gives for the points, not by the exact shape, so a slanted quad
// near the clip may still be drawn. With shortcuts_ off nothing is skipped.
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
        // q[0] to q[1] runs across and q[0] to q[3] down. A reversed pair means a mirrored
        // picture: the ends are swapped to get a positive size, and the flip is left to SDL
        // because the direct blits do not mirror.
        float x0 = q[0].x, x1 = q[1].x, y0 = q[0].y, y1 = q[3].y;
        int flip = SDL_FLIP_NONE;
        if (x1 < x0) std::swap(x0, x1), flip |= SDL_FLIP_HORIZONTAL;
        if (y1 < y0) std::swap(y0, y1), flip |= SDL_FLIP_VERTICAL;
        // An example of the size rule: from 10.4 to 20.6 the extent 10.2 gives 10 pixels, as it
        // does from 10.0 to 20.2; rounded edges would give 11 and then 10.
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
            // A copy replaces both the picture and the source rectangle, since it already has the
            // wanted size. Without one, the direct path resamples while it blits, and otherwise
            // the original goes on to SDL, which scales it.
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
        // Blending is needed as soon as the tint or the picture lets something through; otherwise
        // a plain copy gives the same pixels for less work.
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
    // SDL's geometry takes texture coordinates from 0 to 1: a source at x = 32, 32 wide, in a
    // picture 128 wide gives u0 = 0.25 and u1 = 0.5.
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
    // What the clip cuts off at the left and top is skipped in the source too: with dst.x = -5 and
    // the clip at 0, reading starts 5 columns into src.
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
            // Runs are in the picture's own columns with x1 outside, and are cut to the part being
            // drawn: a run 3 to 10 with sx = 5 and sx1 = 8 leaves 5 to 8, written from o + 0.
            const int x0 = std::max(run.x0, sx), x1 = std::min(run.x1, sx1);
            if (x0 >= x1) continue;
            // Picks the least work that is still right. TintRow takes neither alpha nor the old
            // pixel into account by argument, so it is kept for opaque runs with ma at 255.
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
    // The tables are made for the visible columns and rows alone, so index 0 stands for d.x or
    // d.y, not for the edge of dst.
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
            // Joins runs of both rows that overlap or touch into one span. With 0 to 4 and 10 to
            // 12 in one row and 3 to 11 in the other, b grows from 4 to 11 and then to 12.
            // Repeating is needed because each growth may reach a run of the other row.
            for (bool grew = true; grew;) {
                grew = false;
                if (ia < ra.size() && ra[ia].x0 <= b) b = std::max(b, ra[ia++].x1), grew = true;
                if (ib < rb.size() && rb[ib].x0 <= b) b = std::max(b, rb[ib++].x1), grew = true;
            }
            a -= src.x, b -= src.x;
            // Finds the output columns whose taps can meet the span; the searches need both tap
            // lists in ascending order. With firsts 0 0 1 1 2 2, seconds 0 1 1 2 2 3 and a span 1
            // to 2, lo is 1 and hi is 4. Starting no earlier than done keeps a column that reaches
            // two spans from being blended twice.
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
    // The fill's share is the same for each pixel, so it is multiplied by alpha once, before the
    // rows. ia is the weight left for the old pixel: 127 for a = 128.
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
    // Points without a matching uv get 0, 0. No index list is passed, so each three points in a
    // row form one triangle.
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

// Draws each edge as a bar through FillQuad, so an outline is recorded like other fills. The bar
// lies to one side of the edge: from (0,0) to (10,0) with thickness 2 the offset is (0,2), below
// the line. Corners going clockwise on screen thus get an outline inside the quad, and the other
// order puts it outside.
void Renderer::OutlineQuad(const ScreenPoint q[4], Color col, float thickness) {
    for (int i = 0; i < 4; ++i) {
        ScreenPoint a = q[i], b = q[(i + 1) % 4];
        float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        // Two equal corners have no direction, and dividing by len would fail.
        if (len <= 0) continue;
        float nx = -dy / len * thickness, ny = dx / len * thickness;
        ScreenPoint edge[4] = {a, b, {b.x + nx, b.y + ny}, {a.x + nx, a.y + ny}};
        FillQuad(edge, col);
    }
}

// A nested clip can shrink the visible part but not widen it. One that misses its parent is pushed
// as an empty rectangle, so its PopClip still has an entry to remove.
void Renderer::DoPushClip(PixelRect rect) {
    if (!clips_.empty()) rect = rect.Intersect(clips_.back());
    clips_.push_back(rect);
    ApplyClip();
}

// A pop with no clip open changes nothing on the stack.
void Renderer::DoPopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

// Noted at once, even during recording, and not as a command, so Replay does not add it a second
// time. Clear empties the list.
void Renderer::CountPlaceholder(std::string picture, std::string drawer) {
    placeholders_.push_back({std::move(picture), std::move(drawer)});
}
}  // namespace engine
