#pragma once
#include "framework/SingleTon.h"
#include "records/WardrobeRecords.h"

class LittleItem;
struct GameBigTypeDataBase;

// Decides what a chosen item does: which item each category wears afterwards, which cells show
// as selected and what the doll takes off and puts on. One worn item per category lives in
// GameManager::ThumbItemDic; the cells in GameManager::dic_LittleItem drive the doll.
class DressUpMananger : public Zel::SingleTon<DressUpMananger> {
public:
    GameItemBase* currentItem = nullptr;

    // `isDefault`: the default look the wardrobe set-up puts on each time the screen opens.
    void OnClickItem(GameItemBase& item, bool isDefault);
    void ClearByType(BigEquipType type);

private:
    void WearCurrentItem(bool isDefault);
    void SwapSmearItem();
    void MarkNoneItem(bool selected);
    static LittleItem& CellOf(int id);
};
