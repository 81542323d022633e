/*
 * Holds what an ad request needs between the call that starts it and the events that end it. The
 * Play methods store the caller's action and count the request but show nothing; that is left to
 * the derived service. For a rewarded video, videoHandle marks a reward as owed, OnRewardedDone
 * pays it, and onVideoClose keeps or drops the action, whichever of the two comes first. The
 * request flags and the interstitial wait live in the table hub.
 */
#include "game/ADS_BaseSDK.h"

#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "game/AdsController.h"
#include "game/AttributionSDK.h"

namespace Zel {

void ADS_BaseSDK::setADSId(std::string key, std::string rewardedUnit, std::string interstitialUnit,
                           std::string bannerUnit) {
    appKey = std::move(key);
    InstanceID = std::move(rewardedUnit);
    InterstitialID = std::move(interstitialUnit);
    BannerID = std::move(bannerUnit);
}

void ADS_BaseSDK::PlayInsertAds(std::function<void()> done, bool countsForTimer, const std::string&) {
    insertCallback = std::move(done);
    insertCountsForTimer = countsForTimer;
    CommonData& data = CommonData::Instance();
    // The flag works as a latch: further requests are not counted until something raises it again.
    if (data.insertrequire) {
        GameData::Instance().IntsertAdsRequireNum(GameData::Instance().IntsertAdsRequireNum() + 1);
        data.insertrequire = false;
    }
}

bool ADS_BaseSDK::PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) {
    rewardCallback = std::move(onRewarded);
    rewardScene = scene;
    // A new request: a reward still owed to an older video is no longer this caller's.
    rewardOwed_ = false;
    lateRewardCallback_ = nullptr;
    CommonData& data = CommonData::Instance();
    if (data.adsrequire) {
        GameData::Instance().StimulateAdsRequireNum(GameData::Instance().StimulateAdsRequireNum() + 1);
        data.adsrequire = false;
    }
    AttributionSDK::Instance().RewardAdsPullCount();
    return true;
}

void ADS_BaseSDK::setTempIntersAction() {
    tempIntersAction = [this](const std::string& unit) { OnInterstitialDone(unit); };
}

void ADS_BaseSDK::setTempStimulateAction() {
    tempStimulateAction = [this](const std::string& info) { OnRewardedDone(info); };
}

void ADS_BaseSDK::videoHandle() {
    // Has to follow PlayStimulateAds, which clears this mark; without it OnRewardedDone returns
    // before paying anything.
    rewardOwed_ = true;
    lateRewardCallback_ = nullptr;
    GameData::Instance().StimulateAdsNum(GameData::Instance().StimulateAdsNum() + 1);
    AdsController::Instance().PlayingAds(true);
}

void ADS_BaseSDK::OnRewardedDone(const std::string&) {
    if (!rewardOwed_) return;  // this video's reward was paid already
    rewardOwed_ = false;
    CommonData& data = CommonData::Instance();
    // A paid video also restarts the wait before the next timed interstitial.
    data.insertTimer = 0;
    data.canPlayInsert = false;
    AttributionSDK::Instance().WatchRewardAdsFinish();
    AdsController::Instance().PlaySucceed(rewardScene);
    // Reward before close: rewardCallback is still set and is copied, so the action may start a
    // new request that replaces the member while it runs. Close before reward: rewardCallback is
    // empty, and the kept action is taken and cleared in one step.
    auto grant = rewardCallback ? rewardCallback : std::exchange(lateRewardCallback_, nullptr);
    if (grant) grant();
}

void ADS_BaseSDK::OnInterstitialDone(const std::string&) {
    if (insertCallback) insertCallback();
    if (insertCountsForTimer) CommonData::Instance().canPlayInsert = false;
    insertCallback = nullptr;
}

void ADS_BaseSDK::onVideoStart() {
    AttributionSDK::Instance().RewardAdsPullSuccessCount();
    AttributionSDK::Instance().WatchIntersAdsFinish();
}

void ADS_BaseSDK::onVideoClose() {
    AdsController::Instance().OnCloseRewardVideo();
    // Some networks report the reward after the close: keep the action for it.
    if (rewardOwed_) lateRewardCallback_ = std::move(rewardCallback);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    rewardCallback = nullptr;
    rewardScene = "";
}

void ADS_BaseSDK::onInterstitialClick() { AttributionSDK::Instance().ClickAds(AttributionSDK::AdsType::inters_click); }

void ADS_BaseSDK::onInterstitialClose() {
    CommonData& data = CommonData::Instance();
    data.insertTimer = 0;
    data.canPlayInsert = false;
    AdsController::Instance().OnCloseInterVideo();
    AdsController::Instance().PlayInsertSucceed();
    // Drops the action without running it, so OnInterstitialDone must come before this on a close.
    insertCallback = nullptr;
}

bool ADS_BaseSDK::canPlayInsert() const {
    if (GameData::Instance().UnlockAllInsertAds()) return false;
    // Set by the latest PlayInsertAds call: a request outside the timer ignores the wait, but not
    // the unlock above.
    if (!insertCountsForTimer) return true;
    return CommonData::Instance().canPlayInsert;
}

engine::Routine ADS_BaseSDK::CheckInsertReady() { co_await engine::WaitSeconds(5); }

}  // namespace Zel
