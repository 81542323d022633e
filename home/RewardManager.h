#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/SingleTon.h"
#include "home/RewardDataItem.h"
#include "records/TrophyRoad.h"

class GameManager;

// Judges the trophy road against the trophy count, unlocks what each reached row gives and
// announces the rows one reward window at a time.
//
// Notices wait in `GameManager.rewardDataList`; the waiting ones and the one on screen are also
// kept in the global save file, because a road row's diamonds are paid when it is judged and
// only flown into the bar when its window closes: a run that ends in between shows the notice
// again at the next start instead of losing it.
class RewardManager : public Zel::SingleTon<RewardManager> {
public:
    static constexpr const char* SaveKey = "RewardManager_rewardDataList";

    // Walks the road from the saved index over every row the trophy count has reached.
    void JudgeReward();
    static bool IsRewardType(const TrophyRoad& row);
    // Registers the row's unlocks and queues its notice.
    void AddRewardItem(const TrophyRoad& row);
    // Opens the next notice's window, or broadcasts GameEventType::Rate when none waits. Does
    // nothing while a reward window is open: that window runs the loop when it goes.
    void OnShowRewardPanelLoop();

    // The saved road index, kept within the table (an update may have shortened it).
    static int RoadIndex();
    // The notices still to show, with those left over from the last run put back first.
    std::vector<std::shared_ptr<RewardDataItem>>& Queue();
    // True while no notice waits and no reward window is open: the rating prompt may show.
    bool IsIdle();
    // Diamonds already paid whose windows have not closed yet; the currency bar leaves them out.
    int UnshownDiamonds();

private:
    void SaveNotices();
    void Restore(GameManager& game);

    engine::Ref<GameManager> run_;             // the run whose queue was restored
    std::shared_ptr<RewardDataItem> showing_;  // the notice whose window is open
};

// Built for one reached row: registers the clothes or make-up items it unlocks.
struct RewardItemRegisterData {
    ThroyRewardType throyRewardType;
    const TrophyRoad* trophyRoad;

    explicit RewardItemRegisterData(const TrophyRoad& row);
    void Register();
};
