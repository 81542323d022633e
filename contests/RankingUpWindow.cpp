/*
 * Plays the player's rise in the league after a better score and ends by paying out the new place.
 * OnShow takes the score and builds the list; BuildList fills the cells with the old order, moves
 * the player in the data and books the reward, so the animation that follows only shows what is
 * already settled. Its steps then start one another, partly by timers and partly by tween
 * completions, up to the reward window, whose callback closes this one. Without a climb the list
 * stands still and the close button is shown.
 */
#include "contests/RankingUpWindow.h"

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "contests/RankingClimb.h"
#include "contests/RankingParts.h"
#include "engine/anim/Tween.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/BaseGridView.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "framework/WindowParts.h"
#include "game/PendingRewards.h"
#include "game/RewardType.h"
#include "game/ThemeAndPractiseData.h"

namespace {

constexpr const char* kWindow = "RankingUpWindow";

}  // namespace

void RankingUpWindow::OnInit() {
    templatePath = Zel::AssetsDataPath::RankingUpWindow;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}

void RankingUpWindow::OnShow(const Zel::PanelArgs& para) {
    const int* s = para.empty() ? nullptr : std::any_cast<int>(&para[0]);
    if (!s) throw std::invalid_argument("RankingUpWindow: opened without the score (int)");
    // Must be stored before SetupWindow, which goes on to BuildList and compares this score with
    // the best.
    score = *s;
    SetupWindow();
    engine::SceneObject& root = *panelTransform;
    root.rect().SetLocalScale(0.8f);
    engine::TweenScale(root, 1.0f, 0.25f).Ease(engine::Ease::OutBack);
}

// Runs a step once after a delay. The timer can outlast the window, so it holds a Ref and does
// nothing when that is null.
void RankingUpWindow::After(float seconds, void (RankingUpWindow::*step)()) {
    engine::Ref<RankingUpWindow> self(this);
    Zel::Tools::Instance().RepeatInterval(1, seconds, [self, step] {
        if (RankingUpWindow* w = self.get()) (w->*step)();
    });
}

void RankingUpWindow::SetupWindow() {
    using homeparts::NeedComponent;
    engine::SceneObject& root = *panelTransform;
    NeedComponent<engine::Text>(root, "BG/Text", kWindow).SetText(homeparts::LanguageText(10067));
    scrollView = &root.Require("ScrollViewMask/ScrollView", kWindow);
    gridView = &NeedComponent<Zel::BaseGridView>(root, "ScrollViewMask/ScrollView", kWindow);
    content = &scrollView->Require("Viewport/Content", kWindow);
    animMask = &root.Require("animMask", kWindow);
    closeButton = &root.Require("BG/closeButton", kWindow);
    engine::Ref<RankingUpWindow> self(this);
    connections_.push_back(NeedComponent<engine::Button>(root, "BG/closeButton", kWindow).onClick.Add([self] {
        if (RankingUpWindow* w = self.get()) w->OnCloseClick();
    }));
    caidai0 = &root.Require("caidai0", kWindow);
    caidai1 = &root.Require("caidai1", kWindow);
    rowLight = &root.Require("myRankingGroup/light", kWindow);
    caidai0->SetActive(false);
    caidai1->SetActive(false);
    rowLight->SetActive(false);
    rankingparts::ShowByScale(*animMask, false);
    BuildList();
}

void RankingUpWindow::BuildList() {
    ThemeAndPractiseData& league = ThemeAndPractiseData::instance();
    const int old = league.playerRankingData.rankIndex;
    // Worked out from the old place and old best, so it has to come before UpdatePlayerRanking
    // changes them.
    const RankingClimb climb = BuildRankingClimb(league.NPCDataList, old, league.playerRankingData.rankingScore, score);
    climbing = climb.climbing;
    targetSlot = climb.targetSlot;
    rowCount = climb.rowCount;

    // Filled before the player moves, so the cells first show the player at the old slot.
    gridView->object().SetActive(true);
    std::vector<Zel::BaseItemData> items;
    for (int id : climb.ids) items.emplace_back(id);
    gridView->UpdateContents(items);
    // A climb that passes no row has no last cell to jump to.
    if (!items.empty()) gridView->JumpTo(static_cast<int>(items.size()) - 1, Zel::CellAlignment::Lower);

    if (climbing) {
        // The reward entry below reads the diamonds from playerRankingData, which describes the
        // new place only after this call.
        league.UpdatePlayerRanking(targetSlot);
        // The new place's diamonds, kept in the same write as the place: paid by the reward window
        // at the end of the climb, or at the next start when the run ends before.
        rankReward_ =
            PendingRewards::Instance().Add({{Zel::RewardType::Diamond, league.playerRankingData.diamond}}, 0, "event");
        engine::Ref<RankingUpWindow> self(this);
        // Starts the chain: RaiseRow at 0.75 seconds, ScrollUp at 1.25, SettleRow 1.5 later at
        // 2.75, then three tweens of 0.25 lead to AfterRibbons at about 3.5, and the reward window
        // opens a second after that. ScrollUp takes an argument, so After cannot call it.
        Zel::Tools::Instance().RepeatInterval(1, 1.25f, [self] {
            if (RankingUpWindow* w = self.get()) w->ScrollUp(1.5f);
        });
        After(0.75f, &RankingUpWindow::RaiseRow);
    }
    // During a climb the button stays hidden to the end, and the window closes through
    // CloseAfterReward instead.
    rankingparts::ShowByScale(*closeButton, !climbing);
    // Comes after the move, so the separate player row shows the new place while the list cells
    // still show the old one.
    ShowPlayerRow();
}

void RankingUpWindow::ShowPlayerRow() {
    myRankingRow = &panelTransform->Require("myRankingGroup", kWindow);
    rankingparts::FillPlayerRow(*myRankingRow, "scoreCountText", kWindow);
    homeparts::NeedComponent<engine::Text>(*myRankingRow, "scoreText", kWindow).SetText(homeparts::LanguageText(10121));
}

void RankingUpWindow::RaiseRow() {
    // The mask is up from here until ShowRibbons scales it back to 0; a chain that stopped in
    // between would leave it up.
    animMask->rect().SetLocalScale(engine::Vec3{1, 1, 0});
    engine::SceneObject& row = *myRankingRow;
    const float z = row.rect().localScale().z;
    engine::TweenScale(row, engine::Vec3{1.2f, 1.2f, z}, 0.25f).Ease(engine::Ease::OutBack);
    // Ends after 0.5 seconds, just as ScrollUp begins.
    engine::TweenAnchoredY(row, 234, 0.5f).Ease(engine::Ease::OutQuad);
}

void RankingUpWindow::ScrollUp(float duration) {
    rowLight->SetActive(true);
    content->rect().SetAnchoredY(scrollView->rect().anchoredPosition().y);
    // Cell 0 at the lower edge lies above the list's top, where a scroll stops; our grid does not
    // stop there by itself, so the scroll goes to the top, which is where it ends.
    if (rowCount > 0) gridView->ScrollTo(0, duration, engine::Ease::OutCirc, Zel::CellAlignment::Upper);
    // Timed by the duration and not by the scroll itself, so the chain goes on even when rowCount
    // is 0 and nothing scrolls.
    After(duration, &RankingUpWindow::SettleRow);
}

void RankingUpWindow::SettleRow() {
    engine::TweenAnchoredY(*content, -151.2f, 0.25f);
    // Clears whatever is left of RaiseRow, whose move to 234 would otherwise compete with the move
    // to 520 below.
    engine::KillTweens(*myRankingRow);
    engine::Ref<RankingUpWindow> self(this);
    engine::TweenAnchoredY(*myRankingRow, 520, 0.25f).OnComplete([self] {
        if (RankingUpWindow* w = self.get()) w->PopRow();
    });
}

void RankingUpWindow::PopRow() {
    engine::Ref<RankingUpWindow> self(this);
    engine::TweenScale(*myRankingRow, 1.3f, 0.25f).Ease(engine::Ease::Linear).OnComplete([self] {
        if (RankingUpWindow* w = self.get()) w->ShowRibbons();
    });
}

void RankingUpWindow::ShowRibbons() {
    caidai0->SetActive(true);
    caidai1->SetActive(true);
    engine::TweenAnchoredY(*content, -126, 0.25f);
    engine::Ref<RankingUpWindow> self(this);
    // Brings the row back from the 1.3 of PopRow; the completion of this tween carries the chain
    // on.
    engine::TweenScale(*myRankingRow, 1.0f, 0.25f).OnComplete([self] {
        if (RankingUpWindow* w = self.get()) w->AfterRibbons();
    });
    rankingparts::ShowByScale(*animMask, false);
}

void RankingUpWindow::AfterRibbons() {
    rowLight->SetActive(false);
    After(1, &RankingUpWindow::GrantRankReward);
}

void RankingUpWindow::GrantRankReward() {
    // The entry is there even for 0 diamonds; a single OK button (multiplier 0).
    const int diamonds = ThemeAndPractiseData::instance().playerRankingData.diamond;
    engine::Ref<RankingUpWindow> self(this);
    // Declared as std::function because std::any keeps the exact type: a bare lambda would be
    // stored under its own type, and a cast to std::function would not find it. The explicit
    // std::string below has the same reason.
    std::function<void()> done = [self] {
        if (RankingUpWindow* w = self.get()) w->CloseAfterReward();
    };
    Zel::PanelBase& window = Zel::PanelController::Instance().Open(
        "RewardCurrencyWindow",
        {std::map<Zel::RewardType, int>{{Zel::RewardType::Diamond, diamonds}}, 0, done, std::string("event")});
    // Ties the entry booked in BuildList to the window just opened, which is why Open has to come
    // first.
    PendingRewards::PaidBy(window, rankReward_);
}

void RankingUpWindow::CloseAfterReward() { Zel::PanelController::Instance().Close(kWindow); }

void RankingUpWindow::OnCloseClick() { Zel::PanelController::Instance().Close(kWindow); }
