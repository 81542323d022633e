#pragma once
#include "engine/core/Component.h"
#include "framework/FrameworkEvents.h"

// Developer button: reloads every text in another language and has the screens re-apply theirs.
class GMLanguageSelect : public engine::Component {
public:
    MutiLanguageType language = MutiLanguageType::language_English;

    void SetONClick();
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
};
