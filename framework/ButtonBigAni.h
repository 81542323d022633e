#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Zel {

// An endless breathing pulse of a button's scale.
class ButtonBigAni : public engine::Component {
public:
    float scale = 1.2f;
    engine::Ref<engine::SceneObject> m_rect;  // the object that pulses; this one when unset
    float duration = 1;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Zel
