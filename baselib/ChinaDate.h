#pragma once
#include "baselib/CNDate.h"
#include "baselib/DateTime.h"

#include <array>
#include <cstdint>
#include <string>

namespace Vantor::Base::CNDate {

// Gregorian to Chinese lunisolar conversion with the day's labels: stem-branch year, animal,
// solar term and festivals. Stateless apart from constant tables.
class ChinaDate {
public:
    // Throws std::out_of_range("超出可转换的日期") outside 1900-01-31 .. 2050-01-22, the days the
    // year table covers.
    static CNDate getChinaDate(const DateTime& date);
    // Throws std::out_of_range for a month outside 1 to 12.
    static int GetDaysByMonth(int year, int month);
    static DateTime GetMondayDateByDate(const DateTime& date);

    static constexpr std::array<int, 24> termMinutes = {0,      21208,  42467,  63836,  85337,  107014, 128867, 150921,
                                                        173149, 195551, 218072, 240693, 263343, 285989, 308563, 331033,
                                                        353350, 375494, 397447, 419210, 440795, 462224, 483532, 504758};

private:
    friend struct ChinaDateInspector;

    struct Lunar {
        int year, month, day;
    };
    static Lunar SolarToLunar(int year, int month, int day);
    static int YearLength(int year);
    static int LeapMonthOf(int year);
    static int LeapMonthLength(int year);
    static int MonthLength(int year, int month);
    static std::string YearStemBranch(int year);
    static std::string StemBranchOf(int n);
    static std::string AnimalOfYear(int year);
    static std::string MonthDayKey(int month, int day);
    static std::string DayName(int day);
    static DateTime SolarTermTime(int year, int i);
};

}  // namespace Vantor::Base::CNDate
