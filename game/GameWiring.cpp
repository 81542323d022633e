#include "game/GameWiring.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/IGame.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AdsController.h"
#include "game/AdsSettings.h"
#include "game/AnalyticsMgr.h"
#include "game/AttributionSDK.h"
#include "game/ComponentsManager.h"
#include "game/CurrencyBarGroup.h"
#include "game/DebugConsole.h"
#include "game/EventAnalyticsSDK.h"
#include "game/GM.h"
#include "game/GMLanguageSelect.h"
#include "game/ImpIGame.h"
#include "game/PendingRewards.h"
#include "game/RedPointManager.h"
#include "game/RewardCurrencyWindow.h"

namespace game {

void RegisterTypes() {
    bool known = false;
    for (const auto& type : Zel::Tools::GetType<Zel::IGame>()) known = known || type.name == "ImpIGame";
    if (!known) Zel::Tools::RegisterType<Zel::IGame, ImpIGame>("ImpIGame");

    engine::ComponentRegistry::Register<CurrencyBarGroup>("CurrencyBarGroup");
    engine::ComponentRegistry::Register<GM>("GM");
    engine::ComponentRegistry::Register<GMLanguageSelect>("GMLanguageSelect");
    engine::ComponentRegistry::Register<DebugConsole>("DebugConsole");
    Zel::PanelController::Register<RewardCurrencyWindow>("RewardCurrencyWindow");
}

// A new process-long manager of this folder with state of a run goes here.
void ForgetManagers() {
    Zel::AdsController::Reset();
    Zel::EventAnalyticsSDK::Reset();
    Zel::AdsSettings::Reset();
    ComponentsManager::Reset();
    AnalyticsMgr::Reset();
    ARPUCtr::Reset();
    AttributionSDK::Reset();
    PendingRewards::Reset();
    RedPointManager::Reset();
}

}  // namespace game
