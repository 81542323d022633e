#pragma once
#include "records/EnumName.h"

// Layout of the currency bar.
enum class CurrencyBarShowType { All = 0, OnlyDiamond = 1, OnlyGold = 2, LastTime = 3 };
ZEL_ENUM_NAMES(CurrencyBarShowType, "All", "OnlyDiamond", "OnlyGold", "LastTime")
