/*
 * Decides whether a widget reacts: its own flag comes first, then a walk from its object to the
 * root, where one enabled canvas group that is not interactable refuses.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

void Selectable::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    interactable = s.value("interactable", interactable);
}

}  // namespace engine
