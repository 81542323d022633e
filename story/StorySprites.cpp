#include "story/StorySprites.h"

#include "engine/core/Log.h"
#include "framework/LoaderManager.h"
#include "framework/WindowParts.h"
#include "game/PlayerPrefsData.h"

namespace storysprites {

std::shared_ptr<engine::Sprite> Bundle(const std::string& name) {
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    std::shared_ptr<engine::Sprite> sprite = loaders.loader ? loaders.loader->GetABAsset(name) : nullptr;
    return sprite ? sprite : engine::Sprite::Missing(name);
}

std::string GroupOf(const std::string& name) { return name.substr(0, name.find('_')); }

std::shared_ptr<engine::Sprite> Grouped(const std::string& name) { return homeparts::GroupSprite(GroupOf(name), name); }

Partner SavedPartner() {
    Partner saved{PlayerPrefsData::Chapter3Name(), PlayerPrefsData::Chapter3Img()};
    // The values go into the script's texts and portrait names; only the two partners it knows
    // may come from the store.
    if ((saved.name == "John" || saved.name == "Peter") && saved.image == saved.name + "_normal") return saved;
    engine::Log::Warning("story: saved partner \"" + saved.name + "\" / \"" + saved.image +
                         "\" is not known; playing with Peter");
    return {"Peter", "Peter_normal"};
}

}  // namespace storysprites
