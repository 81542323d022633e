#pragma once
#include "engine/core/Component.h"

namespace engine {

// Alpha, touch blocking and interactivity for a whole subtree; nested groups multiply their
// alphas and any group that stops raycasts or interaction does so for everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;
};

}  // namespace engine
