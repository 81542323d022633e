#pragma once
// Engine-internal state of one tween; code outside the engine goes through Tween and Sequence.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

enum class LoopMode { Restart, Yoyo };

namespace detail {

struct TweenCore {
    virtual ~TweenCore() = default;

    // settings
    float duration = 0;  // one loop, delay excluded
    float delay = 0;
    int loops = 1;  // -1: for ever
    LoopMode loopMode = LoopMode::Restart;
    Ease ease;
    bool unscaled = false;
    bool autoKill = true;
    bool from = false;  // start at the end value and play towards the value found at the start
    int id = 0;
    bool hasTarget = false;
    Ref<Object> target;
    std::function<void()> onStart, onUpdate, onLoop, onComplete;

    // state
    std::uint64_t frameMade = 0;  // not advanced in the frame it was made or restarted in
    bool killed = false, playing = true, started = false, complete = false, backwards = false, nested = false;
    double pos = 0;  // position on the timeline after the delay, in seconds
    double delayDone = 0;
    int loopsDone = 0;
    std::uint32_t resets = 0;  // bumped by Kill, Restart and Rewind so a callback can cut a step short

    virtual void Begin() {}                  // when first started: capture start values
    virtual void Apply(float progress) = 0;  // linear progress within a loop, yoyo folded in
    virtual void ResetLoop() {}              // a sequence's children start over with the loop

    bool TargetGone() const { return hasTarget && (!target.get() || target.get()->destroyed()); }
    double FullDuration() const;  // delay excluded; infinite for endless loops
    void Advance(double dt);      // one frame's worth
    void GotoPos(double p, bool callbacks);
    void StartIfNeeded();
    void DoKill(bool complete);
    void DoRestart(bool includeDelay, std::uint64_t frame);
    void DoRewind();
    void Call(const std::function<void()>& fn, const char* what);
    void ApplyGuarded(float progress);
};

// A value from `a` to `b`: exact at both ends, whatever the float rounding in between.
inline float LerpExact(float a, float b, float t) { return t >= 1 ? b : t <= 0 ? a : a + (b - a) * t; }
inline Vec2 LerpExact(Vec2 a, Vec2 b, float t) { return t >= 1 ? b : t <= 0 ? a : Lerp(a, b, t); }
inline Vec3 LerpExact(Vec3 a, Vec3 b, float t) { return t >= 1 ? b : t <= 0 ? a : Lerp(a, b, t); }
inline Color LerpExact(const Color& a, const Color& b, float t) { return t >= 1 ? b : t <= 0 ? a : Lerp(a, b, t); }

struct FloatCore final : TweenCore {
    float a, b;
    std::function<void(float)> set;
    void Begin() override {
        if (from) std::swap(a, b);
    }
    void Apply(float t) override {
        if (set) set(LerpExact(a, b, ease(t)));
    }
};

struct CustomCore final : TweenCore {
    std::function<void()> begin;
    std::function<void(float)> apply;
    void Begin() override {
        if (begin) begin();
    }
    void Apply(float t) override {
        if (apply) apply(ease(t));
    }
};

template <typename T>
struct ValueCore final : TweenCore {
    std::function<T()> get;
    std::function<void(const T&)> set;
    T start{}, end{};
    void Begin() override {
        start = get();
        if (from) {
            std::swap(start, end);
            set(start);
        }
    }
    void Apply(float t) override { set(LerpExact(start, end, ease(t))); }
};

struct SequenceCore final : TweenCore {
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or, when null, a callback
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items;
    double length = 0;
    double lastStart = 0;  // where the last Append or interval began, for Join
    void Add(double at, std::shared_ptr<TweenCore> t);
    void AddCallback(double at, std::function<void()> fn);
    void Apply(float t) override;
    void ResetLoop() override;
};

}  // namespace detail
}  // namespace engine
