#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ButtonBase.h"

// Developer widget: the saved play count, the scripted result of that play, and two buttons that
// step the count.
class LevelPlayCount : public engine::Component {
public:
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> result;
    engine::Ref<Zel::ButtonBase> preLevel;
    engine::Ref<Zel::ButtonBase> nextLevel;

    void Refresh();
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
