#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/PanelBase.h"

// The first screen of every run: a fixed chain of tweens (light sweep, logo pop, progress bar)
// that ends by opening the home screen and, for a new player, the tutorial.
class GameLoadingPanel : public Zel::PanelBase {
public:
    engine::Ref<engine::SceneObject> logo;
    engine::Ref<engine::SceneObject> logoLight;
    engine::Ref<engine::Image> logoImage;
    engine::Ref<engine::Image> logoStar;
    engine::Ref<engine::SceneObject> sliderContent;
    engine::Ref<engine::CanvasGroup> sliderGroup;
    engine::Ref<engine::SceneObject> slider;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::SceneObject> barFront;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void StartSequence();
    void PlayLightSweep();
    void PopLogo();
    void ShowSlider();
    void ShowPlayer();
    void FillBar();
    void HideLoading();
    // Runs after the chain even when the screen is already gone.
    static void EnterHome();

private:
    void InitComponent();
};
