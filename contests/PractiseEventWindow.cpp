/*
 * Builds the practice window's banners from the current practice ids, keeps its countdown going
 * and puts a question before any practice past the limit. Inited wires the widgets first and then
 * joins two global events: the one-second tick, and a limit request that carries a theme id. That
 * id waits in a field until the dialog is answered, and the Continue answer hands it on to the
 * dress-up screen. Tip, mask and dialog are hidden by scale.
 */
#include "contests/PractiseEventWindow.h"

#include "contests/RankingParts.h"
#include "engine/anim/Tween.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "framework/WindowParts.h"
#include "game/ThemeAndPractiseData.h"

namespace {
// Close is called with this name, and CloseLimitDialog spells the same name out again in its
// closing list, so the two must change together.
constexpr const char* kWindow = "PractiseEventWindow";
}

void PractiseEventWindow::OnInit() {
    templatePath = Zel::AssetsDataPath::PractiseEventWindow;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}

void PractiseEventWindow::Inited() {
    PanelBase::Inited();
    SetupWindow();
    connections_.push_back(
        Zel::EventCenter::AddListener<Zel::EventType::UpdateEverySecond>(this, &PractiseEventWindow::RefreshCountdown));
    connections_.push_back(Zel::EventCenter::AddListener<Zel::EventType::ShowPractiseLimitWindow>(
        this, &PractiseEventWindow::ShowLimitDialog));
}

// The tick and the limit dialog's event go with their connections.
void PractiseEventWindow::OnClosed() { connections_.clear(); }

void PractiseEventWindow::SetupWindow() {
    using homeparts::NeedComponent;
    engine::SceneObject& root = *panelTransform;
    engine::Ref<PractiseEventWindow> self(this);
    // Binds a button to a member function. The helper may capture by reference because it is used
    // only inside SetupWindow; the click handler it stores outlives the call, so it holds its own
    // copies, and a null Ref turns the click into nothing.
    auto on = [&](const char* path, void (PractiseEventWindow::*step)()) {
        connections_.push_back(NeedComponent<engine::Button>(root, path, kWindow).onClick.Add([self, step] {
            if (PractiseEventWindow* w = self.get()) (w->*step)();
        }));
    };
    tip = &root.Require("tipButton/tip", kWindow);
    rankingparts::ShowByScale(*tip, false);
    tipMask = &root.Require("tipMask", kWindow);
    rankingparts::ShowByScale(*tipMask, false);
    on("tipButton", &PractiseEventWindow::ShowTip);
    on("tipMask", &PractiseEventWindow::HideTip);
    NeedComponent<engine::Text>(*tip, "Text", kWindow).SetText(homeparts::LanguageText(10087));

    countDownText = &NeedComponent<engine::Text>(root, "BG/countDownText", kWindow);
    NeedComponent<engine::Text>(root, "BG/titleText", kWindow).SetText(homeparts::LanguageText(10085));
    on("BG/closeButton", &PractiseEventWindow::OnCloseClick);

    rewardCountlimitWindow = &root.Require("rewardCountlimitWindow", kWindow);
    rankingparts::ShowByScale(*rewardCountlimitWindow, false);

    // CreateBanners reads the same data object next, so the banners are built from the state this
    // call leaves.
    ThemeAndPractiseData::instance().RushLock();
    CreateBanners();
}

void PractiseEventWindow::CreateBanners() {
    engine::SceneObject& parent = panelTransform->Require("maskGroup/ScrollView/Viewport/Content", kWindow);
    const engine::Template& prefab = homeparts::Prefab(Zel::AssetsDataPath::PractiseBanner);
    const std::size_t count = ThemeAndPractiseData::instance().practiseId.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::SceneObject* banner = engine::Instantiate(prefab, &parent);
        // A copy that comes back null is skipped while i still counts on, so the other banners
        // keep the index of their own practice id. With three ids and a failed second copy,
        // banners holds indexes 0 and 2.
        if (banner) banners.push_back(std::make_unique<PractiseBanner>(*banner, static_cast<int>(i)));
    }
}

void PractiseEventWindow::RefreshCountdown() {
    if (engine::Text* text = countDownText.get())
        text->SetText(
            homeparts::LanguageText(10066) + " " +
            Zel::Tools::GetTimeToHMS(ThemeAndPractiseData::instance().practiseRemaining, Zel::Tools::TimeFormat::HMS));
}

void PractiseEventWindow::ShowLimitDialog(int themeId) {
    // Kept for OnLimitContinue, which passes no theme. A new request overwrites it: asking for 7,
    // cancelling, then asking for 9 makes Continue start 9.
    id = themeId;
    engine::SceneObject* dialog = rewardCountlimitWindow.get();
    if (!dialog) return;
    // Texts and buttons are set up on the first request only. Wiring them on every request would
    // pile up click handlers, and one tap on Continue would enter the dress-up screen several
    // times.
    if (!limitDialogReady) {
        using homeparts::NeedComponent;
        NeedComponent<engine::Text>(*dialog, "titleText", kWindow).SetText(homeparts::LanguageText(10049));
        NeedComponent<engine::Text>(*dialog, "infoText", kWindow).SetText(homeparts::LanguageText(10088));
        NeedComponent<engine::Text>(*dialog, "cancelBtn/Text", kWindow).SetText(homeparts::LanguageText(10047));
        NeedComponent<engine::Text>(*dialog, "continueBtn/Text", kWindow).SetText(homeparts::LanguageText(10048));
        engine::Ref<PractiseEventWindow> self(this);
        connections_.push_back(NeedComponent<engine::Button>(*dialog, "cancelBtn", kWindow).onClick.Add([self] {
            if (PractiseEventWindow* w = self.get()) w->OnLimitCancel();
        }));
        connections_.push_back(NeedComponent<engine::Button>(*dialog, "continueBtn", kWindow).onClick.Add([self] {
            if (PractiseEventWindow* w = self.get()) w->OnLimitContinue();
        }));
        limitDialogReady = true;
    }
    rankingparts::ShowByScale(*dialog, true);
}

// The dialog is hidden for either answer. EnterDressUp comes last because it can close this very
// window.
void PractiseEventWindow::CloseLimitDialog(bool start) {
    if (engine::SceneObject* dialog = rewardCountlimitWindow.get()) rankingparts::ShowByScale(*dialog, false);
    if (!start) return;
    // As the direct road does: the home screen closes too, so its music stops under the
    // dress-up screen's and the dress-up screen's way home builds a fresh one.
    rankingparts::EnterDressUp(DressSceneType::Practise, id, {"PractiseEventWindow", "HomePanel"});
}

void PractiseEventWindow::ShowTip() {
    if (engine::SceneObject* mask = tipMask.get()) rankingparts::ShowByScale(*mask, true);
    if (engine::SceneObject* bubble = tip.get()) {
        // Starting at 0.8 makes the bubble visible at once; OutBack then carries it slightly past
        // 1 before it settles.
        bubble->rect().SetLocalScale(engine::Vec3{0.8f, 0.8f, 1});
        engine::TweenScale(*bubble, 1.0f, 0.25f).Ease(engine::Ease::OutBack);
    }
}

void PractiseEventWindow::HideTip() {
    if (engine::SceneObject* bubble = tip.get()) {
        // A tween still running from ShowTip would keep writing the scale and bring the bubble
        // back after it is set to 0.
        engine::KillTweens(*bubble);
        rankingparts::ShowByScale(*bubble, false);
    }
    if (engine::SceneObject* mask = tipMask.get()) rankingparts::ShowByScale(*mask, false);
}

void PractiseEventWindow::OnCloseClick() { Zel::PanelController::Instance().Close(kWindow); }
