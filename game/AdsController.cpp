/*
 * Owns the ad service and does the bookkeeping around full-screen ads. The success calls add to
 * the ad counts in GameData, which AnalyticsMgr later reports, while the close calls tell the
 * Android side that playing has ended.
 */
#include "game/AdsController.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/Utility.h"
#include "game/AttributionSDK.h"
#include "services/android/AndroidSide.h"

namespace Zel {

void AdsController::Init(std::unique_ptr<IAds> service) {
    // A later service is destroyed on return, because the parameter owns it.
    if (adsInstance_ || !service) return;
    adsInstance_ = std::move(service);
    // The service is stored before it starts, so code run by InitAds can already reach it through
    // AdsInstance().
    adsInstance_->InitAds();
    androidBridge_ = engine::App::Current().Service<services::android::AndroidSide>().AppId() + ".MordaCallAndroid";
}

void AdsController::PlayingAds(bool playing) {
    engine::App::Current().Service<services::android::AndroidSide>().PlayingAds(playing);
}

void AdsController::ShowLoading(const std::string&) {
    // A tip that cannot be shown must not end the ad request that asked for it.
    try {
        Utility::Tip(10054);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AdsController.ShowLoading: ") + e.what());
    }
}

void AdsController::PlaySucceed(const std::string&) {
    CommonData& data = CommonData::Instance();
    // A rewarded video also restarts the interstitial timer and withdraws the permission to play
    // one.
    data.insertTimer = 0;
    data.canPlayInsert = false;
    GameData::Instance().StimulateAdsNum(GameData::Instance().StimulateAdsNum() + 1);
    AttributionSDK::Instance().WatchRewardAdsFinish();
}

void AdsController::PlayInsertSucceed() {
    GameData::Instance().IntsertAdsNum(GameData::Instance().IntsertAdsNum() + 1);
}

void AdsController::OnCloseRewardVideo() { PlayingAds(false); }
void AdsController::OnCloseInterVideo() { PlayingAds(false); }

}  // namespace Zel
