#pragma once
#include <string>

#include "records/TrophyRoad.h"

// One queued reward notice of the trophy road (or the rating prompt's reward).
struct RewardDataItem {
    ThroyRewardType rewardDataType = ThroyRewardType::None;
    const TrophyRoad* trophyRoad = nullptr;  // a row of the table hub; none for a rating reward
    std::string rateDressID;                 // rating reward: clothes ids joined by "#"
    int languageID = 0;                      // the window's reward title
    int RewardDiamond = 499;
    int GameModel = 0;
};
