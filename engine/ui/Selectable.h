#pragma once
#include "engine/core/Component.h"

namespace engine {

// Base of the widgets that react to touches: interactable on its own and under every
// canvas group above it.
class Selectable : public Component {
public:
    bool interactable = true;
    bool IsInteractable() const;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;
};

}  // namespace engine
