/*
 * Fetches prefabs and sprites on first request and keeps each result, a null one included, until
 * UnloadUnUsedAtlas empties both maps. A sprite request is turned into a bundle name, which
 * GetBundle lower-cases, checks and opens; the bundle then gets the picture name with its case
 * kept. Pointers from GetBundle stay owned by dic_Bundles, so they end when it is cleared.
 */
#include "framework/AssetBundleLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiAssets.h"

namespace Zel {

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string AssetBundleLoader::StreamingAssetsPath() {
    return engine::Resources::Current().root() + "/StreamingAssets";
}

// Nothing is preloaded; the routine just gives up one frame, and bundles open when first asked
// for.
engine::Routine AssetBundleLoader::Init() { co_await engine::NextFrame(); }

const engine::Template* AssetBundleLoader::LoadPrefab(const std::string& path) {
    auto it = dic_Templates.find(path);
    if (it == dic_Templates.end())
        it = dic_Templates.emplace(path, engine::Resources::Load<engine::Template>(path)).first;
    return it->second;
}

AssetBundle* AssetBundleLoader::GetBundle(const std::string& bundleName) {
    const std::string key = Lower(bundleName);
    auto it = dic_Bundles.find(key);
    if (it == dic_Bundles.end()) {
        // Bundle names come from asset names; one that would leave the folder names no bundle.
        std::unique_ptr<AssetBundle> bundle;
        // The resources folder first, then the pictures the build drew.
        if (engine::Resources::IsSafePath(key)) {
            const std::string file = engine::Resources::Current().FindFile("StreamingAssets/" + key, {".bytes"});
            if (!file.empty()) bundle = AssetBundle::LoadFromFile(file);
        }
        // A null is stored too, so a missing or refused name costs one search, not one per
        // request.
        it = dic_Bundles.emplace(key, std::move(bundle)).first;
    }
    return it->second.get();
}

std::shared_ptr<engine::Sprite> AssetBundleLoader::GetABAsset(const std::string& name) {
    // GetABAsset("Hat") opens the bundle under key "item/hat" but asks it for "Hat".
    AssetBundle* bundle = GetBundle("item/" + name);
    return bundle ? bundle->LoadSprite(name) : nullptr;
}

std::shared_ptr<engine::Sprite> AssetBundleLoader::GetGroupAssetsFromAB(const std::string& group,
                                                                        const std::string& name) {
    AssetBundle* bundle = GetBundle("thumb/" + group);
    return bundle ? bundle->LoadSprite(name) : nullptr;
}

void AssetBundleLoader::UnloadUnUsedAtlas(bool unloadAll) {
    for (auto& [name, bundle] : dic_Bundles)
        if (bundle) bundle->Unload(unloadAll);
    // Clearing comes before the engine's sweep, so sprites held by these caches alone are already
    // released by then.
    dic_Bundles.clear();
    dic_Templates.clear();
    engine::UiAssets::UnloadUnusedAssets();
}

}  // namespace Zel
