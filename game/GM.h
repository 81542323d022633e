#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ButtonBase.h"

// The developer panel: one button that folds its content (the contest jumps, the play count and
// the language switch) in and out. Made only when the launcher's developer switch is on.
class GM : public engine::Component {
public:
    engine::Ref<Zel::ButtonBase> ContentlButton;
    engine::Ref<engine::SceneObject> content;
    bool showedGM = false;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;

private:
    void Toggle();
};
