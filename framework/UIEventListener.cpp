/*
 * Forwards the engine's pointer, drag and selection events to the callbacks that are set, and
 * ignores events whose callback is empty. Code calls Get to find or add the listener, assigns
 * callbacks, and the handlers then run them synchronously. Where an event feeds two callbacks, the
 * one taking the object runs first.
 */
#include "framework/UIEventListener.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace Zel {

UIEventListener& UIEventListener::Get(engine::Component& component) {
    engine::Log::Info(component.object().name() + " (" + component.typeName() + ")");
    engine::SceneObject& o = component.object();
    // An existing listener is reused, so callbacks assigned through an earlier Get stay in place
    // until overwritten.
    if (auto* listener = o.GetComponent<UIEventListener>()) return *listener;
    return o.AddComponent<UIEventListener>();
}

void UIEventListener::OnPointerEnter(engine::PointerEvent&) {
    if (onEnter) onEnter(object());
}
void UIEventListener::OnPointerExit(engine::PointerEvent&) {
    if (onExit) onExit(object());
}
void UIEventListener::OnPointerDown(engine::PointerEvent& e) {
    if (onDown) onDown(object());
    if (onPointerDown) onPointerDown(e);
}
void UIEventListener::OnPointerUp(engine::PointerEvent& e) {
    if (onUp) onUp(object());
    if (onPointerUp) onPointerUp(e);
}
void UIEventListener::OnPointerClick(engine::PointerEvent&) {
    if (onClick) onClick(object());
}
void UIEventListener::OnBeginDrag(engine::PointerEvent&) {
    if (onBeginDrag) onBeginDrag(object());
}
void UIEventListener::OnDrag(engine::PointerEvent& e) {
    if (onDrag) onDrag(object());
    if (onDraging) onDraging(e);
}
void UIEventListener::OnEndDrag(engine::PointerEvent&) {
    if (onEndDrag) onEndDrag(object());
}
void UIEventListener::OnUpdateSelected(engine::SelectEvent&) {
    if (onUpdateSelect) onUpdateSelect(object());
    // No toggle state is compared here, so the callback has to read the state itself.
    if (onToggleChange) onToggleChange(GetComponent<engine::Toggle>());
}
void UIEventListener::OnSelect(engine::SelectEvent&) {
    if (onSelect) onSelect(object());
    if (onToggleChange) onToggleChange(GetComponent<engine::Toggle>());
}

}  // namespace Zel
