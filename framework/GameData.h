#pragma once
#include <string>

#include "framework/SingleTon.h"

namespace Zel {

// The two currencies, kept in the global save file, and the ad counters and ad-free switches,
// kept in the preferences store. Property pairs read with no argument and store with one; a
// currency setter takes the new total and broadcasts the change from the old one.
class GameData : public SingleTon<GameData> {
public:
    int Gold();
    void Gold(int value);
    int Diamond();
    void Diamond(int value);
    // With `broadcast` false the new total is stored quietly, for a gain shown later.
    void Diamond(int value, bool broadcast);

    int IntsertAdsNum();
    void IntsertAdsNum(int value);
    int StimulateAdsNum();
    void StimulateAdsNum(int value);
    int IntsertAdsRequireNum();
    void IntsertAdsRequireNum(int value);
    int StimulateAdsRequireNum();
    void StimulateAdsRequireNum(int value);

    bool UnlockAllInsertAds();
    void UnlockAllInsertAds(bool value);
    bool UnlockAllBannerAds();
    void UnlockAllBannerAds(bool value);
    bool UnlockAllStimulateAds();
    void UnlockAllStimulateAds(bool value);

private:
    int ReadCurrency(int& cache, const std::string& key);

    int intsertAdsNum = -1;
    int stimulateAdsNum = -1;
    int gold = -1;
    std::string goldKey = "GameData_GoldData";
    int diamond = -1;
    std::string diamondKey = "GameData_DiamondData";
};

}  // namespace Zel
