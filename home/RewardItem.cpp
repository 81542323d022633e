/*
 * Turns a reward kind and an id into a sprite group and a sprite name, and puts that sprite on the
 * cell's "Icon" image. The constructor does all of it, so a caller can drop the object at once and
 * the cell keeps its picture.
 */
#include "home/RewardItem.h"

#include <string>

#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/WindowParts.h"

RewardItem::RewardItem(engine::SceneObject& cell, ThroyRewardType type, int id)
    : transform(&cell), throyRewardType(type), ID(id) {
    icon = &homeparts::NeedComponent<engine::Image>(cell, "Icon", "RewardItem");
    ShowIcon();
}

void RewardItem::ShowIcon() {
    Zel::CommonData& d = Zel::CommonData::Instance();
    const std::string name = std::to_string(ID);
    std::string group;
    std::string sprite = name;
    switch (throyRewardType) {
        case ThroyRewardType::dressitem:
            // Two lookups: the item's row gives its category, and the category's path is the
            // group. Item 1203 thus shows sprite "1203" from its category's group.
            group = d.dic_DressUpEquipTypeData.at(static_cast<int>(d.dic_DressUpData.at(ID).BigEquipTypeID)).path;
            break;
        case ThroyRewardType::makeitem:
            group = d.dic_MakeUpEquipTypeData.at(static_cast<int>(d.dic_MakeUpData.at(ID).BigEquipTypeID)).path;
            break;
        case ThroyRewardType::bigtype:
            // Here ID is a category, not an item. The dress table is asked first, so an id found
            // in both tables shows the dress picture.
            if (const DressUpEquipTypeData* dress = d.dic_DressUpEquipTypeData.Find(ID)) {
                group = Zel::AssetsDataPath::DressUpMenuIconBGAB;
                sprite = dress->path;
            } else {
                group = Zel::AssetsDataPath::MakeUpMenuIconBGAB;
                sprite = d.dic_MakeUpEquipTypeData.at(ID).path;
            }
            break;
        case ThroyRewardType::headitem: group = Zel::AssetsDataPath::ProfileAB; break;
        case ThroyRewardType::gameModel: group = Zel::AssetsDataPath::RoadAB; break;
        default: return;
    }
    if (engine::Image* image = icon.get()) image->SetSprite(homeparts::GroupSprite(group, sprite));
}
