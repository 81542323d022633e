#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/AssetBundle.h"
#include "framework/ILoader.h"

namespace Zel {

// Templates from the resources by path; pictures from the bundle files of the streaming-assets
// folder: "item/<name>" holds one picture, "thumb/<group>" a group of them. Everything stays
// cached until a screen is destroyed.
class AssetBundleLoader : public ILoader {
public:
    std::map<std::string, std::unique_ptr<AssetBundle>> dic_Bundles;  // by lower-case bundle name; null: unreadable
    std::map<std::string, const engine::Template*> dic_Templates;

    engine::Routine Init() override;
    const engine::Template* LoadPrefab(const std::string& path) override;
    std::shared_ptr<engine::Sprite> GetGroupAssetsFromAB(const std::string& group, const std::string& name) override;
    std::shared_ptr<engine::Sprite> GetABAsset(const std::string& name) override;
    void UnloadUnUsedAtlas(bool unloadAll) override;

    AssetBundle* GetBundle(const std::string& bundleName);
    // The folder the bundle files live in: "StreamingAssets" under the resources root; bundles
    // missing there are looked up under the built art's root (Resources::artRoot).
    static std::string StreamingAssetsPath();
};

}  // namespace Zel
