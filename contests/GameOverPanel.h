#pragma once
#include <string>

#include "engine/anim/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelBase.h"
#include "game/RewardCurrencyWindow.h"
#include "records/TrophyRoad.h"

// Ends a main-line contest: the won or lost banner, the trophies of the outcome, the bar towards
// the next country with the road reward the new count reaches, and after 7 s the currency reward
// window of the outcome over the dress-up screen.
class GameOverPanel : public Zel::PanelBase {
public:
    engine::Ref<engine::SceneObject> wonPanel;
    engine::Ref<engine::SceneObject> failPanel;
    engine::Ref<engine::SceneObject> slider;
    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::SceneObject> rewardTip;
    engine::Ref<engine::Image> rewardTipImage;
    float tipStartX = -330;
    float tipTrackWidth = 670;
    bool roadRewardReached = false;
    engine::Ref<engine::SceneObject> JBFx;
    int targetTrophies = 0;
    const TrophyRoad* roadRow = nullptr;

    // The progress routine's state.
    float oriProgress = 0;
    float targetProgress = 0;
    bool aniIng = false;
    int startScore = 0;
    int targetScore = 0;
    bool addScore = false;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;
    void InitText() {}
    void InitButtonOnClick() {}

    void ShowWin();
    void ShowLoss();
    void StartProgress();
    void OpenRewardWindow();
    void CloseAndReward();

    // The bar's share of `count` towards `target`: within 0..1, and full for a target of 0 or less.
    static float Share(int count, int target);
    // "{0}/{1}" with the count capped at the target.
    static std::string ProgressLabel(int count, int target);
    // What the reward window offers to multiply the row by: CoinDouble / Coin in whole numbers
    // when the row doubles anything, else 0. A row without coins has no such factor: 0, logged.
    static int RewardMultiple(const Reward& row);

    // The count before this result and after it, both within the saved range.
    int trophiesBefore = 0;
    int trophiesAfter = 0;

private:
    // The reward of the outcome, kept (PendingRewards) from the result until the window pays it.
    RewardCurrencyWindow::Rewards gains_;
    int multiple_ = 0;
    int pendingReward_ = 0;

    void InitComponent();
    void AddTrophies(int points);
    void PlaceBar(engine::SceneObject& banner);
    void RevealAfter(engine::SceneObject& banner, bool won);
    void PreviewRoad();
    engine::Routine Progress();
    void ShowCount(int shown);
};
