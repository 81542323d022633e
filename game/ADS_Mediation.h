#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/ADS_BaseSDK.h"

namespace services::ads {
class MediationService;
}

// The ad service of a normal build: drives the ads mediation service for one rewarded-video,
// one interstitial and one native-banner unit, with a short cool-down after a failed rewarded
// request, and adds every impression's eCPM to the first-day revenue.
class ADS_Mediation : public Zel::ADS_BaseSDK, public engine::Object {
public:
    bool bannerWanted = false;
    std::string nativeBannerUnit;
    int coolDownTicks = 0;
    bool canCheckRewarded = true;
    int targetTime() const { return 2; }

    // The app key and unit ids come from the ads settings.
    ADS_Mediation();
    ~ADS_Mediation() override;

    void InitAds() override;
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) override;
    void PlayInsertAds(std::function<void()> done, bool countsForTimer, const std::string& scene) override;
    void ShowBanner(int position) override;
    void HideBanner() override;

    void OnNativeBannerLoaded(const std::string& unit, double height);
    // The eCPM of a rewarded, interstitial or native impression, while the first day lasts.
    void OnImpressionEcpm(const std::string& info);

    static services::ads::MediationService& Service();

private:
    engine::Routine CoolDown(engine::Ref<ADS_Mediation> self);
    // Calls back into this wrapper only while it lives.
    template <class F>
    auto Guarded(F f);

    std::vector<engine::Connection> handlers_;  // the service events this wrapper hears
    engine::Connection reward_;                 // the reward of the show under way
};
