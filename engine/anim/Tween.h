#pragma once
// Tweens animate a value over a duration: targetless floats, targeted values (which stop silently
// when their target is gone) and sequences. A tween starts in the first frame after it is made,
// runs in the frame's tween step, and by default is killed when it completes.
//   Tween::Float(0, 1, 0.5f, set).Ease(Ease::OutBack).Delay(0.3f).Loops(-1, LoopMode::Yoyo).OnComplete(f);
#include <functional>
#include <memory>
#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenCore.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class TweenManager;

class Tween {
public:
    Tween() = default;  // names no tween; every call on it does nothing

    // From `from` to `to` over `duration` seconds; `set` receives each value.
    static Tween Float(float from, float to, float duration, std::function<void(float)> set);
    // Eased progress 0..1 to `apply`; `begin` runs once when the tween starts (after its delay).
    static Tween Custom(float duration, std::function<void(float)> apply, std::function<void()> begin = {});
    // A value of `target` from what `get` gives when the tween starts to `end` (float, Vec2, Vec3, Color).
    template <typename T>
    static Tween Value(Object& target, std::function<T()> get, std::function<void(const T&)> set, T end,
                       float duration) {
        auto core = std::make_shared<detail::ValueCore<T>>();
        core->get = std::move(get);
        core->set = std::move(set);
        core->end = end;
        core->duration = duration;
        core->hasTarget = true;
        core->target = Ref<Object>(&target);
        return Register(std::move(core));
    }

    // Options; each returns the tween for chaining.
    Tween& Ease(engine::Ease ease);                              // out-quad unless set
    Tween& Delay(float seconds);                                 // before the first loop only
    Tween& Loops(int count, LoopMode mode = LoopMode::Restart);  // -1: for ever
    Tween& Unscaled(bool unscaled = true);                       // run on unscaled time
    Tween& AutoKill(bool autoKill);                              // false keeps a completed tween for Restart and Rewind
    Tween& From();                                               // play from the end value towards the current one
    Tween& Id(int id);                                           // for KillTweensWithId
    Tween& Target(Object& target);                // a targetless tween tied to an object's life and controls
    Tween& OnStart(std::function<void()> fn);     // once, when the delay is over
    Tween& OnUpdate(std::function<void()> fn);    // after every update of the value
    Tween& OnLoop(std::function<void()> fn);      // after every completed loop, the last one included
    Tween& OnComplete(std::function<void()> fn);  // once, when the last loop ends

    // Control.
    void Kill(bool complete = false);  // stops it; with `complete` it first jumps to the end and completes
    void Complete() { Kill(true); }
    void Restart(bool includeDelay = true);  // from the start, playing
    void Rewind();                           // back to the start values, paused
    void PlayForward();                      // plays on towards the end
    void PlayBackwards();                    // plays back towards the start
    void Pause();
    void Play();  // resumes in the current direction

    bool active() const;     // not killed
    bool playing() const;    // active and advancing
    bool completed() const;  // reached its end
    float elapsed() const;   // seconds played after the delay
    float duration() const;  // one loop
    int completedLoops() const;
    explicit operator bool() const { return active(); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

protected:
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    static Tween Register(std::shared_ptr<detail::TweenCore> core);
    std::shared_ptr<detail::TweenCore> core_;
};

// Tweens, intervals and callbacks on one timeline.
class Sequence : public Tween {
public:
    Sequence() = default;                      // names no sequence
    static Sequence Create();                  // a new, empty, running sequence
    Sequence& Append(Tween tween);             // after everything so far
    Sequence& Join(Tween tween);               // alongside the last appended item
    Sequence& Insert(float at, Tween tween);   // at a time from the start
    Sequence& AppendInterval(float seconds);   // a pause at the end
    Sequence& PrependInterval(float seconds);  // a pause before everything
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
    float length() const;  // seconds of one loop

private:
    detail::SequenceCore* seq() const;
};

// Shorthands on a scene object's layout rectangle, from the current value to the given one.
Tween TweenLocalPosition(SceneObject& target, Vec3 to, float duration);
Tween TweenLocalX(SceneObject& target, float to, float duration);
Tween TweenLocalY(SceneObject& target, float to, float duration);
Tween TweenPosition(SceneObject& target, Vec3 worldTo, float duration);
Tween TweenAnchoredPosition(SceneObject& target, Vec2 to, float duration);
Tween TweenAnchoredX(SceneObject& target, float to, float duration);
Tween TweenAnchoredY(SceneObject& target, float to, float duration);
Tween TweenScale(SceneObject& target, Vec3 to, float duration);
Tween TweenScale(SceneObject& target, float uniformTo, float duration);
Tween TweenRotation(SceneObject& target, float degreesTo, float duration);
Tween TweenSizeDelta(SceneObject& target, Vec2 to, float duration);

// The same control on every running tween of a target (or id); each returns how many it reached.
int KillTweens(Object& target, bool complete = false);
int RestartTweens(Object& target, bool includeDelay = true);
int RewindTweens(Object& target);
int PlayForwardTweens(Object& target);
int PauseTweens(Object& target);
int CountTweens(Object& target);  // running or paused, not killed
int KillTweensWithId(int id, bool complete = false);

// The app's tween list.
class TweenManager {
public:
    explicit TweenManager(const class Time& time) : time_(time) {}
    void Add(std::shared_ptr<detail::TweenCore> core);
    void Step();                // scaled tweens, then unscaled ones
    std::size_t count() const;  // tweens not killed
    // Runs `fn` on every live top-level tween matching `match`; returns how many.
    int ForEach(const std::function<bool(const detail::TweenCore&)>& match,
                const std::function<void(detail::TweenCore&)>& fn);
    void KillAll();

private:
    const class Time& time_;
    std::vector<std::shared_ptr<detail::TweenCore>> list_;
    bool stepping_ = false;
};

}  // namespace engine
