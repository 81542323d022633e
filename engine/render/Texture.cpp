/*
 * Keeps RGBA pixels in an SDL surface, on the heap or on mapped pages, and tracks edits so that
 * derived data is redone only where needed. Reads and edits of a finished texture go through
 * Pixels(), which calls Restore() when ReleasePixels() has let the memory go. An edit must end in
 * MarkChanged(), which drops the pixel source, grows the rectangle waiting for Bind() or Upload(),
 * and records the version that ChangedSince(), RowRuns() and Opaque() compare against.
 * NewSurface() and FreeSurface() pair up through mapped_, and g_pixelBytes follows the surfaces
 * held.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

#if defined(__unix__)
#include <sys/mman.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The longest list of changes a texture keeps. Once it is full, MarkChanged drops the oldest
// entry, and ChangedSince answers with the whole picture for versions older than the list reaches.
constexpr size_t kHistory = 64;

// Raised when a texture takes on a new surface and lowered in FreeSurface, so the two must stay
// matched.
std::atomic<std::size_t> g_pixelBytes{0};
std::atomic<std::uint64_t> g_reloads{0};
constexpr std::size_t kPage = 4096;
// Pictures on pages from this size on: smaller ones share the heap's.
constexpr std::size_t kMappedFrom = 16 * kPage;

void EnsureImageCodecs() {
    // The initialiser of a static local runs once, even with several threads calling, so each
    // loader and encoder can call this first at no cost.
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

// A growing in-memory SDL stream, so encoders can write straight into a byte vector.
SDL_RWops* OpenVectorWriter(std::vector<std::uint8_t>* out) {
    // data1 holds the vector, which stays the caller's and must outlive the stream; data2 holds
    // the write position, an integer kept in a pointer, starting at 0.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = out;
    rw->hidden.unknown.data2 = nullptr;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64 off, int whence) -> Sint64 {
        auto* v = static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1);
        Sint64 pos = reinterpret_cast<intptr_t>(c->hidden.unknown.data2);
        if (whence == RW_SEEK_SET)
            pos = off;
        else if (whence == RW_SEEK_CUR)
            pos += off;
        else
            pos = static_cast<Sint64>(v->size()) + off;
        // A position past the end is accepted: the next write grows the vector and the gap fills
        // with zeros.
        if (pos < 0) return -1;
        c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(pos));
        return pos;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        auto* v = static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1);
        size_t pos = static_cast<size_t>(reinterpret_cast<intptr_t>(c->hidden.unknown.data2));
        size_t bytes = size * n;
        // Grows but never shrinks, so an encoder that seeks back overwrites in place: with 100
        // bytes held, writing 4 at position 10 leaves the size at 100.
        if (v->size() < pos + bytes) v->resize(pos + bytes);
        std::memcpy(v->data() + pos, p, bytes);
        c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(pos + bytes));
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}
}  // namespace

bool AllZero(const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    // Eight bytes at a time through memcpy, which asks no alignment of the source; the 0 to 7
    // bytes left over are tested singly below.
    for (; i + 8 <= count; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w) return false;
    }
    for (; i < count; ++i)
        if (p[i]) return false;
    return true;
}

void CopyIntoCleared(void* destination, const void* source, std::size_t bytes) {
    auto* d = static_cast<unsigned char*>(destination);
    const auto* s = static_cast<const unsigned char*>(source);
    std::size_t at = 0;
    // For a destination 256 bytes short of a page boundary and 5000 bytes to copy, the stretches
    // are 256, 4096 and 648 bytes long, so each one touches a single destination page.
    while (at < bytes) {
        // Stretches end on the destination's page boundaries.
        const std::size_t end = std::min(bytes, (reinterpret_cast<std::uintptr_t>(d + at) / kPage + 1) * kPage -
                                                    reinterpret_cast<std::uintptr_t>(d));
        // A skipped stretch relies on the zeros already in the destination; over older data, the
        // old pixels would show through.
        if (!AllZero(s + at, end - at)) std::memcpy(d + at, s + at, end - at);
        at = end;
    }
}

SDL_Surface* Texture::NewSurface() const {
    const std::size_t bytes = PixelBytes();
#if defined(__unix__)
    // The limit is 65536 bytes: a 128 x 128 picture (128 * 128 * 4) just reaches it, a 127 x 128
    // one goes to the heap. Anonymous pages read as zero until written, so both ways give a clear
    // surface.
    if (memory_ == PixelMemory::Pages && bytes >= kMappedFrom) {
        void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages != MAP_FAILED) {
            // One touched pixel must not bring in a huge page around it.
            madvise(pages, bytes, MADV_NOHUGEPAGE);
            // SDL does not own pixels handed in like this, so they are unmapped here if the
            // surface cannot be made, and otherwise in FreeSurface, which mapped_ tells to do so.
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormatFrom(pages, width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
            if (s) {
                mapped_ = true;
                return s;
            }
            munmap(pages, bytes);
        }
    }
#endif
    // Reached for heap textures, for small ones, and as the fallback when mapping or wrapping the
    // pages fails.
    mapped_ = false;
    return SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);  // cleared by SDL
}

void Texture::FreeSurface() const {
    if (!surface_) return;
    // Taken before the surface is freed, because munmap needs the address afterwards.
    void* pages = surface_->pixels;
    SDL_FreeSurface(surface_);
#if defined(__unix__)
    if (mapped_) munmap(pages, PixelBytes());
#else
    (void)pages;
#endif
    g_pixelBytes -= PixelBytes();
    surface_ = nullptr;
    data_ = nullptr;
    mapped_ = false;
}

Texture::Texture(int width, int height, std::string name, PixelMemory memory)
    : width_(width), height_(height), name_(std::move(name)), memory_(memory) {
    static std::atomic<std::uint64_t> made{0};
    serial_ = ++made;
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
    surface_ = NewSurface();
    if (!surface_) throw std::runtime_error(std::string("cannot create texture: ") + SDL_GetError());
    data_ = static_cast<Color32*>(surface_->pixels);
    // Counted before the pitch check, since FreeSurface subtracts the same amount on the failing
    // path.
    g_pixelBytes += PixelBytes();
    // Pixel offsets are worked out as y * width_ + x throughout, so rows must follow each other
    // without padding. The surface is freed here because a constructor that throws does not run
    // the destructor.
    if (surface_->pitch != width * 4) {
        FreeSurface();
        throw std::runtime_error("unexpected texture pitch");
    }
}

Texture::~Texture() {
    ReleaseGpuCopy();
    FreeSurface();
}

std::size_t Texture::PixelBytesInMemory() { return g_pixelBytes; }
std::uint64_t Texture::PixelReloads() { return g_reloads; }

bool Texture::ReleasePixels() {
    // Without a source the pixels could not be brought back, so they stay; a second call in a row
    // finds no surface and returns false as well.
    if (!source_ || !surface_) return false;
    ReleaseGpuCopy();
    FreeSurface();
    pending_ = {};  // the renderer's copy is made anew in full
    // Swapping with an empty vector gives the memory back, which clear() would not. Version 0 lies
    // below any real version, as those start at 1, so the next RowRuns call works the rows out
    // again.
    std::vector<std::vector<Run>>().swap(runs_);
    runsVersion_ = 0;
    return true;
}

// Entered with no surface held. On success the version and the source stay as they were, since the
// pixels are the same ones, and they can be let go again. On failure the picture turns clear and
// MarkChanged drops the source, so it is not tried a second time.
void Texture::Restore() const {
    std::shared_ptr<Texture> again;
    try {
        if (source_) again = source_();
    } catch (const std::exception& e) {
        Log::Error("cannot read picture " + name_ + " again: " + e.what());
    }
    // Failed attempts count too.
    ++g_reloads;
    if (again && again.get() != this && again->width_ == width_ && again->height_ == height_ && again->Pixels()) {
        // The pixels change hands, so neither texture counts them twice.
        std::swap(surface_, again->surface_);
        std::swap(data_, again->data_);
        std::swap(mapped_, again->mapped_);
        return;
    }
    Log::Error("picture " + name_ + " could not be read again; it shows clear");
    // The new surface is already clear, so nothing needs to be filled in.
    surface_ = NewSurface();
    if (!surface_) throw std::runtime_error(std::string("cannot create texture: ") + SDL_GetError());
    data_ = static_cast<Color32*>(surface_->pixels);
    g_pixelBytes += PixelBytes();
    runsVersion_ = 0;
    opaqueVersion_ = 0;
    // Other pixels than those drawn before: what was made from them (scaled copies, kept frames,
    // the renderer's copy) must see a change. Every texture is made non-const.
    const_cast<Texture*>(this)->MarkChanged(Bounds());
}

void Texture::ReleaseGpuCopy() {
    // The renderer frees its textures itself when it goes first.
    if (gpu_ && !gpuOwner_.expired()) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuOwner_.reset();
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) throw std::invalid_argument("no surface");
    // Decoders mostly give RGBA already: then no converted copy is made.
    const bool same = surface->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(surface);
    SDL_Surface* rgba = same ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) throw std::runtime_error(std::string("cannot convert picture: ") + SDL_GetError());
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h, std::move(name), PixelMemory::Pages);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // With equal row lengths the whole block goes in one call, so that clear stretches can span
    // several rows; otherwise each row is copied alone to leave out the padding at its end.
    if (static_cast<std::size_t>(rgba->pitch) == row)
        CopyIntoCleared(tex->data_, rgba->pixels, row * rgba->h);
    else
        for (int y = 0; y < rgba->h; ++y)
            CopyIntoCleared(tex->data_ + static_cast<size_t>(y) * rgba->w,
                            static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    if (!same) SDL_FreeSurface(rgba);
    return tex;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
    EnsureImageCodecs();
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) throw std::runtime_error("cannot read picture " + path + ": " + IMG_GetError());
    auto tex = FromSurface(s, path);
    SDL_FreeSurface(s);
    return tex;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    EnsureImageCodecs();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it whether or not decoding works. The
    // bytes need to last only until this returns, as FromSurface copies the pixels.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) throw std::runtime_error("cannot decode picture " + name + ": " + IMG_GetError());
    auto tex = FromSurface(s, std::move(name));
    SDL_FreeSurface(s);
    return tex;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return Pixels()[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Pixels() has to come before MarkChanged: it may need the source to read the pixels again,
    // and MarkChanged drops that source.
    Pixels()[static_cast<size_t>(y) * width_ + x] = c;
    MarkChanged({x, y, 1, 1});
}

std::vector<Color32> Texture::GetPixels(PixelRect rect) const {
    // The result has the size of the clipped rectangle, so a block reaching over the edge comes
    // back smaller than asked for.
    rect = rect.Intersect(Bounds());
    std::vector<Color32> out(static_cast<size_t>(rect.w) * rect.h);
    const Color32* px = Pixels();
    for (int y = 0; y < rect.h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * rect.w,
                    px + static_cast<size_t>(rect.y + y) * width_ + rect.x, static_cast<size_t>(rect.w) * 4);
    return out;
}

void Texture::SetPixels(PixelRect rect, std::span<const Color32> pixels) {
    // The block must match the rectangle before clipping, since its rows are rect.w long. For rect
    // {-2, 0, 4, 1} the clip starts at x 0, and copying starts at index 2 of the block.
    if (pixels.size() != static_cast<size_t>(rect.w) * rect.h) throw std::invalid_argument("pixel block size mismatch");
    PixelRect clip = rect.Intersect(Bounds());
    Color32* px = Pixels();
    for (int y = clip.y; y < clip.y + clip.h; ++y)
        std::memcpy(px + static_cast<size_t>(y) * width_ + clip.x,
                    pixels.data() + static_cast<size_t>(y - rect.y) * rect.w + (clip.x - rect.x),
                    static_cast<size_t>(clip.w) * 4);
    MarkChanged(clip);
}

void Texture::Fill(Color32 c) {
    Color32* px = Pixels();
    std::fill(px, px + static_cast<size_t>(width_) * height_, c);
    MarkChanged(Bounds());
}

void Texture::MarkChanged(PixelRect rect) {
    // A change wholly outside the picture leaves the source, the version and the pending upload
    // alone.
    rect = rect.Intersect(Bounds());
    if (rect.Empty()) return;
    source_ = nullptr;  // edited: the pixels are no longer those the source gives
    pending_ = pending_.Union(rect);
    // Nobody holds the current version yet, so this change can join the last one; painting
    // pixel by pixel then costs one history entry per stroke, not per pixel.
    if (!versionSeen_ && !history_.empty()) {
        history_.back().rect = history_.back().rect.Union(rect);
        return;
    }
    ++version_;
    versionSeen_ = false;
    if (history_.size() >= kHistory) history_.erase(history_.begin());
    history_.push_back({version_, rect});
}

// The answer may cover too much but not too little. With entries for versions 5 to 10, asking
// since 4 joins all of them, while asking since 3 gives the whole picture, because the change that
// made version 4 is no longer listed.
PixelRect Texture::ChangedSince(std::uint64_t version) const {
    if (version >= version_) return {};
    if (history_.empty() || history_.front().version > version + 1) return Bounds();
    PixelRect out;
    for (const auto& c : history_)
        if (c.version > version) out = out.Union(c.rect);
    return out;
}

// The copy starts with a serial, version and history of its own and without a pixel source.
std::unique_ptr<Texture> Texture::Copy() const {
    auto t = std::make_unique<Texture>(width_, height_, name_, memory_);
    CopyIntoCleared(t->data_, Pixels(), PixelBytes());
    return t;
}

void Texture::Upload() {
    lastUpload_ = pending_;
    if (pending_.Empty()) return;
    // With no live renderer copy the pending rectangle is simply dropped, as Bind sends the whole
    // picture when it makes one.
    if (gpu_ && !gpuOwner_.expired()) {
        SDL_Rect r{pending_.x, pending_.y, pending_.w, pending_.h};
        // The pointer starts at the rectangle's top left pixel, while the pitch stays that of a
        // full row, so SDL steps over the pixels beside the rectangle.
        SDL_UpdateTexture(gpu_, &r, Pixels() + static_cast<size_t>(r.y) * width_ + r.x, width_ * 4);
        uploadedPixels_ += static_cast<std::uint64_t>(r.w) * r.h;
    }
    pending_ = {};
}

SDL_Texture* Texture::Bind(Renderer& renderer) {
    // A texture belongs to the renderer that made it, so the copy is made anew when that renderer
    // is gone or another one asks.
    if (!gpu_ || gpuOwner_.expired() || gpuOwner_.lock() != renderer.Token()) {
        ReleaseGpuCopy();
        gpu_ = SDL_CreateTexture(renderer.Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!gpu_) throw std::runtime_error(std::string("cannot create renderer texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        gpuOwner_ = renderer.Token();
        SDL_UpdateTexture(gpu_, nullptr, Pixels(), width_ * 4);
        uploadedPixels_ += static_cast<std::uint64_t>(width_) * height_;
        // Cleared after Pixels() was called above, since a failed restore in there marks the whole
        // picture as pending.
        pending_ = {};
    } else if (!pending_.Empty()) {
        Upload();
    }
    return gpu_;
}

bool Texture::Opaque() const {
    // Asking through Version() marks the number as seen, so the next change gets a new one instead
    // of joining the last, and that makes the kept answer stale.
    if (opaqueVersion_ != Version()) {
        // In blocks without a branch a pixel, which the compiler does many at a time.
        opaque_ = true;
        const Color32* px = Pixels();
        const size_t n = static_cast<size_t>(width_) * height_;
        // The alphas of a block are joined with AND, which stays 255 only if each is 255. 10000
        // pixels make blocks of 4096, 4096 and 1808, and the first block with a see-through pixel
        // ends the search.
        for (size_t i = 0; i < n && opaque_; i += 4096) {
            std::uint8_t all = 255;
            for (size_t k = i, end = std::min(n, i + 4096); k < end; ++k) all &= px[k].a;
            opaque_ = all == 255;
        }
        opaqueVersion_ = version_;
    }
    return opaque_;
}

// y must be a row of the picture. The reference points into runs_, so its contents change when the
// row is worked out again, and it ends with ReleasePixels.
const std::vector<Texture::Run>& Texture::RowRuns(int y) const {
    if (runsVersion_ != Version()) FindRuns();
    return runs_[static_cast<size_t>(y)];
}

void Texture::FindRuns() const {
    // Starts as all rows, for the first call or after a release; later calls narrow it to the rows
    // changed since runsVersion_.
    PixelRect rows = Bounds();
    if (runs_.empty())
        runs_.resize(static_cast<size_t>(height_));
    else
        rows = ChangedSince(runsVersion_);
    for (int y = rows.y; y < rows.y + rows.h; ++y) {
        std::vector<Run>& out = runs_[static_cast<size_t>(y)];
        out.clear();
        const Color32* p = Pixels() + static_cast<size_t>(y) * width_;
        // Whole rows clear or opaque (backgrounds, margins) are told apart without the walk below.
        std::uint8_t all = 255, any = 0;
        for (int k = 0; k < width_; ++k) all &= p[k].a, any |= p[k].a;
        if (any == 0) continue;
        if (all == 255) {
            // The 16 pixel limit holds here too: a fully opaque row 10 pixels wide is listed as a
            // blended run.
            out.push_back({0, width_, width_ >= 16});
            continue;
        }
        int x = 0;
        // With 4 half-clear pixels, 20 opaque ones and then clear ones, this lists {0, 4, false}
        // and {4, 24, true}. With 10 opaque ones instead, the stretch is too short to stand apart
        // and one run {0, 14, false} covers both.
        while (x < width_) {
            while (x < width_ && p[x].a == 0) ++x;
            int start = x;
            while (x < width_ && p[x].a != 0) {
                if (p[x].a != 255) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < width_ && p[end].a == 255) ++end;
                // Short opaque stretches stay in the blended run: copying pays only for long ones.
                if (end - x >= 16) {
                    if (x > start) out.push_back({start, x, false});
                    out.push_back({x, end, true});
                    start = end;
                }
                x = end;
            }
            if (x > start) out.push_back({start, x, false});
        }
    }
    runsVersion_ = version_;
}

std::vector<std::uint8_t> Texture::EncodePNG() const {
    EnsureImageCodecs();
    std::vector<std::uint8_t> out;
    // Encoding writes into out through this stream, and the 1 passed below has SDL_image close it;
    // closing leaves the vector's bytes in place.
    SDL_RWops* dst = OpenVectorWriter(&out);
    if (!dst || IMG_SavePNG_RW(Surface(), dst, 1) != 0)
        throw std::runtime_error(std::string("cannot encode PNG: ") + IMG_GetError());
    return out;
}

std::vector<std::uint8_t> Texture::EncodeJPG(int quality) const {
    EnsureImageCodecs();
    std::vector<std::uint8_t> out;
    SDL_RWops* dst = OpenVectorWriter(&out);
    if (!dst || IMG_SaveJPG_RW(Surface(), dst, 1, quality) != 0)
        throw std::runtime_error(std::string("cannot encode JPG: ") + IMG_GetError());
    return out;
}

void Texture::SavePNG(const std::string& path) const {
    EnsureImageCodecs();
    if (IMG_SavePNG(Surface(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace engine
