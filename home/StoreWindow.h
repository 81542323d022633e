#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelBase.h"
#include "home/StoreTableData.h"

class StoreWindow;

// One row of the store: a pack, a special offer or the daily free gift, with its button.
class StoreItem {
public:
    engine::Ref<engine::SceneObject> transform;
    StoreTableData data;
    engine::Ref<engine::SceneObject> specialOfferGroup;
    engine::Ref<engine::SceneObject> originalGroup;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> originalText;
    engine::Ref<engine::Text> originalCountText;
    engine::Ref<engine::Text> buyText;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> buyImage;
    engine::Ref<engine::Button> buyBtn;

    // `window` (may be null) owns the row; callbacks find the row through it, so none outlives it.
    StoreItem(engine::SceneObject& row, const StoreTableData& record, StoreWindow* window = nullptr);

    void Refresh();
    void OnClickButton();
    // The reward window has paid the gift: mark it taken and grey the button.
    void OnFreeGiftClaimed();

    // "$4.99": the shortest text that reads back as the same float.
    static std::string Price(float value);

private:
    engine::Ref<StoreWindow> window_;
    // Runs `step` on the row of this record while its window lives.
    std::function<void()> OnRow(void (StoreItem::*step)());
};

// The store's rows in table order; the daily gift's row claims the gift through the currency
// reward window. Built anew at each opening.
class StoreWindow : public Zel::PanelBase {
public:
    void OnInit() override;
    void Inited() override;
    void OnClosed() override;

    const std::vector<std::unique_ptr<StoreItem>>& Items() const { return items_; }
    // The live row showing `stringID`, or null.
    StoreItem* Item(const std::string& stringID) const;

private:
    std::vector<std::unique_ptr<StoreItem>> items_;
};
