#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseGridView.h"

// One customer card of the studio's carousel: her name, the description, the portrait and the
// room behind her. Cards keep the place and look their template gives them while the carousel
// moves, and a tap on one selects nothing.
class StudioPlayerItem : public Zel::BaseItem {
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> describe;
    engine::Ref<engine::Image> player;
    engine::Ref<engine::Image> background;
    float currentPosition = 0;

    void Initialize() override {}
    void UpdateContent(const Zel::BaseItemData& itemData) override;
    void UpdatePosition(float position) override { (void)position; }

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};
