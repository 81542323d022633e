#include "framework/FrameworkWiring.h"

#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/LoaderManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"

namespace framework {

void RegisterTypes() {
    // The game's templates are built from the framework's widgets (the home screen's buttons).
    Zel::RegisterWidgetComponents();
}

// A new process-long manager of this folder with state of a run goes here.
void ForgetManagers() {
    Zel::PanelController::Reset();
    Zel::CommonData::Reset();
    Zel::MordaData::Reset();
    Zel::GameData::Reset();
    Zel::LoaderManager::Reset();
    Zel::Tools::Reset();
}

}  // namespace framework
