#include "game/SDKManager.h"

#include <memory>

#include "framework/GameLanuch.h"
#include "game/ADS_Mediation.h"
#include "game/ADS_TestSDK.h"
#include "game/AdsController.h"
#include "game/AttributionSDK.h"
#include "game/EventAnalyticsSDK.h"
#include "game/LogAnalyticsSDK.h"
#include "services/analytics/LogAnalytics.h"

namespace Zel {

void SDKManager::Init() {
    GameLanuch* launcher = GameLanuch::_instance.get();
    std::unique_ptr<IAds> ads;
    if (launcher && launcher->isDebug)
        ads = std::make_unique<::ADS_TestSDK>();
    else
        ads = std::make_unique<::ADS_Mediation>();
    AdsController::Instance().Init(std::move(ads));

    // The attribution service starts through its own platform part; the wrapper does nothing.
    AttributionSDK::Instance().Init();

    EventAnalyticsSDK::Instance().InitAnalytics();

    // The second analytics service only collects by itself; no game event goes to it.
    LogAnalyticsSDK::Service().SetCollectionEnabled(true);
    LogAnalyticsSDK::CheckDependencies([] { LogAnalyticsSDK::Service().FetchDefaultInstance(); });
}

}  // namespace Zel
