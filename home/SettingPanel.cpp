/*
 * Runs the settings card: finds its parts, writes its labels in the current language, pops it in
 * and closes it. InitText serves both the first fill and later language changes, through a
 * listener that is added in OnInit and removed in Destroy. Opening and closing are handled here
 * without the base versions, so changes to the base animations don't reach this panel.
 */
#include "home/SettingPanel.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/Helper.h"
#include "framework/PanelController.h"
#include "framework/WindowParts.h"

namespace {
constexpr const char* kWindow = "SettingPanel";
}  // namespace

void SettingPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::SettingPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    // The connection is released instead of stored, so the listener has to be removed by hand;
    // Destroy does so with the same event, object and method.
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &SettingPanel::InitText).Release();
}

void SettingPanel::Inited() {
    PanelBase::Inited();
    // The parts must be found before the texts are written and the click is hooked up, as both use
    // the Refs set here.
    InitComponent();
    InitText();
    InitButtonOnClick();
}

void SettingPanel::InitComponent() {
    engine::SceneObject& card = panelTransform->Require("Content", kWindow);
    content = &card;
    // Paths are relative to the "Content" card, not to the panel root, so moving or renaming a
    // child in the prefab means changing its path here.
    auto text = [&card](const char* path) { return &homeparts::NeedComponent<engine::Text>(card, path, kWindow); };
    CloseButton = &homeparts::NeedComponent<Zel::ButtonBase>(card, "CloseButton", kWindow);
    TitleTxt = text("TitleTxt");
    soundOffTxt = text("Sound/background/Off");
    soundOnTxt = text("Sound/background/On");
    soundStateTxt = text("Sound/background/Front/Text");
    soundLabelTxt = text("Sound/Text");
    soundKnob = &card.Require("Sound/background/Front", kWindow);
    musicOffTxt = text("Music/background/Off");
    musicOnTxt = text("Music/background/On");
    musicStateTxt = text("Music/background/Front/Text");
    musicLabelTxt = text("Music/Text");
    musicKnob = &card.Require("Music/background/Front", kWindow);
}

void SettingPanel::InitText() {
    // The listener exists from OnInit on, so a language change can arrive before InitComponent has
    // set the texts. TitleTxt stands for all of them in this check, since they are set together.
    if (!TitleTxt.get()) return;
    TitleTxt->SetText(homeparts::LanguageText(10004));
    for (engine::Text* off : {soundOffTxt.get(), musicOffTxt.get()}) off->SetText(homeparts::LanguageText(10043));
    for (engine::Text* on : {soundOnTxt.get(), musicOnTxt.get()}) on->SetText(homeparts::LanguageText(10042));
    soundLabelTxt->SetText(homeparts::LanguageText(10006));
    musicLabelTxt->SetText(homeparts::LanguageText(10005));
}

void SettingPanel::InitButtonOnClick() {
    // The handler isn't tied to a stored connection, so it asks the Ref whether the panel still
    // exists before using it.
    engine::Ref<SettingPanel> self(this);
    CloseButton->onClick
        .Add([self] {
            if (SettingPanel* p = self.get()) p->OnCloseClick();
        })
        .Release();
}

void SettingPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    // Starts the card small and flat; OpenAnimation grows it from this scale, so OnShow has to
    // come first.
    content->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
}

void SettingPanel::OpenAnimation() {
    // Does the base's share itself: brings the panel in front of its siblings and switches its
    // canvas group on.
    if (engine::SceneObject* root = panelTransform.get()) root->rect().SetAsLastSibling();
    if (engine::CanvasGroup* group = canvasGroup.get()) Zel::Helper::SetActive(*group, true);
    // The second step needs only the card, so the callback holds a Ref to it and does nothing if
    // it is gone by then. The scale goes to 1.1 in 0.2 seconds and back to 1.0 in 0.1.
    engine::Ref<engine::SceneObject> card = content;
    engine::TweenScale(*content, 1.1f, 0.2f).Ease(engine::Ease::OutSine).OnComplete([card] {
        if (engine::SceneObject* c = card.get()) engine::TweenScale(*c, 1.0f, 0.1f);
    });
}

// Replaces the base close: no closing hooks, and one PanelClose, from the clean-up.
void SettingPanel::CloseAnimation() {
    // Hidden first, then destroyed, with no closing tween to wait for.
    if (engine::CanvasGroup* group = canvasGroup.get()) Zel::Helper::SetActive(*group, false);
    DestroyThisPanelObj();
}

void SettingPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &SettingPanel::InitText);
}

void SettingPanel::OnCloseClick() {
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<SettingPanel>());
}
