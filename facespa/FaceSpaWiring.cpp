/*
 * Ties the face-spa and studio classes to the names by which the engine and the panel framework
 * can create them, and gives one call for dropping the folder's manager state. Registration has to
 * run before anything asks for one of these names.
 */
#include "facespa/FaceSpaWiring.h"

#include "engine/core/ComponentRegistry.h"
#include "facespa/FaceSpaComponent.h"
#include "facespa/FaceSpaDrag.h"
#include "facespa/FaceSpaMask.h"
#include "facespa/FaceSpaOverComponent.h"
#include "facespa/FaceSpaOverPanel.h"
#include "facespa/FaceSpaPanel.h"
#include "facespa/FaceSpaPlayer.h"
#include "facespa/StudioDataManager.h"
#include "facespa/StudioPlayerComponent.h"
#include "facespa/StudioPlayerItem.h"
#include "facespa/StudioPlayerPanel.h"
#include "facespa/StudioPlayerScrollView.h"
#include "framework/PanelController.h"

namespace facespa {

// Each name is a plain string separate from the class, so renaming a class in C++ leaves its key
// unchanged, and whatever looks it up by the old key still matches. A new component or panel of
// this folder needs its own entry here.
void RegisterTypes() {
    engine::ComponentRegistry::Register<Lip_FaceSpaMask>("Lip_FaceSpaMask");
    engine::ComponentRegistry::Register<EyeBrow_FaceSpaMask>("EyeBrow_FaceSpaMask");
    engine::ComponentRegistry::Register<Mask_FaceSpaMask>("Mask_FaceSpaMask");
    engine::ComponentRegistry::Register<Acne_FaceSpaMask>("Acne_FaceSpaMask");
    engine::ComponentRegistry::Register<Facial_FaceSpaDrag>("Facial_FaceSpaDrag");
    engine::ComponentRegistry::Register<Acne_FaceSpaDrag>("Acne_FaceSpaDrag");
    engine::ComponentRegistry::Register<EyeBrow_FaceSpaDrag>("EyeBrow_FaceSpaDrag");
    engine::ComponentRegistry::Register<Mask_FaceSpaDrag>("Mask_FaceSpaDrag");
    engine::ComponentRegistry::Register<Labial_FaceSpaDrag>("Labial_FaceSpaDrag");
    engine::ComponentRegistry::Register<StudioPlayerComponent>("StudioPlayerComponent");
    engine::ComponentRegistry::Register<StudioPlayerScrollView>("StudioPlayerScrollView");
    engine::ComponentRegistry::Register<StudioPlayerItem>("StudioPlayerItem");
    engine::ComponentRegistry::Register<FaceSpaOverComponent>("FaceSpaOverComponent");
    engine::ComponentRegistry::Register<FaceSpaComponent>("FaceSpaComponent");
    engine::ComponentRegistry::Register<FaceSpaPlayer>("FaceSpaPlayer");
    engine::ComponentRegistry::Register<FaceSpa_PaoMo>("FaceSpa_PaoMo");
    engine::ComponentRegistry::Register<FacialTrigger>("FacialTrigger");
    // Panels go to the panel controller's own register, not the component registry, so a panel
    // added to the list above would not be found by the controller.
    Zel::PanelController::Register<StudioPlayerPanel>("StudioPlayerPanel");
    Zel::PanelController::Register<FaceSpaOverPanel>("FaceSpaOverPanel");
    Zel::PanelController::Register<FaceSpaPanel>("FaceSpaPanel");
}

// A new process-long manager of this folder with state of a run goes here.
void ForgetManagers() { StudioDataManager::GetInstance()->Forget(); }

}  // namespace facespa
