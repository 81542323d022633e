#pragma once
// The wardrobe on the dress-up screen itself, on a headless game with the sample tables and a
// theme of the categories a test names: the doll and tool column, the two category menus, the
// item strip with one page per category, the store/closet lists and the unlock windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DollTestSupport.h"
#include "dressup/DressPanel.h"
#include "dressup/DressPanelComponent.h"
#include "dressup/DressUpMananger.h"
#include "dressup/LittleItem.h"
#include "dressup/MenuBigEquipItem.h"
#include "dressup/ToClassifyItem.h"
#include "dressup/UnlockWindow.h"
#include "engine/core/Preferences.h"
#include "engine/render/Display.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiAssets.h"
#include "framework/CommonData.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameData.h"
#include "framework/Helper.h"
#include "framework/MordaData.h"
#include "game/AdsController.h"
#include "game/GameConst.h"
#include "game/PlayerPrefsData.h"
#include "support/FakeAds.h"
#include "support/Screenshots.h"

namespace wardrobetest {

using dolltest::DollRun;

// The wardrobe fixture; a "restart" is a second fixture on the same preferences file.
class WardrobeRun : public DollRun {
public:
    std::shared_ptr<testsupport::FakeAds> ads;
    engine::SceneObject* screen = nullptr;
    DressPanelComponent* panel = nullptr;
    std::vector<engine::SceneObject*> cells;

    explicit WardrobeRun(const std::filesystem::path& prefs) {
        Zel::MordaData::Instance().UseStore(std::make_unique<engine::Preferences>(prefs));
        PlayerPrefsData::IsGuide(false);  // a player past the tutorial unless a test says otherwise
        for (const char* path :
             {"Vestro/Prefabs/Panels/DressPanel", "Vestro/Prefabs/Items/Player",
              "Vestro/Prefabs/Items/LittleTypeContent", "Vestro/Prefabs/Items/BigTypeContent",
              "Vestro/Prefabs/Items/LittleItem", "Vestro/Prefabs/Items/MenuItem", "Vestro/Prefabs/Items/Dialog",
              "Vestro/Prefabs/Items/Emjoi", "Vestro/Prefabs/Fx/HeartFx", "Vestro/Prefabs/Components/currencyBarGroup",
              "Vestro/Prefabs/Components/goldEffect", "Vestro/Prefabs/Components/diamondEffect"})
            run.Write(path, dolltest::Shipped(path));
        ads = testsupport::FakeAds::Install(true);  // the start-up installed its own service
    }

    // The dress-up screen itself, for a theme of the given categories (dress ones first) with
    // every item of each offered: its menus, pages and cells filed by their saved unlocks, then
    // the default look.
    void Build(const std::vector<BigEquipType>& dress, const std::vector<BigEquipType>& make) {
        auto& hub = Zel::CommonData::Instance();
        ThemeData& theme = hub.dic_ThemeData.at(kTheme);
        theme.type.clear();
        for (BigEquipType type : dress) {
            theme.type.push_back(static_cast<int>(type));
            for (DressUpData* item : hub.dic_DressData.at(type)) item->appearScene = {GameConst::ALLID};
        }
        for (BigEquipType type : make) {
            theme.type.push_back(static_cast<int>(type));
            for (MakeUpData* item : hub.dic_MakeData.at(type)) item->appearScene = {GameConst::ALLID};
        }
        game().dressSceneType = DressSceneType::Theme;
        game().themeID = kTheme;
        Zel::PanelController::Instance().Open("DressPanel");
        auto* dress_panel = dynamic_cast<DressPanel*>(Zel::PanelController::Instance().GetPanel("DressPanel"));
        if (!dress_panel) throw std::runtime_error("the dress-up screen did not open");
        screen = dress_panel->panelTransform.get();
        panel = dress_panel->_Component.get();
        tools = dress_panel->_makeUpToolsContent.get();
        role = Role::Instance.get();
        for (auto [image, path] :
             {std::pair{role->body_img.get(), "Vestro/UI/Role/body"}, {role->head_img.get(), "Vestro/UI/Role/face"}}) {
            image->SetSprite(engine::UiAssets::LoadSprite(path));
            image->SetNativeSize();
        }
        for (auto& [id, cell] : game().dic_LittleItem)
            if (cell) cells.push_back(&cell->object());
        Frames(60);
    }
    static constexpr int kTheme = 101;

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
        engine::UiLayout::Run(run.app->scene());  // where the input step will find it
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
    void Shot(const std::string& name) { testsupport::SaveScreenshot(*run.app, name); }
};

}  // namespace wardrobetest
