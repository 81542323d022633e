#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "records/WardrobeRecords.h"

class MakeUpMask;
class MakeUpToolsItemState;

// The drag of one make-up tool: pressing takes the category's mask list, beginning the drag arms
// every mask (the older ones erase, the newest reveals) and tilts the tool, the tool follows the
// finger, and ending the drag disarms the masks and sends the tool home. The template gives the
// category, the finger offset `m_offset` and the brush tip offset `offsetPos`, both in canvas units;
// `offsetPos` is where the tilted tool's drawn tip lies from the tool's centre.
class MakeUpTuMoDrag : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
public:
    engine::Vec3 m_offset;
    engine::Vec3 homePosition;
    engine::Vec3 offsetPos;
    BigEquipType _bigEquipType = BigEquipType::Lip;
    // The category's list in the game state (the same list the doll appends to), from the press on.
    std::vector<engine::Ref<MakeUpMask>>* list = nullptr;

    virtual void Setup();
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override { Setup(); }
    void FollowPointer(const engine::PointerEvent& e);
    void EndDrag();

private:
    std::shared_ptr<MakeUpToolsItemState> state_;
};

// The lip tool adds the tutorial's hooks.
class LipTuMoDrag : public MakeUpTuMoDrag {
public:
    void Setup() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
};

// The other painted categories' tools behave as the base.
class EyeBrowTuMoDrag : public MakeUpTuMoDrag {};
class EyeLashTuMoDrag : public MakeUpTuMoDrag {};
class EyeShadowTuMoDrag : public MakeUpTuMoDrag {};
class FaceTuMoDrag : public MakeUpTuMoDrag {};
