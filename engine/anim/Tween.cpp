/*
 * Moves numbers over time and hands each value to a callback. A tween handle shares its core with
 * the app's list; once per frame the list's step calls Advance, which spends the delay, begins the
 * tween on first use and lets GotoPos turn the played time into a loop and a progress for Apply. A
 * sequence is itself a core whose Apply places its children with the same GotoPos, so nested
 * tweens never advance on their own. Callbacks may kill, restart or rewind the tween that is
 * calling them, and the `resets` counter and `killed` flag tell the running code to stop.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace detail {
namespace {
// Times are sums of frame deltas; a hair of slack keeps 5 x 0.1 s from missing 0.5 s.
constexpr double kSlack = 1e-6;
// Bounds the OnLoop calls made by one GotoPos, so a tiny duration with a large delta cannot stall
// the frame; loops beyond it are still counted, without a callback.
constexpr int kMaxLoopsPerStep = 10000;
}  // namespace

// Length of all loops without the delay: 0.5 s with 3 loops gives 1.5. A loop count of 0 is
// treated as 1.
double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(loops, 1);
}

void TweenCore::Call(const std::function<void()>& fn, const char* what) {
    if (fn) Guard(what, fn);
}

void TweenCore::ApplyGuarded(float progress) {
    Guard("tween update", [&] { Apply(progress); });
}

// The flag is set before Begin runs, so a callback that comes back here cannot begin the tween
// twice. Restart and rewind leave it set, so the values taken by the first Begin stay in use.
// OnStart may kill the tween, so callers test `killed` afterwards.
void TweenCore::StartIfNeeded() {
    if (started) return;
    started = true;
    Guard("tween start", [&] { Begin(); });
    Call(onStart, "tween OnStart");
}

// Puts the tween at `p` played seconds, counted over all loops and without the delay. With
// `callbacks` false it only applies the value and updates the counters: no OnUpdate, OnLoop or
// OnComplete, and no completion.
void TweenCore::GotoPos(double p, bool callbacks) {
    const std::uint32_t stamp = resets;
    // True once a callback has killed, restarted or rewound this tween. It is tested after each
    // call out, because going on would overwrite the state that callback has just set.
    auto cut = [&] { return resets != stamp || killed; };
    const int loopCount = std::max(loops, 1);
    if (duration <= 0) {
        // No length: every update is a whole loop.
        ApplyGuarded(loopMode == LoopMode::Yoyo && loops > 0 && loops % 2 == 0 ? 0.0f : 1.0f);
        // A tween without length keeps its position at 0 even when complete, which is why
        // PlayBackwards also looks at `complete`.
        pos = 0;
        if (!callbacks) return;
        Call(onUpdate, "tween OnUpdate");
        if (cut()) return;
        // All remaining loops end in this one call: with 3 loops and none done, OnLoop runs three
        // times. An endless tween ends one loop per update.
        int times = loops < 0 ? 1 : loopCount - loopsDone;
        for (int i = 0; i < times; ++i) {
            ++loopsDone;
            Call(onLoop, "tween OnLoop");
            if (cut()) return;
        }
        if (loops >= 0) {
            complete = true;
            playing = false;
            Call(onComplete, "tween OnComplete");
            if (!cut() && autoKill) killed = true;
        }
        return;
    }
    const double d = duration;
    const double full = FullDuration();
    // The slack can end a delay a hair early and hand over a slightly negative time.
    if (p < 0) p = 0;
    const bool done = loops >= 0 && p + kSlack >= full;
    if (done) p = full;
    // Whole loops finished at `p`. With d = 0.5, 3 loops and p = 1.2 this is floor(2.4) = 2, so
    // the third loop (index 2) is running at progress (1.2 - 1.0) / 0.5 = 0.4.
    int nowDone = done ? loopCount : static_cast<int>(std::floor((p + kSlack) / d));
    auto progressAt = [&](double at, int loopIndex) {
        double t = (at - loopIndex * d) / d;
        t = std::clamp(t, 0.0, 1.0);
        // Odd loops run backwards in Yoyo: 0.4 into loop index 1 becomes 0.6.
        if (loopMode == LoopMode::Yoyo && loopIndex % 2 == 1) t = 1 - t;
        return static_cast<float>(t);
    };
    // For a sequence this also runs the items still due at the end of the loop, before ResetLoop
    // below arms them again. If one step crosses several loops, only the end of the first is
    // shown.
    if (callbacks && nowDone > loopsDone && !done) {
        // Show the end of the loop that just finished before the next one begins.
        ApplyGuarded(progressAt((loopsDone + 1) * d, loopsDone));
        if (cut()) return;
    }
    // When done, the last loop is kept rather than the one after it: 3 loops of 0.5 s end in index
    // 2 at (1.5 - 1.0) / 0.5 = 1, whereas index 3 would give 0.
    int loopIndex = done ? loopCount - 1 : nowDone;
    // Stored before the value is applied, so a restart made from inside Apply keeps its own
    // position of 0.
    pos = p;
    bool crossed = nowDone > loopsDone;
    if (crossed && !done) ResetLoop();
    ApplyGuarded(done ? progressAt(full, loopIndex) : progressAt(p, loopIndex));
    if (cut()) return;
    if (!callbacks) {
        loopsDone = nowDone;
        return;
    }
    Call(onUpdate, "tween OnUpdate");
    if (cut()) return;
    int steps = 0;
    while (loopsDone < nowDone && steps++ < kMaxLoopsPerStep) {
        // Counted before the call, so completedLoops() read inside OnLoop already includes this
        // loop.
        ++loopsDone;
        Call(onLoop, "tween OnLoop");
        if (cut()) return;
    }
    loopsDone = nowDone;
    if (done) {
        // The end state is set before OnComplete so that the callback can undo it: a Restart there
        // bumps `resets`, cut() turns true and the tween is not auto-killed.
        complete = true;
        playing = false;
        Call(onComplete, "tween OnComplete");
        if (!cut() && autoKill) killed = true;
    }
}

// Moves a top-level tween by one frame's delta in its current direction.
void TweenCore::Advance(double dt) {
    if (killed || !playing) return;
    if (TargetGone()) {
        killed = true;  // the target is gone: stop without touching it or calling back
        return;
    }
    if (!backwards) {
        if (complete) return;
        if (delayDone < delay) {
            delayDone += dt;
            if (delayDone + kSlack < delay) return;
            // Time left over from the delay goes to the tween: with a delay of 0.3 and 0.25
            // already waited, a 0.1 s frame starts it 0.05 s in.
            dt = delayDone - delay;
            delayDone = delay;
        }
        StartIfNeeded();
        if (killed) return;
        GotoPos(pos + dt, true);
    } else {
        // Playing back runs OnUpdate but not OnLoop or OnComplete, and stops at 0 without killing
        // the tween. The delay is not played back.
        double p = pos - dt;
        if (p <= 0) {
            p = 0;
            playing = false;
        }
        // Cleared so that PlayForward can run the tween to its end again.
        complete = false;
        // The cap matters exactly at the end: 3 loops of 0.5 s at p = 1.5 give floor 3, which must
        // be index 2. An endless tween has no last loop, so the next line drops the cap.
        int loopIndex = duration > 0 ? std::min(static_cast<int>(std::floor(p / duration)), std::max(loops, 1) - 1) : 0;
        if (loops < 0) loopIndex = duration > 0 ? static_cast<int>(std::floor(p / duration)) : 0;
        loopsDone = std::max(0, loopIndex);
        pos = p;
        if (started) {
            double t =
                duration > 0 ? std::clamp((p - loopIndex * static_cast<double>(duration)) / duration, 0.0, 1.0) : 0;
            if (loopMode == LoopMode::Yoyo && loopIndex % 2 == 1) t = 1 - t;
            ApplyGuarded(static_cast<float>(t));
            Call(onUpdate, "tween OnUpdate");
        }
    }
}

// Ends the tween for good; later control calls on it do nothing. With `completeIt` it starts the
// tween first if needed, so the end value is applied and the callbacks run even during the delay.
// A tween whose target is gone is killed without either.
void TweenCore::DoKill(bool completeIt) {
    if (killed) return;
    if (completeIt && !TargetGone()) {
        StartIfNeeded();
        if (killed) return;
        if (!complete) {
            if (loops < 0) {
                // An endless tween has no last loop: show the end of the current one and complete.
                ++resets;
                int idx = loopsDone;
                ApplyGuarded(loopMode == LoopMode::Yoyo && idx % 2 == 1 ? 0.0f : 1.0f);
                complete = true;
                Call(onComplete, "tween OnComplete");
            } else {
                // Marks the delay as served, since the jump to the end skips it.
                delayDone = delay;
                GotoPos(FullDuration(), true);
            }
        }
    }
    killed = true;
    // Makes a GotoPos or sequence Apply further up the call stack stop at its next check.
    ++resets;
}

// Works on a completed tween but not on a killed one, so a tween meant to be replayed needs
// AutoKill(false).
void TweenCore::DoRestart(bool includeDelay, std::uint64_t frame) {
    if (killed) return;
    ++resets;
    pos = 0;
    loopsDone = 0;
    complete = false;
    backwards = false;
    playing = true;
    delayDone = includeDelay ? 0 : delay;
    // Step skips tweens stamped with the current frame, so a restarted one moves on from the next
    // frame.
    frameMade = frame;
    ResetLoop();
    // Before the first start there are no start values to show, so nothing is applied.
    if (started) ApplyGuarded(0);
}

void TweenCore::DoRewind() {
    if (killed) return;
    ++resets;
    pos = 0;
    loopsDone = 0;
    complete = false;
    backwards = false;
    playing = false;
    // A later Play waits out the whole delay again.
    delayDone = 0;
    ResetLoop();
    if (started) ApplyGuarded(0);
}

// ---- sequence ----

namespace {
// Time a child takes up on the timeline, delay included: 0.2 s delay and 2 loops of 0.5 s make
// 1.2.
double ChildLength(const TweenCore& t) {
    if (t.loops < 0) return t.delay + t.duration;
    return t.delay + t.FullDuration();
}
}  // namespace

// Takes over a tween that already sits in the manager's list: `nested` makes the manager skip it
// and drop it at its next step, while the item keeps it alive. The length is measured here, so a
// delay or loop count changed on the child afterwards does not lengthen the sequence.
void SequenceCore::Add(double at, std::shared_ptr<TweenCore> t) {
    t->nested = true;
    if (t->loops < 0) t->loops = 1;  // an endless child would never let the sequence end
    double len = ChildLength(*t);
    Item item;
    item.at = at;
    item.tween = std::move(t);
    items.push_back(std::move(item));
    length = std::max(length, at + len);
    // The shared loop code works from `duration`, so it has to follow every change of `length`.
    duration = static_cast<float>(length);
}

void SequenceCore::AddCallback(double at, std::function<void()> fn) {
    Item item;
    item.at = at;
    item.callback = std::move(fn);
    items.push_back(std::move(item));
    length = std::max(length, at);
    duration = static_cast<float>(length);
}

// Turns progress into a time on the sequence's timeline and brings each item to it. Children are
// placed by position, so their own `playing` and `unscaled` settings have no effect here.
void SequenceCore::Apply(float t) {
    // At full progress the exact length is used, so rounding cannot leave the last items short of
    // their time.
    double local = t >= 1 ? length : ease(t) * length;
    // Items run in time order; items at the same time keep the order they were added in.
    std::vector<Item*> order;
    order.reserve(items.size());
    for (auto& i : items) order.push_back(&i);
    std::stable_sort(order.begin(), order.end(), [](Item* a, Item* b) { return a->at < b->at; });
    const std::uint32_t stamp = resets;
    for (Item* item : order) {
        // An item's callback may have killed or reset the whole sequence; the remaining items then
        // belong to a state that is over.
        if (resets != stamp || killed) return;
        if (!item->tween) {
            // `fired` limits a callback to one run per loop; ResetLoop clears it.
            if (!item->fired && local + 1e-6 >= item->at) {
                item->fired = true;
                Call(item->callback, "sequence callback");
            }
            continue;
        }
        TweenCore& c = *item->tween;
        if (c.killed || c.TargetGone()) continue;
        // Seconds into the child after its own delay: at local time 1.0, an item at 0.5 with a 0.2
        // s delay stands at 0.3.
        double rel = local - item->at - c.delay;
        // A child not yet reached stays untouched, so it takes its start value only when its turn
        // comes. One already started goes on with `rel` clamped to 0, which returns it to its
        // start when the sequence moves back.
        if (rel < 0 && !c.started) continue;
        c.StartIfNeeded();
        if (c.killed) continue;
        double childFull = c.FullDuration();
        // Without this, a finished child would run its update and completion callbacks again on
        // every frame until the sequence ends.
        if (c.complete && rel + 1e-6 >= childFull) continue;
        c.GotoPos(std::min(std::max(rel, 0.0), childFull), true);
    }
}

// Arms callbacks again and sets live children, nested sequences included, back to zero. No value
// is applied here, and `started` stays set, so children replay from the start values they first
// took.
void SequenceCore::ResetLoop() {
    for (auto& i : items) {
        i.fired = false;
        if (i.tween && !i.tween->killed) {
            i.tween->complete = false;
            i.tween->loopsDone = 0;
            i.tween->pos = 0;
            i.tween->ResetLoop();
        }
    }
}

}  // namespace detail

// ---- Tween handle ----

Tween Tween::Register(std::shared_ptr<detail::TweenCore> core) {
    // The list shares ownership, so a tween runs on when the caller drops the handle. It does not
    // advance in the frame it is added, which leaves time to chain options.
    App::Current().tweens().Add(core);
    return Tween(std::move(core));
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> set) {
    auto core = std::make_shared<detail::FloatCore>();
    core->a = from;
    core->b = to;
    core->set = std::move(set);
    core->duration = duration;
    return Register(std::move(core));
}

Tween Tween::Custom(float duration, std::function<void(float)> apply, std::function<void()> begin) {
    auto core = std::make_shared<detail::CustomCore>();
    core->apply = std::move(apply);
    core->begin = std::move(begin);
    core->duration = duration;
    return Register(std::move(core));
}

// The parameter type is qualified because inside the class `Ease` names this method. Options are
// written to the shared core, so all copies of a handle see them.
Tween& Tween::Ease(engine::Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}
Tween& Tween::Delay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::Loops(int count, LoopMode mode) {
    if (core_) {
        // Negative counts become -1 (endless) and 0 becomes 1.
        core_->loops = count < 0 ? -1 : std::max(count, 1);
        core_->loopMode = mode;
    }
    return *this;
}
Tween& Tween::Unscaled(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}
Tween& Tween::AutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}
Tween& Tween::From() {
    if (core_) core_->from = true;
    return *this;
}
Tween& Tween::Id(int id) {
    if (core_) core_->id = id;
    return *this;
}
Tween& Tween::Target(Object& target) {
    if (core_) {
        core_->hasTarget = true;
        core_->target = Ref<Object>(&target);
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnLoop(std::function<void()> fn) {
    if (core_) core_->onLoop = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->DoKill(complete);
}
void Tween::Restart(bool includeDelay) {
    if (core_) core_->DoRestart(includeDelay, Time::Get().frameCount());
}
void Tween::Rewind() {
    if (core_) core_->DoRewind();
}
void Tween::PlayForward() {
    if (core_ && !core_->killed) {
        core_->backwards = false;
        // A completed tween has nothing left to play forward and stays stopped.
        core_->playing = !core_->complete;
    }
}
void Tween::PlayBackwards() {
    if (core_ && !core_->killed) {
        core_->backwards = true;
        // Runs only if there is something to go back over; `complete` covers tweens without
        // length, whose position is always 0.
        core_->playing = core_->pos > 0 || core_->complete;
    }
}
void Tween::Pause() {
    if (core_) core_->playing = false;
}
void Tween::Play() {
    if (core_ && !core_->killed && !(core_->complete && !core_->backwards)) core_->playing = true;
}

bool Tween::active() const { return core_ && !core_->killed; }
bool Tween::playing() const { return active() && core_->playing; }
// Stays true after auto-kill, because the handle keeps the core alive: a finished tween can be
// completed and no longer active.
bool Tween::completed() const { return core_ && core_->complete; }
// Counts over all loops: 0.2 s into the second loop of a 0.5 s tween gives 0.7.
float Tween::elapsed() const { return core_ ? static_cast<float>(core_->pos) : 0; }
float Tween::duration() const { return core_ ? core_->duration : 0; }
int Tween::completedLoops() const { return core_ ? core_->loopsDone : 0; }

// ---- Sequence ----

Sequence Sequence::Create() {
    Sequence s;
    auto core = std::make_shared<detail::SequenceCore>();
    // Linear keeps the timeline in real proportion; each child applies its own easing.
    core->ease = engine::Ease::Linear;
    s.core_ = core;
    App::Current().tweens().Add(core);
    return s;
}

// The unchecked cast relies on a Sequence holding nothing but the core made in Create. Callers
// test `core_` first.
detail::SequenceCore* Sequence::seq() const { return static_cast<detail::SequenceCore*>(core_.get()); }

Sequence& Sequence::Append(Tween tween) {
    if (core_ && tween.core_) {
        // Recorded before Add grows the length. Appending 0.5 s and then 0.3 s puts the second
        // tween at 0.5, so a following Join also starts at 0.5.
        seq()->lastStart = seq()->length;
        seq()->Add(seq()->length, tween.core_);
    }
    return *this;
}
Sequence& Sequence::Join(Tween tween) {
    // Leaves `lastStart` alone, so several joins in a row start together.
    if (core_ && tween.core_) seq()->Add(seq()->lastStart, tween.core_);
    return *this;
}
Sequence& Sequence::Insert(float at, Tween tween) {
    if (core_ && tween.core_) seq()->Add(std::max(0.0f, at), tween.core_);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) {
        // A Join after an interval therefore starts with the pause, not after it.
        seq()->lastStart = seq()->length;
        seq()->length += std::max(0.0f, seconds);
        seq()->duration = static_cast<float>(seq()->length);
    }
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) {
        double s = std::max(0.0f, seconds);
        // Shifts the items and `lastStart` together, so a later Join still lines up with the same
        // item.
        for (auto& i : seq()->items) i.at += s;
        seq()->length += s;
        seq()->lastStart += s;
        seq()->duration = static_cast<float>(seq()->length);
    }
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (core_) seq()->AddCallback(seq()->length, std::move(fn));
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (core_) seq()->AddCallback(std::max(0.0f, at), std::move(fn));
    return *this;
}
float Sequence::length() const { return core_ ? static_cast<float>(seq()->length) : 0; }

// ---- shorthands ----

namespace {
// Builds a targeted tween from a getter and a setter. Callers name T explicitly, since it cannot
// be deduced from lambdas that must first convert to function pointers. The getter uses the object
// unchecked: it relies on TargetGone being tested before a tween is started.
template <typename T>
Tween RectTween(SceneObject& target, T to, float duration, T (*get)(SceneObject&),
                void (*set)(SceneObject&, const T&)) {
    Ref<SceneObject> ref(&target);
    return Tween::Value<T>(
        target, [ref, get]() { return get(*ref.get()); },
        [ref, set](const T& v) {
            if (auto* o = ref.get()) set(*o, v);
        },
        to, duration);
}
}  // namespace

Tween TweenLocalPosition(SceneObject& t, Vec3 to, float d) {
    return RectTween<Vec3>(
        t, to, d, [](SceneObject& o) { return o.rect().localPosition(); },
        [](SceneObject& o, const Vec3& v) { o.rect().SetLocalPosition(v); });
}
Tween TweenLocalX(SceneObject& t, float to, float d) {
    return RectTween<float>(
        t, to, d, [](SceneObject& o) { return o.rect().localPosition().x; },
        [](SceneObject& o, const float& v) { o.rect().SetLocalX(v); });
}
Tween TweenLocalY(SceneObject& t, float to, float d) {
    return RectTween<float>(
        t, to, d, [](SceneObject& o) { return o.rect().localPosition().y; },
        [](SceneObject& o, const float& v) { o.rect().SetLocalY(v); });
}
Tween TweenPosition(SceneObject& t, Vec3 to, float d) {
    return RectTween<Vec3>(
        t, to, d, [](SceneObject& o) { return o.rect().position(); },
        [](SceneObject& o, const Vec3& v) { o.rect().SetPosition(v); });
}
Tween TweenAnchoredPosition(SceneObject& t, Vec2 to, float d) {
    return RectTween<Vec2>(
        t, to, d, [](SceneObject& o) { return o.rect().anchoredPosition(); },
        [](SceneObject& o, const Vec2& v) { o.rect().SetAnchoredPosition(v); });
}
Tween TweenAnchoredX(SceneObject& t, float to, float d) {
    return RectTween<float>(
        t, to, d, [](SceneObject& o) { return o.rect().anchoredPosition().x; },
        [](SceneObject& o, const float& v) { o.rect().SetAnchoredX(v); });
}
Tween TweenAnchoredY(SceneObject& t, float to, float d) {
    return RectTween<float>(
        t, to, d, [](SceneObject& o) { return o.rect().anchoredPosition().y; },
        [](SceneObject& o, const float& v) { o.rect().SetAnchoredY(v); });
}
Tween TweenScale(SceneObject& t, Vec3 to, float d) {
    return RectTween<Vec3>(
        t, to, d, [](SceneObject& o) { return o.rect().localScale(); },
        [](SceneObject& o, const Vec3& v) { o.rect().SetLocalScale(v); });
}
Tween TweenScale(SceneObject& t, float to, float d) { return TweenScale(t, Vec3{to, to, to}, d); }
Tween TweenRotation(SceneObject& t, float to, float d) {
    return RectTween<float>(
        t, to, d, [](SceneObject& o) { return o.rect().rotation(); },
        [](SceneObject& o, const float& v) { o.rect().SetRotation(v); });
}
Tween TweenSizeDelta(SceneObject& t, Vec2 to, float d) {
    return RectTween<Vec2>(
        t, to, d, [](SceneObject& o) { return o.rect().sizeDelta(); },
        [](SceneObject& o, const Vec2& v) { o.rect().SetSizeDelta(v); });
}

// ---- per target ----

namespace {
TweenManager& Manager() { return App::Current().tweens(); }
// Matches on both index and generation, so a new object in a reused slot does not pick up the old
// one's tweens. The id is copied, so the filter does not hold on to the object.
std::function<bool(const detail::TweenCore&)> OfTarget(Object& target) {
    HandleId id = target.handle();
    return [id](const detail::TweenCore& c) {
        return c.hasTarget && c.target.id().index == id.index && c.target.id().generation == id.generation;
    };
}
}  // namespace

int KillTweens(Object& target, bool complete) {
    return Manager().ForEach(OfTarget(target), [complete](detail::TweenCore& c) { c.DoKill(complete); });
}
int RestartTweens(Object& target, bool includeDelay) {
    auto frame = Time::Get().frameCount();
    return Manager().ForEach(OfTarget(target), [=](detail::TweenCore& c) { c.DoRestart(includeDelay, frame); });
}
int RewindTweens(Object& target) {
    return Manager().ForEach(OfTarget(target), [](detail::TweenCore& c) { c.DoRewind(); });
}
int PlayForwardTweens(Object& target) {
    return Manager().ForEach(OfTarget(target), [](detail::TweenCore& c) {
        c.backwards = false;
        c.playing = !c.complete;
    });
}
int PauseTweens(Object& target) {
    return Manager().ForEach(OfTarget(target), [](detail::TweenCore& c) { c.playing = false; });
}
int CountTweens(Object& target) {
    // The empty action leaves just ForEach's count of matches.
    return Manager().ForEach(OfTarget(target), [](detail::TweenCore&) {});
}
int KillTweensWithId(int id, bool complete) {
    return Manager().ForEach([id](const detail::TweenCore& c) { return c.id == id; },
                             [complete](detail::TweenCore& c) { c.DoKill(complete); });
}

// ---- manager ----

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    // The stamp keeps Step from advancing the tween in the frame it was added.
    core->frameMade = time_.frameCount();
    list_.push_back(std::move(core));
}

// Advances the top-level tweens in two passes, one per clock. A tween added by a callback in the
// first pass is within the second pass's range, and the frame stamp is what holds it back.
void TweenManager::Step() {
    stepping_ = true;
    const std::uint64_t frame = time_.frameCount();
    // Indexes, not iterators: callbacks may add tweens; those wait for the next frame.
    for (int pass = 0; pass < 2; ++pass) {
        const bool unscaledPass = pass == 1;
        const double dt = unscaledPass ? time_.unscaledDeltaTime() : time_.deltaTime();
        const std::size_t n = list_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // A raw pointer is enough: a callback may make the list grow, but nothing is removed
            // from it until the passes are over.
            detail::TweenCore* c = list_[i].get();
            if (c->unscaled != unscaledPass || c->killed || c->nested || c->frameMade >= frame) continue;
            c->Advance(dt);
        }
    }
    stepping_ = false;
    // Nested tweens leave the list here and live on in their sequence.
    std::erase_if(list_, [](const auto& c) { return c->killed || c->nested; });
}

std::size_t TweenManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(list_.begin(), list_.end(), [](const auto& c) { return !c->killed && !c->nested; }));
}

int TweenManager::ForEach(const std::function<bool(const detail::TweenCore&)>& match,
                          const std::function<void(detail::TweenCore&)>& fn) {
    int n = 0;
    // Fixed before the loop, so tweens added by `fn` are not visited.
    const std::size_t size = list_.size();
    for (std::size_t i = 0; i < size; ++i) {
        auto core = list_[i];  // kept alive while its callbacks run
        if (core->killed || core->nested || !match(*core)) continue;
        ++n;
        fn(*core);
    }
    return n;
}

// Kills without completing or calling back. During a step the list is being walked, so tweens are
// only marked and Step removes them at its end.
void TweenManager::KillAll() {
    for (auto& c : list_) c->killed = true;
    if (!stepping_) list_.clear();
}

}  // namespace engine
