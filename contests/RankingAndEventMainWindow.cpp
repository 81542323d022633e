/*
 * Shows practice banners and the league list as two pages of one window, switched by a pair of
 * toggles. Inited looks up both pages, wires tabs, banners and close button, fills the list and
 * the player's own row once, and then leaves only the countdowns to the one-second tick. A banner
 * knows just its position; StartPractise turns that into a theme id when it is tapped, so it uses
 * the ids held at that moment.
 */
#include "contests/RankingAndEventMainWindow.h"

#include <string>

#include "contests/RankingParts.h"
#include "contests/RankingTabs.h"
#include "engine/core/SceneObject.h"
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
#include "game/ThemeAndPractiseData.h"

namespace {
constexpr const char* kWindow = "RankingAndEventMainWindow";
// The banners are looked up by number rather than created, so the window's template must hold
// banner_0 to banner_2, each with an enterButton.
constexpr int kBanners = 3;
// The list asks for slots 0 to 99. A RankingItem reads its slot with at(), so the league must hold
// a row for each slot such a cell shows.
constexpr int kListedSlots = 100;
}  // namespace

void RankingAndEventMainWindow::OnInit() {
    templatePath = Zel::AssetsDataPath::RankingAndEventMainWindow;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}

void RankingAndEventMainWindow::Inited() {
    PanelBase::Inited();
    using homeparts::NeedComponent;
    engine::SceneObject& root = *panelTransform;
    eventGroup = &root.Require("eventGroup", kWindow);
    rankingGroup = &root.Require("rankingGroup", kWindow);
    gridView = &NeedComponent<Zel::BaseGridView>(*rankingGroup, "ScrollView", kWindow);
    engine::Ref<RankingAndEventMainWindow> self(this);
    // Wraps a tab step for PairTabs. The returned handler is stored beyond this call, so it copies
    // the Ref and the member pointer.
    auto tab = [self](void (RankingAndEventMainWindow::*step)(bool)) {
        return [self, step](bool on) {
            if (RankingAndEventMainWindow* w = self.get()) (w->*step)(on);
        };
    };
    rankingparts::PairTabs(NeedComponent<engine::Toggle>(root, "eventToggle", kWindow),
                           tab(&RankingAndEventMainWindow::OnEventTab),
                           NeedComponent<engine::Toggle>(root, "rankingToggle", kWindow),
                           tab(&RankingAndEventMainWindow::OnRankingTab), connections_);
    for (int i = 0; i < kBanners; ++i) {
        const std::string path = "ScrollView/Viewport/Content/banner_" + std::to_string(i) + "/enterButton";
        // Captures i by value, which gives each button its own index: the handler on banner_1
        // calls StartPractise(1) even after the loop has moved on.
        connections_.push_back(NeedComponent<engine::Button>(*eventGroup, path, kWindow).onClick.Add([self, i] {
            if (RankingAndEventMainWindow* w = self.get()) w->StartPractise(i);
        }));
    }
    connections_.push_back(NeedComponent<engine::Button>(root, "closeButton", kWindow).onClick.Add([self] {
        if (RankingAndEventMainWindow* w = self.get()) w->OnCloseClick();
    }));
    themeCountdownText =
        &NeedComponent<engine::Text>(*eventGroup, "ScrollView/Viewport/Content/banner_0/countDownText", kWindow);
    practiseCountdownText =
        &NeedComponent<engine::Text>(*eventGroup, "ScrollView/Viewport/Content/banner_1/countDownText", kWindow);
    rankingCountdownText = &NeedComponent<engine::Text>(*rankingGroup, "top/countDownText", kWindow);
    FillRanking();
    // Called once by hand so that the texts are right at opening and do not wait for the first
    // tick.
    RefreshCountdown();
    connections_.push_back(Zel::EventCenter::AddListener<Zel::EventType::UpdateEverySecond>(
        this, &RankingAndEventMainWindow::RefreshCountdown));
}

void RankingAndEventMainWindow::OnClosed() { connections_.clear(); }

void RankingAndEventMainWindow::RefreshCountdown() {
    const ThemeAndPractiseData& data = ThemeAndPractiseData::instance();
    // One formatted string serves two places: the theme time is shown on banner_0 and again above
    // the ranking list, while banner_1 gets the practice time.
    const std::string theme = Zel::Tools::GetTimeToHMS(data.themeRemaining, Zel::Tools::TimeFormat::HMS);
    if (engine::Text* t = themeCountdownText.get()) t->SetText(theme);
    if (engine::Text* t = practiseCountdownText.get())
        t->SetText(Zel::Tools::GetTimeToHMS(data.practiseRemaining, Zel::Tools::TimeFormat::HMS));
    if (engine::Text* t = rankingCountdownText.get()) t->SetText(theme);
}

void RankingAndEventMainWindow::FillRanking() {
    gridView->object().SetActive(true);
    std::vector<Zel::BaseItemData> items;
    for (int slot = 0; slot < kListedSlots; ++slot) items.emplace_back(slot);
    gridView->UpdateContents(items);
    // Comes after UpdateContents, since the jump needs the new items in place.
    gridView->JumpTo(0, Zel::CellAlignment::Upper);
    rankingparts::FillPlayerRow(rankingGroup->Require("top/myRankingGroup", kWindow), "starCountText", kWindow);
}

void RankingAndEventMainWindow::OnEventTab(bool on) {
    // PairTabs also reports the tab being turned off. That call is ignored because the tab turned
    // on switches both pages itself, so the order of the two calls does not matter.
    if (!on) return;
    eventGroup->SetActive(true);
    rankingGroup->SetActive(false);
}

void RankingAndEventMainWindow::OnRankingTab(bool on) {
    if (!on) return;
    eventGroup->SetActive(false);
    rankingGroup->SetActive(true);
}

void RankingAndEventMainWindow::StartPractise(int index) {
    const std::vector<int>& ids = ThemeAndPractiseData::instance().practiseId;
    // There may be fewer practice ids than banners. With two ids, a tap on banner_2 passes index
    // 2, which is not below 2, and nothing starts.
    if (index < 0 || index >= static_cast<int>(ids.size())) return;
    // No practice limit and the home screen stays: this window has its own road in.
    rankingparts::EnterDressUp(DressSceneType::Practise, ids[static_cast<std::size_t>(index)], {kWindow});
}

void RankingAndEventMainWindow::OnCloseClick() { Zel::PanelController::Instance().Close(kWindow); }
