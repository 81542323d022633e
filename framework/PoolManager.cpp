/*
 * Maps template addresses to pools and forwards spawns and returns to them. Spawn looks the pool
 * up by template and creates one when there is none; Despawn has only the instance, so GetPool
 * searches the active lists for it. A new pool enters the map through its own OnCreate, which
 * calls Add. An entry can outlast its pool, so FindPool tests what it finds.
 */
#include "framework/PoolManager.h"

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Zel {

std::map<const engine::Template*, engine::Ref<Pool>>& PoolManager::pools() {
    static std::map<const engine::Template*, engine::Ref<Pool>> registry;
    return registry;
}

Pool* PoolManager::FindPool(const engine::Template& prefab) {
    auto& all = pools();
    auto it = all.find(&prefab);
    if (it == all.end()) return nullptr;
    // A pool whose object went with its scene is no pool any more.
    Pool* pool = it->second.get();
    if (!pool || pool->destroyed()) {
        // Dropped so that CreatePool and Add, which both ask FindPool first, accept a new pool for
        // this template.
        all.erase(it);
        return nullptr;
    }
    return pool;
}

engine::SceneObject* PoolManager::Spawn(const engine::Template& prefab, engine::Vec3 position, float rotation) {
    // The new pool has no preload and no cap. CreatePool returns nothing, so the second lookup
    // relies on the pool having added itself in OnCreate.
    if (!FindPool(prefab)) CreatePool(prefab, 0, false, 0);
    Pool* pool = FindPool(prefab);
    return pool ? pool->Spawn(position, rotation) : nullptr;
}

void PoolManager::Despawn(engine::SceneObject& instance, float delay) {
    Pool* pool = GetPool(instance);
    if (!pool) return;
    if (delay > 0)
        pool->Despawn(instance, delay);
    else
        pool->Despawn(instance);
}

void PoolManager::CreatePool(const engine::Template& prefab, int preLoad, bool limit, int maxCount) {
    if (FindPool(prefab)) {
        engine::Log::Error("Pool Manager already contains Pool for prefab: " + prefab.name());
        return;
    }
    engine::SceneObject& holder = engine::App::Current().scene().Create("Pool " + prefab.name());
    holder.AddComponent<Pool>(&prefab, preLoad, limit, maxCount);
}

Pool* PoolManager::GetPool(const engine::SceneObject& instance) {
    // Pools that are gone are skipped, not erased: FindPool would erase from the map being walked.
    // Idle copies are not in active, so a copy returned a second time is not found here.
    for (auto& [prefab, ref] : pools())
        if (Pool* pool = ref.get(); pool && !pool->destroyed() && pool->Holds(instance)) return pool;
    engine::Log::Info("PoolManager couldn't find Pool for instance: " + instance.name());
    return nullptr;
}

void PoolManager::DeactivatePool(const engine::Template& prefab) {
    Pool* pool = FindPool(prefab);
    if (!pool) {
        engine::Log::Warning("PoolManager couldn't find Pool for prefab to deactivate: " + prefab.name());
        return;
    }
    // Last handed out first, so the next spawns reuse the most recent one first.
    auto handedOut = pool->active;
    // Walks a copy because Despawn erases from pool->active. With A, B and C handed out and
    // nothing idle, inactive becomes C, B, A and the next Spawn gives C.
    for (auto it = handedOut.rbegin(); it != handedOut.rend(); ++it)
        if (auto* o = it->get()) pool->Despawn(*o);
}

void PoolManager::DeactivatePoolIfAny(const engine::Template* prefab) {
    if (prefab && FindPool(*prefab)) DeactivatePool(*prefab);
}

void PoolManager::DestroyAllInactive(bool keepPreloaded) {
    for (auto& [prefab, ref] : pools())
        if (Pool* pool = ref.get()) pool->DestroyUnused(keepPreloaded);
}

void PoolManager::DestroyPool(const engine::Template& prefab) {
    Pool* pool = FindPool(prefab);
    if (!pool) {
        engine::Log::Error("PoolManager couldn't find Pool for prefab to destroy: " + prefab.name());
        return;
    }
    pool->object().scene().Destroy(pool->object());
    // Erased at once, so a Spawn later in the same frame builds a new pool instead of using the
    // one being destroyed.
    pools().erase(&prefab);
}

void PoolManager::DestroyAllPools() {
    // The keys are copied so the walk does not depend on the map staying unchanged during
    // destruction. For a key that has gone, operator[] gives an empty Ref, which the test skips.
    std::vector<const engine::Template*> prefabs;
    for (auto& [prefab, ref] : pools()) prefabs.push_back(prefab);
    for (const engine::Template* prefab : prefabs)
        if (Pool* pool = pools()[prefab].get(); pool && !pool->destroyed())
            pool->object().scene().Destroy(pool->object());
    pools().clear();
}

void PoolManager::Add(Pool& pool) {
    if (!pool.prefab) {
        engine::Log::Error("Prefab of pool: " + pool.object().name() +
                           " is empty! Can't add pool to Pools Dictionary.");
        return;
    }
    // The first pool keeps the template; replacing its entry would hide its active copies from
    // GetPool.
    if (FindPool(*pool.prefab)) {
        engine::Log::Error("Pool with prefab " + pool.prefab->name() + " has already been added to Pools Dictionary.");
        return;
    }
    pools()[pool.prefab] = &pool;
}

// Drops the entries without destroying the pool objects; the next Spawn for a template then makes
// a new pool.
void PoolManager::OnDestroy() { pools().clear(); }

}  // namespace Zel
