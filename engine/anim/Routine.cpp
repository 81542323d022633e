/*
 * Runs coroutines over many frames. An awaited object only writes into the coroutine's promise
 * what it waits for; RoutineRunner reads that in Step and resumes the coroutine once it is due.
 * Nested routines form a chain through `child`, of which only the innermost is resumed, and its
 * parent goes on when it ends. Stopping just marks an entry, and Step destroys the marked ones
 * after its loop.
 */
#include "engine/anim/Routine.h"

#include <algorithm>

#include "engine/anim/RoutineRunner.h"
#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

// Frees the frame held so far before taking the other's. The exchange empties the source so that
// only one Routine destroys the frame, and the self check keeps an object from destroying its own.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Only links the nested routine to its parent; control returns to Advance, which sees the Child
// wait and resumes the nested one.
void Routine::await_suspend(Handle parent) noexcept {
    parent.promise().child = handle_;
    parent.promise().wait = {RoutineWait::Kind::Child, Time::Get().frameCount(), 0, {}};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::NextFrame, Time::Get().frameCount(), 0, {}};
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    const Time& t = Time::Get();
    // A wait of 0.5 begun at game time 10 is due at 10.5; the stored frame number also keeps a
    // wait of 0 from ending in the same frame.
    h.promise().wait = {RoutineWait::Kind::GameTime, t.frameCount(), t.preciseTime() + seconds, {}};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    const Time& t = Time::Get();
    h.promise().wait = {RoutineWait::Kind::RealTime, t.frameCount(), t.RealSeconds() + seconds, {}};
}

// The predicate is moved into the promise, so this object is spent afterwards. It is first tested
// in a later frame.
void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().wait = {RoutineWait::Kind::Until, Time::Get().frameCount(), 0, std::move(predicate)};
}

// ---- runner ----

namespace {
// Deadlines are sums of frame deltas; a hair of slack keeps 5 x 0.1 s from missing 0.5 s.
constexpr double kSlack = 1e-6;

// A child that is done is not entered, so the result is the routine that can be resumed next.
Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h;
}
}  // namespace

RoutineRunner::~RoutineRunner() {
    for (auto& e : entries_)
        if (e.top) e.top.destroy();
}

// The routine runs up to its first wait before Start returns, so the handle may already belong to
// a finished routine. An empty routine, or a host that is inactive or destroyed, gives an empty
// handle.
RoutineHandle RoutineRunner::Start(Component& host, Routine routine) {
    if (!routine.valid()) return {};
    if (host.destroyed() || !host.object().activeInHierarchy()) {
        Log::Warning("StartRoutine: host " + host.typeName() + " on " + host.object().path() +
                     " is inactive or destroyed; the routine does not run");
        return {};
    }
    std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, Ref<Component>(&host), routine.release()});
    Advance(entries_.size() - 1);
    return {id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    // Only marked, since a routine may stop itself, and its frame must not be destroyed while it
    // is running.
    for (auto& e : entries_)
        if (e.id == handle.id) e.stopped = true;
}

void RoutineRunner::StopAll(Component& host) {
    for (auto& e : entries_)
        if (e.host.get() == &host) e.stopped = true;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    for (auto& e : entries_)
        if (e.id == handle.id) return !e.stopped && !HostGone(e);
    return false;
}

std::size_t RoutineRunner::count() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += !e.stopped && !HostGone(e);
    return n;
}

// An inactive host ends its routines rather than pausing them: once Advance has seen it inactive,
// activating it again does not bring them back.
bool RoutineRunner::HostGone(const Entry& e) const {
    Component* host = e.host.get();
    return !host || host->destroyed() || !host->object().activeInHierarchy();
}

bool RoutineRunner::Due(Routine::promise_type& p) const {
    const RoutineWait& w = p.wait;
    // No wait means a routine not yet started or a parent whose child has just ended, so it is due
    // without waiting for a new frame.
    if (w.kind == RoutineWait::Kind::None) return true;
    if (time_.frameCount() <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::GameTime: return time_.preciseTime() + kSlack >= w.until;
        case RoutineWait::Kind::RealTime: return time_.RealSeconds() + kSlack >= w.until;
        case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
        case RoutineWait::Kind::Child: return false;  // the child's own wait decides
        case RoutineWait::Kind::None: return true;
    }
    return true;
}

// Resumes one entry until it waits again, ends or fails. One call may start a nested routine,
// finish it and continue its parent.
void RoutineRunner::Advance(std::size_t index) {
    ++depth_;
    // Entries may be appended while a routine runs, so the entry is re-read by index after each resume.
    while (true) {
        Entry& e = entries_[index];
        if (e.stopped || HostGone(e)) {
            e.stopped = true;
            break;
        }
        Routine::Handle at = Innermost(e.top);
        if (!at.done()) {
            bool due = false;
            std::string where = "routine on " + e.host->object().path();
            // An Until predicate is the caller's code and may throw; that stops the routine
            // instead of breaking the step for the others.
            bool ok = Guard(where, [&] { due = Due(at.promise()); });
            if (!ok) {
                entries_[index].stopped = true;
                break;
            }
            if (!due) break;
            // Cleared before resuming, because the coroutine writes its next wait during resume
            // and a later clear would erase it.
            at.promise().wait = {};
            at.resume();
            // An error in a nested routine ends the whole entry: it is logged here and the parents
            // are not resumed, so they cannot catch it.
            if (at.promise().error) {
                try {
                    std::rethrow_exception(at.promise().error);
                } catch (const std::exception& ex) {
                    LogCallbackException(where, ex.what());
                } catch (...) {
                    LogCallbackException(where, "unknown exception");
                }
                entries_[index].stopped = true;
                break;
            }
            if (!at.done()) {
                if (at.promise().wait.kind == RoutineWait::Kind::Child) continue;  // the nested routine starts now
                break;                                                             // waiting again
            }
        }
        // `at` ended: finish the routine, or carry on with the routine that awaited it.
        Entry& cur = entries_[index];
        if (at == cur.top) {
            cur.stopped = true;
            break;
        }
        // The links lead only from parent to child, so the parent of the ended routine is found by
        // walking down from the top.
        Routine::Handle parent = cur.top;
        while (parent.promise().child != at) parent = parent.promise().child;
        parent.promise().child = {};
        parent.promise().wait = {};  // due at once: the parent continues in this same step
    }
    --depth_;
}

void RoutineRunner::Step() {
    std::size_t n = entries_.size();  // routines started during the step wait for the next frame
    for (std::size_t i = 0; i < n; ++i)
        if (!entries_[i].stopped) Advance(i);
    // A nonzero depth means some Advance is still on the call stack and its coroutine may be
    // running, so destruction waits for a later step.
    if (depth_ == 0) {
        for (auto& e : entries_)
            if (e.stopped && e.top) {
                e.top.destroy();
                // The emptied handle is what marks the entry for removal below.
                e.top = {};
            }
        std::erase_if(entries_, [](const Entry& e) { return !e.top; });
    }
}

}  // namespace engine
