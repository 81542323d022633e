#pragma once
// The app's routine scheduler: keeps started routines with their host and resumes them each frame.
#include <cstdint>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Time;

class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Component& host, Routine routine);  // runs it to its first wait
    void Stop(RoutineHandle handle);
    void StopAll(Component& host);
    bool IsRunning(RoutineHandle handle) const;  // started, not ended, not stopped
    std::size_t count() const;                   // routines still running

    void Step();  // the frame's routine step

private:
    struct Entry {
        std::uint64_t id;
        Ref<Component> host;
        Routine::Handle top;
        bool stopped = false;
    };
    bool Due(Routine::promise_type& p) const;
    void Advance(std::size_t index);  // resumes entry `index` as far as it goes this frame
    bool HostGone(const Entry& e) const;

    const Time& time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // > 0 while a routine runs; frames are destroyed only outside
};

}  // namespace engine
