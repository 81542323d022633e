/*
 * Connects the home folder to the rest of the app: RegisterTypes enters its components and panels
 * under their names, and ForgetManagers resets the managers that outlive a single run. The
 * registrations and the diamond callback are left in place by that reset.
 */
#include "home/HomeWiring.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/PanelController.h"
#include "game/CurrencyBarGroup.h"
#include "home/DotItem.h"
#include "home/GameLoadingPanel.h"
#include "home/Guide.h"
#include "home/GuideCtr.h"
#include "home/GuidePanel.h"
#include "home/HeadSelectPanel.h"
#include "home/HomeComponent.h"
#include "home/HomePanel.h"
#include "home/HomeRoadPoint.h"
#include "home/PostDynamicsWindow.h"
#include "home/RatePanel.h"
#include "home/RewardCityPanel.h"
#include "home/RewardManager.h"
#include "home/RewardPanel.h"
#include "home/SettingPanel.h"
#include "home/StoreData.h"
#include "home/StoreWindow.h"
#include "home/Switch.h"
#include "home/WatchDynamicsData.h"
#include "home/WatchDynamicsPanel.h"

namespace home {

void RegisterTypes() {
    // The string is the key a type is looked up by, so it has to stay equal to the name used in
    // the templates, even if the class is renamed.
    engine::ComponentRegistry::Register<Guide>("Guide");
    engine::ComponentRegistry::Register<HomeComponent>("HomeComponent");
    engine::ComponentRegistry::Register<HomeRoadPoint>("HomeRoadPoint");
    engine::ComponentRegistry::Register<DotItem>("DotItem");
    engine::ComponentRegistry::Register<Switch>("Switch");
    engine::ComponentRegistry::Register<HeadItemScrollView>("HeadItemScrollView");
    engine::ComponentRegistry::Register<WatchDynamicsPanelItem>("WatchDynamicsPanelItem");
    Zel::PanelController::Register<GameLoadingPanel>("GameLoadingPanel");
    Zel::PanelController::Register<HomePanel>("HomePanel");
    Zel::PanelController::Register<GuidePanel>("GuidePanel");
    Zel::PanelController::Register<StoreWindow>("StoreWindow");
    Zel::PanelController::Register<RewardPanel>("RewardPanel");
    Zel::PanelController::Register<RewardCityPanel>("RewardCityPanel");
    Zel::PanelController::Register<RatePanel>("RatePanel");
    Zel::PanelController::Register<SettingPanel>("SettingPanel");
    Zel::PanelController::Register<HeadSelectPanel>("HeadSelectPanel");
    Zel::PanelController::Register<PostDynamicsWindow>("PostDynamicsWindow");
    Zel::PanelController::Register<WatchDynamicsPanel>("WatchDynamicsPanel");
    // The callback asks for the manager on each call and keeps no pointer to it, so it does not
    // hold on to one that ForgetManagers has since dropped.
    CurrencyBarGroup::SetUnshownDiamonds([] { return RewardManager::Instance().UnshownDiamonds(); });
}

// A new process-long manager of this folder with state of a run goes here.
void ForgetManagers() {
    // State left in one of these would carry over into the next run, such as rewards still queued
    // or the dots of the last road.
    RewardManager::Reset();
    GuideCtr::Reset();
    StoreData::Reset();
    WatchDynamicsData::Reset();
    DotItemManager::Reset();
}

}  // namespace home
