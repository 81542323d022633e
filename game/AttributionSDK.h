#pragma once
#include "engine/anim/Routine.h"
#include "framework/SingleTon.h"

// The game's hooks into the attribution service. The service starts through its own platform
// part and these hooks report nothing; they stand where the ad code calls them.
class AttributionSDK : public Zel::SingleTon<AttributionSDK> {
public:
    enum class AdsType { banner_click = 0, inters_click = 1, splash_click = 2, native_click = 3 };

    int totalMins = 0;

    void Init() {}
    void ClickAds(AdsType) {}
    void RewardAdsPullCount() {}
    void RewardAdsPullSuccessCount() {}
    void WatchIntersAdsFinish() {}
    void WatchRewardAdsFinish() {}
    void RewardAdsPullFailCount() {}
    void RewardAdsPlayFialCount() {}
    void TicketAdFinished() {}
    void Sub() {}
    void AdsShowCount(int) {}

    // Counts play minutes into the preference "totalMins" from a routine on the launcher, every
    // 60 seconds from now. Nothing in the game starts it.
    void StartMinuteCounter();

private:
    engine::Routine MinuteCounter();
};
