#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Connection.h"
#include "engine/core/Guard.h"

namespace engine {

// Listeners run in order of adding. Adding one gives back its connection, which removes it when
// it ends; the connection may outlive the widget.
template <typename... Args>
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    Connection Add(std::function<void(Args...)> fn) {
        const int token = state_->next++;
        state_->fns[token] = std::move(fn);
        return Connection([weak = std::weak_ptr<State>(state_), token] {
            if (auto state = weak.lock()) state->fns.erase(token);
        });
    }
    void RemoveAll() { state_->fns.clear(); }
    std::size_t Count() const { return state_->fns.size(); }

    // Runs every listener; one that throws is logged and the rest still run.
    void Invoke(Args... args) {
        // Copied first, so listeners may add or remove listeners while they run.
        auto copy = state_->fns;
        for (auto& entry : copy) Guard("listener", [&] { entry.second(args...); });
    }

private:
    struct State {
        std::map<int, std::function<void(Args...)>> fns;
        int next = 1;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
