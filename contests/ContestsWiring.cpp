/*
 * Ties the names used in templates and panel calls to the C++ types of the contest folder.
 * RegisterTypes fills two registries: components go to the engine's ComponentRegistry and panels
 * to PanelController. It has to run before a template or a panel that relies on one of these names
 * is loaded.
 */
#include "contests/ContestsWiring.h"

#include "contests/AniEvent.h"
#include "contests/BetPanel.h"
#include "contests/CityBannerScrollView.h"
#include "contests/GMCitySelect.h"
#include "contests/GameOverPanel.h"
#include "contests/LevelPlayCount.h"
#include "contests/MatchPanel.h"
#include "contests/PractiseEventWindow.h"
#include "contests/RankingAndEventMainWindow.h"
#include "contests/RankingItem.h"
#include "contests/RankingNotUpWindow.h"
#include "contests/RankingUpWindow.h"
#include "contests/RankingWindow.h"
#include "contests/ScrollView.h"
#include "contests/VSPanel.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/PanelController.h"

namespace contests {

void RegisterTypes() {
    // The string is the key, not the class name, so renaming a class leaves templates working as
    // long as the string stays.
    engine::ComponentRegistry::Register<ScrollView>("ScrollView");
    engine::ComponentRegistry::Register<CityBannerScrollView>("CityBannerScrollView");
    engine::ComponentRegistry::Register<AniEvent>("AniEvent");
    engine::ComponentRegistry::Register<LevelPlayCount>("LevelPlayCount");
    engine::ComponentRegistry::Register<GMCitySelect>("GMCitySelect");
    engine::ComponentRegistry::Register<RankingItem>("RankingItem");
    // BetPanel throws on opening when its template yields no BetComponent, so this entry and the
    // one for BetPanel belong together.
    engine::ComponentRegistry::Register<BetComponent>("BetComponent");
    // The same strings are passed to Open and Close, as AniEvent does with "VSPanel".
    Zel::PanelController::Register<MatchPanel>("MatchPanel");
    Zel::PanelController::Register<VSPanel>("VSPanel");
    Zel::PanelController::Register<RankingWindow>("RankingWindow");
    Zel::PanelController::Register<PractiseEventWindow>("PractiseEventWindow");
    Zel::PanelController::Register<RankingUpWindow>("RankingUpWindow");
    Zel::PanelController::Register<RankingNotUpWindow>("RankingNotUpWindow");
    Zel::PanelController::Register<RankingAndEventMainWindow>("RankingAndEventMainWindow");
    Zel::PanelController::Register<GameOverPanel>("GameOverPanel");
    Zel::PanelController::Register<BetPanel>("BetPanel");
}

}  // namespace contests
