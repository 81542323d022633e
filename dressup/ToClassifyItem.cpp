/*
 * Files strip cells under store or closet for each category and switches them on or off by tab.
 * Showing a tab records it in storeShowing, which DynamicClassify later reads to decide whether a
 * cell it moves should be visible. The lists hold Refs, so cells that are gone are skipped.
 */
#include "dressup/ToClassifyItem.h"

#include <algorithm>

#include "dressup/LittleItem.h"

void ToClassifyItem::ToClassifySingleItem(ClassifyType tab, LittleItem& cell) {
    dic_classifyItem[cell.gameItemBase->BigEquipTypeID][tab].push_back(&cell);
}

void ToClassifyItem::SetCellsActive(BigEquipType type, ClassifyType tab, bool active) {
    auto byType = dic_classifyItem.find(type);
    if (byType == dic_classifyItem.end()) return;
    auto list = byType->second.find(tab);
    if (list == byType->second.end()) return;
    for (auto& ref : list->second) {
        LittleItem* cell = ref.get();
        if (!cell) continue;
        // Items the trophy road has not revealed stay hidden in both tabs.
        cell->object().SetActive(active && !(cell->gameItemBase && cell->gameItemBase->needTrophyorNot));
    }
}

void ToClassifyItem::ToShowClassifyFormBigType(BigEquipType type, ClassifyType tab) {
    SetCellsActive(type, tab, true);
    storeShowing = tab == ClassifyType::store;
    SetCellsActive(type, tab == ClassifyType::store ? ClassifyType::closet : ClassifyType::store, false);
}

void ToClassifyItem::DynamicClassify(BigEquipType type, ClassifyType tab, LittleItem* cell) {
    if (!cell || (tab != ClassifyType::store && tab != ClassifyType::closet)) return;
    // A cell moved to the closet while the store shows compares true with false and is hidden;
    // moved while the closet shows, it appears.
    cell->object().SetActive(storeShowing == (tab == ClassifyType::store));
    auto& lists = dic_classifyItem[type];
    engine::Ref<LittleItem> ref(cell);
    auto& into = lists[tab];
    // Repeating a move adds no second entry, and the erase below keeps the cell out of the other
    // tab's list.
    if (std::find(into.begin(), into.end(), ref) == into.end()) into.push_back(ref);
    const ClassifyType other = tab == ClassifyType::store ? ClassifyType::closet : ClassifyType::store;
    auto from = lists.find(other);
    if (from != lists.end()) std::erase(from->second, ref);
}
