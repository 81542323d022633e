#pragma once
#include <string>

#include "records/EnumName.h"
#include "records/EventArgs.h"

namespace Zel {

enum class FrameEventType {
    OnMouseClickDown = 0,
    FrameWorkInit = 1,
    FrameWorkLanuch = 2,
    CustomInit = 3,
    Update = 4,
    OnAppHome = 5,
    OnAppBack = 6,
    Restore = 7,
};
ZEL_ENUM_NAMES(FrameEventType, "OnMouseClickDown", "FrameWorkInit", "FrameWorkLanuch", "CustomInit", "Update",
               "OnAppHome", "OnAppBack", "Restore")

enum class EventType {
    HideBanner = 0,
    UpdateEverySecond = 1,
    OnGoldChange = 2,
    OnDiamondChange = 3,
    ShowPractiseLimitWindow = 4,
};
ZEL_ENUM_NAMES(EventType, "HideBanner", "UpdateEverySecond", "OnGoldChange", "OnDiamondChange",
               "ShowPractiseLimitWindow")

enum class PanelEventType {
    PanelClose = 0,
};
ZEL_ENUM_NAMES(PanelEventType, "PanelClose")

}  // namespace Zel

// Each key's one argument list, so the bus's keyed forms refuse any other at compile time. A
// currency key carries the change (new minus old); the limit window's, the theme id; a panel's
// close, its full name; the return from the background, the seconds away.
ZEL_EVENT_ARGS(Zel::FrameEventType::OnMouseClickDown)
ZEL_EVENT_ARGS(Zel::FrameEventType::FrameWorkInit)
ZEL_EVENT_ARGS(Zel::FrameEventType::FrameWorkLanuch)
ZEL_EVENT_ARGS(Zel::FrameEventType::CustomInit)
ZEL_EVENT_ARGS(Zel::FrameEventType::Update)
ZEL_EVENT_ARGS(Zel::FrameEventType::OnAppHome)
ZEL_EVENT_ARGS(Zel::FrameEventType::OnAppBack, float)
ZEL_EVENT_ARGS(Zel::FrameEventType::Restore)
ZEL_EVENT_ARGS(Zel::EventType::HideBanner)
ZEL_EVENT_ARGS(Zel::EventType::UpdateEverySecond)
ZEL_EVENT_ARGS(Zel::EventType::OnGoldChange, int)
ZEL_EVENT_ARGS(Zel::EventType::OnDiamondChange, int)
ZEL_EVENT_ARGS(Zel::EventType::ShowPractiseLimitWindow, int)
ZEL_EVENT_ARGS(Zel::PanelEventType::PanelClose, std::string)

enum class MutiLanguageType {
    UpdateMutiLanguage = 0,
    LoadMutiLanguage = 1,
    language_Chinese = 2,
    language_ChineseTraditional = 3,
    language_English = 4,
};
ZEL_ENUM_NAMES(MutiLanguageType, "UpdateMutiLanguage", "LoadMutiLanguage", "language_Chinese",
               "language_ChineseTraditional", "language_English")

enum class PoolRecycle {
    RecycleHeadSelectItem = 0,
    RecycleHeadSelectItemImageNULL = 1,
    RecycleBigEquipTypeItem = 2,
    RecycleRoleItem = 3,
    RecycleRewardItem = 4,
};
ZEL_ENUM_NAMES(PoolRecycle, "RecycleHeadSelectItem", "RecycleHeadSelectItemImageNULL", "RecycleBigEquipTypeItem",
               "RecycleRoleItem", "RecycleRewardItem")
