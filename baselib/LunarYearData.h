#pragma once
#include <array>
#include <cstdint>

namespace Vantor::Base::CNDate {

// Month lengths and leap months of the lunar years 1900 to 2049 in the year-table encoding
// (bits 0-3 leap month, bit 0x10000 >> m set when month m has 30 days, bit 16 a 30-day leap
// month), generated at build time from the shared data file.
inline constexpr int kLunarTableFirstYear = 1900;
inline constexpr int kLunarTableYears = 150;
const std::array<uint32_t, kLunarTableYears>& LunarYearInfo();

}  // namespace Vantor::Base::CNDate
