/*
 * Keeps copies of one template in two lists, active for those handed out and inactive for idle
 * ones, and moves them between the two so they can be reused. Spawn takes from the front of
 * inactive and Despawn appends at its back, so idle copies are reused in the order of their
 * return. OnCreate adds the pool to PoolManager, which finds it by template or by an active
 * instance.
 */
#include "framework/Pool.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/PoolManager.h"

namespace Zel {

namespace {

// "#000": at least three digits, zero-padded.
std::string Numbered(int n) {
    // Sixteen bytes hold any 32-bit int with sign and terminator. 7 gives "007", 1234 stays
    // "1234".
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

}  // namespace

void Pool::OnCreate() {
    if (!prefab) return;
    PoolManager::Add(*this);
    PreLoad();
}

void Pool::OnDestroy() {
    active.clear();
    inactive.clear();
}

// Copies freed by someone else (a caller destroying its container) leave the lists, so nothing
// ever hands out or counts an object that is gone.
void Pool::DropDead() {
    auto dead = [](const engine::Ref<engine::SceneObject>& r) { return !r || r->destroyed(); };
    std::erase_if(active, dead);
    std::erase_if(inactive, dead);
}

engine::SceneObject& Pool::MakeInstance() {
    engine::SceneObject* copy = engine::Instantiate(*prefab);
    if (!copy) throw std::runtime_error("pool " + object().name() + ": the template could not be copied");
    // Numbered by the current count: with two copies held, the next gets 003. After copies have
    // been destroyed a number can come up again, so the name does not identify a copy.
    copy->SetName(copy->name() + Numbered(totalCount() + 1));
    return *copy;
}

void Pool::PreLoad() {
    if (!prefab) {
        engine::Log::Warning("Prefab in pool empty! No Preload happening. Please check references.");
        return;
    }
    DropDead();
    // Active copies count too, so a later call only tops the pool up: with preLoad 5 and three
    // copies in all, two are made.
    while (totalCount() < preLoad) {
        engine::SceneObject& copy = MakeInstance();
        copy.rect().SetPosition({0, 0, 0});
        copy.rect().SetRotation(0);
        copy.SetParent(&object(), true);
        copy.SetActive(false);
        inactive.emplace_back(&copy);
    }
}

engine::SceneObject* Pool::Spawn(engine::Vec3 position, float rotation) {
    DropDead();
    engine::SceneObject* instance = nullptr;
    if (inactive.empty()) {
        // With limit set, maxCount 3, three copies active and none idle, the caller gets null.
        // Without limit, maxCount is ignored.
        if (limit && static_cast<int>(active.size()) >= maxCount) return nullptr;
        if (!prefab) return nullptr;
        instance = &MakeInstance();
    } else {
        instance = inactive.front().get();
        inactive.erase(inactive.begin());
    }
    instance->rect().SetPosition(position);
    instance->rect().SetRotation(rotation);
    if (instance->parent() != &object()) instance->SetParent(&object(), true);
    active.emplace_back(instance);
    // Switched on last, when it is placed, parented and listed, so whatever activation triggers
    // already finds it through Holds.
    instance->SetActive(true);
    return instance;
}

bool Pool::Holds(const engine::SceneObject& instance) const {
    // The const_cast only serves to build a Ref for the comparison; the instance is not changed.
    return std::find(active.begin(), active.end(),
                     engine::Ref<engine::SceneObject>(const_cast<engine::SceneObject*>(&instance))) != active.end();
}

void Pool::Despawn(engine::SceneObject& instance) {
    auto it = std::find(active.begin(), active.end(), engine::Ref<engine::SceneObject>(&instance));
    // Only active copies are accepted, so returning one twice ends in the warning and cannot list
    // it as idle twice.
    if (it == active.end()) {
        engine::Log::Warning("Can't despawn - Instance not found: " + instance.name() + " in Pool " + object().name());
        return;
    }
    if (instance.parent() != &object()) instance.SetParent(&object(), true);
    active.erase(it);
    inactive.emplace_back(&instance);
    instance.SetActive(false);
}

void Pool::Despawn(engine::SceneObject& instance, float delay) {
    StartRoutine(DespawnLater(PoolTimeObject{&instance, delay}));
}

engine::Routine Pool::DespawnLater(PoolTimeObject item) {
    // The clock is checked once a frame, so the return comes on the first frame at or after this
    // time. A copy that is hidden or destroyed earlier ends the wait, and the second test then
    // skips the return.
    const double end = engine::Time::Get().preciseTime() + item.time;
    auto showing = [&item] {
        return item.instance && !item.instance->destroyed() && item.instance->activeInHierarchy();
    };
    while (showing() && engine::Time::Get().preciseTime() < end) co_await engine::NextFrame();
    if (showing()) Despawn(*item.instance);
}

void Pool::DestroyUnused(bool keepPreloaded) {
    // A negative preLoad cast to size_t would be huge and nothing would be destroyed, hence the
    // max. With preLoad 3 and five idle copies, the two at the back go.
    const std::size_t keep = keepPreloaded ? static_cast<std::size_t>(std::max(preLoad, 0)) : 0;
    while (inactive.size() > keep) {
        if (auto* o = inactive.back().get()) object().scene().Destroy(*o);
        inactive.pop_back();
    }
}

void Pool::DestroyCount(int count) {
    if (count > static_cast<int>(inactive.size())) {
        engine::Log::Warning("Destroy Count value: " + std::to_string(count) + " is greater than inactive Count: " +
                             std::to_string(inactive.size()) + ". Destroying all available inactive objects of type: " +
                             (prefab ? prefab->name() : std::string()) +
                             ". Use DestroyUnused(false) instead to achieve the same.");
        DestroyUnused(false);
        return;
    }
    // Here count is no larger than the idle list, so back() never meets an empty one; zero or a
    // negative count destroys nothing.
    for (int i = 0; i < count; ++i) {
        if (auto* o = inactive.back().get()) object().scene().Destroy(*o);
        inactive.pop_back();
    }
}

}  // namespace Zel
