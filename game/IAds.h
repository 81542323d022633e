#pragma once
#include <functional>
#include <string>

namespace Zel {

// The ad service in use, behind the ad controller. A rewarded video's grant is the caller's own
// action, run when the service reports the reward.
class IAds {
public:
    virtual ~IAds() = default;
    virtual void InitAds() = 0;
    // True when a rewarded video is being shown.
    virtual bool PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) = 0;
    virtual void PlayInsertAds(std::function<void()> done, bool countsForTimer, const std::string& scene) = 0;
    // 1: top; any other value: bottom.
    virtual void ShowBanner(int position) = 0;
    virtual void HideBanner() = 0;
    virtual void JumpToPrivacyPolicyView() = 0;
    virtual void JumpToUserAgreementView() = 0;
};

}  // namespace Zel
