/*
 * Records the outcome of a main-line contest first and animates it afterwards. OnShow works out
 * the trophy target, keeps the currency reward as pending, adds the trophies through ShowWin or
 * ShowLoss, looks up the road reward and flushes the saves, so nothing saved waits for the
 * animation. From there timers and tweens drive the screen: RevealAfter brings in the banner and
 * the bar, StartProgress moves the bar and the number, and CloseAndReward ends it. The steps share
 * trophiesBefore, trophiesAfter and targetTrophies, which must be set before the bar moves.
 * Delayed callbacks reach the panel through a Ref and do nothing once it is gone.
 */
#include "contests/GameOverPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/PanelController.h"
#include "framework/SoundManager.h"
#include "framework/SoundPath.h"
#include "framework/Utility.h"
#include "framework/WindowParts.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "game/PendingRewards.h"
#include "game/PlayerPrefsData.h"
#include "game/RewardCurrencyWindow.h"
#include "home/GuideCtr.h"
#include "home/RewardManager.h"
#include "records/GameEventType.h"

namespace {

constexpr const char* kPanel = "GameOverPanel";

// Runs `step` on the screen `seconds` from now, unless the screen has gone by then.
void After(GameOverPanel& panel, float seconds, std::function<void(GameOverPanel&)> step) {
    engine::Ref<GameOverPanel> self(&panel);
    Utility::TimerSpawn(0, 1, seconds, [self, step = std::move(step)] {
        if (GameOverPanel* p = self.get()) step(*p);
    });
}

}  // namespace

void GameOverPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::GameOverPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    // Destroy takes this listener off again, naming the same event, object and method; change the
    // two together.
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &GameOverPanel::InitText).Release();
}

void GameOverPanel::Inited() {
    InitComponent();
    GameManager::Instance()->exitpanel = ExitPanelType::gameoverpanel;
}

void GameOverPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &GameOverPanel::InitText);
}

// The banners and the bar start hidden, and RevealAfter shows them on its timer. Parts fetched
// with Require or NeedComponent are used later without a null check, while JBFx comes from Find
// and may be null.
void GameOverPanel::InitComponent() {
    engine::SceneObject& root = *panelTransform;
    wonPanel = &root.Require("WonPanel", kPanel);
    failPanel = &root.Require("FailPanel", kPanel);
    slider = &root.Require("Slider", kPanel);
    sliderFill = &homeparts::NeedComponent<engine::Image>(*slider, "Front", kPanel);
    progressText = &homeparts::NeedComponent<engine::Text>(*slider, "Progress", kPanel);
    rewardTip = &slider->Require("Tip", kPanel);
    rewardTipImage = &homeparts::NeedComponent<engine::Image>(*rewardTip, "Image", kPanel);
    JBFx = wonPanel->Find("JBFx");
    wonPanel->SetActive(false);
    failPanel->SetActive(false);
    slider->SetActive(false);
}

// For example, 30 of 120 gives 0.25 and 150 of 120 gives 1. The target is tested before the
// division, so a target of 0 never becomes a divisor.
float GameOverPanel::Share(int count, int target) {
    if (target <= 0) return 1;
    return std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.0f, 1.0f);
}

// A count of 150 towards 120 reads "120/120".
std::string GameOverPanel::ProgressLabel(int count, int target) {
    return std::to_string(std::min(count, target)) + "/" + std::to_string(target);
}

int GameOverPanel::RewardMultiple(const Reward& row) {
    // This test comes before the coin check, so a row without coins that doubles nothing gives 0
    // without a warning.
    if (row.Coin >= row.CoinDouble && row.Diamond >= row.DiamondDouble) return 0;
    if (row.Coin <= 0) {
        engine::Log::Warning("GameOverPanel: the reward \"" + row.stringID +
                             "\" has no coins to multiply, so it offers no multiple");
        return 0;
    }
    // Integer division drops the remainder: Coin 100 with CoinDouble 300 gives 3, with CoinDouble
    // 250 it gives 2. The check above keeps the divisor above 0.
    return row.CoinDouble / row.Coin;
}

// The order matters here: the target comes before ShowWin or ShowLoss, which divide by it, and the
// pending reward comes before anything that changes the saved counts.
void GameOverPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    GameManager& game = *GameManager::Instance();
    game.rewardCountForwon = Zel::CommonData::Instance().GlobalInt("winPoint");
    game.rewardCountForFail = Zel::CommonData::Instance().GlobalInt("losePoint");

    Zel::CommonData& data = Zel::CommonData::Instance();
    const int countries = static_cast<int>(data.dic_Country.size());
    // The test takes country IDs to run from 0 without gaps. With 5 countries, ID 3 aims at the
    // unlock count of the first theme row of country 4, while ID 4 is the last and takes the
    // global value below.
    if (game.CountryID < countries - 1) {
        targetTrophies = data.dic_Country.at(game.CountryID + 1).at(0)->unlock;
    } else {
        targetTrophies = Zel::CommonData::Instance().GlobalInt("the_coming_country");
        PlayerPrefsData::SetCompleteAllLevelTime();
        PlayerPrefsData::IsCompleteAllLevel_MainLine(true);
    }
    // This is still the count without the new points; ShowCount rewrites the text when the bar
    // moves.
    progressText->SetText(ProgressLabel(PlayerPrefsData::TrophyCount(), targetTrophies));

    // The reward is kept before the trophies and the play count are saved, and reaches the disk
    // no later than they do (the flush below): a run that ends before the reward window pays it.
    const Reward& row = Zel::CommonData::Instance().dic_Reward.at(game.playerWon ? "win_gain" : "lose_gain");
    // The list is a member, so it is emptied before being filled. Amounts of 0 are left out and
    // get no entry.
    gains_.clear();
    if (row.Coin > 0) gains_.emplace_back(Zel::RewardType::Gold, row.Coin);
    if (row.Diamond > 0) gains_.emplace_back(Zel::RewardType::Diamond, row.Diamond);
    multiple_ = RewardMultiple(row);
    // The entry carries the play count that is saved further down: with 4 plays saved, it is kept
    // under 5.
    pendingReward_ = PendingRewards::Instance().Add(gains_, multiple_, "home", PlayerPrefsData::PlayCount() + 1);

    if (game.playerWon)
        ShowWin();
    else
        ShowLoss();
    // Runs after the trophies are added because it compares the road with the newly saved count.
    PreviewRoad();

    PlayerPrefsData::PlayCount(PlayerPrefsData::PlayCount() + 1);
    PlayerPrefsData::IsGuideComplete(true);
    // The bar, the number and the tip finish about 4.9 s after the start, so 7 s leaves the player
    // time to read them.
    After(*this, 7, [](GameOverPanel& p) { p.CloseAndReward(); });
    AnalyticsMgr::Instance().Result(game.playerWon ? 1 : 0);
    Zel::GameLanuch::FlushSaves();
}

// Reads the old count before saving the new one, since both ends are needed for the animation. The
// bar is set to the old share here and stays there until Progress moves it.
void GameOverPanel::AddTrophies(int points) {
    trophiesBefore = PlayerPrefsData::TrophyCount();
    sliderFill->fillAmount = Share(trophiesBefore, targetTrophies);
    PlayerPrefsData::TrophyCount(trophiesBefore + points);
    // The saved count is clamped, so the animation runs between the counts actually saved.
    trophiesAfter = PlayerPrefsData::TrophyCount();
}

// Parks the bar left of its anchor by half the banner's width plus 500: a banner 1080 wide gives x
// = -1040. RevealAfter slides it in from there.
void GameOverPanel::PlaceBar(engine::SceneObject& banner) {
    slider->rect().SetAnchoredX(-banner.rect().size().x * 0.5f - 500);
}

// The timer and the tween both start now, so their times overlap instead of adding up. The banner
// and the bar turn active at 1 s, the bar slides from 2.5 s to 2.9 s, and the progress starts 1 s
// later, at about 3.9 s.
void GameOverPanel::RevealAfter(engine::SceneObject& banner, bool won) {
    engine::Ref<engine::SceneObject> shown(&banner);
    After(*this, 1, [shown, won](GameOverPanel& p) {
        p.slider->SetActive(true);
        if (engine::SceneObject* b = shown.get()) b->SetActive(true);
        if (won)
            if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayEffect(Zel::SoundPath::JBWINNER);
    });
    engine::Ref<GameOverPanel> self(this);
    engine::TweenAnchoredX(*slider, 56, 0.4f).Ease(engine::Ease::OutBack).Delay(2.5f).OnComplete([self] {
        if (GameOverPanel* p = self.get()) After(*p, 1, [](GameOverPanel& q) { q.StartProgress(); });
    });
}

void GameOverPanel::ShowWin() {
    AddTrophies(GameManager::Instance()->rewardCountForwon);
    PlaceBar(*wonPanel);
    RevealAfter(*wonPanel, true);
    // The fireworks start at the moment the bar begins to slide. They are optional: a banner
    // without that child shows none.
    After(*this, 2.5f, [](GameOverPanel& p) {
        if (engine::SceneObject* fireworks = p.wonPanel->Find("lihua")) fireworks->SetActive(true);
    });
}

void GameOverPanel::ShowLoss() {
    AddTrophies(GameManager::Instance()->rewardCountForFail);
    PlaceBar(*failPanel);
    GameManager& game = *GameManager::Instance();
    // A lost bet costs the stake as soon as the result is shown, before any animation runs.
    if (game._isBet) Zel::GameData::Instance().Gold(Zel::GameData::Instance().Gold() - game.bet_CurrentCoin);
    RevealAfter(*failPanel, false);
}

// Finds the last reward row that the new count reaches, starting at the road index. The walk stops
// at the first row above the count, so it relies on rows sorted by points: with rows at 50, 100
// and 150 and a count of 120, it ends on 100. roadRow points into the shared table and is not a
// copy.
void GameOverPanel::PreviewRoad() {
    const auto& road = Zel::CommonData::Instance().dic_TrophyRoad;
    if (road.empty()) return;
    const int count = PlayerPrefsData::TrophyCount();
    const std::vector<int> keys = road.Keys();
    // The first row stands in when no reward is reached, so the tip's picture below has a row to
    // read.
    roadRow = &road.at(keys.front());
    for (std::size_t i = static_cast<std::size_t>(RewardManager::RoadIndex()); i < keys.size(); ++i) {
        const TrophyRoad& row = road.at(keys[i]);
        if (count < row.trophyRoadPoint) break;
        if (RewardManager::IsRewardType(row)) {
            roadRewardReached = true;
            roadRow = &row;
        }
    }
    rewardTipImage->SetSprite(homeparts::GroupSprite(Zel::AssetsDataPath::RoadAB, roadRow->docName));
    rewardTipImage->SetNativeSize();
}

void GameOverPanel::StartProgress() { StartRoutine(Progress()); }

// Moves the bar and the number side by side for 0.2 s, then pops up the road reward's tip at the
// end of the filled part.
engine::Routine GameOverPanel::Progress() {
    oriProgress = Share(trophiesBefore, targetTrophies);
    targetProgress = Share(trophiesAfter, targetTrophies);
    startScore = trophiesBefore;
    targetScore = trophiesAfter;
    aniIng = addScore = true;
    engine::Ref<GameOverPanel> self(this);
    engine::Tween::Float(oriProgress, targetProgress, 0.2f,
                         [self](float share) {
                             if (GameOverPanel* p = self.get()) p->sliderFill->fillAmount = share;
                         })
        .Ease(engine::Ease::Linear)
        .Target(*this)
        .OnComplete([self] {
            if (GameOverPanel* p = self.get()) p->aniIng = false;
        });
    engine::Tween::Float(static_cast<float>(startScore), static_cast<float>(targetScore), 0.2f,
                         [self](float shown) {
                             if (GameOverPanel* p = self.get()) p->ShowCount(static_cast<int>(std::lround(shown)));
                         })
        .Ease(engine::Ease::Linear)
        .Target(*this)
        .OnComplete([self] {
            if (GameOverPanel* p = self.get()) {
                // Writes the exact final count, then clears addScore, which is what the routine
                // below waits for.
                p->ShowCount(p->targetScore);
                p->addScore = false;
            }
        });
    // roadRewardReached is tested first because roadRow is null when the road table is empty. Rows
    // of the city type get no tip.
    if (!roadRewardReached || roadRow->unlockPartType == ThroyRewardType::city) co_return;
    co_await engine::WaitUntil([self] { return !self.get() || !self->addScore; });
    co_await engine::WaitSeconds(0.5f);
    // targetProgress lies within 0..1, so the tip stays on its track between -330 and 340; half
    // full gives -330 + 670 * 0.5 = 5.
    rewardTip->rect().SetAnchoredX(tipStartX + tipTrackWidth * targetProgress);
    engine::TweenScale(*rewardTip, 1, 0.3f).Ease(engine::Ease::OutCubic);
}

void GameOverPanel::ShowCount(int shown) { progressText->SetText(ProgressLabel(shown, targetTrophies)); }

void GameOverPanel::CloseAndReward() {
    Zel::PanelController::Instance().Close(kPanel);
    Zel::EventCenter::Broadcast<GameEventType::HomeContentShowAni>();
    GuideCtr::Instance().Guide_ShowGoHomePanel();
    OpenRewardWindow();
}

// The window gets the same gains, multiple and "home" as the pending entry from OnShow. PaidBy
// then ties that entry to this window by its id, so the two stand for one reward.
void GameOverPanel::OpenRewardWindow() {
    // The gains of the row for the outcome, as the result kept them.
    Zel::PanelBase& window = Zel::PanelController::Instance().Open(
        "RewardCurrencyWindow", {gains_, multiple_, std::function<void()>(), std::string("home")});
    PendingRewards::PaidBy(window, pendingReward_);
}
