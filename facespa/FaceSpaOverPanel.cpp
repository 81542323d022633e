/*
 * Closes a studio visit: it marks the customer done, picks the gold from the score, records that
 * gold as pending and only then lets the player collect it. Inited starts the chain; Progress
 * fills the bar and starts CountCoins, which counts the gold up and shows the buttons. OK leads to
 * Claim, either directly or through a video's callback, and Claim pays once, settles the pending
 * entry and changes panels. The score comes from StudioDataManager, so it must be stored there
 * before this panel opens.
 */
#include "facespa/FaceSpaOverPanel.h"

#include <memory>
#include <stdexcept>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "facespa/StudioDataManager.h"
#include "facespa/StudioPlayerPanel.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/Helper.h"
#include "framework/PanelController.h"
#include "framework/SoundManager.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/ComponentsManager.h"
#include "game/CurrencyBarShowType.h"
#include "game/PendingRewards.h"

namespace {
// Fractions of a full bar, where a score of 100 is 1.
constexpr float kMarkers[3] = {0.5f, 0.7f, 0.99f};
}

// The highest threshold is tested first, since a score that meets it also meets the second. With
// {10, 50, 80} a score of 80 gives 2, 79 gives 1 and 5 gives 0.
int FaceSpaOverPanel::PickRewardIndex(int score, const std::vector<int>& thresholds) {
    if (thresholds.size() < 3) throw std::invalid_argument("FaceSpaOverPanel: \"studio_score\" needs three values");
    if (score >= thresholds[2]) return 2;
    if (score >= thresholds[1]) return 1;
    return 0;
}

void FaceSpaOverPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::FaceSpaOverPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasEffect;
}

// The component is looked up before the three Init calls because each of them, or a routine it
// starts, reads `_Component`.
void FaceSpaOverPanel::Inited() {
    PanelBase::Inited();
    _Component = panelTransform->GetComponent<FaceSpaOverComponent>();
    if (!_Component.get()) throw std::runtime_error("FaceSpaOverPanel: the template has no FaceSpaOverComponent");
    InitComponent();
    InitText();
    InitButtonOnClick();
}

void FaceSpaOverPanel::InitComponent() {
    // Done for today before any reward: leaving now keeps her done and pays nothing.
    const int customer = StudioDataManager::GetInstance()->playerIndex;
    StudioPlayerPanel::SetUnLockLevel(customer, true);
    if (customer == 1) StudioPlayerPanel::SetFirstLevelCompleteTime();
    // Must come before the pending reward is added: it sets `rewardIndex`, which selects the
    // amount stored there. That entry holds the single amount, whatever the toggle says later.
    LoadRewards();
    // The reward is kept as the customer is done, and reaches the disk first (the flush writes the
    // global save file before the preferences): a run that ends before OK pays it at the next start.
    pendingReward_ = PendingRewards::Instance().Add(
        {{Zel::RewardType::Gold, coin_rewardS_Split[static_cast<std::size_t>(rewardIndex)]}}, 2, "studio");
    Zel::GameLanuch::FlushSaves();
}

void FaceSpaOverPanel::InitText() {
    if (engine::Text* t = _Component->okBUtton_txt.get())
        t->SetText(Zel::CommonData::Instance().LanguageData.at(10100).text);
}

void FaceSpaOverPanel::InitButtonOnClick() {
    // The callbacks hold a Ref and test it, so an event that arrives after the panel is gone does
    // nothing.
    engine::Ref<FaceSpaOverPanel> self(this);
    if (engine::Button* b = _Component->okButton.get())
        listeners_.push_back(b->onClick.Add([self] {
            if (FaceSpaOverPanel* p = self.get()) p->OnOkClicked();
        }));
    if (engine::Toggle* t = _Component->toggle.get())
        listeners_.push_back(t->onValueChanged.Add([self](bool on) {
            if (FaceSpaOverPanel* p = self.get()) p->OnToggleChanged(on);
        }));
}

void FaceSpaOverPanel::LoadRewards() {
    score_Split = Zel::CommonData::Instance().GlobalIds("studio_score");
    coin_rewardS_Split = Zel::CommonData::Instance().GlobalIds("studio_reward");
    // `rewardIndex` can be 0 to 2 and is used unchecked from here on, so a shorter list has to
    // stop here.
    if (coin_rewardS_Split.size() < 3)
        throw std::invalid_argument("FaceSpaOverPanel: \"studio_reward\" needs three values");
    totalScore = StudioDataManager::GetInstance()->facespaScore;
    rewardIndex = PickRewardIndex(totalScore, score_Split);
    // Started last, because Progress takes its target from `totalScore`.
    StartRoutine(Progress());
}

engine::Routine FaceSpaOverPanel::Progress() {
    const float target = static_cast<float>(totalScore) / 100;
    auto ended = std::make_shared<bool>(false);
    engine::Ref<FaceSpaOverPanel> self(this);
    // The target is passed as the duration too, so the bar moves at one full length per second: a
    // score of 80 fills to 0.8 in 0.8 seconds and passes the first two markers.
    engine::Tween::Float(0, target, target,
                         [self](float v) {
                             if (FaceSpaOverPanel* p = self.get()) p->progress_ = v;
                         })
        .Ease(engine::Ease::Linear)
        .Target(*this)
        .OnComplete([ended] { *ended = true; });
    while (!*ended) {
        // Tested again after each wait, as the component can go away between frames.
        if (!_Component.get()) co_return;
        for (int i = 0; i < 3; ++i) CheckEmoji(progress_, kMarkers[i], i);
        if (engine::Image* bar = _Component->slider.get()) bar->fillAmount = progress_;
        co_await engine::NextFrame();
    }
    FaceSpaOverComponent* parts = _Component.get();
    if (!parts) co_return;
    // Sets the exact end value, which the loop may not have drawn when the tween ended.
    if (engine::Image* bar = parts->slider.get()) bar->fillAmount = target;
    if (engine::SceneObject* coin = parts->Coin.get()) coin->SetActive(true);
    StartRoutine(CountCoins());
}

void FaceSpaOverPanel::CheckEmoji(float progress, float threshold, int i) {
    EmjioProgress& marker = _Component->emjioArray[static_cast<std::size_t>(i)];
    // Called each frame for each marker; one below its threshold, or whose `mask` tests false, is
    // left alone.
    if (progress >= threshold && marker.mask) LightEmoji(marker);
}

void FaceSpaOverPanel::LightEmoji(EmjioProgress& marker) { marker.Light(1.8f, 0.5f, 1.4f, 0.2f); }

engine::Routine FaceSpaOverPanel::CountCoins() {
    co_await engine::WaitSeconds(0.2f);
    const int reward = coin_rewardS_Split[static_cast<std::size_t>(rewardIndex)];
    auto count = std::make_shared<int>(0);
    auto ended = std::make_shared<bool>(false);
    // Takes one second whatever the reward. The value is truncated to whole coins, so a reward of
    // 50 reads 25 halfway.
    engine::Tween::Float(0, static_cast<float>(reward), 1, [count](float v) { *count = static_cast<int>(v); })
        .Ease(engine::Ease::Linear)
        .Target(*this)
        .OnComplete([ended] { *ended = true; });
    while (!*ended) {
        if (!_Component.get()) co_return;
        if (engine::Text* t = _Component->coinCount_txt.get()) t->SetText(std::to_string(*count));
        co_await engine::NextFrame();
    }
    FaceSpaOverComponent* parts = _Component.get();
    if (!parts) co_return;
    if (engine::Text* t = parts->coinCount_txt.get()) t->SetText(std::to_string(reward));
    // The last step of the sequence, so the button group is switched on after the full amount is
    // on the label.
    if (engine::CanvasGroup* group = parts->buttonContentCG.get()) Zel::Helper::SetActive(*group, true);
}

void FaceSpaOverPanel::OnOkClicked() {
    // `isDouble` starts true, so OK asks for the video until the toggle's event turns it off.
    if (isDouble)
        PlayDoubleVideo();
    else
        ClaimSingle();
}

// Nothing is paid here; the gold comes only from the callback handed to the ad.
void FaceSpaOverPanel::PlayDoubleVideo() {
    engine::Ref<FaceSpaOverPanel> self(this);
    // Without a video the screen simply stays: the player may switch the toggle off and claim.
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance())
        ads->PlayStimulateAds(
            [self] {
                if (FaceSpaOverPanel* p = self.get()) p->ClaimDouble();
            },
            "");
}

void FaceSpaOverPanel::ClaimSingle() { Claim(coin_rewardS_Split[static_cast<std::size_t>(rewardIndex)], false); }

// A reward of 50 pays 100, and the flag adds the doubling event to the analytics.
void FaceSpaOverPanel::ClaimDouble() { Claim(2 * coin_rewardS_Split[static_cast<std::size_t>(rewardIndex)], true); }

void FaceSpaOverPanel::Claim(int amount, bool doubled) {
    // A second tap, or a late video reward, while the screen closes pays nothing more.
    if (claimed_) return;
    // Set before any other call, so a claim that comes in during the steps below already returns
    // early.
    claimed_ = true;
    ComponentsManager& bar = ComponentsManager::Instance();
    bar.ShowCurrencyGroup(CurrencyBarShowType::All, false);
    if (engine::SceneObject* coin = _Component->Coin.get()) bar.ShowCollectGoldEffect(*coin);
    Zel::GameData& data = Zel::GameData::Instance();
    data.Gold(data.Gold() + amount);
    // Settles the entry made in InitComponent, which would otherwise still be due at the next
    // start.
    PendingRewards::Instance().Paid(pendingReward_);
    AnalyticsMgr::Instance().GetGold("studio", amount);
    if (doubled) AnalyticsMgr::Instance().DoubleRewardCurrency("studio");
    Zel::PanelController& panels = Zel::PanelController::Instance();
    panels.Open("HomePanel");
    panels.Close("DressPanel");
    // Closing itself comes last: no member is used after it.
    panels.Close(Zel::PanelController::NameOf<FaceSpaOverPanel>());
}
