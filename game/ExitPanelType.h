#pragma once
#include "records/EnumName.h"

// The last tracked screen the player reached; reported by name as an analytics user property.
enum class ExitPanelType {
    homepanel = 0,
    matchpanel = 1,
    dresspanel = 2,
    gameoverpanel = 3,
    headpanel = 4,
    rewardpanel = 5,
    rewardcitypanel = 6,
};
ZEL_ENUM_NAMES(ExitPanelType, "homepanel", "matchpanel", "dresspanel", "gameoverpanel", "headpanel", "rewardpanel",
               "rewardcitypanel")
