/*
 * Fills a customer card from the data tables. An item carries just the customer's ID;
 * UpdateContent looks up her row with it and sets the texts and both pictures, which ItemSprite
 * fetches by asset name.
 */
#include "facespa/StudioPlayerItem.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "framework/CommonData.h"
#include "framework/LoaderManager.h"

namespace {

// Falls back to the Missing sprite both when no loader is set and when the loader returns nothing.
std::shared_ptr<engine::Sprite> ItemSprite(const std::string& name) {
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    std::shared_ptr<engine::Sprite> sprite = loaders.loader ? loaders.loader->GetABAsset(name) : nullptr;
    return sprite ? sprite : engine::Sprite::Missing(name);
}

}  // namespace

void StudioPlayerItem::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    BaseItem::ReadTemplate(s, reader);
    auto bind = [&](const char* key, auto& slot) {
        if (auto it = s.find(key); it != s.end()) reader.BindRef(*it, slot);
    };
    bind("name", name);
    bind("describe", describe);
    bind("player", player);
    bind("background", background);
}

void StudioPlayerItem::UpdateContent(const Zel::BaseItemData& itemData) {
    _itemData = itemData;
    const Zel::CommonData& data = Zel::CommonData::Instance();
    const StudioData& row = data.dic_StudioData.at(itemData.ID());
    if (engine::Text* t = name.get()) t->SetText(row.name);
    // The row holds the name itself, but intro is only a key into the language table.
    if (engine::Text* t = describe.get()) t->SetText(data.LanguageData.at(row.intro).text);
    if (engine::Image* i = player.get()) {
        i->SetSprite(ItemSprite(std::to_string(row.pic_name)));
        // Has to follow SetSprite, since the size is taken from the portrait just set.
        i->SetNativeSize();
    }
    if (engine::Image* i = background.get()) i->SetSprite(ItemSprite(row.background));
}
