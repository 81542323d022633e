#pragma once
#include <cstddef>
#include <functional>
#include <map>

#include "engine/core/Guard.h"

namespace engine {

// Listeners that can be added, removed by token, cleared and run in order of adding.
template <typename... Args>
class Listeners {
public:
    int Add(std::function<void(Args...)> fn) {
        fns_[next_] = std::move(fn);
        return next_++;
    }
    void Remove(int token) { fns_.erase(token); }
    void RemoveAll() { fns_.clear(); }
    std::size_t Count() const { return fns_.size(); }

    // Runs every listener; one that throws is logged and the rest still run.
    void Invoke(Args... args) {
        // Copied first, so listeners may add or remove listeners while they run.
        auto copy = fns_;
        for (auto& entry : copy) Guard("listener", [&] { entry.second(args...); });
    }

private:
    std::map<int, std::function<void(Args...)>> fns_;
    int next_ = 1;
};

}  // namespace engine
