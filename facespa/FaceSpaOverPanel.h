#pragma once
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "facespa/FaceSpaOverComponent.h"
#include "framework/PanelBase.h"

// The end of a studio customer's visit: marks her done for today, fills the score bar past its
// three emoji, counts up the gold that the score earns, offers twice the gold for a rewarded
// video, pays and goes home.
class FaceSpaOverPanel : public Zel::PanelBase {
public:
    engine::Ref<FaceSpaOverComponent> _Component;
    std::vector<int> score_Split;
    std::vector<int> coin_rewardS_Split;
    int totalScore = 0;
    int rewardIndex = 0;
    bool isDouble = true;

    // 2 from the third threshold up, 1 from the second, else 0 (the first value is not read).
    static int PickRewardIndex(int score, const std::vector<int>& thresholds);

    void OnInit() override;
    void Inited() override;

    void InitComponent();
    void InitText();
    void InitButtonOnClick();
    void LoadRewards();
    void CheckEmoji(float progress, float threshold, int i);
    void LightEmoji(EmjioProgress& marker);
    void OnToggleChanged(bool on) { isDouble = on; }
    void OnOkClicked();
    void PlayDoubleVideo();
    void ClaimSingle();
    void ClaimDouble();

    // The bar's progress as the last frame's tween step left it.
    float progress() const { return progress_; }

private:
    engine::Routine Progress();
    engine::Routine CountCoins();
    void Claim(int amount, bool doubled);

    float progress_ = 0;
    bool claimed_ = false;
    int pendingReward_ = 0;  // the PendingRewards id of this visit's gold
    std::vector<engine::Connection> listeners_;
};
