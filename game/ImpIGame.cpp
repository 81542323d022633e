/*
 * Runs the game's start sequence once the framework is up. InitGame sets the asset loader, adds
 * the developer tools when the launcher asks for them, repairs the trophy count once, opens the
 * loading panel and then records the start for analytics.
 */
#include "game/ImpIGame.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "framework/AssetBundleLoader.h"
#include "framework/GameLanuch.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"
#include "game/ARPUCtr.h"
#include "game/AnalyticsMgr.h"
#include "game/EventAnalyticsSDK.h"
#include "game/PlayerPrefsData.h"
#include "services/analytics/ProductAnalytics.h"

namespace {

constexpr int kTrophyRepairCap = 258;

void AddDeveloperTools() {
    // Without its template the developer panel is left out; the game itself needs none of it.
    if (const auto* gm = engine::Resources::Load<engine::Template>("Vestro/Prefabs/GM/GMPanel"))
        engine::Instantiate(*gm, Zel::PanelController::Instance().Layer(Zel::PanelOrder::CanvasTips));
    if (const auto* console = engine::Resources::Load<engine::Template>("Vestro/Prefabs/GM/DebugConsole"))
        engine::Instantiate(*console, Zel::PanelController::Instance().Layer(Zel::PanelOrder::CanvasTips));
    engine::Log::Info("GetDeviceId: --- >" + Zel::EventAnalyticsSDK::Service().DeviceId());
}

}  // namespace

void ImpIGame::InitGame() {
    Zel::LoaderManager::Instance().Init(std::make_unique<Zel::AssetBundleLoader>());

    // The launcher may be absent; the start then goes on without the developer tools.
    Zel::GameLanuch* launcher = Zel::GameLanuch::_instance.get();
    if (launcher && launcher->isGM) AddDeveloperTools();

    // Runs once per save: a count of 300 becomes 258, while 100 stays. The flag is stored in both
    // cases, so a count that grows past 258 later is never cut back.
    if (!PlayerPrefsData::DeletedTrophy()) {
        if (PlayerPrefsData::TrophyCount() >= kTrophyRepairCap) PlayerPrefsData::TrophyCount(kTrophyRepairCap);
        PlayerPrefsData::DeletedTrophy(true);
    }

    Zel::PanelController::Instance().Open("GameLoadingPanel");

    AnalyticsMgr::Instance().EnterTime();
    ARPUCtr::Instance().InitArpu();
    // Has an effect on the first start only; later starts keep the date already stored.
    PlayerPrefsData::FirstStartGameTime();
    AnalyticsMgr::Instance().UserPropertyOpenGameCount();
}
