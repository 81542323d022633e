#pragma once
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "framework/PanelBase.h"

namespace engine {
class SceneObject;
}
namespace Zel {
class BaseGridView;
}

// A theme contest that beats the player's league score: the player moves up the league at
// once, the window plays the climb over the rows passed, then pays the new slot's diamonds
// through the currency reward window, whose end closes it. Opened with the score (int).
class RankingUpWindow : public Zel::PanelBase {
public:
    engine::Ref<Zel::BaseGridView> gridView;
    engine::Ref<engine::SceneObject> myRankingRow;
    engine::Ref<engine::SceneObject> scrollView;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> animMask;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> caidai0;
    engine::Ref<engine::SceneObject> caidai1;
    engine::Ref<engine::SceneObject> rowLight;
    int score = 0;
    int targetSlot = 0;
    int rowCount = 0;
    bool climbing = false;

    void OnInit() override;
    void OnShow(const Zel::PanelArgs& para) override;

    void SetupWindow();
    void BuildList();
    void ShowPlayerRow();
    void RaiseRow();
    void ScrollUp(float duration);
    void SettleRow();
    void PopRow();
    void ShowRibbons();
    void AfterRibbons();
    void GrantRankReward();
    void CloseAfterReward();
    void OnCloseClick();

private:
    // A one-shot delay that does nothing once the window is gone.
    void After(float seconds, void (RankingUpWindow::*step)());
    std::vector<engine::Connection> connections_;
    int rankReward_ = 0;  // the PendingRewards id of the climb's diamonds
};
