/*
 * Moves a make-up tool with the finger and switches its category's masks on and off around the
 * drag. The press fetches the mask list from GameManager, the start of the drag sets each mask's
 * brush value and raycastTarget, and the end clears that flag. No painting happens here: the masks
 * read the tool's position themselves while the flag is set.
 */
#include "dressup/MakeUpTuMoDrag.h"

#include <nlohmann/json.hpp>

#include "dressup/MakeUpMask.h"
#include "dressup/MakeUpToolsItemState.h"
#include "engine/anim/Tween.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenSpace.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"

void MakeUpTuMoDrag::ReadTemplate(const nlohmann::json& s, engine::TemplateReader&) {
    if (s.contains("m_offset")) m_offset = engine::TemplateReader::ReadVec3(s["m_offset"]);
    if (s.contains("offsetPos")) offsetPos = engine::TemplateReader::ReadVec3(s["offsetPos"]);
    if (s.contains("_bigEquipType")) _bigEquipType = static_cast<BigEquipType>(s["_bigEquipType"].get<int>());
}

// Runs on creation, before any drag can move the tool, and records the local position that EndDrag
// returns to.
void MakeUpTuMoDrag::Setup() { homePosition = rect().localPosition(); }

void MakeUpTuMoDrag::OnPointerDown(engine::PointerEvent&) {
    auto& tools = GameManager::Instance()->dic_Tools;
    auto& state = tools[_bigEquipType];
    if (!state) state = std::make_shared<MakeUpToolsItemState>();
    // list is a raw pointer into this state, so the shared pointer keeps it valid even if
    // dic_Tools is cleared during the drag.
    state_ = state;
    list = &state_->listItem;
}

void MakeUpTuMoDrag::OnBeginDrag(engine::PointerEvent& e) {
    if (list && !list->empty()) {
        // Every live mask is first set to erase, then the last is switched to reveal: of three
        // masks, the first two write 0 and the third writes 1.
        for (auto& ref : *list)
            if (MakeUpMask* mask = ref.get()) {
                mask->Set0To1(false, &object(), offsetPos);
                if (engine::Image* img = mask->M_Img()) img->raycastTarget = true;
            }
        if (MakeUpMask* newest = list->back().get()) newest->Set0To1(true, &object(), offsetPos);
    }
    engine::TweenRotation(object(), 25, 0.2f).Unscaled();
    FollowPointer(e);
}

void MakeUpTuMoDrag::OnDrag(engine::PointerEvent& e) { FollowPointer(e); }

void MakeUpTuMoDrag::OnEndDrag(engine::PointerEvent&) { EndDrag(); }

void MakeUpTuMoDrag::FollowPointer(const engine::PointerEvent& e) {
    // The template gives the offset in canvas units: the tool rides as far above the finger at
    // every screen size.
    const engine::Vec2 at = e.position + engine::ScreenSpace::UnitsToPixels(object(), m_offset.xy());
    // The x and y offsets are added in pixels before the conversion, z in world units after it.
    rect().SetPosition(engine::Camera::ScreenToWorld(at) + engine::Vec3{0, 0, m_offset.z});
}

void MakeUpTuMoDrag::EndDrag() {
    if (list)
        for (auto& ref : *list)
            if (MakeUpMask* mask = ref.get())
                if (engine::Image* img = mask->M_Img()) img->raycastTarget = false;
    engine::TweenRotation(object(), 0, 0.2f).Unscaled();
    engine::TweenLocalPosition(object(), homePosition, 0.3f).Unscaled();
}

void LipTuMoDrag::Setup() { MakeUpTuMoDrag::Setup(); }

void LipTuMoDrag::OnPointerDown(engine::PointerEvent& e) {
    // The base goes first, so the mask list is in place before the tutorial reacts.
    MakeUpTuMoDrag::OnPointerDown(e);
    GuideCtr::Instance().Guide_LipTuMoToolOnPointerDown();
}

void LipTuMoDrag::OnEndDrag(engine::PointerEvent& e) {
    // Read before the base runs, so the choice rests on the tutorial state at release; the guide
    // moves on only after the masks are disarmed.
    const bool inTutorial = PlayerPrefsData::IsGuide();
    MakeUpTuMoDrag::OnEndDrag(e);
    if (inTutorial) GuideCtr::Instance().Guide_ToPreview();
}
