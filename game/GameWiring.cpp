/*
 * Connects this folder to the framework at start-up and clears its managers between runs.
 * RegisterTypes puts the game class, the components and the reward panel under fixed names, adds
 * the table check and hands the sound manager two preference functions. ForgetManagers is the
 * counterpart at the end of a run: it resets the managers and leaves those registrations alone.
 */
#include "game/GameWiring.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/CommonData.h"
#include "framework/IGame.h"
#include "framework/PanelController.h"
#include "framework/SoundManager.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AdsController.h"
#include "game/AdsSettings.h"
#include "game/AnalyticsMgr.h"
#include "game/AttributionSDK.h"
#include "game/ComponentsManager.h"
#include "game/ContestTableChecks.h"
#include "game/CurrencyBarGroup.h"
#include "game/DebugConsole.h"
#include "game/EventAnalyticsSDK.h"
#include "game/GM.h"
#include "game/GMLanguageSelect.h"
#include "game/ImpIGame.h"
#include "game/PendingRewards.h"
#include "game/PlayerPrefsData.h"
#include "game/RedPointManager.h"
#include "game/RewardCurrencyWindow.h"
#include "game/ThemeAndPractiseData.h"

namespace game {

void RegisterTypes() {
    bool known = false;
    // The registered types are searched by name first, because RegisterTypes may run more than
    // once in a process; ImpIGame is added only when no entry carries that name.
    for (const auto& type : Zel::Tools::GetType<Zel::IGame>()) known = known || type.name == "ImpIGame";
    if (!known) Zel::Tools::RegisterType<Zel::IGame, ImpIGame>("ImpIGame");

    engine::ComponentRegistry::Register<CurrencyBarGroup>("CurrencyBarGroup");
    engine::ComponentRegistry::Register<GM>("GM");
    engine::ComponentRegistry::Register<GMLanguageSelect>("GMLanguageSelect");
    engine::ComponentRegistry::Register<DebugConsole>("DebugConsole");
    Zel::PanelController::Register<RewardCurrencyWindow>("RewardCurrencyWindow");
    RegisterLoadChecks();
    // The switches are the player's preferences, which the framework below cannot read.
    Zel::SoundManager::SetSwitches(&PlayerPrefsData::Music, &PlayerPrefsData::Sound);
}

namespace {
// Gets the tables as its argument and passes what Countries returns straight on to ThrowFirst.
void CheckCountries(const Zel::CommonData& data) {
    ContestTableChecks::ThrowFirst(ContestTableChecks::Countries(data));
}
}  // namespace

void RegisterLoadChecks() { Zel::CommonData::AddLoadCheck(&CheckCountries); }

// A new process-long manager of this folder with state of a run goes here.
void ForgetManagers() {
    // A manager missing from this list would carry the state of one app into the next one in the
    // same process.
    ThemeAndPractiseData::Reset();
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
