#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "framework/Pool.h"

namespace Zel {

// The process-wide registry of pools, one per template, made on the first request for it.
// All state is static; a PoolManager component only empties the registry when it goes.
class PoolManager : public engine::Component {
public:
    static engine::SceneObject* Spawn(const engine::Template& prefab, engine::Vec3 position = {}, float rotation = 0);
    static void Despawn(engine::SceneObject& instance, float delay = 0);
    static void CreatePool(const engine::Template& prefab, int preLoad, bool limit, int maxCount);
    static Pool* GetPool(const engine::SceneObject& instance);
    static Pool* FindPool(const engine::Template& prefab);  // the template's pool, or null
    static void DeactivatePool(const engine::Template& prefab);
    // DeactivatePool for an owner that may never have taken from the template (no chat line, no
    // heart, cells made by a grid view): with no pool there is nothing to return and no warning.
    static void DeactivatePoolIfAny(const engine::Template* prefab);
    static void DestroyAllInactive(bool keepPreloaded);
    static void DestroyPool(const engine::Template& prefab);
    static void DestroyAllPools();
    static void Add(Pool& pool);

protected:
    void OnDestroy() override;

private:
    static std::map<const engine::Template*, engine::Ref<Pool>>& pools();
};

}  // namespace Zel
