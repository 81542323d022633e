/*
 * Gives access to the currencies, kept in the save file, and to the ad counters and unlock flags,
 * kept in the preferences. Some values are cached in members, where -1 means not read yet. Setters
 * update the cache and the store together, and the currency setters then broadcast the change.
 */
#include "framework/GameData.h"

#include "framework/EventCenter.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"

namespace Zel {

namespace {

LocalDataManager& Saves() { return SingleTon<LocalDataManager>::Instance(); }
MordaData& Prefs() { return SingleTon<MordaData>::Instance(); }

}  // namespace

// Writing the value back makes the key exist in the save file from the first read on.
int GameData::ReadCurrency(int& cache, const std::string& key) {
    if (cache != -1) return cache;
    int value = Saves().ReadGlobleData<int>(key, 0);
    Saves().SaveGlobleData<int>(key, value);
    cache = value;
    return cache;
}

int GameData::Gold() { return ReadCurrency(gold, goldKey); }

void GameData::Gold(int value) {
    // The old amount is read through ReadCurrency because the cache may still be -1: with 100
    // saved, a first set to 150 must report 50, not 151.
    const int old = ReadCurrency(gold, goldKey);
    gold = value;
    Saves().SaveGlobleData<int>(goldKey, value);
    // Sent last, so a listener that calls Gold() sees the new amount. Setting the same amount
    // still broadcasts, with 0.
    EventCenter::Broadcast<EventType::OnGoldChange>(value - old);
}

int GameData::Diamond() { return ReadCurrency(diamond, diamondKey); }

void GameData::Diamond(int value) { Diamond(value, true); }

void GameData::Diamond(int value, bool broadcast) {
    const int old = ReadCurrency(diamond, diamondKey);
    diamond = value;
    Saves().SaveGlobleData<int>(diamondKey, value);
    // A silent change is not made up for later: 10 to 30 without a broadcast, then 30 to 35 with
    // one, reports 5.
    if (broadcast) EventCenter::Broadcast<EventType::OnDiamondChange>(value - old);
}

int GameData::IntsertAdsNum() {
    if (intsertAdsNum == -1) intsertAdsNum = Prefs().GetInt("IntsertAdsNum", 0);
    return intsertAdsNum;
}
void GameData::IntsertAdsNum(int value) {
    intsertAdsNum = value;
    Prefs().SetInt("IntsertAdsNum", value);
}
int GameData::StimulateAdsNum() {
    if (stimulateAdsNum == -1) stimulateAdsNum = Prefs().GetInt("StimulateAdsNum", 0);
    return stimulateAdsNum;
}
void GameData::StimulateAdsNum(int value) {
    stimulateAdsNum = value;
    Prefs().SetInt("StimulateAdsNum", value);
}
// No cache here, unlike the two counters above: each call goes to the preferences.
int GameData::IntsertAdsRequireNum() { return Prefs().GetInt("IntsertAdsRequireNum", 0); }
void GameData::IntsertAdsRequireNum(int value) { Prefs().SetInt("IntsertAdsRequireNum", value); }
int GameData::StimulateAdsRequireNum() { return Prefs().GetInt("StimulateAdsRequireNum", 0); }
void GameData::StimulateAdsRequireNum(int value) { Prefs().SetInt("StimulateAdsRequireNum", value); }

bool GameData::UnlockAllInsertAds() { return Prefs().GetBool("UnlockAllInsertAds", false); }
// Stored as 1 or 0 through SetInt but read with GetBool, so the two must agree on that form.
void GameData::UnlockAllInsertAds(bool value) { Prefs().SetInt("UnlockAllInsertAds", value ? 1 : 0); }
bool GameData::UnlockAllBannerAds() { return Prefs().GetBool("UnlockAllBannerAds", false); }
void GameData::UnlockAllBannerAds(bool value) { Prefs().SetInt("UnlockAllBannerAds", value ? 1 : 0); }
bool GameData::UnlockAllStimulateAds() { return Prefs().GetBool("UnlockAllStimulateAds", false); }
void GameData::UnlockAllStimulateAds(bool value) { Prefs().SetInt("UnlockAllStimulateAds", value ? 1 : 0); }

}  // namespace Zel
