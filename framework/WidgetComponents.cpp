/*
 * Fills the engine's ComponentRegistry with the framework's widget classes, each under a fixed
 * string. Templates refer to those strings, so changing one breaks the templates that use it,
 * whereas renaming only the C++ class does not. It has to run before a template naming one of
 * these types is built.
 */
#include "framework/WidgetComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/AdaptiveBG.h"
#include "framework/BaseGridView.h"
#include "framework/Beam.h"
#include "framework/ButtonBase.h"
#include "framework/ButtonBigAni.h"
#include "framework/ButtonLongPress.h"
#include "framework/OutlineEx.h"
#include "framework/ShinyFx.h"
#include "framework/TopToBottom.h"
#include "framework/UIComponentBase.h"
#include "framework/UIEventListener.h"
#include "framework/UIParticle.h"

namespace Zel {

void RegisterWidgetComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ButtonBase>("ButtonBase");
    ComponentRegistry::Register<ButtonBigAni>("ButtonBigAni");
    ComponentRegistry::Register<ButtonLongPress>("ButtonLongPress");
    ComponentRegistry::Register<TopToBottom>("TopToBottom");
    ComponentRegistry::Register<Beam>("Beam");
    ComponentRegistry::Register<ShinyFx>("ShinyFx");
    ComponentRegistry::Register<AdaptiveBG>("AdaptiveBG");
    // An empty marker class still needs its entry, so that templates can place it and
    // ChangeAllParticlesToUIParticle has something to find.
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<UIParticle>("UIParticle");
    ComponentRegistry::Register<ChangeAllParticlesToUIParticle>("ChangeAllParticlesToUIParticle");
    // The registered name carries no namespace, so templates write plain OutlineEx.
    ComponentRegistry::Register<Brenwick::UI::OutlineEx>("OutlineEx");
    ComponentRegistry::Register<BaseGridView>("BaseGridView");
    ComponentRegistry::Register<BaseItem>("BaseItem");
    ComponentRegistry::Register<UIEventListener>("UIEventListener");
    ComponentRegistry::Register<UIComponentBase>("UIComponentBase");
}

}  // namespace Zel
