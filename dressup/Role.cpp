/*
 * Keeps the doll's worn items in layers: child objects named after their layer number, found
 * through orderLayer and sorted through layerIndex. Creation registers the face and body as layers
 * too, so items put on later are ordered against them. Put drives the dressing: LayerFor finds or
 * makes the layer, an object comes from a pool, and StartMask hands painted masks to the shared
 * tool state in GameManager. Taking items off sends objects back to their pools but leaves the
 * layers standing for reuse.
 */
#include "dressup/Role.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "dressup/MakeUpMask.h"
#include "dressup/MakeUpToolsItemState.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "facespa/StudioDataManager.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/LoaderManager.h"
#include "framework/PoolManager.h"
#include "framework/Utility.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "records/GameEventType.h"

// Membership in this list steers the whole class: whether a layer keeps its children, which
// template is spawned, and whether RemoveItem or WearOutMakeUp acts.
bool IsPaintedCategory(BigEquipType type) {
    const auto& painted = GameManager::Instance()->TuMoBigType;
    return std::find(painted.begin(), painted.end(), type) != painted.end();
}

bool IsMakeUpCategory(BigEquipType type) {
    return Zel::CommonData::Instance().dic_MakeUpEquipTypeData.ContainsKey(static_cast<int>(type));
}

namespace {
Zel::ILoader* Loader() { return Zel::LoaderManager::Instance().loader.get(); }

const std::string& GlobalValue(const std::string& key) {
    return Zel::CommonData::Instance().GlobalTable.at(key).paraml;
}
}  // namespace

void Role::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    // A key that is absent or holds no reference leaves its slot untouched; OnCreate then looks up
    // m_CG, head_img and body_img itself.
    auto bind = [&](const char* key, auto& slot) {
        if (s.contains(key) && engine::TemplateReader::IsRef(s[key])) reader.BindRef(s[key], slot);
    };
    bind("m_CG", m_CG);
    bind("appearFx", appearFx);
    bind("fxContent", fxContent);
    bind("HeadImg", HeadImg);
    bind("NameTxt", NameTxt);
    bind("body_img", body_img);
    bind("head_img", head_img);
}

void Role::OnCreate() {
    Instance = engine::Ref<Role>(this);
    if (!m_CG) m_CG = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    if (m_CG) m_CG->alpha = 0;
    HeadLayer = GlobalValue("face");
    BodyLayer = GlobalValue("body");
    if (Zel::ILoader* loader = Loader()) {
        roleItemObj = loader->LoadPrefab(kRoleItem);
        roleMakeTuMoItem = loader->LoadPrefab(kRoleMakeTuMoItem);
    }
    // These lookups have to come before the loop below, which renames both children to their layer
    // numbers.
    engine::SceneObject* face = object().Find("face");
    engine::SceneObject* body = object().Find("body");
    if (!head_img && face) head_img = engine::Ref<engine::Image>(face->GetComponent<engine::Image>());
    if (!body_img && body) body_img = engine::Ref<engine::Image>(body->GetComponent<engine::Image>());
    for (auto [child, name] : {std::pair{face, HeadLayer}, std::pair{body, BodyLayer}}) {
        if (!child) continue;
        // If the table gave "5" for the face, the child would be named "5", stored as
        // orderLayer["5"], and 5 would join layerIndex. The table value must start with a number,
        // or std::stoi throws. Nothing is sorted yet; the first new layer does that.
        child->SetName(name);
        orderLayer[name] = engine::Ref<engine::SceneObject>(child);
        layerIndex.push_back(std::stoi(name));
    }
    recycle_ = Zel::EventCenter::AddListener(PoolRecycle::RecycleRoleItem, this, &Role::RecycleItemPools);
}

void Role::OnStart() {
    Zel::ILoader* loader = Loader();
    if (HeadImg && loader)
        HeadImg->SetSprite(loader->GetGroupAssetsFromAB("profile", std::to_string(PlayerPrefsData::CurrentHeadImg())));
    if (NameTxt) NameTxt->SetText(GlobalValue("playerName"));
    GameManager& game = *GameManager::Instance();
    StudioData* customer = StudioDataManager::GetInstance()->_StudioData;
    if (game.dressSceneType == DressSceneType::FromFaceSpa && customer && loader) {
        if (body_img) body_img->SetSprite(loader->GetABAsset(customer->body));
        if (head_img) head_img->SetSprite(loader->GetABAsset(customer->face));
    }
    // The first value delays the fade, the second the appear effect: in the main line the effect
    // comes at 1.6, ahead of the fade at 2. The studio's zeros have no effect, as FadeIn returns
    // before using them.
    switch (game.dressSceneType) {
        case DressSceneType::FromFaceSpa: FadeIn(0, 0); break;
        case DressSceneType::MainLine: FadeIn(2, 1.6f); break;
        case DressSceneType::Theme:
        case DressSceneType::Practise: FadeIn(0.4f, 0); break;
    }
    fxSpawnList.clear();
    if (engine::SceneObject* content = fxContent.get())
        for (engine::SceneObject* child : content->children()) fxSpawnList.emplace_back(child);
}

void Role::OnDestroy() {
    recycle_.Disconnect();
    // A newer doll may have taken Instance already, so it is cleared only while it still points
    // here.
    if (Instance.get() == this) Instance = {};
}

void Role::FadeIn(float delay, float appearDelay) {
    engine::CanvasGroup* group = m_CG.get();
    // The studio doll is visible at once and gets neither the fade nor the appear effect.
    if (GameManager::Instance()->dressSceneType == DressSceneType::FromFaceSpa) {
        if (group) group->alpha = 1;
        return;
    }
    if (group) engine::TweenAlpha(*group, 1, 0.8f).Ease(engine::Ease::Linear).Delay(delay);
    // The timer can fire after the doll is gone, so it keeps a Ref and checks it instead of
    // capturing this.
    engine::Ref<Role> self(this);
    Utility::TimerSpawn(0, 1, appearDelay, [self] {
        if (Role* role = self.get()) role->ShowAppearFx();
    });
}

void Role::ShowAppearFx() {
    if (engine::SceneObject* fx = appearFx.get()) fx->SetActive(true);
}

void Role::RecycleItemPools() {
    Zel::PoolManager::DeactivatePoolIfAny(roleItemObj);
    Zel::PoolManager::DeactivatePoolIfAny(roleMakeTuMoItem);
}

void Role::CreateItem(const GameItemBase& item) { Put(item, true); }

void Role::CreateDefaultItem(const GameItemBase& item) { Put(item, false); }

// Returns a layer ready for one more child. An existing clothes layer is emptied first, so the new
// item replaces the old one, while a painted layer keeps its masks. An entry whose object is gone
// counts as missing and is built again.
engine::SceneObject& Role::LayerFor(const GameItemBase& item) {
    const std::string key = std::to_string(item.layerIndex01);
    auto it = orderLayer.find(key);
    if (it != orderLayer.end() && it->second) {
        engine::SceneObject& layer = *it->second;
        if (layer.childCount() > 0 && !IsPaintedCategory(item.BigEquipTypeID)) ReturnChildren(layer);
        return layer;
    }
    engine::SceneObject& layer = object().scene().Create(key, &object());
    layer.rect().SetLocalPosition({0, 0, 0});
    layer.rect().SetLocalScale(1);
    // SpawnInto puts children at local zero and scale 1, so the layer alone places and shrinks
    // make-up: a picture 1000 wide shows 335 wide in the doll's space. The item that creates the
    // layer settles this for all later ones.
    if (IsMakeUpCategory(item.BigEquipTypeID)) {
        layer.rect().SetLocalScale(kMakeUpScale);
        layer.rect().SetLocalPosition(kMakeUpPosition);
    }
    orderLayer[key] = engine::Ref<engine::SceneObject>(&layer);
    // Rebuilding a lost layer adds its number a second time; SortLayers then raises that layer
    // twice in a row, with the same result.
    layerIndex.push_back(item.layerIndex01);
    SortLayers();
    return layer;
}

// byTap picks the spawn path, which for painted make-up decides on the MakeUpContentAni broadcast,
// and is passed to the mask as its starting direction.
void Role::Put(const GameItemBase& item, bool byTap) {
    engine::SceneObject& layer = LayerFor(item);
    engine::SceneObject* obj = byTap ? SpawnLayerObject(item, layer) : SpawnDefaultLayerObject(item, layer);
    if (!obj) return;
    if (auto* image = obj->GetComponent<engine::Image>()) {
        if (Zel::ILoader* loader = Loader()) image->SetSprite(loader->GetABAsset(std::to_string(item.ID)));
        // Has to follow SetSprite, as the size is taken from the current sprite.
        image->SetNativeSize();
    }
    Add(item, *obj);
    StartMask(*obj, item, byTap);
}

engine::SceneObject* Role::SpawnLayerObject(const GameItemBase& item, engine::SceneObject& layer) {
    if (!IsPaintedCategory(item.BigEquipTypeID)) return SpawnClothObject(layer);
    Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(true);
    return SpawnMaskObject(layer);
}

engine::SceneObject* Role::SpawnDefaultLayerObject(const GameItemBase& item, engine::SceneObject& layer) {
    return IsPaintedCategory(item.BigEquipTypeID) ? SpawnMaskObject(layer) : SpawnClothObject(layer);
}

engine::SceneObject* Role::SpawnClothObject(engine::SceneObject& layer) { return SpawnInto(roleItemObj, layer); }

engine::SceneObject* Role::SpawnMaskObject(engine::SceneObject& layer) { return SpawnInto(roleMakeTuMoItem, layer); }

// A template that failed to load throws, while a pool that gives nothing returns null, on which
// Put stops without recording the item.
engine::SceneObject* Role::SpawnInto(const engine::Template* prefab, engine::SceneObject& layer) {
    if (!prefab) throw std::runtime_error("the doll's item template is not loaded");
    engine::SceneObject* obj = Zel::PoolManager::Spawn(*prefab);
    if (!obj) return nullptr;
    obj->SetParent(&layer, false);
    // A pooled object can still carry the placement of its last use, so both values are set again.
    obj->rect().SetLocalPosition({0, 0, 0});
    obj->rect().SetLocalScale(1);
    return obj;
}

// One object is remembered per item ID. Painting the same item again replaces the entry, though
// the earlier mask stays in its layer.
void Role::Add(const GameItemBase& item, engine::SceneObject& obj) {
    dic_gameObject[item.ID] = engine::Ref<engine::SceneObject>(&obj);
}

void Role::StartMask(engine::SceneObject& obj, const GameItemBase& item, bool is0To1) {
    if (!IsPaintedCategory(item.BigEquipTypeID)) return;
    MakeUpMask* mask = obj.GetComponent<MakeUpMask>();
    if (!mask) return;
    mask->OnStart(is0To1);
    // The reference reaches the map's own entry, which operator[] adds empty for a new category,
    // so the state made on the next line is stored for WearOutMakeUp to find.
    auto& state = GameManager::Instance()->dic_Tools[item.BigEquipTypeID];
    if (!state) state = std::make_shared<MakeUpToolsItemState>();
    state->listItem.emplace_back(mask);
}

// Raising each layer to last place in ascending order leaves the highest number on top: 7, 3, 10
// are raised as 3, 7, 10. The sort needs the ints, since the string keys of orderLayer would put
// "10" before "3".
void Role::SortLayers() {
    std::sort(layerIndex.begin(), layerIndex.end());
    for (int n : layerIndex) {
        auto it = orderLayer.find(std::to_string(n));
        if (it != orderLayer.end() && it->second) it->second->rect().SetAsLastSibling();
    }
}

void Role::ReturnChildren(engine::SceneObject& layer) {
    for (engine::SceneObject* child : layer.children()) Zel::PoolManager::Despawn(*child);
}

void Role::RemoveItem(const GameItemBase& item) {
    if (IsPaintedCategory(item.BigEquipTypeID)) return;
    auto it = dic_gameObject.find(item.ID);
    // Entries are not erased on removal, so this throw means the item was never put on, not that
    // it is off at present.
    if (it == dic_gameObject.end()) throw std::out_of_range("the doll never wore item " + std::to_string(item.ID));
    if (engine::SceneObject* obj = it->second.get()) Zel::PoolManager::Despawn(*obj);
}

void Role::WearOutMakeUp(const GameItemBase& item) {
    if (!IsPaintedCategory(item.BigEquipTypeID)) return;
    auto it = orderLayer.find(std::to_string(item.layerIndex01));
    if (it == orderLayer.end() || !it->second)
        throw std::out_of_range("the doll has no layer " + std::to_string(item.layerIndex01));
    engine::SceneObject& layer = *it->second;
    // An already empty layer ends the wipe here, with the category's mask list left as it is.
    if (layer.childCount() == 0) return;
    ReturnChildren(layer);
    auto& state = GameManager::Instance()->dic_Tools[item.BigEquipTypeID];
    if (state) state->listItem.clear();
}
