/*
 * Drives one item cell of the wardrobe, from its lock state to what a click does. Create attaches
 * the component and Init registers it by item id in GameManager::dic_LittleItem, through which
 * DressUpMananger later calls the select and wear-out methods. A click on an unlocked cell goes to
 * the choose callback; a locked one leads to an ad or the unlock panel, and CallBack completes the
 * unlock. Unlocks are either saved permanently or run on a countdown that is stored and resumed by
 * a later Init.
 */
#include "dressup/LittleItem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "dressup/PlayFx.h"
#include "dressup/Role.h"
#include "dressup/ToClassifyItem.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/LoaderManager.h"
#include "framework/LocalDataManager.h"
#include "framework/SoundManager.h"
#include "framework/SoundPath.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"
#include "records/GameEventType.h"

namespace {
// Wall-clock time, because the end of a timed unlock is saved and compared again after a restart,
// where a steady clock would have no common origin.
std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Gives an empty reference when the path or the component is missing, which is why users of these
// fields test them first.
template <class T>
engine::Ref<T> Child(engine::SceneObject& root, const char* path) {
    engine::SceneObject* o = root.Find(path);
    return o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>();
}
}  // namespace

// Init must run before ShowIcon, which reads the icon and record that Init sets. The overload
// decides isMakeUp, and with it the saved list a permanent unlock goes to.
LittleItem& LittleItem::Create(engine::SceneObject& cell, DressUpData& record, Choose choose) {
    auto& item = cell.AddComponent<LittleItem>();
    item.choose = std::move(choose);
    item.Init(record);
    item.ShowIcon();
    item.isMakeUp = false;
    return item;
}

LittleItem& LittleItem::Create(engine::SceneObject& cell, MakeUpData& record, Choose choose) {
    auto& item = cell.AddComponent<LittleItem>();
    item.choose = std::move(choose);
    item.Init(record);
    item.ShowIcon();
    item.isMakeUp = true;
    return item;
}

// Item 205 uses "UnlockItem_205" for the flag that a timed unlock is running and
// "UnlockTimeItem_205" for its end in seconds.
std::string LittleItem::UnlockKeyID() const { return "UnlockItem_" + std::to_string(gameItemBase->ID); }
std::string LittleItem::UnlockTimeKeyID() const { return "UnlockTimeItem_" + std::to_string(gameItemBase->ID); }

void LittleItem::Init(GameItemBase& record) {
    engine::SceneObject& cell = object();
    transform = &cell;
    button = cell.GetComponent<engine::Button>();
    background = cell.GetComponent<engine::Image>();
    selectedImage = Child<engine::Image>(cell, "Selected");
    icon = Child<engine::Image>(cell, "Icon");
    unlockTimeObj = cell.Find("UnlockTime");
    unlockTimeText = Child<engine::Text>(cell, "UnlockTime/Text");
    if (unlockTimeObj) unlockTimeObj->SetActive(false);

    gameItemBase = &record;
    // This writes to the shared record, not just to the cell, so the item stays unlocked for later
    // cells built from it.
    if (Zel::GameData::Instance().UnlockAllStimulateAds()) record.isUnlock = true;

    auto& cells = GameManager::Instance()->dic_LittleItem;
    // An entry whose cell is gone may be reused; one with a living cell means a duplicate id and
    // throws. registeredId_ is set only after that test, so a rejected cell has nothing to
    // unregister.
    auto [at, fresh] = cells.try_emplace(record.ID, this);
    if (!fresh && at->second)
        throw std::logic_error("a second cell for item " + std::to_string(record.ID) + " on one screen");
    at->second = this;
    registeredId_ = record.ID;
    if (button) {
        // Old listeners are dropped first, or a button set up twice would fire twice per click.
        button->onClick.RemoveAll();
        click_ = button->onClick.Add([this] { ButtonOnClick(); });
    }
    Mark(false);
    Lock = Child<engine::Image>(cell, "Lock");
    adsBadge = Child<engine::Image>(cell, "ads");
    isUnlocked = record.isUnlock;

    GameManager& game = *GameManager::Instance();
    if (game.RewawrdCurrencyWindowABTest() == 1) {
        if (unlockTimeRoutine) game.StopRoutine(unlockTimeRoutine);
        // Resumes a timed unlock saved earlier: the record still says locked, but the flag makes
        // this cell count as unlocked while the countdown runs.
        if (!isUnlocked && Zel::LocalDataManager::Instance().ReadGlobleData(UnlockKeyID(), false)) {
            if (unlockTimeObj) unlockTimeObj->SetActive(true);
            unlockTimeRoutine = game.StartRoutine(UnlockTime());
            game.LittleItem_Coroutine.push_back(unlockTimeRoutine);
            isUnlocked = true;
        }
    }

    // Both badges are hidden before one is chosen, so the badge of the other mode cannot stay
    // visible.
    if (Lock) Lock->object().SetActive(false);
    if (adsBadge) adsBadge->object().SetActive(false);
    if (PlayerPrefsData::IsGuide()) IsForeverUnLock = game.RewawrdCurrencyWindowABTest() == 0;
    if (engine::Image* badge = Badge()) badge->object().SetActive(!isUnlocked);

    // The cell is only hidden; it remains registered and is still classified below.
    if (record.needTrophyorNot) cell.SetActive(false);
    // Uses the cell's isUnlocked rather than the record's, so an item on a timed unlock is sorted
    // into the closet.
    ToClassifyItem::Instance().ToClassifySingleItem(isUnlocked ? ClassifyType::closet : ClassifyType::store, *this);
}

// The category row names the asset group and the item id names the sprite in it. If the icon, row
// or loader is missing, the image keeps what it had.
void LittleItem::ShowIcon() {
    const GameBigTypeDataBase* row = Zel::CommonData::Instance().CategoryRow(gameItemBase->BigEquipTypeID);
    if (!icon || !row) return;
    auto& loader = Zel::LoaderManager::Instance().loader;
    if (loader) icon->SetSprite(loader->GetGroupAssetsFromAB(row->path, std::to_string(gameItemBase->ID)));
}

// During the guide items are unlocked by video, so the ads badge stands for "locked"; otherwise
// the lock does. May be null.
engine::Image* LittleItem::Badge() const { return PlayerPrefsData::IsGuide() ? adsBadge.get() : Lock.get(); }

void LittleItem::Mark(bool selected) {
    if (selectedImage) selectedImage->object().SetActive(selected);
    if (background) background->SetEnabled(!selected);
}

void LittleItem::ButtonOnClick() {
    if (isUnlocked) {
        if (choose) choose(*gameItemBase);
        Zel::EventCenter::Broadcast<GameEventType::PreViewState>();
        LipstickTool();
        GuideAfterClick();
        return;
    }
    // In the guide a locked click never reaches the unlock panel, even if no ads instance exists.
    if (PlayerPrefsData::IsGuide()) {
        if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) {
            // The cell may be destroyed while the ad plays, so the callback checks a Ref before
            // touching it.
            engine::Ref<LittleItem> self(this);
            ads->PlayStimulateAds(
                [self] {
                    if (self) self->OnTutorialVideoDone();
                },
                "");
        }
        return;
    }
    Zel::EventCenter::Broadcast<GameEventType::ShowUnLockPanel>(true, this);
}

void LittleItem::OnTutorialVideoDone() { CallBack("rwd"); }

// Completes an unlock: saves it, puts the item on, then repeats the steps of an unlocked click.
// source is passed on to analytics, and "rwd" also records that a reward ad was shown.
void LittleItem::CallBack(const std::string& source) {
    Zel::EventCenter::Broadcast<GameEventType::CloseUnLockPanel>();
    if (IsForeverUnLock) {
        // Once per item: a second grant would only grow the saved list.
        const int id = gameItemBase->ID;
        const auto saved = isMakeUp ? PlayerPrefsData::GetMakeItemUnlock() : PlayerPrefsData::GetDressItemUnlock();
        if (std::find(saved.begin(), saved.end(), id) == saved.end()) {
            if (isMakeUp)
                PlayerPrefsData::SetMakeItemUnLock(id);
            else
                PlayerPrefsData::SetDressItemUnLock(id);
        }
    } else {
        ShowTimeTip();
    }
    // Changes the cell's state and badge only; the record's isUnlock is left as it is.
    SetUnLock(true);
    if (choose) choose(*gameItemBase);
    Zel::SoundManager::Instance()->PlayEffect(Zel::SoundPath::REWARDITEMFX);
    PlayFx::GetInstance()->PlayWearOnFx();
    Zel::EventCenter::Broadcast<GameEventType::PreViewState>();
    LipstickTool();
    Zel::EventCenter::Broadcast<GameEventType::DynamicClassify>(gameItemBase->BigEquipTypeID, ClassifyType::closet,
                                                                this);
    if (source == "rwd") GameManager::Instance()->isShowedRewardAD = true;
    GuideAfterClick();
    AnalyticsMgr::Instance().UnLockItem(gameItemBase->ID, std::string(EnumName(gameItemBase->BigEquipTypeID)), source);
}

void LittleItem::SetUnLock(bool unlocked) {
    isUnlocked = unlocked;
    if (engine::Image* badge = Badge()) badge->object().SetActive(!unlocked);
}

// The select methods update the mark even when no Role exists, so cells and worn table stay in
// step without a doll.
void LittleItem::OnSelect() {
    if (Role* role = Role::Instance.get()) role->CreateItem(*gameItemBase);
    Mark(true);
}
void LittleItem::OnDefaultSelect() {
    if (Role* role = Role::Instance.get()) role->CreateDefaultItem(*gameItemBase);
    Mark(true);
}
void LittleItem::OnDisSelect() {
    if (Role* role = Role::Instance.get()) role->RemoveItem(*gameItemBase);
    Mark(false);
}
// The wear-out runs first, then the item is put on by the default route, not by CreateItem.
void LittleItem::WearOut() {
    if (Role* role = Role::Instance.get()) role->WearOutMakeUp(*gameItemBase);
    OnDefaultSelect();
}
// Leaves the mark alone, since ClearByType calls OnDisSelect right afterwards.
void LittleItem::WearOutFaceOrShadow() {
    if (Role* role = Role::Instance.get()) role->WearOutMakeUp(*gameItemBase);
}
// Switches only the selection frame; unlike Mark it does not touch the background.
void LittleItem::DeleteID(bool selected) {
    if (selectedImage) selectedImage->object().SetActive(selected);
}

void LittleItem::LipstickTool() {
    if (gameItemBase->BigEquipTypeID != BigEquipType::Lip) return;
    const GameBigTypeDataBase* row = Zel::CommonData::Instance().CategoryRow(BigEquipType::Lip);
    if (row && row->DeleteID == gameItemBase->ID) return;
    // Listeners receive a copy with just the GameItemBase part, so they cannot alter the record
    // through it.
    Zel::EventCenter::Broadcast<GameEventType::LipstickTool>(GameItemBase(*gameItemBase));
}

// Advances the guide by category. The Dress and Lip tests come first, so the number ranges below
// see those two only for their "none" item. A "none" item still counts in the range 2 to 10, but
// not for 11 or 13 to 17.
void LittleItem::GuideAfterClick() {
    if (!PlayerPrefsData::IsGuide()) return;
    GuideCtr& guide = GuideCtr::Instance();
    const BigEquipType type = gameItemBase->BigEquipTypeID;
    const GameBigTypeDataBase* row = Zel::CommonData::Instance().CategoryRow(type);
    const bool none = row && row->DeleteID == gameItemBase->ID;
    const int n = static_cast<int>(type);
    if (type == BigEquipType::Dress && !none) {
        guide.isClickDressitem = true;
        guide.Guide_ToMakeUpButton();
    } else if (type == BigEquipType::Lip && !none) {
        guide.isClickLipItem = true;
        guide.Guide_LipDragAni();
    } else if (n >= 2 && n <= 10) {
        guide.Guide_DressItemClick();
    } else if ((n == 11 || (n >= 13 && n <= 17)) && !none) {
        guide.isClickLipItemTuMo = true;
        guide.Guide_MakeUpItemClick();
    }
}

void LittleItem::ShowTimeTip() {
    auto& saves = Zel::LocalDataManager::Instance();
    // Both values are saved before the routine starts, because UnlockTime reads the end time once
    // at its beginning.
    saves.SaveGlobleData(UnlockKeyID(), true);
    saves.SaveGlobleData(UnlockTimeKeyID(), NowSeconds() + kTimedUnlockSeconds);
    GameManager& game = *GameManager::Instance();
    unlockTimeRoutine = game.StartRoutine(UnlockTime());
    game.LittleItem_Coroutine.push_back(unlockTimeRoutine);
    if (unlockTimeObj) unlockTimeObj->SetActive(true);
}

// Counts down on the saved end time, not on elapsed waits, so a delayed wake-up does not stretch
// the unlock. The Ref is tested after each wait and ends the routine once the cell is gone.
engine::Routine LittleItem::UnlockTime() {
    engine::Ref<LittleItem> self(this);
    const std::int64_t end =
        Zel::LocalDataManager::Instance().ReadGlobleData(UnlockTimeKeyID(), NowSeconds() + kTimedUnlockSeconds);
    while (self) {
        const std::int64_t left = end - NowSeconds();
        if (self->unlockTimeText) {
            char text[16];
            // Hours and minutes, rounded down: 5400 seconds left show as 01:30, and the last 59
            // seconds as 00:00.
            std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(left > 0 ? left / 3600 : 0),
                          static_cast<int>(left > 0 ? left / 60 % 60 : 0));
            self->unlockTimeText->SetText(text);
        }
        if (left <= 0) {
            self->ExpireTimedUnlock();
            co_return;
        }
        co_await engine::WaitRealSeconds(countdownWait);
    }
}

void LittleItem::ExpireTimedUnlock() {
    if (unlockTimeObj) unlockTimeObj->SetActive(false);
    SetUnLock(false);
    // Clearing the flag is what stops the next Init from resuming; the old end time may stay in
    // the save.
    Zel::LocalDataManager::Instance().SaveGlobleData(UnlockKeyID(), false);
    Zel::EventCenter::Broadcast<GameEventType::DynamicClassify>(gameItemBase->BigEquipTypeID, ClassifyType::store,
                                                                this);
    // The routine is about to finish, so its handle is dropped and a later Init has nothing to
    // stop.
    unlockTimeRoutine = {};
}

// Uses the id kept at registration: the record may already be gone when the scene is torn down.
void LittleItem::OnDestroy() {
    // Pooled cells can outlive the game state when the app shuts down.
    GameManager* game = GameManager::Instance();
    if (!registeredId_ || !game) return;
    auto& cells = game->dic_LittleItem;
    auto it = cells.find(*registeredId_);
    // Erases the entry only if it still points to this cell, so a newer cell registered under the
    // same id keeps its place.
    if (it != cells.end() && it->second.get() == this) cells.erase(it);
}
