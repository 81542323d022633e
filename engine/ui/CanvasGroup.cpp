/*
 * Reads the group's settings from a JSON template; a key left out keeps the member's current
 * value.
 */
#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

namespace engine {

void CanvasGroup::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    alpha = s.value("alpha", alpha);
    blocksRaycasts = s.value("blocksRaycasts", blocksRaycasts);
    interactable = s.value("interactable", interactable);
}

}  // namespace engine
