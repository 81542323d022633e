/*
 * Draw calls made between BeginRecording and EndRecording are stored as commands; outside that
 * span they go straight to the matching Do method. EndRecording hashes the commands and returns
 * one fingerprint of the frame, and Replay then draws the list from the last command that hides
 * what came before. ReplayKeeping compares those hashes with the last replay's, so an unchanged
 * frame is not drawn again and a costly unchanged beginning can be copied back from kept_.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/RendererShared.h"
#include "engine/render/Texture.h"

// The frame recorder: the renderer's drawing entry points, which record while a frame is being
// recorded, and the replay from the last covering opaque draw with the kept pixels.

namespace engine {

using namespace renderer_detail;

// Placeholders are emptied even while recording, so their list starts anew here. An immediate draw
// alters the output without the recorder knowing, so it drops unchanged_, here as in the other
// draws.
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
    // The address is stored, not the picture, so the texture has to outlive Replay.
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
// Mixes in a value's raw bytes one by one, so order counts and padding would count too. 0.0 and
// -0.0 give different results though they compare equal.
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
    // The points of pos and uv follow each other without a mark; the count tells 3 positions with
    // 3 uvs from the same 6 points all in pos.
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
        // The truncated sum alone would be too kind: on an output 800 wide, l = -1.5 and rw = 801
        // truncate to -1 + 801 = 800, yet the float edge lies at 799.5.
        const float l = std::min(x0, x1), t = std::min(y0, y1), rw = std::fabs(x1 - x0), rh = std::fabs(y1 - y0);
        // Both the float rectangle and SDL's truncated one must reach every edge.
        return l <= 0 && t <= 0 && l + rw >= w && t + rh >= h && static_cast<int>(l) + static_cast<int>(rw) >= w &&
               static_cast<int>(t) + static_cast<int>(rh) >= h;
    }
    if (x1 < x0 || y1 < y0 || !c.tex->Opaque()) return false;  // flipped pictures take SDL's path
    // The same rounding as in DoDrawTexture, so the answer fits the pixels written there: x0 = 0.4
    // with a width of 799.6 becomes 0 and 800. Change both together.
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
    // A command inside a clip fills no more than that clip, and starting there would lose its
    // PushClip, so only commands at depth 0 qualify. Clips already open before the replay rule out
    // the search.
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
    // The plain replay leaves pixels that ReplayKeeping has no record of, so what it knew of the
    // last frame is dropped.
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
    // Counting ends at the first difference: after A B C D, a frame A B X D shares two commands,
    // since D now lies over X.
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
                // A rough measure: open clips are not taken off and triangles add nothing. A Clear
                // and one full-screen picture make 2, just enough to keep.
                const PixelRect seen = Reach(c.q, 4).Intersect(screen);
                if (!seen.Empty()) area += static_cast<double>(seen.w) * seen.h / static_cast<double>(pixels);
            }
            // Resuming from kept pixels starts with no clip open, so the mark moves on only at
            // depth 0: if picture, PushClip, text are shared, it stays right after the picture.
            if (depth == 0) keepAt = i + 1;
        }
    }
    // Keeping costs a copy of the screen, and so does starting from what was kept: only a run
    // that draws more than that pays.
    if (area < 2) keepAt = from;
    std::size_t start = from;
    // An equal chain value stands for the same size, start and commands up to keptAt_, so the kept
    // pixels can replace drawing them.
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
        // At this moment the pixels hold just the commands before keepAt. If the replay started at
        // or past keepAt, there is nothing new to keep.
        if (i == keepAt && keepAt > start) keep();
        Run(commands_[i]);
    }
    // The loop ends before i reaches n, so a shared run as long as the whole list is kept here.
    if (keepAt == n && keepAt > start) keep();
    lastHashes_ = hashes_;
    lastFrom_ = from;
    unchanged_ = true;
    lastDrawCalls_ = drawCalls_;
}
}  // namespace engine
