/*
 * Adds a UIParticle that ignores raycasts to each particle system the search returns, unless its
 * object already has one.
 */
#include "framework/UIParticle.h"

#include "engine/core/SceneObject.h"

namespace Zel {

void ChangeAllParticlesToUIParticle::OnCreate() {
    for (ParticleSystem* particles : object().FindComponents<ParticleSystem>(false)) {
        engine::SceneObject& o = particles->object();
        if (o.GetComponent<UIParticle>()) continue;  // one converter per effect
        o.AddComponent<UIParticle>().raycastTarget = false;
    }
}

}  // namespace Zel
