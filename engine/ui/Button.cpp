/*
 * A press registers and a click fires only while interactable; releasing clears pressed_
 * regardless.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(PointerEvent&) { pressed_ = IsInteractable(); }
void Button::OnPointerUp(PointerEvent&) { pressed_ = false; }

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
