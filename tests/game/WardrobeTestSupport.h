#pragma once
// The wardrobe as the dress-up screen will hold it, on a headless game with the sample tables:
// the doll and tool column, the two category menus, the item strip frame with one page per
// category, the store/closet lists, and the unlock windows. Cells, buttons and pages are built
// on small templates here, the screen's set-up does the same on its pooled objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DollTestSupport.h"
#include "dressup/DressPanelComponent.h"
#include "dressup/DressUpMananger.h"
#include "dressup/LittleItem.h"
#include "dressup/MenuBigEquipItem.h"
#include "dressup/ToClassifyItem.h"
#include "dressup/UnlockWindow.h"
#include "engine/core/Preferences.h"
#include "engine/render/Display.h"
#include "engine/ui/UiAssets.h"
#include "framework/CommonData.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameData.h"
#include "framework/Helper.h"
#include "framework/MordaData.h"
#include "game/AdsController.h"
#include "game/GameConst.h"
#include "game/IAds.h"
#include "game/PlayerPrefsData.h"

namespace wardrobetest {

using dolltest::DollRun;

// Rewarded videos on demand: `ready` decides whether one shows; the reward is kept until the
// test lets the player finish watching.
struct FakeAds : Zel::IAds {
    bool ready = true;
    int asked = 0;
    std::function<void()> pending;
    void InitAds() override {}
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string&) override {
        ++asked;
        if (!ready) return false;
        pending = std::move(onRewarded);
        return true;
    }
    void PlayInsertAds(std::function<void()> done, bool, const std::string&) override {
        if (done) done();
    }
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}
    void Watch() {
        auto fn = std::move(pending);
        pending = nullptr;
        if (fn) fn();
    }
};

inline const char* kCellTemplate = R"({"name": "Cell", "rect": {"size": [110, 110]},
  "components": [{"type": "Image", "color": "#FFFFFFFF"}, {"type": "Button"}],
  "children": [
    {"name": "Icon", "rect": {"size": [96, 96]}, "components": [{"type": "Image", "raycastTarget": false}]},
    {"name": "Selected", "rect": {"size": [110, 110]}, "components": [{"type": "Image", "color": "#FF6FA8A0", "raycastTarget": false}]},
    {"name": "UnlockTime", "rect": {"pos": [0, -40], "size": [100, 26]}, "children": [
      {"name": "Text", "rect": {"size": [100, 26]}, "components": [{"type": "Text", "size": 20, "raycastTarget": false}]}]},
    {"name": "Lock", "rect": {"pos": [35, 35], "size": [30, 30]}, "components": [{"type": "Image", "color": "#333333FF", "raycastTarget": false}]},
    {"name": "ads", "rect": {"pos": [35, 35], "size": [30, 30]}, "components": [{"type": "Image", "color": "#22AA44FF", "raycastTarget": false}]}]})";

inline const char* kMenuButtonTemplate = R"({"name": "MenuButton", "rect": {"size": [100, 100]},
  "components": [{"type": "Image", "color": "#EEDDEEFF"}, {"type": "Button"}],
  "children": [
    {"name": "NormalIcon", "rect": {"size": [80, 80]}, "components": [{"type": "Image", "raycastTarget": false}]},
    {"name": "Selected", "rect": {"size": [100, 100]}, "children": [
      {"name": "Icon", "rect": {"size": [80, 80]}, "components": [{"type": "Image", "raycastTarget": false}]}]},
    {"name": "LockBG", "rect": {"size": [100, 100]}, "components": [{"type": "Image", "color": "#00000080", "raycastTarget": false}]},
    {"name": "LockIcon", "rect": {"size": [60, 60]}, "components": [{"type": "Image", "raycastTarget": false}]},
    {"name": "Red", "rect": {"pos": [40, 40], "size": [20, 20]}, "components": [{"type": "Image", "color": "#FF0000FF", "raycastTarget": false}]},
    {"name": "Tip", "rect": {"pos": [-200, 0], "size": [260, 90]}, "components": [{"type": "Image", "color": "#FFFFFFFF", "raycastTarget": false}],
     "children": [{"name": "Type", "rect": {"pos": [0, 20], "size": [240, 36]}, "components": [{"type": "Text", "size": 24, "raycastTarget": false}]},
                  {"name": "Dis", "rect": {"pos": [0, -20], "size": [240, 36]}, "components": [{"type": "Text", "size": 20, "raycastTarget": false}]}]}]})";

inline const char* kPageTemplate = R"({"name": "Page", "components": [{"type": "CanvasGroup"}],
  "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}]}]})";

// The screen's own objects: the menus on the right, the strip frame at the bottom, the windows.
inline const char* kScreenTemplate =
    R"({"name": "Wardrobe", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"type": "DressPanelComponent",
    "unlockPanel_CG": {"ref": "unlock"}, "unlockTitle": {"ref": "unlock/title"}, "coin_txt": {"ref": "unlock/coin/txt"},
    "watch_ad_txt": {"ref": "unlock/ads/txt"}, "watchAdsButton": {"ref": "unlock/ads"}, "coinButton": {"ref": "unlock/coin"},
    "closeButton": {"ref": "unlock/close"}, "ConfirmMaskPanel": {"ref": "confirmMask"}, "confirmPanel_CG": {"ref": "confirm"},
    "cancleButton": {"ref": "confirm/cancel"}, "confirm_watchadsButton": {"ref": "confirm/ads"},
    "bottomParent": {"ref": "bottom"}, "bottomContent": {"ref": "bottom/pages"}}],
  "children": [
    {"name": "menus", "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pos": [-70, 150], "size": [120, 900]},
     "children": [{"name": "dress", "components": [{"type": "CanvasGroup"}], "children": [{"name": "Viewport", "children": [{"name": "Content"}]}]},
                  {"name": "make", "components": [{"type": "CanvasGroup"}], "children": [{"name": "Viewport", "children": [{"name": "Content"}]}]}]},
    {"name": "bottom", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pos": [0, 120], "size": [1000, 140]},
     "components": [{"type": "Image", "color": "#F4E6EEFF"}],
     "children": [{"name": "pages", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}]},
    {"name": "unlock", "rect": {"size": [500, 360]}, "components": [{"type": "CanvasGroup"}, {"type": "Image", "color": "#7A4E8CFF"}],
     "children": [
       {"name": "title", "rect": {"pos": [0, 120], "size": [460, 50]}, "components": [{"type": "Text", "size": 28}]},
       {"name": "coin", "rect": {"pos": [-110, -80], "size": [180, 80]}, "components": [{"type": "Image", "color": "#F3C03BFF"}, {"type": "Button"}],
        "children": [{"name": "txt", "rect": {"size": [160, 60]}, "components": [{"type": "Text", "size": 30, "raycastTarget": false}]}]},
       {"name": "ads", "rect": {"pos": [110, -80], "size": [180, 80]}, "components": [{"type": "Image", "color": "#55B06AFF"}, {"type": "Button"}],
        "children": [{"name": "txt", "rect": {"size": [160, 60]}, "components": [{"type": "Text", "size": 24, "raycastTarget": false}]}]},
       {"name": "close", "rect": {"pos": [220, 150], "size": [50, 50]}, "components": [{"type": "Image", "color": "#888888FF"}, {"type": "Button"}]}]},
    {"name": "confirmMask", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"type": "Image", "color": "#00000060"}]},
    {"name": "confirm", "rect": {"size": [460, 300]}, "components": [{"type": "CanvasGroup"}, {"type": "Image", "color": "#FFF8E0FF"}],
     "children": [
       {"name": "cancel", "rect": {"pos": [-110, -80], "size": [180, 80]}, "components": [{"type": "Image", "color": "#AAAAAAFF"}, {"type": "Button"}]},
       {"name": "ads", "rect": {"pos": [110, -80], "size": [180, 80]}, "components": [{"type": "Image", "color": "#55B06AFF"}, {"type": "Button"}]}]}]})";

// The wardrobe fixture; a "restart" is a second fixture on the same preferences file.
class WardrobeRun : public DollRun {
public:
    FakeAds* ads = nullptr;
    engine::SceneObject* screen = nullptr;
    DressPanelComponent* panel = nullptr;
    std::unique_ptr<UnlockWindow> window;
    std::vector<engine::SceneObject*> cells;

    explicit WardrobeRun(const std::filesystem::path& prefs) {
        Zel::MordaData::Instance().UseStore(std::make_unique<engine::Preferences>(prefs));
        PlayerPrefsData::IsGuide(false);  // a player past the tutorial unless a test says otherwise
        run.Write("Test/Cell", kCellTemplate);
        run.Write("Test/MenuButton", kMenuButtonTemplate);
        run.Write("Test/Page", kPageTemplate);
        run.Write("Test/Wardrobe", kScreenTemplate);
        auto fake = std::make_unique<FakeAds>();
        ads = fake.get();
        Zel::AdsController::Reset();  // the start-up installed its own service
        Zel::AdsController::Instance().Init(std::move(fake));
        classify_ = Zel::EventCenter::AddListener(GameEventType::ClassifyItem, [](BigEquipType type, ClassifyType tab) {
            ToClassifyItem::Instance().ToShowClassifyFormBigType(type, tab);
        });
        dynamic_ = Zel::EventCenter::AddListener(GameEventType::DynamicClassify,
                                                 [](BigEquipType type, ClassifyType tab, LittleItem* cell) {
                                                     ToClassifyItem::Instance().DynamicClassify(type, tab, cell);
                                                 });
    }
    ~WardrobeRun() { window.reset(); }

    static const engine::Template& T(const char* path) { return *engine::Resources::Load<engine::Template>(path); }

    // The wardrobe for the given categories (dress ones first), every item of each offered:
    // menus, pages, cells filed by their saved unlocks, then the default look.
    void Build(const std::vector<BigEquipType>& dress, const std::vector<BigEquipType>& make) {
        BuildTools();
        BuildDoll(DressSceneType::Theme);
        game().ScaleOffset = 1;
        for (auto [image, path] :
             {std::pair{role->body_img.get(), "Vestro/UI/Role/body"}, {role->head_img.get(), "Vestro/UI/Role/face"}}) {
            image->SetSprite(engine::UiAssets::LoadSprite(path));
            image->SetNativeSize();
        }
        screen = engine::Instantiate(T("Test/Wardrobe"), Canvas());
        panel = screen->GetComponent<DressPanelComponent>();
        window = std::make_unique<UnlockWindow>(*panel);
        Zel::Helper::SetActive(*panel->unlockPanel_CG, false);
        closeClick_ =
            panel->closeButton->onClick.Add([] { Zel::EventCenter::Broadcast(GameEventType::CloseUnLockPanel); });
        panel->confirmPanel_CG->alpha = 0;
        panel->confirmPanel_CG->blocksRaycasts = false;

        GameManager& g = game();
        g.currentMenuContent = MenuContent::DressUp;
        g.CurrentDressBigEquipType = g.CurrentDressDefaultBigEquipType = dress.front();
        g.CurrentMakeBigEquipType = g.CurrentDefaultMakeBigEquipType = make.front();
        BigEquipTypeContent::Create(*screen->Find("menus/dress"), MenuContent::DressUp);
        BigEquipTypeContent::Create(*screen->Find("menus/make"), MenuContent::MakeUp);

        auto& hub = Zel::CommonData::Instance();
        const auto dressUnlocked = PlayerPrefsData::GetDressItemUnlock();
        const auto makeUnlocked = PlayerPrefsData::GetMakeItemUnlock();
        auto saved = [](const std::vector<int>& list, int id) {
            return std::find(list.begin(), list.end(), id) != list.end();
        };
        int row = 0;
        for (BigEquipType type : dress) {
            MenuBigEquipItem::Create(MenuButton(screen->Find("menus/dress/Viewport/Content"), row++),
                                     hub.dic_DressUpEquipTypeData.at(static_cast<int>(type)));
            engine::SceneObject& content = Page(hub.dic_DressUpEquipTypeData.at(static_cast<int>(type)));
            int col = 0;
            for (DressUpData* item : hub.dic_DressData.at(type)) {
                if (saved(dressUnlocked, item->ID)) item->isUnlock = true;
                LittleItem::Create(Cell(content, col++), *item);
            }
        }
        row = 0;
        for (BigEquipType type : make) {
            MenuBigEquipItem::Create(MenuButton(screen->Find("menus/make/Viewport/Content"), row++),
                                     hub.dic_MakeUpEquipTypeData.at(static_cast<int>(type)));
            engine::SceneObject& content = Page(hub.dic_MakeUpEquipTypeData.at(static_cast<int>(type)));
            int col = 0;
            for (MakeUpData* item : hub.dic_MakeData.at(type)) {
                if (saved(makeUnlocked, item->ID)) item->isUnlock = true;
                LittleItem::Create(Cell(content, col++), *item);
            }
        }
        for (BigEquipType type : dress)
            DefaultLook(hub.dic_DressUpData.at(hub.dic_DressUpEquipTypeData.at(static_cast<int>(type)).DeleteID));
        for (BigEquipType type : make)
            DefaultLook(hub.dic_MakeUpData.at(hub.dic_MakeUpEquipTypeData.at(static_cast<int>(type)).DeleteID));
        ToClassifyItem::Instance().ToShowClassifyFormBigType(dress.front(), ClassifyType::store);
        Frames(60);
    }

    LittleItem& CellOf(int id) { return *game().dic_LittleItem.at(id); }
    MenuBigEquipItem& ButtonOf(BigEquipType type) { return *game().dic_MenuBigEquipItem.at(type); }
    bool Showing(int id) { return CellOf(id).object().activeInHierarchy(); }
    bool InList(BigEquipType type, ClassifyType tab, int id) {
        auto& lists = ToClassifyItem::Instance().dic_classifyItem[type];
        auto& list = lists[tab];
        return std::any_of(list.begin(), list.end(), [id](auto& r) { return r && r->gameItemBase->ID == id; });
    }
    bool UnlockShowing() { return panel->unlockPanel_CG->alpha > 0.5f; }
    bool Worn(BigEquipType type, int id) {
        auto it = game().ThumbItemDic.find(type);
        return it != game().ThumbItemDic.end() && it->second && it->second->ID == id;
    }

    // A finger down and up on the object's centre, through the input layer.
    void Press(engine::SceneObject& target) {
        const engine::Rect r = target.rect().worldRect();
        const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        pointer().PointerDown(at);
        Frames();
        pointer().PointerUp(at);
    }
    void Tap(engine::SceneObject& target) {
        Press(target);
        Frames(20);
    }
    void Shot(const std::string& name) {
        run.app->Service<engine::Display>().Capture()->SavePNG(
            (std::filesystem::path(VESTRO_BINARY_DIR) / name).string());
    }

private:
    engine::SceneObject& MenuButton(engine::SceneObject* content, int row) {
        engine::SceneObject* b = engine::Instantiate(T("Test/MenuButton"), content);
        b->rect().SetAnchoredPosition({0, 380 - 110.0f * row});
        return *b;
    }
    // A strip page under the frame's pages; cells go into its content.
    engine::SceneObject& Page(const GameBigTypeDataBase& row) {
        engine::SceneObject* page = engine::Instantiate(T("Test/Page"), panel->bottomContent.get());
        page->SetName("page" + std::to_string(static_cast<int>(row.typeID)));
        LittleTypeContent::Create(*page, row);
        return *page->Find("Viewport/Content");
    }
    engine::SceneObject& Cell(engine::SceneObject& content, int col) {
        engine::SceneObject* c = engine::Instantiate(T("Test/Cell"), &content);
        c->rect().SetAnchors({0, 0.5f}, {0, 0.5f});
        c->rect().SetAnchoredPosition({70 + 120.0f * col, 0});
        cells.push_back(c);
        return *c;
    }
    // The screen's default look: a category offering no "none" cell is skipped by the rules.
    static void DefaultLook(GameItemBase& none) { DressUpMananger::Instance().OnClickItem(none, true); }

    engine::Connection classify_, dynamic_, closeClick_;
};

}  // namespace wardrobetest
