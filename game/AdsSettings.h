#pragma once
#include <string>

#include "framework/SingleTon.h"

namespace Zel {

// The ads mediation account's app key and unit ids, from the settings file (the app hands them
// over at start). The defaults match the settings file's.
class AdsSettings : public SingleTon<AdsSettings> {
public:
    std::string appKey = "00000000000000000000000000000000";
    std::string rewardedUnit = "00000000000000000000000000000001";
    std::string interstitialUnit = "00000000000000000000000000000002";
    std::string nativeBannerUnit = "00000000000000000000000000000003";

    void Set(std::string key, std::string rewarded, std::string interstitial, std::string nativeBanner) {
        appKey = std::move(key);
        rewardedUnit = std::move(rewarded);
        interstitialUnit = std::move(interstitial);
        nativeBannerUnit = std::move(nativeBanner);
    }
};

}  // namespace Zel
