#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "home/PhoneDynamicsData.h"

namespace engine {
class Sprite;
}

// The feed of posted looks, all on the device: the posts in the global save file, their likes
// growing each time the feed opens, the diamonds earned by new posts, and the phone button's
// badges for a new post and a full accrued reward.
class WatchDynamicsData {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The one holder; the first use reads the feed and its tuning values (a missing or
    // unreadable value fails it, and the next use tries again).
    static WatchDynamicsData& Instance();
    // Drops the holder, its pictures and the test clock (a new run).
    static void Reset();
    // Where "now" comes from; the device clock unless a test sets its own.
    static void SetClock(Clock clock) { clock_ = std::move(clock); }

    const std::string dynamicsDataKey = "WatchDynamicsData_dynamicsData";
    std::map<int, PhoneDynamicsData> dynamicsDic;
    int rewardStepSeconds = 0;
    int rewardPerStep = 0;
    int rewardTop = 0;
    int postRewardCount = 0;
    int postExtraRewardCount = 0;
    const std::string saveNewDynamicsCountKey = "WatchDynamicsData_saveNewDynamicsCountStr";
    const std::string cumulativeTimeKey = "WatchDynamicsData_cumulativeTime";
    std::map<int, std::shared_ptr<engine::Sprite>> sprDic;

    // The saved feed. A post that cannot be read is left out with a log line; the rest stay.
    std::map<int, PhoneDynamicsData> DynamicsData();
    void DynamicsData(const std::map<int, PhoneDynamicsData>& feed);
    int SaveNewDynamicsCount();
    void SaveNewDynamicsCount(int count);
    // The start of the reward accrual; now when none is saved.
    std::string SaveTime();
    void SaveTime(const std::string& time);
    bool IsNewPost();
    void IsNewPost(bool value);

    int CumulativeTime();
    int GetOfflineCumulativaeReward();
    int GetPostNewDynamicsReward();
    void ResetCumulativeTime();

    void AddDynamicsData(PhoneDynamicsData post);
    void RushDynamicsData();
    void InitRed();

    static std::chrono::system_clock::time_point Now();
    static std::string NowText();

private:
    WatchDynamicsData() = default;
    void Init();

    static inline std::unique_ptr<WatchDynamicsData> instance_;
    static inline Clock clock_;
};
