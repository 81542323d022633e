#pragma once
#include <functional>
#include <string>

#include "engine/anim/Routine.h"
#include "game/IAds.h"

namespace Zel {

// What both ad services share: the unit ids, the caller's callbacks, the request counting and
// the handling of a finished, closed or clicked ad.
class ADS_BaseSDK : public IAds {
public:
    std::function<void(const std::string&)> tempStimulateAction;
    std::function<void(const std::string&)> tempIntersAction;
    std::string OnRewardedVideoAdLoaded;
    std::string OnInterstitialAdLoaded;
    std::string InterstitialID;
    std::string BannerID;
    std::string InstanceID;
    std::string appKey;
    bool insertCountsForTimer = true;
    std::function<void()> insertCallback;
    std::function<void()> rewardCallback;
    std::string rewardScene;
    bool isFirst = true;

    void setADSId(std::string key, std::string rewardedUnit, std::string interstitialUnit, std::string bannerUnit);

    void InitAds() override {}
    void PlayInsertAds(std::function<void()> done, bool countsForTimer, const std::string& scene) override;
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) override;
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}

    void setTempIntersAction();
    void cleanTempIntersAction() { tempIntersAction = nullptr; }
    void setTempStimulateAction();
    void cleanTempStimulateAction() { tempStimulateAction = nullptr; }

    // A rewarded video starts.
    void videoHandle();
    // The video paid its reward: runs the caller's action once per video, also when the reward
    // is reported after the close.
    void OnRewardedDone(const std::string& info);
    void OnInterstitialDone(const std::string& unit);
    void onVideoStart();
    void onVideoClick() {}
    void onVideoClose();
    void onInterstitialClick();
    void onInterstitialClose();
    bool canPlayInsert() const;
    engine::Routine CheckInsertReady();

private:
    // A video is showing or has closed without its reward yet.
    bool rewardOwed_ = false;
    // The caller's action of a video that closed before its reward arrived.
    std::function<void()> lateRewardCallback_;
};

}  // namespace Zel
