#pragma once
#include "framework/EventCenter.h"
#include "records/EnumName.h"
#include "records/EventArgs.h"

namespace engine {
class LayoutRect;
}
struct FaceSpaData;
class Acne_FaceSpaMask;
class Labial_FaceSpaDrag;
class FaceSpaDataComplete;

// Event-bus keys through which the face-spa tools, masks, customer and screen talk. Every key
// carries one fixed argument list, declared below, so the bus's keyed forms
// (`AddListener<FaceSpaStepType::...>`, `Broadcast<FaceSpaStepType::...>`) refuse any other at
// compile time. The bool of a drag key is true when the drag begins and false when it ends; the
// rect is the dragged tool's.
enum class FaceSpaStepType {
    NextButton = 0,
    paoMoOnBeginDrag = 1,
    paomoCount = 2,
    facialComplete = 3,
    Acne_BeginDrag = 4,
    Acne_CompleteOne = 5,
    Acne_Complete = 6,
    EyeBrow_BeginDrag = 7,
    EyeBrow_Complete = 8,
    Mask_BeginDrag = 9,
    Mask_Complete = 10,
    Lip_BeginDrag = 11,
    Lip_Complete = 12,
    AddScore = 13,
    AllOnBeginDragScore = 14,
    BuFen = 15,
};
ZEL_ENUM_NAMES(FaceSpaStepType, "NextButton", "paoMoOnBeginDrag", "paomoCount", "facialComplete", "Acne_BeginDrag",
               "Acne_CompleteOne", "Acne_Complete", "EyeBrow_BeginDrag", "EyeBrow_Complete", "Mask_BeginDrag",
               "Mask_Complete", "Lip_BeginDrag", "Lip_Complete", "AddScore", "AllOnBeginDragScore", "BuFen")

ZEL_EVENT_ARGS(FaceSpaStepType::NextButton)
ZEL_EVENT_ARGS(FaceSpaStepType::paoMoOnBeginDrag, bool)
ZEL_EVENT_ARGS(FaceSpaStepType::paomoCount)
ZEL_EVENT_ARGS(FaceSpaStepType::facialComplete)
ZEL_EVENT_ARGS(FaceSpaStepType::Acne_BeginDrag, bool, engine::LayoutRect*)
ZEL_EVENT_ARGS(FaceSpaStepType::Acne_CompleteOne, Acne_FaceSpaMask*)
ZEL_EVENT_ARGS(FaceSpaStepType::Acne_Complete)
ZEL_EVENT_ARGS(FaceSpaStepType::EyeBrow_BeginDrag, bool, engine::LayoutRect*)
ZEL_EVENT_ARGS(FaceSpaStepType::EyeBrow_Complete)
ZEL_EVENT_ARGS(FaceSpaStepType::Mask_BeginDrag, bool, engine::LayoutRect*)
ZEL_EVENT_ARGS(FaceSpaStepType::Mask_Complete)
ZEL_EVENT_ARGS(FaceSpaStepType::Lip_BeginDrag, bool, engine::LayoutRect*, Labial_FaceSpaDrag*)
ZEL_EVENT_ARGS(FaceSpaStepType::Lip_Complete)
ZEL_EVENT_ARGS(FaceSpaStepType::AddScore, FaceSpaDataComplete*)
ZEL_EVENT_ARGS(FaceSpaStepType::AllOnBeginDragScore, const FaceSpaData*)
ZEL_EVENT_ARGS(FaceSpaStepType::BuFen, int)
