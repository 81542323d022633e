#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GM;

// Developer button: jumps straight into a main-line contest of a fixed country and theme.
class GMCitySelect : public engine::Component {
public:
    int country = 0;
    int theme = 0;
    engine::Ref<GM> devPanel;  // the developer panel above it when the template names none

    void SetONClick();
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
};
