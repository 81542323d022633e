#pragma once
#include "framework/EventCenter.h"
#include "records/EnumName.h"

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

#define FACESPA_EVENT(key, ...)                   \
    template <>                                   \
    struct Zel::EventArgs<FaceSpaStepType::key> { \
        using type = void(__VA_ARGS__);           \
    };
FACESPA_EVENT(NextButton)
FACESPA_EVENT(paoMoOnBeginDrag, bool)
FACESPA_EVENT(paomoCount)
FACESPA_EVENT(facialComplete)
FACESPA_EVENT(Acne_BeginDrag, bool, engine::LayoutRect*)
FACESPA_EVENT(Acne_CompleteOne, Acne_FaceSpaMask*)
FACESPA_EVENT(Acne_Complete)
FACESPA_EVENT(EyeBrow_BeginDrag, bool, engine::LayoutRect*)
FACESPA_EVENT(EyeBrow_Complete)
FACESPA_EVENT(Mask_BeginDrag, bool, engine::LayoutRect*)
FACESPA_EVENT(Mask_Complete)
FACESPA_EVENT(Lip_BeginDrag, bool, engine::LayoutRect*, Labial_FaceSpaDrag*)
FACESPA_EVENT(Lip_Complete)
FACESPA_EVENT(AddScore, FaceSpaDataComplete*)
FACESPA_EVENT(AllOnBeginDragScore, const FaceSpaData*)
FACESPA_EVENT(BuFen, int)
#undef FACESPA_EVENT
