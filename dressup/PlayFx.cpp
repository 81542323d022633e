/*
 * Loads the wear-on effect once and plays pooled copies of it, each returned by its own timer, so
 * overlapping plays do not disturb one another.
 */
#include "dressup/PlayFx.h"

#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/Utility.h"

const engine::Template* PlayFx::WearOnFx() {
    if (!wearOnFxTemplate)
        if (Zel::ILoader* loader = Zel::LoaderManager::Instance().loader.get())
            wearOnFxTemplate = loader->LoadPrefab(kWearOnFx);
    return wearOnFxTemplate;
}

void PlayFx::PlayWearOnFx() {
    const engine::Template* prefab = WearOnFx();
    // A missing loader or template throws, while a failed spawn below just returns.
    if (!prefab) throw std::runtime_error(std::string("no effect template ") + kWearOnFx);
    engine::SceneObject* fx = Zel::PoolManager::Spawn(*prefab, {0, 0, 0}, 0);
    if (!fx) return;
    fx->SetParent(Zel::PanelController::Instance().Layer(Zel::PanelOrder::CanvasEffect), true);
    // Set after parenting, because these values are relative to the effect layer.
    fx->rect().SetLocalScale(192);
    fx->rect().SetLocalPosition({0, 343, 0});
    engine::Ref<engine::SceneObject> instance(fx);
    Utility::TimerSpawn(0, 1, kShowSeconds, [instance] {
        if (engine::SceneObject* o = instance.get()) Zel::PoolManager::Despawn(*o, 0);
    });
}
