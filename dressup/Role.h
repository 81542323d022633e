#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/WardrobeRecords.h"

// The player's doll on the dress-up screen. Every worn item is a pooled picture in a numbered
// layer, and the layers draw in ascending order, the doll's own face and body among them. A
// clothes layer shows one item at a time; a painted make-up layer keeps every item's mask, the
// newest on top. The doll fades in as the screen opens and shows the player's name and portrait,
// or a studio customer's body and face.
class Role : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> m_CG;
    engine::Ref<engine::SceneObject> appearFx;
    const engine::Template* roleItemObj = nullptr;
    const engine::Template* roleMakeTuMoItem = nullptr;
    std::map<std::string, engine::Ref<engine::SceneObject>> orderLayer;
    std::vector<int> layerIndex;
    static inline engine::Ref<Role> Instance;
    std::map<int, engine::Ref<engine::SceneObject>> dic_gameObject;
    engine::Ref<engine::SceneObject> fxContent;
    std::vector<engine::Ref<engine::SceneObject>> fxSpawnList;
    std::string HeadLayer;
    std::string BodyLayer;
    engine::Ref<engine::Image> HeadImg;
    engine::Ref<engine::Text> NameTxt;
    engine::Ref<engine::Image> body_img;
    engine::Ref<engine::Image> head_img;

    static constexpr const char* kRoleItem = "Vestro/Prefabs/Items/RoleItem";
    static constexpr const char* kRoleMakeTuMoItem = "Vestro/Prefabs/Items/RoleMakeTuMoItem";
    static constexpr float kMakeUpScale = 0.335f;
    static constexpr engine::Vec3 kMakeUpPosition{-31, 468, 0};

    // Puts an item on after a tap or an unlock; painted make-up starts hidden.
    void CreateItem(const GameItemBase& item);
    // Puts an item on as part of the default look; painted make-up starts fully visible.
    void CreateDefaultItem(const GameItemBase& item);
    // Takes a clothes item off; painted items stay until their layer is wiped.
    void RemoveItem(const GameItemBase& item);
    // Wipes a painted layer and empties its category's mask list.
    void WearOutMakeUp(const GameItemBase& item);
    void Add(const GameItemBase& item, engine::SceneObject& obj);

    void FadeIn(float delay, float appearDelay);
    void ShowAppearFx();
    void RecycleItemPools();

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Put(const GameItemBase& item, bool byTap);
    engine::SceneObject& LayerFor(const GameItemBase& item);
    engine::SceneObject* SpawnLayerObject(const GameItemBase& item, engine::SceneObject& layer);
    engine::SceneObject* SpawnDefaultLayerObject(const GameItemBase& item, engine::SceneObject& layer);
    engine::SceneObject* SpawnClothObject(engine::SceneObject& layer);
    engine::SceneObject* SpawnMaskObject(engine::SceneObject& layer);
    engine::SceneObject* SpawnInto(const engine::Template* prefab, engine::SceneObject& layer);
    void StartMask(engine::SceneObject& obj, const GameItemBase& item, bool is0To1);
    void SortLayers();
    static void ReturnChildren(engine::SceneObject& layer);

    engine::Connection recycle_;
};

// Whether a category is drawn through a painted mask, and whether it belongs to the make-up menu.
bool IsPaintedCategory(BigEquipType type);
bool IsMakeUpCategory(BigEquipType type);
