#pragma once
// The doll and the make-up tool column on a headless game, as the dress-up screen holds them,
// with small pictures drawn here in code on the frames the art uses: the body frame for the
// body, face and clothes, the face frame (shown at 0.335 at (-31, 468)) for painted make-up,
// each make-up picture opaque only where the make-up goes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "app/GameTypes.h"
#include "dressup/MakeUpMask.h"
#include "dressup/MakeUpToolsContent.h"
#include "dressup/MakeUpToolsItemState.h"
#include "dressup/MakeUpTuMoDrag.h"
#include "dressup/Role.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "framework/EventCenter.h"
#include "framework/LoaderManager.h"
#include "framework/PoolManager.h"
#include "game/GameManager.h"
#include "records/GameEventType.h"
#include "support/GameRun.h"

namespace dolltest {

using engine::Color32;
using engine::Vec2;

inline constexpr int kBodyW = 700, kBodyH = 1300;  // the body frame
inline constexpr int kFaceFrame = 1024;            // the face frame
// Where the lips sit in the face frame (centre, y up from the frame's centre) and their radii.
inline constexpr Vec2 kLipsCentre{0, -250};
inline constexpr Vec2 kLipsRadii{150, 60};
inline constexpr Color32 kLipstickRed{205, 18, 64, 255};
inline constexpr Color32 kNaturalLips{214, 150, 140, 255};
inline constexpr Color32 kSkin{246, 214, 190, 255};

// A picture of w x h whose pixel (x, y), counted from the centre with y up, takes `paint`.
inline std::shared_ptr<engine::Sprite> Picture(const std::string& name, int w, int h,
                                               const std::function<Color32(float, float)>& paint) {
    auto tex = std::make_shared<engine::Texture>(w, h, name);
    Color32* px = tex->Data();
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) px[row * w + col] = paint(col + 0.5f - w / 2.0f, h / 2.0f - row - 0.5f);
    tex->MarkChanged(tex->Bounds());
    return engine::Sprite::FromTexture(tex, name);
}

inline bool InEllipse(float x, float y, Vec2 c, Vec2 r) {
    const float dx = (x - c.x) / r.x, dy = (y - c.y) / r.y;
    return dx * dx + dy * dy <= 1;
}

// Make-up on the face frame, opaque only on the lips.
inline std::shared_ptr<engine::Sprite> LipsPicture(const std::string& name, Color32 colour) {
    return Picture(name, kFaceFrame, kFaceFrame, [colour](float x, float y) {
        return InEllipse(x, y, kLipsCentre, kLipsRadii) ? colour : Color32{0, 0, 0, 0};
    });
}

// Pictures by name, as the bundles would hold them; anything else is a small grey square.
struct DollLoader : Zel::ILoader {
    std::map<std::string, std::shared_ptr<engine::Sprite>> items;
    std::map<std::string, std::shared_ptr<engine::Sprite>> groups;  // "group/name"

    engine::Routine Init() override { co_return; }
    const engine::Template* LoadPrefab(const std::string& path) override {
        return engine::Resources::Load<engine::Template>(path);
    }
    std::shared_ptr<engine::Sprite> GetGroupAssetsFromAB(const std::string& group, const std::string& name) override {
        auto it = groups.find(group + "/" + name);
        return it == groups.end() ? nullptr : it->second;
    }
    std::shared_ptr<engine::Sprite> GetABAsset(const std::string& name) override {
        auto it = items.find(name);
        if (it != items.end()) return it->second;
        auto sprite = Picture(name, 64, 64, [](float, float) { return Color32{128, 128, 128, 255}; });
        items[name] = sprite;
        return sprite;
    }
    void UnloadUnUsedAtlas(bool) override {}
};

inline std::string Shipped(const std::string& path) {
    std::ifstream in(std::string(VESTRO_RESOURCES_DIR) + "/" + path + ".json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The doll as the dress-up screen's template will carry it.
inline const char* kDollTemplate = R"({"name": "Role", "rect": {"size": [700, 1300]},
  "components": [{"type": "CanvasGroup"},
                 {"type": "Role", "appearFx": {"ref": "appearFx"}, "fxContent": {"ref": "fxContent"},
                  "HeadImg": {"ref": "nameTag/head"}, "NameTxt": {"ref": "nameTag/name"}}],
  "children": [
    {"name": "face", "rect": {"size": [700, 1300]}, "components": [{"type": "Image", "raycastTarget": false}]},
    {"name": "body", "rect": {"size": [700, 1300]}, "components": [{"type": "Image", "raycastTarget": false}]},
    {"name": "appearFx", "active": false},
    {"name": "fxContent", "children": [{"name": "p0"}, {"name": "p1"}, {"name": "p2"}]},
    {"name": "nameTag", "rect": {"pos": [0, -720], "size": [300, 60]}, "children": [
      {"name": "head", "rect": {"pos": [-120, 0], "size": [56, 56]}, "components": [{"type": "Image", "raycastTarget": false}]},
      {"name": "name", "rect": {"pos": [30, 0], "size": [200, 56]}, "components": [{"type": "Text", "size": 36, "raycastTarget": false}]}]}]})";

// The make-up tool column: the column slides on x; each tool sits 150 above the finger and
// paints 110 below its own centre.
inline const char* kToolsTemplate =
    R"({"name": "MakeUp", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"type": "MakeUpToolsContent", "face": {"ref": "content/face"}, "lip": {"ref": "content/lip"},
                  "eyeShdow": {"ref": "content/eyeShdow"}, "eyeBrow": {"ref": "content/eyeBrow"},
                  "eyeLash": {"ref": "content/eyeLash"}, "MakeUpOperationContent": {"ref": "content"},
                  "lipstick": {"ref": "content/lip/head"}}],
  "children": [{"name": "content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pos": [-102, 0], "size": [175, 900]},
    "children": [
      {"name": "face", "rect": {"size": [80, 220]}, "components": [{"type": "Image", "color": "#E9A3B5FF"},
        {"type": "FaceTuMoDrag", "_bigEquipType": 14, "m_offset": [0, 150, 0], "offsetPos": [0, -110, 0]}]},
      {"name": "lip", "active": false, "rect": {"size": [70, 220]}, "components": [{"type": "Image", "color": "#3A3340FF"},
        {"type": "LipTuMoDrag", "_bigEquipType": 12, "m_offset": [0, 150, 0], "offsetPos": [0, -110, 0]}],
        "children": [{"name": "head", "rect": {"pos": [0, -80], "size": [50, 60]}, "components": [{"type": "Image", "raycastTarget": false}]}]},
      {"name": "eyeShdow", "active": false, "rect": {"size": [80, 220]}, "components": [{"type": "Image", "color": "#9A86C8FF"},
        {"type": "EyeShadowTuMoDrag", "_bigEquipType": 16, "m_offset": [0, 150, 0], "offsetPos": [0, -110, 0]}]},
      {"name": "eyeBrow", "active": false, "rect": {"size": [60, 220]}, "components": [{"type": "Image", "color": "#5B4336FF"},
        {"type": "EyeBrowTuMoDrag", "_bigEquipType": 17, "m_offset": [0, 150, 0], "offsetPos": [0, -110, 0]}]},
      {"name": "eyeLash", "active": false, "rect": {"size": [60, 220]}, "components": [{"type": "Image", "color": "#222222FF"},
        {"type": "EyeLashTuMoDrag", "_bigEquipType": 15, "m_offset": [0, 150, 0], "offsetPos": [0, -110, 0]}]}]}]})";

// An item record as the tables hold it.
inline GameItemBase Item(int id, BigEquipType type, int layer) {
    GameItemBase item;
    item.ID = id;
    item.BigEquipTypeID = type;
    item.layerIndex01 = layer;
    return item;
}

// Every manager forgotten before the app starts, so the start-up loads the tables afresh.
struct ForgetFirst {
    ForgetFirst() { testsupport::ForgetGameRun(); }
};

class DollRun {
    ForgetFirst forgotten_;

public:
    paneltest::GameRun run;
    DollLoader* loader = nullptr;
    Role* role = nullptr;
    MakeUpToolsContent* tools = nullptr;

    DollRun() {
        RegisterGameTypes();
        for (const char* path : {"Vestro/Prefabs/Items/RoleItem", "Vestro/Prefabs/Items/RoleMakeTuMoItem",
                                 "Vestro/Prefabs/Fx/WearOnFx", "Vestro/Mats/MakeUpMask"})
            run.Write(path, Shipped(path));
        run.Write("Test/Role", kDollTemplate);
        run.Write("Test/MakeUp", kToolsTemplate);
        auto owned = std::make_unique<DollLoader>();
        loader = owned.get();
        Zel::LoaderManager::Instance().loader = std::move(owned);
    }
    ~DollRun() {
        Zel::PoolManager::DestroyAllPools();
        testsupport::ForgetGameRun();
    }

    GameManager& game() { return *GameManager::Instance(); }
    engine::EventSystem& pointer() { return run.app->Service<engine::EventSystem>(); }
    engine::SceneObject* Canvas() { return Zel::PanelController::Instance().Layer(Zel::PanelOrder::Canvas); }

    // The column first, as the screen's set-up runs it before the doll dresses.
    void BuildTools() {
        engine::SceneObject* column =
            engine::Instantiate(*engine::Resources::Load<engine::Template>("Test/MakeUp"), Canvas());
        tools = column->GetComponent<MakeUpToolsContent>();
        tools->Init();
    }
    void BuildDoll(DressSceneType scene = DressSceneType::Theme) {
        game().dressSceneType = scene;
        engine::SceneObject* doll =
            engine::Instantiate(*engine::Resources::Load<engine::Template>("Test/Role"), Canvas());
        role = doll->GetComponent<Role>();
    }
    void Frames(int n = 1) { run.Step(n, 1 / 60.f); }

    std::vector<engine::Ref<MakeUpMask>>& Masks(BigEquipType type) {
        auto& state = game().dic_Tools[type];
        if (!state) state = std::make_shared<MakeUpToolsItemState>();
        return state->listItem;
    }
    engine::SceneObject* Layer(int number) { return role->orderLayer.at(std::to_string(number)).get(); }
    static std::vector<engine::SceneObject*> Active(engine::SceneObject& layer) {
        std::vector<engine::SceneObject*> out;
        for (auto* c : layer.children())
            if (c->activeSelf()) out.push_back(c);
        return out;
    }
};

}  // namespace dolltest
