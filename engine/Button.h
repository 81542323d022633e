#pragma once
#include <functional>
#include <map>

#include "engine/Component.h"
#include "engine/PointerEvent.h"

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
    void Invoke(Args... args);

private:
    std::map<int, std::function<void(Args...)>> fns_;
    int next_ = 1;
};

// Base of the widgets that react to touches: interactable on its own and under every
// canvas group above it.
class Selectable : public Component {
public:
    bool interactable = true;
    bool IsInteractable() const;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;
};

// A tap target with click listeners; press and release reach subclasses through the
// pointer hooks, which they may override (calling these keeps the click behaviour).
class Button : public Selectable, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    Listeners<> onClick;
    bool pressed() const { return pressed_; }

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerClick(PointerEvent& e) override;

private:
    bool pressed_ = false;
};

}  // namespace engine

#include "engine/Guard.h"

namespace engine {
template <typename... Args>
void Listeners<Args...>::Invoke(Args... args) {
    // Copied first, so listeners may add or remove listeners while they run.
    auto copy = fns_;
    for (auto& [token, fn] : copy) Guard("listener", [&] { fn(args...); });
}
}  // namespace engine
