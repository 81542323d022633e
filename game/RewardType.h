#pragma once
#include "records/EnumName.h"

namespace Zel {

// The key of the amounts given to the currency reward window.
enum class RewardType { Gold = 0, Diamond = 1 };
ZEL_ENUM_NAMES(RewardType, "Gold", "Diamond")

}  // namespace Zel
