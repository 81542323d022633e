/*
 * Builds the category buttons, menu pages and item strip pages, and switches between them. Each
 * Create registers its component in a GameManager dictionary keyed by category or menu, and later
 * steps find buttons and pages through those dictionaries, skipping an entry that is not there. A
 * tap on an open button moves the highlight and the current category at once, while the pages
 * change only when the old page's strip frame has slid out. A tap on a locked button ends after
 * handling its hint.
 */
#include "dressup/MenuBigEquipItem.h"

#include "dressup/TextArgs.h"
#include "engine/anim/Tween.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/Helper.h"
#include "framework/LoaderManager.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"
#include "records/GameEventType.h"

namespace {
// Gives an empty reference when the path is not found, so a button may lack optional parts;
// callers test the result before using it.
template <class T>
engine::Ref<T> Child(engine::SceneObject& root, const char* path) {
    engine::SceneObject* o = root.Find(path);
    return o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>();
}
std::shared_ptr<engine::Sprite> GroupSprite(const char* group, const std::string& name) {
    auto& loader = Zel::LoaderManager::Instance().loader;
    return loader ? loader->GetGroupAssetsFromAB(group, name) : nullptr;
}
// Looks the page up at call time because it also runs from slide callbacks. A page that is
// unregistered, gone or without a canvas group is skipped, and only a page being shown has its
// scroll position reset.
void ShowPage(BigEquipType type, bool show) {
    auto& pages = GameManager::Instance()->dic_LittleEquipTypeContent;
    auto it = pages.find(type);
    if (it == pages.end() || !it->second || !it->second->_canvasGroup) return;
    Zel::Helper::SetActive(*it->second->_canvasGroup, show);
    if (show) it->second->ResetScrollRect();
}
LittleTypeContent* Page(BigEquipType type) {
    auto& pages = GameManager::Instance()->dic_LittleEquipTypeContent;
    auto it = pages.find(type);
    return it == pages.end() ? nullptr : it->second.get();
}
void Select(BigEquipType type, bool on) {
    auto& buttons = GameManager::Instance()->dic_MenuBigEquipItem;
    auto it = buttons.find(type);
    if (it != buttons.end() && it->second) it->second->SetSelectState(on);
}
}  // namespace

// Init has to run before ShowIcons, which reads typeData and the image references Init sets. The
// button keeps a pointer to `row`, so the row must outlive it.
MenuBigEquipItem& MenuBigEquipItem::Create(engine::SceneObject& object, const DressUpEquipTypeData& row) {
    auto& item = object.AddComponent<MenuBigEquipItem>();
    item.Init(row);
    item.ShowIcons(Zel::AssetsDataPath::DressUpMenuIconAB, Zel::AssetsDataPath::DressUpMenuIconBGAB);
    return item;
}

MenuBigEquipItem& MenuBigEquipItem::Create(engine::SceneObject& object, const MakeUpEquipTypeData& row) {
    auto& item = object.AddComponent<MenuBigEquipItem>();
    item.Init(row);
    item.ShowIcons(Zel::AssetsDataPath::MakeUpMenuIconAB, Zel::AssetsDataPath::MakeUpMenuIconBGAB);
    return item;
}

// The lock icon shares the selected icon's sprite; the normal icon uses the same path in the other
// group.
void MenuBigEquipItem::ShowIcons(const char* selectedGroup, const char* normalGroup) {
    auto sprite = GroupSprite(selectedGroup, typeData->path);
    if (selectedIcon) selectedIcon->SetSprite(sprite);
    if (NormalIcon) NormalIcon->SetSprite(GroupSprite(normalGroup, typeData->path));
    if (LockIcon) LockIcon->SetSprite(sprite);
}

void MenuBigEquipItem::Init(const GameBigTypeDataBase& row) {
    engine::SceneObject& self = object();
    transform = &self;
    button = self.GetComponent<engine::Button>();
    typeData = &row;
    selected = self.Find("Selected");
    selectedIcon = Child<engine::Image>(self, "Selected/Icon");
    NormalIcon = Child<engine::Image>(self, "NormalIcon");
    GameManager& game = *GameManager::Instance();
    game.dic_MenuBigEquipItem[row.typeID] = this;
    if (button) {
        // Clears handlers already on the button, so one tap runs ButtonOnClick once.
        button->onClick.RemoveAll();
        click_ = button->onClick.Add([this] { ButtonOnClick(); });
    }
    SetSelectState(game.CurrentDressBigEquipType == row.typeID);

    // Reaching the exact count opens the category: with unlockTropies at 20, a count of 20 opens
    // it and 19 leaves it locked.
    isOpen = PlayerPrefsData::TrophyCount() >= row.unlockTropies;
    tip = Tip();
    // The hint starts closed at scale 0, the same value ButtonOnClick tests for.
    if (tip) tip->rect().SetLocalScale(0);
    LockBG = self.Find("LockBG");
    LockIcon = Child<engine::Image>(self, "LockIcon");
    if (Red()) Red()->object().SetActive(false);
    const std::string name = Name();
    // Marks a category with a trophy price the first time it is built open. Its dot then shows
    // until a tap saves the click flag; a category priced 0 gets no mark here.
    if (row.unlockTropies > 0 && isOpen && !PlayerPrefsData::GetRedMenuItem(name))
        PlayerPrefsData::SetRedMenuItem(name, true);
    if (isOpen) {
        if (LockBG) LockBG->SetActive(false);
        if (LockIcon) LockIcon->object().SetActive(false);
        if (Red())
            Red()->object().SetActive(PlayerPrefsData::GetRedMenuItem(name) &&
                                      !PlayerPrefsData::GetRedMenuItemClick(name));
    } else {
        if (LockBG) LockBG->SetActive(true);
        if (LockIcon) LockIcon->object().SetActive(true);
        if (TypeTxt()) TypeTxt()->SetText(TextWithArg(row.language, ""));
        if (Dis()) Dis()->SetText(TextWithArg(10018, std::to_string(row.unlockTropies)));
    }
    lockedTapCount = 0;
    // The listener points at this button, so it must be disconnected before the button goes;
    // OnDestroy does so through Release.
    mouseDown_ =
        Zel::EventCenter::AddListener<Zel::FrameEventType::OnMouseClickDown>(this, &MenuBigEquipItem::ChangeTipState);
}

engine::SceneObject* MenuBigEquipItem::Tip() {
    if (!tip) tip = object().Find("Tip");
    return tip.get();
}
engine::Text* MenuBigEquipItem::TypeTxt() {
    if (!typeTxt_) typeTxt_ = Child<engine::Text>(object(), "Tip/Type");
    return typeTxt_.get();
}
engine::Text* MenuBigEquipItem::Dis() {
    if (!dis_) dis_ = Child<engine::Text>(object(), "Tip/Dis");
    return dis_.get();
}
engine::Image* MenuBigEquipItem::Red() {
    if (!red_) red_ = Child<engine::Image>(object(), "Red");
    return red_.get();
}

void MenuBigEquipItem::SetSelectState(bool on) {
    if (selected) selected->SetActive(on);
}

// `current` refers to the GameManager field itself, so the assignment changes shared state. The
// old value is copied first because its highlight and page still have to be turned off. Tapping
// the category already current changes nothing here.
void MenuBigEquipItem::Swap(BigEquipType& current) {
    const BigEquipType mine = typeData->typeID;
    if (current == mine) return;
    const BigEquipType previous = current;
    Select(previous, false);
    Select(mine, true);
    current = mine;
    if (LittleTypeContent* page = Page(previous)) {
        // Captures both categories by value and not `this`: the callback runs after the slide,
        // when `current` has already changed and the button may be gone.
        page->SwitchToHide([previous, mine] {
            ShowPage(previous, false);
            ShowPage(mine, true);
        });
    } else {
        ShowPage(mine, true);
    }
}

void MenuBigEquipItem::ButtonOnClick() {
    Zel::EventCenter::Broadcast<GameEventType::CloseUnLockPanel>();
    if (!isOpen) {
        // An even count opens the hint: 0 opens it, 1 does not unless the scale is back at exactly
        // 0, and 2 opens it again. The scale test lets a tap after a full close reopen the hint
        // whatever the count.
        if (lockedTapCount % 2 == 0 || (Tip() && Tip()->rect().localScale().x == 0)) {
            ShowTip(true);
            tipShown = true;
        }
        ++lockedTapCount;
        return;
    }
    if (Red()) Red()->object().SetActive(false);
    PlayerPrefsData::SetRedMenuItemClick(Name(), true);

    GameManager& game = *GameManager::Instance();
    const bool guide = PlayerPrefsData::IsGuide();
    GuideCtr& ctr = GuideCtr::Instance();
    ClassifyType tab = ClassifyType::store;
    if (game.currentMenuContent == MenuContent::DressUp) {
        // Swap comes before the guide test, which reads the current category and so sees this
        // button's own.
        Swap(game.CurrentDressBigEquipType);
        if (guide && !ctr.isClickDressitem) {
            if (game.CurrentDressBigEquipType == BigEquipType::Dress)
                ctr.Guide_DressFirstItemButton();
            else
                ctr.Guide_DressBigMenuItemButton();
        }
    } else if (game.currentMenuContent == MenuContent::MakeUp) {
        Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(false);
        // Sent even when this category is already current, since Swap's early return comes later.
        Zel::EventCenter::Broadcast<GameEventType::SwitchMakeUpTool>(typeData->typeID);
        Swap(game.CurrentMakeBigEquipType);
        if (guide && ctr.isClickDressitem && !ctr.isClickLipItem) {
            if (game.CurrentMakeBigEquipType == BigEquipType::Lip)
                ctr.Guide_MakeUpItemFirstButton();
            else
                ctr.Guide_MakeUpBigMenuLip();
        }
        if (guide) tab = ClassifyType::closet;
    } else {
        // In any other menu the dot is cleared and saved, but no ClassifyItem goes out.
        return;
    }
    Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(typeData->typeID, tab);
}

// tipShown lets only the first press after opening start the closing tween; further presses do
// nothing until a locked tap sets it again.
void MenuBigEquipItem::ChangeTipState() {
    if (!isOpen && tipShown) {
        tipShown = false;
        ShowTip(false);
    }
}

void MenuBigEquipItem::ShowTip(bool show) {
    engine::SceneObject* t = Tip();
    if (!t) return;
    // Stops a running open or close, so two tweens do not drive the scale against each other.
    engine::KillTweens(*t);
    engine::TweenScale(*t, show ? 1.0f : 0.0f, 0.2f).Unscaled();
}

// Highlights and shows the default dress category but makes this button's category the current
// one, so the two agree only when called on the default category's button.
void MenuBigEquipItem::SwitchToDress() {
    GameManager& game = *GameManager::Instance();
    if (auto it = game.dic_BigEquipTypeContent.find(MenuContent::DressUp);
        it != game.dic_BigEquipTypeContent.end() && it->second)
        it->second->ResetScrollRect();
    Select(game.CurrentDressBigEquipType, false);
    Select(game.CurrentDressDefaultBigEquipType, true);
    // Must be read before the next line overwrites it, or the old page could not be hidden.
    const BigEquipType previous = game.CurrentDressBigEquipType;
    game.CurrentDressBigEquipType = typeData->typeID;
    const BigEquipType make = game.CurrentMakeBigEquipType, shown = game.CurrentDressDefaultBigEquipType;
    auto swap = [previous, make, shown] {
        ShowPage(previous, false);
        ShowPage(make, false);
        ShowPage(shown, true);
    };
    // The current category is already this button's, so this page only supplies the frame to
    // slide. Without a page the swap happens at once.
    if (LittleTypeContent* page = Page(game.CurrentDressBigEquipType))
        page->SwitchToHide(swap);
    else
        swap();
}

// Works like SwitchToDress on the make-up fields, with the same condition on the button; the page
// hidden from the other menu is the current dress one.
void MenuBigEquipItem::SwitchToMake() {
    GameManager& game = *GameManager::Instance();
    if (auto it = game.dic_BigEquipTypeContent.find(MenuContent::MakeUp);
        it != game.dic_BigEquipTypeContent.end() && it->second)
        it->second->ResetScrollRect();
    Select(game.CurrentMakeBigEquipType, false);
    Select(game.CurrentDefaultMakeBigEquipType, true);
    const BigEquipType previous = game.CurrentMakeBigEquipType;
    game.CurrentMakeBigEquipType = typeData->typeID;
    const BigEquipType dress = game.CurrentDressBigEquipType, shown = game.CurrentDefaultMakeBigEquipType;
    auto swap = [previous, dress, shown] {
        ShowPage(previous, false);
        ShowPage(dress, false);
        ShowPage(shown, true);
    };
    if (LittleTypeContent* page = Page(game.CurrentMakeBigEquipType))
        page->SwitchToHide(swap);
    else
        swap();
}

void MenuBigEquipItem::Release() { mouseDown_.Disconnect(); }

BigEquipTypeContent& BigEquipTypeContent::Create(engine::SceneObject& page, MenuContent menu) {
    auto& c = page.AddComponent<BigEquipTypeContent>();
    c.transform = &page;
    page.rect().Stretch();
    c.content = page.Find("Viewport/Content");
    c._canvasGroup = page.GetComponent<engine::CanvasGroup>();
    GameManager& game = *GameManager::Instance();
    if (c._canvasGroup) Zel::Helper::SetActive(*c._canvasGroup, menu == game.currentMenuContent);
    game.dic_BigEquipTypeContent[menu] = &c;
    c.ResetScrollRect();
    return c;
}

void BigEquipTypeContent::ResetScrollRect() {
    if (content) content->rect().SetAnchoredPosition({0, 0});
}

LittleTypeContent& LittleTypeContent::Create(engine::SceneObject& page, const GameBigTypeDataBase& row) {
    auto& c = page.AddComponent<LittleTypeContent>();
    c.transform = &page;
    // The frame is the page's grandparent, so pages under the same one share it, and sliding it
    // out for the old page brings it back with the new one.
    c.stripFrame = page.parent() ? page.parent()->parent() : nullptr;
    page.rect().Stretch();
    c.content = page.Find("Viewport/Content");
    c._canvasGroup = page.GetComponent<engine::CanvasGroup>();
    c.typeData = &row;
    GameManager& game = *GameManager::Instance();
    if (c._canvasGroup) Zel::Helper::SetActive(*c._canvasGroup, game.CurrentDressBigEquipType == row.typeID);
    game.dic_LittleEquipTypeContent[row.typeID] = &c;
    c.ResetScrollRect();
    return c;
}

void LittleTypeContent::ResetScrollRect() {
    if (content) content->rect().SetAnchoredPosition({0, 0});
}

// Without a frame the callback runs immediately, so the page change still happens. Otherwise it
// runs after the 0.2 s slide out, as the 0.2 s slide back starts.
void LittleTypeContent::SwitchToHide(std::function<void()> callBack) {
    engine::SceneObject* frame = stripFrame.get();
    if (!frame) {
        if (callBack) callBack();
        return;
    }
    engine::KillTweens(*frame);
    // The frame may be destroyed during the slide; the reference is tested before the return
    // tween, and the callback runs either way.
    engine::Ref<engine::SceneObject> held(frame);
    engine::TweenAnchoredY(*frame, GameConst::DressBottomOut, 0.2f).Unscaled().OnComplete([held, callBack] {
        if (held) engine::TweenAnchoredY(*held, GameConst::DressBottomIn, 0.2f).Unscaled();
        if (callBack) callBack();
    });
}
