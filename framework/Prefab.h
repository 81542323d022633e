#pragma once
#include <string>

namespace engine {
class SceneObject;
}

namespace Zel {

// A screen or widget template loaded by resource path. The same path gives the same object for
// the whole run, so pools and the loader may key on its address.
class Prefab;

// The template at a resource path (without extension), or null when there is none.
const Prefab* LoadPrefabResource(const std::string& path);
// A copy of the template under `parent` (null: top level), its root named "<name>(Clone)".
engine::SceneObject& InstantiatePrefab(const Prefab& prefab, engine::SceneObject* parent = nullptr);
const std::string& PrefabName(const Prefab& prefab);

}  // namespace Zel
