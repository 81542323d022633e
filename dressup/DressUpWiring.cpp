/*
 * Connects this folder to the engine and framework: RegisterTypes binds each component type, and
 * the one panel, to a name string, while ForgetManagers drops what the folder's managers hold.
 */
#include "dressup/DressUpWiring.h"

#include "dressup/DressPanel.h"
#include "dressup/DressPanelComponent.h"
#include "dressup/DressUpMananger.h"
#include "dressup/MakeUpMask.h"
#include "dressup/MakeUpToolsContent.h"
#include "dressup/MakeUpTuMoDrag.h"
#include "dressup/PlayFx.h"
#include "dressup/Role.h"
#include "dressup/ToClassifyItem.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/PanelController.h"

namespace dressup {

// DressPanel goes to PanelController and the others to ComponentRegistry. In each call the string
// repeats the type's name, so renaming a class means checking its string as well.
void RegisterTypes() {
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
    Zel::PanelController::Register<DressPanel>("DressPanel");
}

// A new process-long manager of this folder with state of a run goes here.
void ForgetManagers() {
    // Two managers are cleared through their static Reset; PlayFx is cleared through Forget on its
    // instance.
    DressUpMananger::Reset();
    ToClassifyItem::Reset();
    PlayFx::GetInstance()->Forget();
}

}  // namespace dressup
