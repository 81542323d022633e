/*
 * Sets up the opponent doll, dresses it and runs its entrance. The constructor starts one launcher
 * routine per item, defaults first and the theme's outfit after them, and each routine puts its
 * item on a numbered layer one frame later. Meanwhile the head's scale tween leads to the
 * countdown, then the time tip closes, the doll fades in and the score event is broadcast.
 * orderLayer and layerIndex describe the same layers, by name and by number, and have to be
 * extended together.
 */
#include "dressup/NPCRole.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

#include "dressup/Role.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameLanuch.h"
#include "framework/LoaderManager.h"
#include "framework/PoolManager.h"
#include "framework/TableValues.h"
#include "framework/Utility.h"
#include "game/GameManager.h"
#include "records/GameEventType.h"

void LogOutfitFallback(const std::string& message) { engine::Log::Warning(message); }

namespace {
Zel::ILoader* Loader() { return Zel::LoaderManager::Instance().loader.get(); }

// A missing row and an unreadable list both give an empty result with a log line, so the callers'
// loops simply wear nothing from that key.
std::vector<int> GlobalIds(const std::string& key) {
    std::vector<int> ids;
    const auto* row = Zel::CommonData::Instance().GlobalTable.Find(key);
    if (!row) {
        LogOutfitFallback("opponent defaults: the global \"" + key + "\" is missing");
        return ids;
    }
    if (std::optional<std::vector<int>> read = Zel::ReadIdList(row->paraml)) return std::move(*read);
    LogOutfitFallback("opponent defaults: \"" + row->paraml + "\" in \"" + key + "\" is no list of item ids");
    return ids;
}

// Without a launcher the routine is dropped: no item is worn and no countdown runs.
void RunOnLauncher(engine::Routine routine) {
    if (Zel::GameLanuch* launcher = Zel::GameLanuch::_instance.get()) launcher->StartRoutine(std::move(routine));
}
}  // namespace

NPCRole::NPCRole(engine::SceneObject& root, engine::SceneObject* parent, std::shared_ptr<engine::Sprite> head,
                 int nameId) {
    Zel::CommonData& data = Zel::CommonData::Instance();
    transform = engine::Ref<engine::SceneObject>(&root);
    dollRect = engine::Ref<engine::SceneObject>(root.Find("Player"));
    if (engine::SceneObject* s = root.Find("shadow"))
        shadow = engine::Ref<engine::Image>(s->GetComponent<engine::Image>());
    if (dollRect) dollCG = engine::Ref<engine::CanvasGroup>(dollRect->GetComponent<engine::CanvasGroup>());
    // Parenting comes first because the position and scale set below are local to the parent.
    root.SetParent(parent, false);
    root.rect().SetLocalScale(1);
    root.rect().SetLocalPosition(kStagePosition);
    root.rect().SetLocalScale(kStageScale);

    HeadLayer = data.GlobalTable.at("face").paraml;
    if (Zel::ILoader* loader = Loader()) roleItemObj = loader->LoadPrefab(Role::kRoleItem);
    if (engine::SceneObject* face = dollRect ? dollRect->Find("face") : nullptr) {
        face->SetName(HeadLayer);
        // The global's text must be a number, or std::stoi throws. It must also be written the way
        // std::to_string writes it: "07" would be stored under that key, while SortLayers looks
        // for "7" and would miss the face.
        layerIndex.push_back(std::stoi(HeadLayer));
        orderLayer[HeadLayer] = engine::Ref<engine::SceneObject>(face);
    }

    if (engine::SceneObject* h = root.Find("HeadImg")) {
        HeadImg = engine::Ref<engine::Image>(h->GetComponent<engine::Image>());
        if (engine::SceneObject* t = h->Find("Text"))
            NameTxt = engine::Ref<engine::Text>(t->GetComponent<engine::Text>());
    }
    if (HeadImg) HeadImg->SetSprite(std::move(head));
    if (NameTxt) {
        if (const auto* name = data.dic_PlayerNameData.Find(nameId))
            NameTxt->SetText(name->Name);
        else
            LogOutfitFallback("opponent: no name " + std::to_string(nameId));
    }

    AppearEffect = engine::Ref<engine::SceneObject>(root.Find("AppearEffect"));
    TimeTip = engine::Ref<engine::SceneObject>(root.Find("TimeTip"));
    if (engine::SceneObject* t = root.Find("TimeTip/Time"))
        TimeTxt = engine::Ref<engine::Text>(t->GetComponent<engine::Text>());
    if (engine::SceneObject* t = root.Find("TimeTip/ContentTxt"))
        ContentTxt = engine::Ref<engine::Text>(t->GetComponent<engine::Text>());
    ShowTime();

    // The tween can outlast this object, so its callback holds a reference and tests it instead of
    // capturing `this`.
    engine::Ref<NPCRole> self(this);
    if (HeadImg)
        engine::TweenScale(HeadImg->object(), 0.8f, 0.3f).Ease(engine::Ease::OutSine).OnComplete([self] {
            if (NPCRole* role = self.get()) role->OnHeadPopped();
        });

    if (ContentTxt) {
        if (const auto* text = data.LanguageData.Find(10024)) ContentTxt->SetText(text->text);
    }

    // The defaults are started before the outfit because a later item on the same layer replaces
    // the earlier one. Layers the outfit does not touch keep their default.
    WearDefaults();
    WearOutfit();

    fxContent = engine::Ref<engine::SceneObject>(root.Find("FxContent"));
    if (fxContent)
        for (engine::SceneObject* child : fxContent->children()) fxSpawnList.emplace_back(child);

    recycleListener_ = Zel::EventCenter::AddListener(PoolRecycle::RecycleRoleItem, this, &NPCRole::RecycleRoleItems);
}

// Clean may already have been called by the screen, so disconnecting a second time has to be
// harmless.
NPCRole::~NPCRole() { Clean(); }

void NPCRole::Clean() { recycleListener_.Disconnect(); }

// A countDown of 4 gives "0:04", and a negative value is shown as "0:00". Even a ten-digit count
// fits the buffer.
void NPCRole::ShowTime() {
    if (!TimeTxt) return;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", 0, std::max(countDown, 0));
    TimeTxt->SetText(buf);
}

const NPCDress* NPCRole::ChooseOutfit(const std::vector<NPCDress*>* rows, bool playerWon, engine::Random& random) {
    if (!rows || rows->empty()) {
        LogOutfitFallback("opponent outfit: the theme has no outfit row, wearing the defaults");
        return nullptr;
    }
    // A winning player may face any row, best ones included; the search for a best row applies
    // only when the player loses.
    if (playerWon) return (*rows)[random.Range(0, static_cast<int>(rows->size()))];
    for (const NPCDress* row : *rows)
        if (row->wheterBestOrNot) return row;
    LogOutfitFallback("opponent outfit: the theme has no best row, wearing its first row");
    return rows->front();
}

void NPCRole::WearDefaults() {
    Zel::CommonData& data = Zel::CommonData::Instance();
    GameManager& game = *GameManager::Instance();
    // The default clothes depend on whether a Dress button is registered, which MenuBigEquipItem
    // does while it is built. The menu buttons therefore have to exist before the opponent is
    // created.
    const bool dress = game.dic_MenuBigEquipItem.count(BigEquipType::Dress) > 0;
    for (int id : GlobalIds("origin_other")) {
        if (const auto* item = data.dic_MakeUpData.Find(id))
            StartWearing(*item);
        else
            LogOutfitFallback("opponent defaults: no make-up item " + std::to_string(id));
    }
    for (int id : GlobalIds(dress ? "origin_dressup" : "origin_upper_lower")) {
        if (const auto* item = data.dic_DressUpData.Find(id))
            StartWearing(*item);
        else
            LogOutfitFallback("opponent defaults: no dress item " + std::to_string(id));
    }
}

void NPCRole::WearOutfit() {
    Zel::CommonData& data = Zel::CommonData::Instance();
    GameManager& game = *GameManager::Instance();
    const NPCDress* row =
        ChooseOutfit(data.dic_ThemeNPCDress.Find(game.themeID), game.playerWon, engine::Random::Get());
    if (!row) return;
    Utility::DebugLog("npc dress rendom ID:   " + std::to_string(row->ID));
    std::vector<int> dress, makeUp;
    // A part listed in the dress-up category table counts as dress; every other number is taken as
    // make-up.
    for (int type : row->part) (data.dic_DressUpEquipTypeData.ContainsKey(type) ? dress : makeUp).push_back(type);
    // One generator serves both loops, so successive picks continue a single sequence instead of
    // restarting from the same seed.
    std::mt19937 random(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    for (int type : dress) {
        auto it = game.dic_DressItemData.find(static_cast<BigEquipType>(type));
        // A category the theme does not offer is skipped alone; the remaining parts are still
        // worn.
        if (it == game.dic_DressItemData.end()) {
            LogOutfitFallback("opponent outfit: category " + std::to_string(type) + " is not in the theme, skipped");
            continue;
        }
        if (const DressUpData* item = ChooseItem(it->second, random, type)) StartWearing(*item);
    }
    for (int type : makeUp) {
        auto it = game.dic_MakeItemData.find(static_cast<BigEquipType>(type));
        if (it == game.dic_MakeItemData.end()) {
            LogOutfitFallback("opponent outfit: category " + std::to_string(type) + " is not in the theme, skipped");
            continue;
        }
        if (const MakeUpData* item = ChooseItem(it->second, random, type)) StartWearing(*item);
    }
}

void NPCRole::StartWearing(const GameItemBase& item) { RunOnLauncher(WearItem(item, engine::Ref<NPCRole>(this))); }

// Takes the item by value because the routine resumes a frame later, when the caller's reference
// may no longer be valid.
engine::Routine NPCRole::WearItem(GameItemBase item, engine::Ref<NPCRole> self) {
    co_await engine::NextFrame();
    // `self` must be tested first: dollRect is a member, and reading it after the doll is gone
    // would touch a dead object.
    if (!self || !dollRect) co_return;
    const std::string key = std::to_string(item.layerIndex01);
    auto it = orderLayer.find(key);
    engine::SceneObject* layer = it != orderLayer.end() ? it->second.get() : nullptr;
    if (layer) {
        // A layer holds one item, so the worn one goes back to the pool before the new one is
        // spawned.
        if (layer->childCount() > 0) Zel::PoolManager::Despawn(*layer->children().front());
    } else {
        layer = &dollRect->scene().Create(key, dollRect.get());
        orderLayer[key] = engine::Ref<engine::SceneObject>(layer);
        layer->rect().SetLocalPosition({0, 0, 0});
        layer->rect().SetLocalScale(1);
        // Make-up layers get their own scale and offset on the doll; other layers stay at scale 1
        // and the origin.
        if (IsMakeUpCategory(item.BigEquipTypeID)) {
            layer->rect().SetLocalScale(kMakeUpScale);
            layer->rect().SetLocalPosition(kMakeUpPosition);
        }
        layerIndex.push_back(item.layerIndex01);
        // A new layer is created after the existing ones, so the whole order is rebuilt.
        SortLayers();
    }
    SpawnRoleItem(item, *layer);
}

void NPCRole::SpawnRoleItem(const GameItemBase& item, engine::SceneObject& layer) {
    if (!roleItemObj) return;
    engine::SceneObject* obj = Zel::PoolManager::Spawn(*roleItemObj);
    if (!obj) return;
    obj->SetParent(&layer, false);
    // A pooled copy can still carry the placement of its last use, so position and scale are
    // reset.
    obj->rect().SetLocalPosition({0, 0, 0});
    obj->rect().SetLocalScale(1);
    if (auto* image = obj->GetComponent<engine::Image>()) {
        if (Zel::ILoader* loader = Loader()) image->SetSprite(loader->GetABAsset(std::to_string(item.ID)));
        // Has to follow SetSprite, because the native size is taken from the sprite.
        image->SetNativeSize();
    }
}

// Moving each layer to the end in ascending order leaves the highest number last: 5, 12, 7 becomes
// 5, 7, 12. The sort uses the integers because the map's string keys would put "12" before "5".
void NPCRole::SortLayers() {
    std::sort(layerIndex.begin(), layerIndex.end());
    for (int n : layerIndex) {
        auto it = orderLayer.find(std::to_string(n));
        if (it != orderLayer.end() && it->second) it->second->rect().SetAsLastSibling();
    }
}

void NPCRole::RecycleRoleItems() { Zel::PoolManager::DeactivatePoolIfAny(roleItemObj); }

// Second half of the head's pop: it grew or shrank to 0.8 in 0.3 s and now settles at 0.7, while
// the countdown starts alongside.
void NPCRole::OnHeadPopped() {
    if (HeadImg) engine::TweenScale(HeadImg->object(), 0.7f, 0.1f);
    if (TimeTip) TimeTip->SetActive(true);
    RunOnLauncher(CountDown(engine::Ref<NPCRole>(this)));
}

// Starting at 4, the text reads 0:03, 0:02, 0:01 and 0:00 at one-second steps, and the loop ends
// after four seconds. The tip's pulse follows from a further timer.
engine::Routine NPCRole::CountDown(engine::Ref<NPCRole> self) {
    // The text, not the doll, decides: the screen may close during the countdown.
    engine::Ref<engine::Text> text = TimeTxt;
    while (true) {
        co_await engine::WaitSeconds(1);
        if (!self || !text) co_return;
        --countDown;
        ShowTime();
        if (countDown <= 0) break;
    }
    Utility::TimerSpawn(0, 1, 1, [self] {
        if (NPCRole* role = self.get()) role->PulseTimeTip();
    });
}

void NPCRole::PulseTimeTip() {
    engine::Ref<NPCRole> self(this);
    // A missing tip skips its animation but still goes on to Appear, which schedules the scores.
    if (!TimeTip) return Appear();
    engine::TweenScale(*TimeTip, 1.1f, 0.12f).OnComplete([self] {
        if (NPCRole* role = self.get()) role->HideTimeTip();
    });
}

void NPCRole::HideTimeTip() {
    engine::Ref<NPCRole> self(this);
    if (!TimeTip) return Appear();
    engine::TweenScale(*TimeTip, 0, 0.2f).OnComplete([self] {
        if (NPCRole* role = self.get()) role->Appear();
    });
}

// The shadow fades at once, and the doll from 0.2 s to 1.0 s, with the appear effect timed to the
// start of that fade. The score event is due at 0.5 s, before the doll is fully visible.
void NPCRole::Appear() {
    if (shadow) engine::TweenAlpha(*shadow, 0.8f, 0.8f);
    if (dollCG) engine::TweenAlpha(*dollCG, 1, 0.8f).Delay(0.2f).Ease(engine::Ease::Linear);
    engine::Ref<NPCRole> self(this);
    Utility::TimerSpawn(0, 1, 0.2f, [self] {
        if (NPCRole* role = self.get()) role->ShowAppearEffect();
    });
    ScheduleScoreStart();
}

void NPCRole::ScheduleScoreStart() {
    // The scores start even when the doll is gone: the contest must reach its result.
    Utility::TimerSpawn(0, 1, 0.5f, [] { Zel::EventCenter::Broadcast<GameEventType::PlayEffectScore>(); });
}

void NPCRole::ShowAppearEffect() {
    if (AppearEffect) AppearEffect->SetActive(true);
    // Broadcast even when the effect object is missing, so listeners do not depend on it.
    Zel::EventCenter::Broadcast<GameEventType::PKMask>();
}
