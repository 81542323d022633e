/*
 * Decides whether a widget reacts to touch and turns a button's pointer events into a pressed flag
 * and click listeners.
 */
#include "engine/Button.h"

#include <nlohmann/json.hpp>

#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"

namespace engine {

// A disabled canvas group is skipped; an enabled one that is not interactable blocks every widget
// below it.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

void Selectable::ReadTemplate(const nlohmann::json& s, TemplateReader&) { interactable = s.value("interactable", interactable); }

void Button::OnPointerDown(PointerEvent&) { pressed_ = IsInteractable(); }
void Button::OnPointerUp(PointerEvent&) { pressed_ = false; }

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
