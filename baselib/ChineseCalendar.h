#pragma once
#include "baselib/DateTime.h"

#include <array>
#include <cstdint>
#include <string>

namespace Vantor::Base::CNDate {

struct LunarHolidayRow {
    int Month;
    int Day;
    int Recess;  // 1 marks a day off
    std::string HolidayName;
};

struct SolarHolidayRow {
    int Month;
    int Day;
    int Recess;
    std::string HolidayName;
};

struct WeekHolidayRow {
    int Month;
    int WeekAtMonth;  // 1 = first such weekday of the month
    int WeekDay;      // 1 = Sunday .. 7 = Saturday
    std::string HolidayName;
};

// One day on the Gregorian and on the Chinese lunisolar calendar, with its stem-branch names,
// mansion, star sign, solar terms and holidays. Failures throw std::invalid_argument or
// std::out_of_range with fixed Chinese messages.
class ChineseCalendar {
public:
    static constexpr int kFirstYear = 1900;
    static constexpr int kYears = 151;  // 1900 to 2050

    // Accepts 1900-01-30 00:00 to 2049-12-31 00:00; otherwise throws "超出可转换的日期".
    explicit ChineseCalendar(const DateTime& dt);
    // Throws "非法农历日期" for fields out of range and "不合法的农历日期" for a day past its month.
    ChineseCalendar(int year, int month, int day, bool isLeapMonth);

    DateTime Date() const { return solarDate_; }
    // Moves only the Gregorian day; the lunar fields keep the constructed date.
    void Date(const DateTime& value) { solarDate_ = value; }

    DayOfWeek WeekDay() const { return solarDate_.GetDayOfWeek(); }
    std::string WeekDayStr() const;
    std::string DateString() const;
    bool IsLeapYear() const { return DateTime::IsLeapYear(solarDate_.Year()); }

    int ChineseYear() const { return lunarYear_; }
    int ChineseMonth() const { return lunarMonth_; }
    int ChineseDay() const { return lunarDay_; }
    bool IsChineseLeapMonth() const { return inLeapMonth_; }
    bool IsChineseLeapYear() const { return hasLeapMonth_; }
    std::string ChineseYearString() const;
    std::string ChineseMonthString() const;
    std::string ChineseDayString() const;
    std::string ChineseDateString() const;

    std::string GanZhiYearString() const;
    std::string GanZhiMonthString() const;
    std::string GanZhiDayString() const;
    std::string GanZhiDateString() const;
    std::string ChineseHour() const;

    int Animal() const;
    std::string AnimalString() const;
    std::string ChineseConstellation() const;
    std::string Constellation() const;

    std::string ChineseTwentyFourDay() const;
    std::string ChineseTwentyFourPrevDay() const;
    std::string ChineseTwentyFourNextDay() const;

    std::string DateHoliday() const;
    std::string newCalendarHoliday() const;
    std::string WeekDayHoliday() const;

    static const std::array<uint32_t, kYears>& yearTable();
    static const std::array<LunarHolidayRow, 10>& lunarHolidays();
    static const std::array<SolarHolidayRow, 51>& solarHolidays();
    static const std::array<WeekHolidayRow, 8>& weekHolidays();

private:
    static void EnsureInRange(const DateTime& dt);
    static void ValidateLunarDate(int year, int month, int day, bool isLeapMonth);
    static int LunarYearLength(int year);
    static int LeapMonthOf(int year);
    static int LeapMonthLength(int year);
    static int LunarMonthLength(int year, int month);
    static bool IsBitSet(uint32_t value, int position);
    bool MatchesWeekHoliday(const WeekHolidayRow& row) const;
    static int WeekdayIndex(const DateTime& d);
    static std::string ChineseDigit(int digit);
    std::string HourStemBranch() const;
    int DayCycleIndex() const;
    DateTime TermTime(int i) const;

    DateTime solarDate_;
    DateTime solarDateTime_;
    int lunarYear_ = 0;
    int lunarMonth_ = 0;
    int lunarDay_ = 0;
    bool inLeapMonth_ = false;
    bool hasLeapMonth_ = false;
};

}  // namespace Vantor::Base::CNDate
