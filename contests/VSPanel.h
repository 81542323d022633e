#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/PanelBase.h"

// The versus scene between the matching screen and the dress-up screen: both pictures face each
// other while the animation plays; the animation's own events change the screens (AniEvent).
class VSPanel : public Zel::PanelBase {
public:
    engine::Ref<engine::SceneObject> bgRect;
    engine::Ref<engine::Animator> bgAnimator;
    float animatorSpeed = 0.67f;
    engine::Ref<engine::SceneObject> vsMark;
    engine::Ref<engine::SceneObject> playerHeadRect;
    engine::Ref<engine::Image> playerHeadImage;
    engine::Ref<engine::SceneObject> npcHeadRect;
    engine::Ref<engine::Image> npcHeadImage;

    void OnInit() override;
    void Inited() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;
    void InitText() {}

    // The uniform scale that makes a w x h background cover a W x H screen; 0 when it already
    // overflows both ways and keeps its scale.
    static float CoverScale(float W, float H, float w, float h);

private:
    void InitComponent();
    void FitBackground();
};
