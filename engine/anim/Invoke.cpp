/*
 * Holds functions to be run later on game time, each tied to a host component, and runs the due
 * ones in Step. Cancelling only marks an entry; Step removes marked entries after its loop, so a
 * running call may add or cancel others without shifting the indexes.
 */
#include "engine/anim/Invoke.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

InvokeHandle DelayedCalls::Add(Component& host, float delay, std::function<void()> fn) {
    // Ids start at 1, so an empty handle with id 0 matches no call.
    std::uint64_t id = nextId_++;
    // A negative delay counts as 0. The frame is stored too, so a call added in frame 10 with no
    // delay runs in frame 11 at the earliest.
    calls_.push_back(Call{id, Ref<Component>(&host), time_.preciseTime() + std::max(0.0f, delay), time_.frameCount(),
                          std::move(fn)});
    return {id};
}

void DelayedCalls::Cancel(InvokeHandle handle) {
    for (auto& c : calls_)
        if (c.id == handle.id) c.cancelled = true;
}

void DelayedCalls::CancelAll(Component& host) {
    for (auto& c : calls_)
        if (c.host.get() == &host) c.cancelled = true;
}

bool DelayedCalls::IsPending(InvokeHandle handle) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.id == handle.id && !c.cancelled && c.host; });
}

bool DelayedCalls::IsPending(Component& host) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.host.get() == &host && !c.cancelled; });
}

void DelayedCalls::Step() {
    std::size_t n = calls_.size();  // calls added while running wait at least for the next frame
    for (std::size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled) continue;
        Component* host = calls_[i].host.get();
        if (!host || host->destroyed()) {
            calls_[i].cancelled = true;
            continue;
        }
        if (time_.frameCount() <= calls_[i].frame || time_.preciseTime() + 1e-6 < calls_[i].at) continue;
        // Marked and moved out before it runs: the function may add calls, which can reallocate
        // the vector, and it no longer counts as pending while running.
        calls_[i].cancelled = true;
        auto fn = std::move(calls_[i].fn);
        if (fn) Guard("delayed call on " + host->object().path(), fn);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

InvokeHandle Invoke(Component& host, float delay, std::function<void()> fn) {
    return App::Current().delayedCalls().Add(host, delay, std::move(fn));
}
void CancelInvoke(Component& host) { App::Current().delayedCalls().CancelAll(host); }
void CancelInvoke(InvokeHandle handle) { App::Current().delayedCalls().Cancel(handle); }

}  // namespace engine
