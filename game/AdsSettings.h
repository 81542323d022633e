#pragma once
#include <string>

#include "framework/SingleTon.h"

namespace Zel {

// The ads mediation account's app key and unit ids, from the settings file (the app hands them
// over at start). The defaults match the settings file's.
class AdsSettings : public SingleTon<AdsSettings> {
public:
    std::string appKey = "6C3F0A9E1B7D4E2A8F5C0B3D9E6A1F47";
    std::string rewardedUnit = "A1B2C3D4E5F60718293A4B5C6D7E8F90";
    std::string interstitialUnit = "0F9E8D7C6B5A49382716F5E4D3C2B1A0";
    std::string nativeBannerUnit = "5E4D3C2B1A0F9E8D7C6B5A4938271605";

    void Set(std::string key, std::string rewarded, std::string interstitial, std::string nativeBanner) {
        appKey = std::move(key);
        rewardedUnit = std::move(rewarded);
        interstitialUnit = std::move(interstitial);
        nativeBannerUnit = std::move(nativeBanner);
    }
};

}  // namespace Zel
