/*
 * Connects the make-up tool objects to the game state and to three broadcast events. ReadTemplate
 * binds the references, and Init must follow it, since it stores those objects in GameManager's
 * dic_Tools, where the mask lists are kept as well. From then on the events drive the column's
 * slide, the visible tool and the lipstick sprite, until OnDestroy drops the connections.
 */
#include "dressup/MakeUpToolsContent.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "dressup/MakeUpToolsItemState.h"
#include "engine/anim/Tween.h"
#include "engine/core/Template.h"
#include "framework/EventCenter.h"
#include "framework/LoaderManager.h"
#include "game/GameManager.h"
#include "records/GameEventType.h"
#include "records/GuideType.h"

void MakeUpToolsContent::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    // A key that is absent or is not a reference leaves its slot as it was. The contains check has
    // to come first, because indexing a const json object with a missing key is undefined.
    auto bind = [&](const char* key, auto& slot) {
        if (s.contains(key) && engine::TemplateReader::IsRef(s[key])) reader.BindRef(s[key], slot);
    };
    bind("face", face);
    bind("lip", lip);
    bind("eyeShdow", eyeShdow);
    bind("eyeBrow", eyeBrow);
    bind("eyeLash", eyeLash);
    bind("MakeUpOperationContent", MakeUpOperationContent);
    bind("lipstick", lipstick);
}

void MakeUpToolsContent::Init() {
    auto& tools = GameManager::Instance()->dic_Tools;
    // Each call starts over with new entries, so the mask lists are empty afterwards.
    tools.clear();
    tools[BigEquipType::Face] = std::make_shared<MakeUpToolsItemState>(face.get());
    tools[BigEquipType::Lip] = std::make_shared<MakeUpToolsItemState>(lip.get());
    tools[BigEquipType::EyeShadow] = std::make_shared<MakeUpToolsItemState>(eyeShdow.get());
    tools[BigEquipType::EyeBrow] = std::make_shared<MakeUpToolsItemState>(eyeBrow.get());
    tools[BigEquipType::EyeLash] = std::make_shared<MakeUpToolsItemState>(eyeLash.get());
    // The tools are rebuilt on every call but the listeners are added once; a second set would
    // handle each event twice.
    if (!listening_.empty()) return;
    listening_.push_back(
        Zel::EventCenter::AddListener<GameEventType::MakeUpContentAni>(this, &MakeUpToolsContent::MakeUpContentAni));
    listening_.push_back(
        Zel::EventCenter::AddListener<GameEventType::SwitchMakeUpTool>(this, &MakeUpToolsContent::SwitchMakeUpTool));
    listening_.push_back(
        Zel::EventCenter::AddListener<GameEventType::LipstickTool>(this, &MakeUpToolsContent::LipstickTool));
}

void MakeUpToolsContent::OnDestroy() { listening_.clear(); }

void MakeUpToolsContent::MakeUpContentAni(bool show) {
    engine::SceneObject* column = MakeUpOperationContent.get();
    if (show) {
        if (column) engine::TweenAnchoredX(*column, kShownX, 0.3f).Unscaled();
        return;
    }
    if (column) engine::TweenAnchoredX(*column, kHiddenX, 0.3f).Unscaled();
    // Sent as soon as the slide out begins, not when it ends, and also when there is no column to
    // move.
    Zel::EventCenter::Broadcast(GuideType::GuideLipOnMouseDown);
}

engine::SceneObject* MakeUpToolsContent::ToolOf(BigEquipType type) const {
    switch (type) {
        case BigEquipType::Face: return face.get();
        case BigEquipType::Lip: return lip.get();
        case BigEquipType::EyeShadow: return eyeShdow.get();
        case BigEquipType::EyeBrow: return eyeBrow.get();
        case BigEquipType::EyeLash: return eyeLash.get();
        default: return nullptr;
    }
}

void MakeUpToolsContent::SwitchMakeUpTool(BigEquipType type) {
    const auto& painted = GameManager::Instance()->TuMoBigType;
    // A category outside TuMoBigType keeps the current tool on show and oldBigType unchanged.
    if (std::find(painted.begin(), painted.end(), type) == painted.end()) return;
    // Hiding comes before showing, so switching to the category already on show leaves its tool
    // active.
    if (engine::SceneObject* old = ToolOf(oldBigType)) old->SetActive(false);
    if (engine::SceneObject* tool = ToolOf(type)) tool->SetActive(true);
    oldBigType = type;
}

void MakeUpToolsContent::LipstickTool(GameItemBase item) {
    engine::Image* head = lipstick.get();
    auto& loader = Zel::LoaderManager::Instance().loader;
    if (!head || !loader) return;
    // The sprite is looked up by the item's ID in decimal, so ID 12 asks for "12". The native size
    // is applied afterwards, as it depends on the new sprite.
    head->SetSprite(loader->GetGroupAssetsFromAB("lipstick_tool", std::to_string(item.ID)));
    head->SetNativeSize();
}
