#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Texture;

// The two source taps and the weight of the second (0..128) of each output pixel along one axis
// of a bilinear resampling, exactly as SDL_SoftStretchLinear places them.
struct LinearTaps {
    std::vector<int> first, second, weight;
    // Output pixels [from, from + count) of a resampling from `source` to `scaled` pixels.
    void Make(int source, int scaled, int from, int count);
};

// One output row of SDL_SoftStretchLinear's sums: columns [0, n) of `taps` between the source
// rows `top` and `bottom`, the bottom one weighted `weight` (0..128).
void ResampleRow(const Color32* top, const Color32* bottom, int weight, const LinearTaps& taps, int begin, int end,
                 Color32* out);

// The renderer's resampled copies of pictures drawn at another size than their own, least
// recently used first out, within a byte budget. A picture is copied only once it is drawn at the
// same size in the next frame too; one whose size changes every frame (a zoom) is never copied and
// is drawn resampled on the fly instead.
class ScaledPictures {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{64} << 20;

    void SetBudget(std::size_t bytes);
    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }  // held by the copies now
    std::size_t count() const { return entries_.size(); }

    // Starts a frame: sizes first seen before the last frame are forgotten.
    void NextFrame();
    // The app's frame count when it draws: a draw after frames that drew nothing (headless runs draw
    // only when the picture is read) does not follow the last one, so nothing is copied for it.
    void FollowAppFrame(std::uint64_t frame);
    // The kept copy of `src` of `tex` at w x h, brought up to date, or null when the picture should
    // be drawn resampled directly (a size not seen in an earlier frame, or a copy over the budget).
    // With `always` a copy is made whenever it fits the budget.
    Texture* Find(Texture& tex, const PixelRect& src, int w, int h, bool always = false);
    void Clear();

private:
    struct Key {
        std::uint64_t serial;
        PixelRect src;
        int w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        std::unique_ptr<Texture> copy;
        std::uint64_t version;
    };
    struct Seen {
        std::uint64_t frame, version;  // the frame it was first asked for, at that version of the picture
    };
    void Evict(std::size_t room);

    std::size_t budget_ = kDefaultBudget;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t appFrame_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::unordered_map<Key, Seen, KeyHash> seen_;  // sizes asked for but not kept yet
};

}  // namespace engine
