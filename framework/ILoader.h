#pragma once
#include <memory>
#include <string>

#include "engine/anim/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class Sprite;
}

namespace Zel {

// Where screens and effects get their templates and pictures.
class ILoader {
public:
    virtual ~ILoader() = default;
    // Start-up routine, run on the launcher.
    virtual engine::Routine Init() = 0;
    // The template at a resource path, loaded once and cached (null when there is none).
    virtual const engine::Template* LoadPrefab(const std::string& path) = 0;
    // Picture `name` from the group bundle "thumb/<group>", or null.
    virtual std::shared_ptr<engine::Sprite> GetGroupAssetsFromAB(const std::string& group, const std::string& name) = 0;
    // Picture `name` from its own bundle "item/<name>", or null.
    virtual std::shared_ptr<engine::Sprite> GetABAsset(const std::string& name) = 0;
    // Drops every bundle and both caches; with `unloadAll` also what was loaded from the bundles.
    virtual void UnloadUnUsedAtlas(bool unloadAll) = 0;
};

}  // namespace Zel
