/*
 * Resamples pictures bilinearly and caches the results. LinearTaps::Make lists which two source
 * pixels feed each output pixel, and ResampleRow blends a row from such a list; Find instead has
 * SDL stretch a whole picture and keeps the copy. The list entries_, its lookup index_ and the
 * total bytes_ describe the same copies and must change together. Sizes not yet copied wait in
 * seen_, aged by the frame count that NextFrame advances.
 */
#include "engine/render/ScaledPictures.h"

#include <SDL.h>

#include "engine/render/Texture.h"

namespace engine {

// Going from 4 pixels to 8, step is 32768 (half a pixel) and start is -16384. Output 0 falls
// before the first centre and takes source 0 alone; output 1 lands at 16384, so it mixes sources 0
// and 1 with weight 32, a quarter of 128. scaled must be positive, as it divides.
void LinearTaps::Make(int source, int scaled, int from, int count) {
    // SDL's 16.16 fixed point: the first output pixel's centre mapped back, rounded as pixman does.
    const int step = static_cast<int>((static_cast<std::uint32_t>(source) << 16) / static_cast<std::uint32_t>(scaled));
    const std::int64_t start = ((static_cast<std::int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    first.resize(static_cast<std::size_t>(count));
    second.resize(static_cast<std::size_t>(count));
    weight.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t fp = start + static_cast<std::int64_t>(from + i) * step;
        int a = 0, b = 0, w = 0;
        if (fp >= 0) {
            const int index = static_cast<int>(static_cast<std::uint32_t>(fp) >> 16);
            if (index > source - 2) {
                a = b = source - 1;  // past the last pair: the last pixel alone
            } else {
                a = index, b = index + 1;
                w = static_cast<int>((fp >> 9) & 127);
            }
        }
        first[static_cast<std::size_t>(i)] = a;
        second[static_cast<std::size_t>(i)] = b;
        weight[static_cast<std::size_t>(i)] = w;
    }
}

// Each pair of weights adds up to 128, so the sums are 16384 times the pixel value and the shift
// by 14 undoes that. Between 100 and 200, with equal rows and a horizontal weight of 32, the
// result is 125. out[0] receives column begin, not column 0.
void ResampleRow(const Color32* top, const Color32* bottom, int weight, const LinearTaps& taps, int begin, int end,
                 Color32* out) {
    // SDL's SSE2 sums: the vertical blend kept at 7 extra bits, the horizontal one, then one shift.
    const unsigned v1 = static_cast<unsigned>(weight), v0 = 128u - v1;
    for (int i = begin; i < end; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const Color32 a = top[taps.first[k]], b = top[taps.second[k]];
        const Color32 c = bottom[taps.first[k]], d = bottom[taps.second[k]];
        const unsigned h1 = static_cast<unsigned>(taps.weight[k]), h0 = 128u - h1;
        auto mix = [&](unsigned p, unsigned q, unsigned r, unsigned s) {
            return static_cast<std::uint8_t>(((p * v0 + r * v1) * h0 + (q * v0 + s * v1) * h1) >> 14);
        };
        out[i - begin] = {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                          mix(a.a, b.a, c.a, d.a)};
    }
}

std::size_t ScaledPictures::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.serial);
    for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.w, k.h})
        h = (h ^ static_cast<std::size_t>(v)) * 1099511628211ull;
    return h;
}

void ScaledPictures::SetBudget(std::size_t bytes) {
    budget_ = bytes;
    Evict(0);
}

void ScaledPictures::NextFrame() {
    ++frame_;
    // A size last asked for in frame 5 survives the step to 6 and goes at 7.
    for (auto it = seen_.begin(); it != seen_.end();)
        it = it->second.frame + 1 < frame_ ? seen_.erase(it) : std::next(it);
}

void ScaledPictures::FollowAppFrame(std::uint64_t frame) {
    // A gap costs one extra step, which forgets sizes that were already one frame old.
    if (frame != appFrame_ + 1) NextFrame();
    appFrame_ = frame;
}

void ScaledPictures::Evict(std::size_t room) {
    while (!entries_.empty() && bytes_ + room > budget_) {
        const Entry& last = entries_.back();
        bytes_ -= static_cast<std::size_t>(last.key.w) * last.key.h * 4;
        index_.erase(last.key);
        entries_.pop_back();
    }
}

void ScaledPictures::Clear() {
    entries_.clear();
    index_.clear();
    seen_.clear();
    bytes_ = 0;
}

// The returned copy stays owned by the cache and may be destroyed by a later call that evicts it.
Texture* ScaledPictures::Find(Texture& tex, const PixelRect& src, int w, int h, bool always) {
    const Key key{tex.Serial(), src, w, h};
    const std::size_t need = static_cast<std::size_t>(w) * h * 4;
    const std::uint64_t version = tex.Version();
    SDL_Rect s{src.x, src.y, src.w, src.h};
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        Entry& e = *it->second;
        if (e.version != version) {
            if (!always) {
                // A picture that changes (a painted layer) is drawn directly until it rests.
                bytes_ -= need;
                entries_.erase(it->second);
                index_.erase(it);
                seen_[key] = {frame_, version};
                return nullptr;
            }
            SDL_SoftStretchLinear(tex.Surface(), &s, e.copy->Surface(), nullptr);
            e.copy->MarkChanged(e.copy->Bounds());
            e.version = version;
        }
        return e.copy.get();
    }
    // Evict could never make room for this, and would empty the cache trying.
    if (need > budget_) return nullptr;
    if (!always) {
        auto [at, fresh] = seen_.try_emplace(key, Seen{frame_, version});
        // A second draw in the same frame does not count as settled: a size first asked for in
        // frame 5 is copied in frame 6 at the earliest, and only if the picture's version is still
        // the same.
        if (fresh || at->second.frame == frame_ || at->second.version != version) {
            at->second = {frame_, version};
            return nullptr;
        }
        seen_.erase(at);
    }
    Evict(need);
    auto copy = std::make_unique<Texture>(w, h, tex.Name());
    SDL_SoftStretchLinear(tex.Surface(), &s, copy->Surface(), nullptr);
    copy->MarkChanged(copy->Bounds());
    entries_.push_front({key, std::move(copy), version});
    index_[key] = entries_.begin();
    bytes_ += need;
    return entries_.front().copy.get();
}

}  // namespace engine
