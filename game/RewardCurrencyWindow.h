#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/PanelBase.h"
#include "game/RewardType.h"

// Pays out gold and diamonds with a fly into the currency bar; when the opener allows it, a
// rewarded video multiplies the payout. Opened with {amounts, multiple, onClosed, source}.
class RewardCurrencyWindow : public Zel::PanelBase {
public:
    // The amounts in the opener's order.
    using Rewards = std::vector<std::pair<Zel::RewardType, int>>;

    engine::Ref<engine::SceneObject> rewardContent;
    engine::Ref<engine::SceneObject> goldImg;
    engine::Ref<engine::SceneObject> diamondImg;
    engine::Ref<engine::SceneObject> A;
    engine::Ref<engine::SceneObject> B;
    engine::Ref<engine::SceneObject> C;
    engine::Ref<engine::SceneObject> Content;
    std::string source;
    bool watchAd = true;
    Rewards rewards;
    int multiple = 0;
    std::function<void()> onClosed;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;

    void SetUpButtons();
    void CreateItems();
    void OnToggleChanged(bool on) { watchAd = on; }
    void OnOkClick();
    void GrantPlain();
    void PlayAdForMultiple();
    void GrantMultiplied();
    void CloseWindow();

    // The window pays the reward PendingRewards keeps under this id (set once it is open): the
    // payment takes it out of the save.
    // The kept reward this window pays: `paid` marks it paid, in the same write as the currencies.
    void PaysKeptReward(std::function<void()> paid) { keptRewardPaid_ = std::move(paid); }

    // What a won bet pays in gold: 2 x stake x (1 + rate), rounded up.
    static int BetPayout(int stake, float rate);

private:
    void Grant(int factor);
    // A won bet: the gold row shows and pays the bet's payout, and no multiple is offered.
    void PayBet();
    bool paid_ = false;
    std::function<void()> keptRewardPaid_;  // empty when it pays no kept reward
    engine::Connection okClick_;
    engine::Connection toggleChange_;
};
