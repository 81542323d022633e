/*
 * Builds the store window from the store table, one StoreItem per record, and lets the player
 * claim the daily gift. A row sets its look from its record's Type and, for the gift, from the
 * claim flag in StoreData. A tap on the gift opens the reward window with a callback that saves
 * the claim and then refreshes the row. Callbacks reach a row through its window and its stringID,
 * so they do nothing once either is gone.
 */
#include "home/StoreWindow.h"

#include <charconv>
#include <functional>
#include <map>

#include "engine/core/Template.h"
#include "framework/AssetsDataPath.h"
#include "framework/PanelController.h"
#include "framework/WindowParts.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "game/RewardType.h"
#include "home/StoreData.h"

namespace {
constexpr const char* kWindow = "StoreWindow";
constexpr const char* kRow = "storeItem";

std::shared_ptr<engine::Sprite> Store(const char* name) {
    return homeparts::GroupSprite(Zel::AssetsDataPath::StoreUIAB, name);
}
}  // namespace

std::string StoreItem::Price(float value) {
    char buffer[32];
    // Without a format argument to_chars writes the shortest round-trip text, so 4.99f gives
    // "4.99" and 5.0f gives "5". It adds no terminating zero, hence the string is built from the
    // range up to `end`.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return "$" + std::string(buffer, end);
}

StoreItem::StoreItem(engine::SceneObject& row, const StoreTableData& record, StoreWindow* window)
    : transform(&row), data(record), window_(window) {
    auto text = [&row](const std::string& path) { return &homeparts::NeedComponent<engine::Text>(row, path, kRow); };
    specialOfferGroup = &row.Require("specialOfferGroup", kRow);
    originalGroup = &row.Require("originalGroup", kRow);
    titleText = text("titleText");
    goldText = text("goldImg/Text");
    diamondText = text("diamondImg/Text");
    originalText = text("originalGroup/Text");
    originalCountText = text("originalGroup/countText");
    buyText = text("buyText");
    bgImg = row.GetComponent<engine::Image>();
    if (!bgImg.get()) throw std::runtime_error("storeItem: the row has no image");
    buyImage = &homeparts::NeedComponent<engine::Image>(row, "buyBtn", kRow);
    buyBtn = &homeparts::NeedComponent<engine::Button>(row, "buyBtn", kRow);
    buyBtn->onClick.Add(OnRow(&StoreItem::OnClickButton)).Release();
    // Comes last because Refresh uses the parts bound above without checking them.
    Refresh();
}

void StoreItem::Refresh() {
    // Refresh runs again after a claim, and the gift branch only sets the grey look; clearing it
    // first keeps an earlier state from sticking.
    buyImage->SetMaterial(nullptr);
    buyImage->raycastTarget = true;
    auto plainLook = [this] {
        bgImg->SetSprite(Store("Store_Icon2"));
        buyImage->SetSprite(Store("Purchase_button"));
        originalGroup->SetActive(false);
        specialOfferGroup->SetActive(false);
    };
    switch (data.Type) {
        case 3:
            plainLook();
            buyText->SetText(Price(data.Dollar));
            break;
        case 2:
            plainLook();
            buyText->SetText(homeparts::LanguageText(10110));
            if (!StoreData::instance().IsCanRewardFreeGift()) {
                buyImage->SetMaterial(GameManager::Instance()->UIGrayMat());
                // Besides the grey look, the button image stops being a target for taps.
                buyImage->raycastTarget = false;
            }
            break;
        case 1:
            bgImg->SetSprite(Store("Store_Icon1"));
            buyImage->SetSprite(homeparts::GroupSprite(Zel::AssetsDataPath::CommonUIAB, "yellowbutton"));
            originalGroup->SetActive(true);
            specialOfferGroup->SetActive(true);
            originalText->SetText(homeparts::LanguageText(10109));
            originalCountText->SetText(Price(data.OriginPrice));
            buyText->SetText(Price(data.Dollar));
            break;
        // An unknown Type keeps the template's look but still gets its counts and title below.
        default: break;
    }
    goldText->SetText(std::to_string(data.CoinNumber));
    diamondText->SetText(std::to_string(data.DiamondNumber));
    titleText->SetText(homeparts::LanguageText(data.PanelTitle));
}

void StoreItem::OnClickButton() {
    // Packs and offers have no payment service to sell through.
    if (data.Type != 2) return;
    // Asked again at the tap, since the button shows the state of the last Refresh.
    if (!StoreData::instance().IsCanRewardFreeGift()) return;
    std::map<Zel::RewardType, int> reward{{Zel::RewardType::Gold, data.CoinNumber},
                                          {Zel::RewardType::Diamond, data.DiamondNumber}};
    AnalyticsMgr::Instance().PurchaseSuccess(data.stringID);
    // The store may be gone when the reward window is done; the claim is saved all the same.
    std::function<void()> onRow = OnRow(&StoreItem::OnFreeGiftClaimed);
    // Captures no `this`: the flag is saved through StoreData first, and only then is the row
    // looked up. With the row alive, OnFreeGiftClaimed saves the same value a second time.
    std::function<void()> claimed = [onRow] {
        StoreData::instance().IsCanRewardFreeGift(false);
        onRow();
    };
    Zel::PanelController::Instance().Open("RewardCurrencyWindow", {reward, 2, std::move(claimed), std::string("shop")});
}

// The returned function holds a window reference, a copied key and the step, and searches for the
// row at the moment it is called. A row made without a window, or not held in that window's
// items_, therefore ignores its taps.
std::function<void()> StoreItem::OnRow(void (StoreItem::*step)()) {
    engine::Ref<StoreWindow> window = window_;
    std::string key = data.stringID;
    return [window, key, step] {
        if (StoreWindow* w = window.get())
            if (StoreItem* item = w->Item(key)) (item->*step)();
    };
}

void StoreItem::OnFreeGiftClaimed() {
    StoreData::instance().IsCanRewardFreeGift(false);
    Refresh();
}

void StoreWindow::OnInit() {
    templatePath = Zel::AssetsDataPath::StoreWindow;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}

void StoreWindow::Inited() {
    PanelBase::Inited();
    engine::SceneObject& root = *panelTransform;
    homeparts::NeedComponent<engine::Button>(root, "bg/close", kWindow)
        .onClick.Add([] { Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<StoreWindow>()); })
        .Release();
    homeparts::NeedComponent<engine::Text>(root, "bg/titleText", kWindow).SetText(homeparts::LanguageText(10068));
    engine::SceneObject& content = root.Require("ScrollView/Viewport/Content", kWindow);
    const engine::Template& rowTemplate = homeparts::Prefab(Zel::AssetsDataPath::StoreItem);
    // Drops the row objects of an earlier build, so Item() cannot find an old row under the same
    // stringID.
    items_.clear();
    for (const auto& [key, record] : StoreData::instance().data) {
        engine::SceneObject* row = engine::Instantiate(rowTemplate, &content);
        if (!row) throw std::runtime_error("StoreWindow: the row template made nothing");
        items_.push_back(std::make_unique<StoreItem>(*row, record, this));
    }
    // Set once all rows stand, so a throw above leaves the flag untouched; OnClosed clears it.
    GameManager::Instance()->isStoreWindowShowing = true;
}

void StoreWindow::OnClosed() {
    PanelBase::OnClosed();
    GameManager::Instance()->isStoreWindowShowing = false;
}

StoreItem* StoreWindow::Item(const std::string& stringID) const {
    // Rows whose scene object is gone are passed over, even when their stringID matches.
    for (const auto& item : items_)
        if (item->data.stringID == stringID && item->transform.get()) return item.get();
    return nullptr;
}
