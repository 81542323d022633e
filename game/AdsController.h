#pragma once
#include <memory>
#include <string>

#include "framework/SingleTon.h"
#include "game/IAds.h"

namespace Zel {

// The one way to the ad service: holds the service in use and tells the app's Android side when
// a full-screen ad starts and ends.
class AdsController : public SingleTon<AdsController> {
public:
    // Keeps the first service only: starts it and opens the Android class.
    void Init(std::unique_ptr<IAds> service);
    IAds* AdsInstance() const { return adsInstance_.get(); }
    // The app's own Android class: the app id followed by ".MordaCallAndroid".
    const std::string& androidBridge() const { return androidBridge_; }

    void PlayingAds(bool playing);
    // The "ad is loading" tip; the scene is not used.
    void ShowLoading(const std::string& scene);
    void PlaySucceed(const std::string& scene);
    void PlayInsertSucceed();
    void OnCloseRewardVideo();
    void OnCloseInterVideo();
    void StartPlayStimulate(const std::string&) {}
    void OnClickRewardVideo() {}

private:
    std::unique_ptr<IAds> adsInstance_;
    std::string androidBridge_;
};

}  // namespace Zel
