/*
 * Keeps the lunar year table in static storage, so the returned reference stays valid between
 * calls.
 */
#include "baselib/LunarYearData.h"

namespace Vantor::Base::CNDate {

const std::array<uint32_t, kLunarTableYears>& LunarYearInfo() {
    static constexpr std::array<uint32_t, kLunarTableYears> rows = {
#include "LunarYearInfo.inc"
    };
    return rows;
}

}  // namespace Vantor::Base::CNDate
