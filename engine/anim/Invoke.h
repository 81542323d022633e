#pragma once
// Delayed calls: Invoke(host, delay, fn) runs fn after `delay` seconds of game time unless the host
// is gone or the call is cancelled. Run in the frame's delayed-call step.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class Time;

struct InvokeHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class DelayedCalls {
public:
    explicit DelayedCalls(const Time& time) : time_(time) {}
    InvokeHandle Add(Component& host, float delay, std::function<void()> fn);
    void Cancel(InvokeHandle handle);
    void CancelAll(Component& host);
    bool IsPending(InvokeHandle handle) const;
    bool IsPending(Component& host) const;  // any call waits for this host
    void Step();                            // runs every call that is due

private:
    struct Call {
        std::uint64_t id;
        Ref<Component> host;
        double at;
        std::uint64_t frame;
        std::function<void()> fn;
        bool cancelled = false;
    };
    const Time& time_;
    std::vector<Call> calls_;
    std::uint64_t nextId_ = 1;
};

// Shortcuts on the running app.
InvokeHandle Invoke(Component& host, float delay, std::function<void()> fn);
void CancelInvoke(Component& host);  // every pending call of the host
void CancelInvoke(InvokeHandle handle);

}  // namespace engine
