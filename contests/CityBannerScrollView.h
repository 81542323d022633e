#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseGridView.h"

// One theme banner of the matching screen's wheel: the theme's name and picture, lit only near
// the wheel's middle, posed by its "scroll" state at the wheel's position.
class CityBannerScrollView : public Zel::BaseItem {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Image> image;
    engine::Color color1{1, 1, 1, 1};
    engine::Color color2{1, 1, 1, 0};
    float currentPosition = 0;

    void Initialize() override;
    void UpdateContent(const Zel::BaseItemData& itemData) override;
    void UpdatePosition(float position) override;
    // Near the middle of the visible range.
    bool Pos() const;
    void OnBannerClicked();

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnEnable() override;
};
