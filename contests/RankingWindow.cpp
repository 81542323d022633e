/*
 * Builds a window with two tabs, one of theme banners and one of league rows, and keeps its
 * countdowns and red dot current while it is open. Inited runs once the panel exists: SetupWindow
 * finds the parts, binds the input and fills both tabs, and the later steps rely on the references
 * it stored. From then on events drive the code: the toggles swap the groups, a listener called
 * every second rewrites the times, and RedPointManager reports the badge count. Handlers reach the
 * window through a Ref that they test first, and OnClosed takes down what Inited registered.
 */
#include "contests/RankingWindow.h"

#include <stdexcept>
#include <string>

#include "contests/RankingParts.h"
#include "contests/RankingTabs.h"
#include "engine/anim/Tween.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/AssetsDataPath.h"
#include "framework/BaseGridView.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "framework/WindowParts.h"
#include "game/RedPointManager.h"
#include "game/ThemeAndPractiseData.h"

namespace {

constexpr const char* kWindow = "RankingWindow";
constexpr int kThemeSlots = 3;
constexpr int kListedSlots = 100;

}  // namespace

void RankingWindow::OnInit() {
    templatePath = Zel::AssetsDataPath::RankingWindow;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}

void RankingWindow::Inited() {
    PanelBase::Inited();
    // This has to come first, because SetTabTexts uses the label references without a check and
    // RefreshCountdown fills the text and banners that SetupWindow finds or creates.
    SetupWindow();
    SetTabTexts();
    RefreshCountdown();
    connections_.push_back(
        Zel::EventCenter::AddListener<Zel::EventType::UpdateEverySecond>(this, &RankingWindow::RefreshCountdown));
    RedPointManager& red = RedPointManager::Instance();
    engine::Ref<RankingWindow> self(this);
    // The manager holds this callback under kBadgeKey, outside connections_, so clearing the
    // connections does not remove it. OnClosed sets the same key to nullptr for that reason.
    red.SetCallBack(red.Theme_ranking(), kBadgeKey, [self](int count) {
        if (RankingWindow* w = self.get()) w->OnRankingRedDot(count);
    });
}

void RankingWindow::OnClosed() {
    connections_.clear();
    RedPointManager& red = RedPointManager::Instance();
    red.SetCallBack(red.Theme_ranking(), kBadgeKey, nullptr);
}

void RankingWindow::SetupWindow() {
    using homeparts::NeedComponent;
    engine::SceneObject& root = *panelTransform;
    themeGroup = &root.Require("themeGroup", kWindow);
    rankingGroup = &root.Require("rankingGroup", kWindow);
    gridView = &NeedComponent<Zel::BaseGridView>(*rankingGroup, "ScrollView", kWindow);

    engine::Ref<RankingWindow> self(this);
    // Turns a method that takes the toggle's state into a callback that does nothing when the
    // window is gone. The inner lambda copies self and step, so it stays valid after SetupWindow
    // returns.
    auto tab = [self](void (RankingWindow::*step)(bool)) {
        return [self, step](bool on) {
            if (RankingWindow* w = self.get()) (w->*step)(on);
        };
    };
    rankingparts::PairTabs(NeedComponent<engine::Toggle>(root, "themeToggle", kWindow), tab(&RankingWindow::OnThemeTab),
                           NeedComponent<engine::Toggle>(root, "rankingToggle", kWindow),
                           tab(&RankingWindow::OnRankingTab), connections_);
    themeTabText = &NeedComponent<engine::Text>(root, "themeToggle/Text", kWindow);
    rankingTabText = &NeedComponent<engine::Text>(root, "rankingToggle/Text", kWindow);
    // Which tab shows first is the template's; the labels' colours follow it.
    const bool themeFirst = themeGroup->activeSelf();
    themeTabText->color = themeFirst ? selectedColor : unselectedColor;
    rankingTabText->color = themeFirst ? unselectedColor : selectedColor;

    // The outer lambda captures by reference because it is used only inside this method. The click
    // handler it adds outlives the method and therefore copies self and step.
    auto on = [&](const std::string& path, void (RankingWindow::*step)()) {
        connections_.push_back(NeedComponent<engine::Button>(root, path, kWindow).onClick.Add([self, step] {
            if (RankingWindow* w = self.get()) (w->*step)();
        }));
    };
    tip = &root.Require("tipButton/tip", kWindow);
    tipMask = &root.Require("tipMask", kWindow);
    rankingparts::ShowByScale(*tip, false);
    rankingparts::ShowByScale(*tipMask, false);
    on("tipButton", &RankingWindow::ShowTip);
    on("tipMask", &RankingWindow::HideTip);
    NeedComponent<engine::Text>(*tip, "Text", kWindow).SetText(homeparts::LanguageText(10086));
    on("BG/closeButton", &RankingWindow::OnCloseClick);

    rankingRedDot = &root.Require("rankingToggle/red", kWindow);
    RedPointManager& red = RedPointManager::Instance();
    // The first state is read directly from the manager, since Inited registers the callback only
    // after SetupWindow has returned.
    rankingRedDot->SetActive(red.GetRedpointCount(red.Theme_ranking()) > 0);

    FindCountdownText();
    CreateThemeBanners();
    FillRanking();
}

void RankingWindow::SetTabTexts() {
    themeTabText->SetText(homeparts::LanguageText(10069));
    rankingTabText->SetText(homeparts::LanguageText(10067));
}

void RankingWindow::RefreshCountdown() {
    if (engine::Text* text = rankingCountdownText.get())
        text->SetText(
            Zel::Tools::GetTimeToHMS(ThemeAndPractiseData::instance().themeRemaining, Zel::Tools::TimeFormat::HMS));
    // Banners for empty slots are called as well; they return at once by their own id check.
    for (auto& banner : banners) banner->RefreshCountdown();
}

void RankingWindow::FindCountdownText() {
    rankingCountdownText = &homeparts::NeedComponent<engine::Text>(*rankingGroup, "top/countDownText", kWindow);
}

void RankingWindow::CreateThemeBanners() {
    engine::SceneObject& parent = themeGroup->Require("ScrollView/Viewport/Content", kWindow);
    const engine::Template& prefab = homeparts::Prefab(Zel::AssetsDataPath::RankingThemeBannerItem);
    std::vector<int> keys;
    for (const auto& entry : ThemeAndPractiseData::instance().ThemeData) keys.push_back(entry.first);
    for (int i = 0; i < kThemeSlots; ++i) {
        engine::SceneObject* banner = engine::Instantiate(prefab, &parent);
        if (!banner) throw std::runtime_error("RankingWindow: the theme banner template made nothing");
        // Keys are used in the order ThemeData yields them, and slots beyond the last key get -1.
        // With two themes, slots 0 and 1 take the two keys and slot 2 becomes an empty banner;
        // with five, the first three are shown.
        const int key = i < static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(i)] : -1;
        banners.push_back(std::make_unique<ThemeBanner>(*banner, key));
    }
}

void RankingWindow::FillRanking() {
    gridView->object().SetActive(true);
    std::vector<Zel::BaseItemData> items;
    // Each item carries just its slot number, from 0 to 99, and the list has this length whatever
    // the league holds.
    for (int slot = 0; slot < kListedSlots; ++slot) items.emplace_back(slot);
    gridView->UpdateContents(items);
    gridView->JumpTo(0, Zel::CellAlignment::Upper);
    engine::SceneObject& row = rankingGroup->Require("top/myRankingGroup", kWindow);
    rankingparts::FillPlayerRow(row, "scoreCountText", kWindow);
    homeparts::NeedComponent<engine::Text>(row, "scoreText", kWindow).SetText(homeparts::LanguageText(10121));
}

void RankingWindow::OnThemeTab(bool on) {
    // The switch-off call can be ignored because the handler of the tab that turns on sets both
    // groups and both label colours.
    if (!on) return;
    themeGroup->SetActive(true);
    rankingGroup->SetActive(false);
    themeTabText->color = selectedColor;
    rankingTabText->color = unselectedColor;
}

void RankingWindow::OnRankingTab(bool on) {
    if (!on) return;
    themeGroup->SetActive(false);
    rankingGroup->SetActive(true);
    themeTabText->color = unselectedColor;
    rankingTabText->color = selectedColor;
    RedPointManager& red = RedPointManager::Instance();
    // Clears the count of the same red point that OnRankingRedDot listens to, so having seen the
    // ranking tab counts as having seen the news.
    red.SetPointCount(red.Theme_ranking(), 0);
}

void RankingWindow::OnRankingRedDot(int count) {
    if (engine::SceneObject* dot = rankingRedDot.get()) dot->SetActive(count > 0);
}

void RankingWindow::ShowTip() {
    // The mask carries the HideTip click, so it is shown together with the bubble to let a tap on
    // it dismiss the tip.
    if (engine::SceneObject* mask = tipMask.get()) rankingparts::ShowByScale(*mask, true);
    if (engine::SceneObject* bubble = tip.get()) {
        // Starting at 0.8 replaces whatever scale hiding left behind. The tween then grows the
        // bubble to 1 in 0.25 seconds, and OutBack carries it slightly past 1 before it settles.
        bubble->rect().SetLocalScale(engine::Vec3{0.8f, 0.8f, 1});
        engine::TweenScale(*bubble, 1.0f, 0.25f).Ease(engine::Ease::OutBack);
    }
}

void RankingWindow::HideTip() {
    if (engine::SceneObject* bubble = tip.get()) {
        // The tween must stop before the bubble is hidden by scale; otherwise a tap within the
        // first 0.25 seconds would leave it running, and it would scale the bubble up again.
        engine::KillTweens(*bubble);
        rankingparts::ShowByScale(*bubble, false);
    }
    if (engine::SceneObject* mask = tipMask.get()) rankingparts::ShowByScale(*mask, false);
}

void RankingWindow::OnCloseClick() { Zel::PanelController::Instance().Close(kWindow); }
