#pragma once
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace Zel {

// One delayed return: the instance and its delay in seconds.
struct PoolTimeObject {
    engine::Ref<engine::SceneObject> instance;
    float time = 0;
};

// The pool of one template: idle copies wait hidden under the pool's object and the oldest idle
// one is handed out first.
class Pool : public engine::Component {
public:
    Pool() = default;
    Pool(const engine::Template* prefab, int preLoad, bool limit, int maxCount)
        : prefab(prefab), preLoad(preLoad), limit(limit), maxCount(maxCount) {}

    const engine::Template* prefab = nullptr;
    int preLoad = 0;
    bool limit = false;
    int maxCount = 0;
    std::vector<engine::Ref<engine::SceneObject>> active;
    std::vector<engine::Ref<engine::SceneObject>> inactive;

    int totalCount() const { return static_cast<int>(active.size() + inactive.size()); }

    void PreLoad();
    // An instance at that world position and rotation, or null from a capped, exhausted pool.
    engine::SceneObject* Spawn(engine::Vec3 position, float rotation);
    void Despawn(engine::SceneObject& instance);
    // Returns it after `delay` seconds of game time if it is still showing then.
    void Despawn(engine::SceneObject& instance, float delay);
    void DestroyUnused(bool keepPreloaded);
    void DestroyCount(int count);

    bool Holds(const engine::SceneObject& instance) const;  // in `active`

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine DespawnLater(PoolTimeObject item);
    engine::SceneObject& MakeInstance();
    void DropDead();
};

}  // namespace Zel
