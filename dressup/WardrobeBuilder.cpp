#include "dressup/WardrobeBuilder.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "dressup/DressPanel.h"
#include "dressup/DressPanelComponent.h"
#include "dressup/DressUpMananger.h"
#include "dressup/LittleItem.h"
#include "dressup/MenuBigEquipItem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/PoolManager.h"
#include "framework/Utility.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "records/GameEventType.h"

namespace {

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Anything an earlier opening left on a pooled object goes before the new set-up adds its own.
template <class C>
void ForgetOld(engine::SceneObject& o) {
    while (C* old = o.GetComponent<C>()) {
        old->SetEnabled(false);
        o.scene().Destroy(*old);
        if (o.GetComponent<C>() == old) break;
    }
}

DressUpEquipTypeData& DressRow(BigEquipType type) {
    return Zel::CommonData::Instance().dic_DressUpEquipTypeData.at(static_cast<int>(type));
}
MakeUpEquipTypeData& MakeRow(BigEquipType type) {
    return Zel::CommonData::Instance().dic_MakeUpEquipTypeData.at(static_cast<int>(type));
}

}  // namespace

WardrobeBuilder::WardrobeBuilder(DressPanel& panel) : panel_(panel), game_(*GameManager::Instance()) {}

void WardrobeBuilder::Build() {
    DecideMainLineResult();
    ForgetLastWardrobe();
    ApplySavedUnlocks();
    ChooseCategories();
    SpawnMenus();
    SpawnStrips();
    CollectOfferedItems();
    SpawnItemCells();
    // The tabs show the dress side first, as the wardrobe opens there.
    panel_.SetSwitchButtons(game_.currentMenuContent);
    SpawnDoll();
    WearNothing();
    ReadDefaultIds();
    game_.currentBigtype = panel_.isdress ? BigEquipType::Dress : BigEquipType::UpCoat;
    Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(game_.currentBigtype, ClassifyType::store);
}

engine::SceneObject& WardrobeBuilder::SpawnUnder(const engine::Template& prefab, engine::SceneObject& parent) {
    engine::SceneObject* o = Zel::PoolManager::Spawn(prefab);
    if (!o) throw std::runtime_error("DressPanel: the pool of \"" + prefab.name() + "\" gave nothing");
    o->SetParent(&parent, false);
    o->rect().SetLocalScale(1);
    o->rect().SetAsLastSibling();
    return *o;
}

// Whether the player wins a main-line contest is settled before the look is made: the play's
// own row while the table lasts, a random earlier row after it.
void WardrobeBuilder::DecideMainLineResult() {
    auto& hub = Zel::CommonData::Instance();
    try {
        const int n = static_cast<int>(hub.dic_WinLose.Count());
        const int p = PlayerPrefsData::PlayCount();
        const int row = n < p ? engine::Random::Get().Range(1, n) : p;
        game_.playerWon = hub.dic_WinLose.at(row).result;
    } catch (const std::exception&) {
        engine::Log::Error("er index of out");
    }
}

// The game state's wardrobe lists still name the last opening's cells, which went back to their pools.
void WardrobeBuilder::ForgetLastWardrobe() {
    game_.currentMenuContent = MenuContent::DressUp;
    game_.dic_LittleEquipTypeContent.clear();
    game_.dic_BigEquipTypeContent.clear();
    game_.dic_MenuBigEquipItem.clear();
    game_.dic_LittleItem.clear();
    game_.dic_DressItemData.clear();
    game_.dic_MakeItemData.clear();
}

// The item rows live for the whole run; the saves say which are bought and which no longer wait
// for trophies.
void WardrobeBuilder::ApplySavedUnlocks() {
    auto& hub = Zel::CommonData::Instance();
    for (int id : PlayerPrefsData::GetDressItemUnlock())
        if (DressUpData* item = hub.dic_DressUpData.Find(id)) item->isUnlock = true;
    for (int id : PlayerPrefsData::GetMakeItemUnlock())
        if (MakeUpData* item = hub.dic_MakeUpData.Find(id)) item->isUnlock = true;
    for (int id : PlayerPrefsData::GetDressNeedTrophyItemUnLock())
        if (DressUpData* item = hub.dic_DressUpData.Find(id)) item->needTrophyorNot = false;
    for (int id : PlayerPrefsData::GetMakeNeddTrophyItemUnLock())
        if (MakeUpData* item = hub.dic_MakeUpData.Find(id)) item->needTrophyorNot = false;
}

// The theme's categories, in the order of the category tables rather than the theme's own list,
// so the menu reads the same in every theme.
void WardrobeBuilder::ChooseCategories() {
    auto& hub = Zel::CommonData::Instance();
    panel_.BigType.clear();
    panel_.DressBigType.clear();
    panel_.MakeBigType.clear();
    for (int type : hub.dic_ThemeData.at(game_.themeID).type) panel_.BigType.push_back(static_cast<BigEquipType>(type));
    auto inTheme = [this](BigEquipType type) {
        return std::find(panel_.BigType.begin(), panel_.BigType.end(), type) != panel_.BigType.end();
    };
    for (auto& [key, row] : hub.dic_DressUpEquipTypeData)
        if (inTheme(row.typeID)) AddOnce(panel_.DressBigType, row.typeID);
    for (auto& [key, row] : hub.dic_MakeUpEquipTypeData)
        if (inTheme(row.typeID)) AddOnce(panel_.MakeBigType, row.typeID);
    if (panel_.DressBigType.empty() || panel_.MakeBigType.empty())
        throw std::runtime_error("DressPanel: theme " + std::to_string(game_.themeID) +
                                 " lists no dress or no make-up category");
    game_.CurrentDressBigEquipType = game_.CurrentDressDefaultBigEquipType = panel_.DressBigType.front();
    game_.CurrentMakeBigEquipType = game_.CurrentDefaultMakeBigEquipType = panel_.MakeBigType.front();
}

// One menu page for dressing and one for make-up, each with a button per category.
void WardrobeBuilder::SpawnMenus() {
    for (MenuContent menu : {MenuContent::DressUp, MenuContent::MakeUp}) {
        engine::SceneObject& page = SpawnUnder(*panel_.BigTypeContent, *panel_.RightContent);
        ForgetOld<BigEquipTypeContent>(page);
        BigEquipTypeContent::Create(page, menu);
    }
    engine::SceneObject* dressMenu = game_.dic_BigEquipTypeContent.at(MenuContent::DressUp)->content.get();
    engine::SceneObject* makeMenu = game_.dic_BigEquipTypeContent.at(MenuContent::MakeUp)->content.get();
    for (BigEquipType type : panel_.DressBigType) {
        engine::SceneObject& button = SpawnUnder(*panel_.MenuItem, *dressMenu);
        ForgetOld<MenuBigEquipItem>(button);
        MenuBigEquipItem::Create(button, DressRow(type));
    }
    for (BigEquipType type : panel_.MakeBigType) {
        engine::SceneObject& button = SpawnUnder(*panel_.MenuItem, *makeMenu);
        ForgetOld<MenuBigEquipItem>(button);
        MenuBigEquipItem::Create(button, MakeRow(type));
    }
}

// A strip page per category at the bottom, where its item cells go.
void WardrobeBuilder::SpawnStrips() {
    auto strip = [this](const GameBigTypeDataBase& row) {
        engine::SceneObject& page = SpawnUnder(*panel_.LittleTypeContent, *panel_._Component->bottomContent);
        ForgetOld<::LittleTypeContent>(page);
        ::LittleTypeContent::Create(page, row);
    };
    for (BigEquipType type : panel_.DressBigType) strip(DressRow(type));
    for (BigEquipType type : panel_.MakeBigType) strip(MakeRow(type));
}

// Only the items this theme offers, or that every theme does.
void WardrobeBuilder::CollectOfferedItems() {
    auto& hub = Zel::CommonData::Instance();
    const int theme = game_.themeID;
    auto offered = [theme](const GameItemBase& item) {
        return Holds(item.appearScene, theme) || Holds(item.appearScene, GameConst::ALLID);
    };
    for (BigEquipType type : panel_.DressBigType)
        if (auto* items = hub.dic_DressData.Find(type)) {
            auto& list = game_.dic_DressItemData[type];
            for (DressUpData* item : *items)
                if (offered(*item)) list.push_back(item);
        }
    for (BigEquipType type : panel_.MakeBigType)
        if (auto* items = hub.dic_MakeData.Find(type)) {
            auto& list = game_.dic_MakeItemData[type];
            for (MakeUpData* item : *items)
                if (offered(*item)) list.push_back(item);
        }
}

// The category's first item stays first, the rest come in a new order each time, except in the
// tutorial, whose steps point at fixed cells. Dress categories in their build order, then make-up.
void WardrobeBuilder::SpawnItemCells() {
    auto order = [guide = PlayerPrefsData::IsGuide()](auto list) {
        if (guide || list.empty()) return list;
        auto first = list.front();
        list.erase(list.begin());
        auto rest = Utility::ShuffleList(list);
        rest.insert(rest.begin(), first);
        return rest;
    };
    // A tap on a cell wears its item through the dressing rules, which the cell does not know.
    const auto wear = [](GameItemBase& item) { DressUpMananger::Instance().OnClickItem(item, false); };
    auto cells = [this, &order, &wear](BigEquipType type, auto& offered) {
        auto it = offered.find(type);
        if (it == offered.end()) return;
        engine::SceneObject* content = game_.dic_LittleEquipTypeContent.at(type)->content.get();
        for (auto* item : order(it->second)) {
            engine::SceneObject& cell = SpawnUnder(*panel_.LittleItem, *content);
            ForgetOld<::LittleItem>(cell);
            ::LittleItem::Create(cell, *item, wear);
        }
    };
    for (BigEquipType type : panel_.DressBigType) cells(type, game_.dic_DressItemData);
    for (BigEquipType type : panel_.MakeBigType) cells(type, game_.dic_MakeItemData);
}

void WardrobeBuilder::SpawnDoll() {
    if (!panel_.Player) throw std::runtime_error("DressPanel: no doll template");
    engine::SceneObject* doll = engine::Instantiate(*panel_.Player, panel_.PlayerContent.get());
    panel_.PlayerRect = doll;
    panel_.head = doll->Find("HeadImg");
}

// Every category starts on its "none" item, so the doll wears only what the player picks.
void WardrobeBuilder::WearNothing() {
    auto& hub = Zel::CommonData::Instance();
    DressUpMananger& rules = DressUpMananger::Instance();
    for (BigEquipType type : panel_.DressBigType)
        rules.OnClickItem(hub.dic_DressUpData.at(DressRow(type).DeleteID), true);
    for (BigEquipType type : panel_.MakeBigType) rules.OnClickItem(hub.dic_MakeUpData.at(MakeRow(type).DeleteID), true);
}

// The items the doll has on by default, which the preview rule does not count as the player's.
void WardrobeBuilder::ReadDefaultIds() {
    Zel::CommonData& hub = Zel::CommonData::Instance();
    game_.headIDList.clear();
    game_.bodyIDList.clear();
    game_.headIDList = hub.GlobalIds("origin_other");
    panel_.isdress = game_.dic_MenuBigEquipItem.contains(BigEquipType::Dress);
    game_.bodyIDList = hub.GlobalIds(panel_.isdress ? "origin_dressup" : "origin_upper_lower");
}
