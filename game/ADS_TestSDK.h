#pragma once
#include "game/ADS_BaseSDK.h"

// What the debug ad panel shows.
enum class TestADType { Video = 0, Insert = 1, Banner = 2 };

// The ad service of a debug build: every request opens the debug ad panel, on which the
// developer closes the mock ad early or finishes it; the base's reward, close and counters run
// as with real ads.
class ADS_TestSDK : public Zel::ADS_BaseSDK {
public:
    ADS_TestSDK();

    void InitAds() override;
    void PlayInsertAds(std::function<void()> done, bool countsForTimer, const std::string& scene) override;
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) override;
    void ShowBanner(int position) override;
    void HideBanner() override;
};
