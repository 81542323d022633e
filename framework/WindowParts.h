#pragma once
// Lookups the screens' windows share: parts of a template by path, texts, pictures of a bundle
// group and cell templates through the loader. First written for the home screen, hence the name.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/CommonData.h"
#include "framework/LoaderManager.h"

namespace homeparts {

template <class T>
T& NeedComponent(engine::SceneObject& root, const std::string& path, const char* window) {
    T* c = root.Require(path, window).GetComponent<T>();
    if (!c) throw std::runtime_error(std::string(window) + ": \"" + path + "\" lacks its component");
    return *c;
}

inline const std::string& LanguageText(int id) { return Zel::CommonData::Instance().LanguageData.at(id).text; }

// A picture of a group through the loader; a placeholder of that name when there is none.
inline std::shared_ptr<engine::Sprite> GroupSprite(const std::string& group, const std::string& name) {
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    std::shared_ptr<engine::Sprite> sprite =
        loaders.loader ? loaders.loader->GetGroupAssetsFromAB(group, name) : nullptr;
    return sprite ? sprite : engine::Sprite::Missing(name);
}

// A picture of the item bundles through the loader; a placeholder of that name when there is none.
inline std::shared_ptr<engine::Sprite> BundleSprite(const std::string& name) {
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    std::shared_ptr<engine::Sprite> sprite = loaders.loader ? loaders.loader->GetABAsset(name) : nullptr;
    return sprite ? sprite : engine::Sprite::Missing(name);
}

inline const engine::Template& Prefab(const char* path) {
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    const engine::Template* prefab =
        loaders.loader ? loaders.loader->LoadPrefab(path) : engine::Resources::Load<engine::Template>(path);
    if (!prefab) throw std::runtime_error(std::string("no template at \"") + path + "\"");
    return *prefab;
}

}  // namespace homeparts
