/*
 * Plays the loading screen as a chain of timers and tweens in which each step starts the next one
 * when it completes, then hands over to the home screen. The bar runs on fixed times and measures
 * no real loading. OnShow starts the chain, and its steps use the references that InitComponent
 * resolves, so initialisation has to come first. A step that finds its object gone starts nothing,
 * and the chain stops there.
 */
#include "home/GameLoadingPanel.h"

#include <stdexcept>

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/ui/Slider.h"
#include "framework/AssetsDataPath.h"
#include "framework/PanelController.h"
#include "framework/Utility.h"
#include "game/PlayerPrefsData.h"

namespace {

// Names the screen in the message when its template lacks a part.
constexpr const char* kOwner = "GameLoadingPanel";

// Runs `step` on the panel if it is still there.
template <class F>
auto On(GameLoadingPanel* panel, F step) {
    // The callback may fire after the panel is gone. The captured Ref then yields null and the
    // step is skipped, which also means that no later step is scheduled.
    return [self = engine::Ref<GameLoadingPanel>(panel), step] {
        if (GameLoadingPanel* p = self.get()) (p->*step)();
    };
}

}  // namespace

void GameLoadingPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::GameLoadingPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasTips;
}

void GameLoadingPanel::Inited() {
    PanelBase::Inited();
    InitComponent();
}

void GameLoadingPanel::InitComponent() {
    engine::SceneObject& root = *panelTransform;
    logo = &root.Require("ENLogo", kOwner);
    logoLight = &logo->Require("Mask/light", kOwner);
    logoImage = logo->Require("Vorla", kOwner).GetComponent<engine::Image>();
    logoStar = logo->Require("Star", kOwner).GetComponent<engine::Image>();
    sliderContent = &root.Require("SliderContent", kOwner);
    sliderGroup = sliderContent->GetComponent<engine::CanvasGroup>();
    slider = &sliderContent->Require("Slider", kOwner);
    player = &sliderContent->Require("Player", kOwner);
    barFront = &slider->Require("Mask/Front", kOwner);
    logo->SetActive(true);
    // The logo image and the slider start at 0.3 by 0.2 so that PopLogo and ShowSlider have a
    // small shape to grow to full size.
    if (engine::Image* image = logoImage.get()) image->object().rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
    slider->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
}

void GameLoadingPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    StartSequence();
}

void GameLoadingPanel::Destroy(Zel::PanelBase& panel, const std::string& name) { PanelBase::Destroy(panel, name); }

void GameLoadingPanel::StartSequence() { Utility::TimerSpawn(0, 1, 0.3f, On(this, &GameLoadingPanel::PlayLightSweep)); }

void GameLoadingPanel::PlayLightSweep() {
    engine::TweenAnchoredX(*logoLight, 502, 0.5f)
        .Ease(engine::Ease::Linear)
        .OnComplete(On(this, &GameLoadingPanel::PopLogo));
}

void GameLoadingPanel::PopLogo() {
    engine::Image* image = logoImage.get();
    if (!image) return;
    image->SetEnabled(true);
    engine::SceneObject& pic = image->object();
    engine::Ref<engine::SceneObject> ref(&pic);
    auto settle = On(this, &GameLoadingPanel::ShowSlider);
    // Overshoots to 1.1 in 0.2 s, then settles at 1 in 0.1 s. The second tween waits for the first
    // because both drive the same scale.
    engine::TweenScale(pic, engine::Vec3{1.1f, 1.1f, 1.1f}, 0.2f)
        .Ease(engine::Ease::OutCubic)
        .OnComplete([ref, settle] {
            if (engine::SceneObject* p = ref.get())
                engine::TweenScale(*p, engine::Vec3{1, 1, 1}, 0.1f).OnComplete(settle);
        });
}

void GameLoadingPanel::ShowSlider() {
    slider->SetActive(true);
    engine::TweenScale(*slider, engine::Vec3{1, 1, 1}, 0.3f).OnComplete(On(this, &GameLoadingPanel::ShowPlayer));
    engine::Ref<engine::Image> star = logoStar;
    // A side branch the main chain does not wait for: the star is fully visible after 0.1 + 0.3 +
    // 0.3 + 0.5 = 1.2 s, while ShowPlayer already starts at 0.3 s.
    engine::TweenAnchoredY(*logo, 702, 0.3f).Delay(0.1f).OnComplete([star] {
        if (engine::Image* s = star.get()) engine::TweenAlpha(*s, 1, 0.5f).Delay(0.3f);
    });
}

void GameLoadingPanel::ShowPlayer() {
    engine::Ref<engine::SceneObject> ref = player;
    auto next = On(this, &GameLoadingPanel::FillBar);
    engine::TweenScale(*player, engine::Vec3{1.1f, 1.1f, 1.1f}, 0.3f).OnComplete([ref, next] {
        if (engine::SceneObject* p = ref.get()) engine::TweenScale(*p, engine::Vec3{1, 1, 1}, 0.1f).OnComplete(next);
    });
}

void GameLoadingPanel::FillBar() {
    engine::TweenAnchoredX(*barFront, 500, 2.0f)
        .Ease(engine::Ease::Linear)
        .OnComplete(On(this, &GameLoadingPanel::HideLoading));
}

void GameLoadingPanel::HideLoading() {
    engine::TweenScale(*sliderContent, 0.0f, 0.5f).Delay(0.2f);
    if (engine::CanvasGroup* group = sliderGroup.get()) engine::TweenAlpha(*group, 0, 0.4f).Delay(0.2f);
    // The fade ends at 0.2 + 0.4 = 0.6 s, the same figure the timer gets; the shrink would need
    // 0.7 s.
    Utility::TimerSpawn(0, 5, 0.6f, [] { EnterHome(); });
}

void GameLoadingPanel::EnterHome() {
    if (PlayerPrefsData::IsGuideComplete()) PlayerPrefsData::IsGuide(false);
    Zel::PanelController& panels = Zel::PanelController::Instance();
    // The home screen is opened before the tutorial because the tutorial's first step looks up the
    // home screen's start button by its path.
    panels.Open("HomePanel");
    panels.Close("GameLoadingPanel");
    if (PlayerPrefsData::IsGuide()) panels.Open("GuidePanel");
}
