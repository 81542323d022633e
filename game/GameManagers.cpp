/*
 * Drops what the process-long managers remember, so that another run in the same process does not
 * inherit the state of the last one. Most are cleared through a static Reset, two through Forget
 * on their instance.
 */
#include "game/GameManagers.h"

#include "contests/ThemeAndPractiseData.h"
#include "dressup/DressUpMananger.h"
#include "dressup/PlayFx.h"
#include "dressup/ToClassifyItem.h"
#include "facespa/StudioDataManager.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/LoaderManager.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AdsController.h"
#include "game/AdsSettings.h"
#include "game/AnalyticsMgr.h"
#include "game/AttributionSDK.h"
#include "game/ComponentsManager.h"
#include "game/EventAnalyticsSDK.h"
#include "game/PendingRewards.h"
#include "game/RedPointManager.h"
#include "home/DotItem.h"
#include "home/GuideCtr.h"
#include "home/RewardManager.h"
#include "home/StoreData.h"
#include "home/WatchDynamicsData.h"

// A new process-long manager with state of a run goes here, and only here.
void ForgetGameManagers() {
    ThemeAndPractiseData::Reset();
    Zel::AdsController::Reset();
    Zel::PanelController::Reset();
    // Record pointers held elsewhere, such as those in GameManager, point at rows that live only
    // for the run, so none may be followed once the tables are dropped.
    Zel::CommonData::Reset();
    Zel::LocalDataManager::Reset();
    Zel::MordaData::Reset();
    Zel::GameData::Reset();
    Zel::LoaderManager::Reset();
    Zel::EventAnalyticsSDK::Reset();
    Zel::AdsSettings::Reset();
    Zel::Tools::Reset();
    ComponentsManager::Reset();
    AnalyticsMgr::Reset();
    ARPUCtr::Reset();
    AttributionSDK::Reset();
    RewardManager::Reset();
    PendingRewards::Reset();
    GuideCtr::Reset();
    DressUpMananger::Reset();
    ToClassifyItem::Reset();
    // PlayFx and StudioDataManager are cleared in place through GetInstance, whose result is used
    // without a null check and so must always be an instance.
    PlayFx::GetInstance()->Forget();
    StudioDataManager::GetInstance()->Forget();
    RedPointManager::Reset();
    StoreData::Reset();
    WatchDynamicsData::Reset();
    DotItemManager::Reset();
}
