#include "game/GameTypes.h"

#include "dressup/DressPanelComponent.h"
#include "dressup/MakeUpMask.h"
#include "dressup/MakeUpToolsContent.h"
#include "dressup/MakeUpTuMoDrag.h"
#include "dressup/Role.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/IGame.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "game/CurrencyBarGroup.h"
#include "game/ImpIGame.h"
#include "game/RewardCurrencyWindow.h"
#include "home/GameLoadingPanel.h"
#include "home/Guide.h"
#include "home/GuidePanel.h"
#include "home/HomePanel.h"
#include "home/RatePanel.h"
#include "home/RewardCityPanel.h"
#include "home/RewardPanel.h"
#include "home/StoreWindow.h"

void RegisterGameTypes() {
    bool known = false;
    for (const auto& type : Zel::Tools::GetType<Zel::IGame>()) known = known || type.name == "ImpIGame";
    if (!known) Zel::Tools::RegisterType<Zel::IGame, ImpIGame>("ImpIGame");

    engine::ComponentRegistry::Register<CurrencyBarGroup>("CurrencyBarGroup");
    engine::ComponentRegistry::Register<DressPanelComponent>("DressPanelComponent");
    engine::ComponentRegistry::Register<Role>("Role");
    engine::ComponentRegistry::Register<MakeUpMask>("MakeUpMask");
    engine::ComponentRegistry::Register<MakeUpToolsContent>("MakeUpToolsContent");
    engine::ComponentRegistry::Register<MakeUpTuMoDrag>("MakeUpTuMoDrag");
    engine::ComponentRegistry::Register<LipTuMoDrag>("LipTuMoDrag");
    engine::ComponentRegistry::Register<EyeBrowTuMoDrag>("EyeBrowTuMoDrag");
    engine::ComponentRegistry::Register<EyeLashTuMoDrag>("EyeLashTuMoDrag");
    engine::ComponentRegistry::Register<EyeShadowTuMoDrag>("EyeShadowTuMoDrag");
    engine::ComponentRegistry::Register<FaceTuMoDrag>("FaceTuMoDrag");
    engine::ComponentRegistry::Register<Guide>("Guide");

    Zel::PanelController::Register<GameLoadingPanel>("GameLoadingPanel");
    Zel::PanelController::Register<HomePanel>("HomePanel");
    Zel::PanelController::Register<GuidePanel>("GuidePanel");
    Zel::PanelController::Register<StoreWindow>("StoreWindow");
    Zel::PanelController::Register<RewardCurrencyWindow>("RewardCurrencyWindow");
    Zel::PanelController::Register<RewardPanel>("RewardPanel");
    Zel::PanelController::Register<RewardCityPanel>("RewardCityPanel");
    Zel::PanelController::Register<RatePanel>("RatePanel");
}
