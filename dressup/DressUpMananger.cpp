/*
 * Turns a chosen wardrobe item into changes of the worn table, the cells and, through the cells,
 * the doll. OnClickItem stores the item in currentItem and picks one of three paths: empty the
 * category, swap painted make-up, or wear the item normally. The private steps read currentItem
 * instead of taking a parameter, so it must be set before they run. A category without an entry in
 * ThumbItemDic wears nothing.
 */
#include "dressup/DressUpMananger.h"

#include <stdexcept>
#include <string>

#include "dressup/LittleItem.h"
#include "dressup/Role.h"
#include "engine/core/Log.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "game/GameManager.h"
#include "records/GameEventType.h"

// Throws when the id is unknown or its entry holds an empty reference, so callers can use the
// result unchecked.
LittleItem& DressUpMananger::CellOf(int id) {
    auto& cells = GameManager::Instance()->dic_LittleItem;
    auto it = cells.find(id);
    if (it == cells.end() || !it->second) throw std::runtime_error("no item cell for item " + std::to_string(id));
    return *it->second;
}

void DressUpMananger::OnClickItem(GameItemBase& item, bool isDefault) {
    // A category the theme offers nothing of has no cells at all, not even its "none" one; the
    // rest of the look still goes on.
    if (!GameManager::Instance()->dic_LittleItem.contains(item.ID)) {
        engine::Log::Warning("跳过没有格子的类别 " + std::string(EnumName(item.BigEquipTypeID)) + ", 物品 " +
                             std::to_string(item.ID));
        return;
    }
    // Only the address is kept, here and in the worn table, so the record must outlive both uses.
    currentItem = &item;
    const GameBigTypeDataBase* row = Zel::CommonData::Instance().CategoryRow(item.BigEquipTypeID);
    if (!row) throw std::runtime_error("no category row for item " + std::to_string(item.ID));
    // DeleteID is the id of the category's "none" item. If wearOrnot is false, "none" means an
    // empty slot; otherwise it is worn like an item, except that a player's click in a painted
    // make-up category goes through the swap.
    if (item.ID == row->DeleteID) {
        if (!row->wearOrnot) {
            ClearByType(item.BigEquipTypeID);
            return;
        }
        if (IsMakeUpCategory(item.BigEquipTypeID) && !isDefault && IsPaintedCategory(item.BigEquipTypeID)) {
            SwapSmearItem();
            return;
        }
    }
    WearCurrentItem(isDefault);
}

void DressUpMananger::WearCurrentItem(bool isDefault) {
    auto& worn = GameManager::Instance()->ThumbItemDic;
    const BigEquipType type = currentItem->BigEquipTypeID;
    auto it = worn.find(type);
    // Choosing the worn item again changes nothing, so the doll does not rebuild it.
    if (it != worn.end() && it->second && it->second->ID == currentItem->ID) return;
    if (it == worn.end() || !it->second) {
        // Has to come before the new cell is selected: when currentItem is the "none" item itself,
        // the later selection must win.
        MarkNoneItem(false);
    } else {
        CellOf(it->second->ID).OnDisSelect();
    }
    worn[type] = currentItem;
    LittleItem& cell = CellOf(currentItem->ID);
    if (isDefault)
        cell.OnDefaultSelect();
    else
        cell.OnSelect();
}

// MarkNoneItem finds its cell through currentItem, not through type, so currentItem must already
// belong to the category being cleared. The "none" cell is marked even if nothing was worn.
void DressUpMananger::ClearByType(BigEquipType type) {
    MarkNoneItem(true);
    auto& worn = GameManager::Instance()->ThumbItemDic;
    auto it = worn.find(type);
    if (it == worn.end() || !it->second) return;
    LittleItem& cell = CellOf(it->second->ID);
    if (type == BigEquipType::EyeShadow || type == BigEquipType::Face) {
        Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(false);
        // The wear-out call needs the item still on the doll's side, so it precedes OnDisSelect,
        // which removes it.
        cell.WearOutFaceOrShadow();
    }
    cell.OnDisSelect();
    worn.erase(it);
}

// Replaces worn make-up with the "none" item: the old cell is deselected first, then the new one
// runs WearOut, which also marks it as selected.
void DressUpMananger::SwapSmearItem() {
    auto& worn = GameManager::Instance()->ThumbItemDic;
    const BigEquipType type = currentItem->BigEquipTypeID;
    auto it = worn.find(type);
    if (it == worn.end() || !it->second) {
        // The default look skipped this category; wear the "none" item as any other.
        WearCurrentItem(false);
        return;
    }
    if (it->second->ID == currentItem->ID) return;
    Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(false);
    CellOf(it->second->ID).OnDisSelect();
    CellOf(currentItem->ID).WearOut();
    worn[type] = currentItem;
}

void DressUpMananger::MarkNoneItem(bool selected) {
    const GameBigTypeDataBase* row = Zel::CommonData::Instance().CategoryRow(currentItem->BigEquipTypeID);
    auto& cells = GameManager::Instance()->dic_LittleItem;
    auto it = row ? cells.find(row->DeleteID) : cells.end();
    if (it == cells.end() || !it->second) {
        engine::Log::Warning("没有\"无\"的格子: " + std::string(EnumName(currentItem->BigEquipTypeID)));
        return;
    }
    it->second->DeleteID(selected);
}
