#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/SingleTon.h"
#include "records/WardrobeRecords.h"

class LittleItem;

// The store (still locked) and closet (unlocked) tabs of every item strip. A strip page holds all
// cells of its category; a tab only decides which of them are active, so a cell keeps its place.
class ToClassifyItem : public Zel::SingleTon<ToClassifyItem> {
public:
    bool storeShowing = true;
    std::map<BigEquipType, std::map<ClassifyType, std::vector<engine::Ref<LittleItem>>>> dic_classifyItem;

    void ToClassifySingleItem(ClassifyType tab, LittleItem& cell);
    void ToShowClassifyFormBigType(BigEquipType type, ClassifyType tab);
    void DynamicClassify(BigEquipType type, ClassifyType tab, LittleItem* cell);

private:
    void SetCellsActive(BigEquipType type, ClassifyType tab, bool active);
};
