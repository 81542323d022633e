#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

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
