/*
 * Converts a day between the Gregorian and the Chinese lunisolar calendar and names it in both.
 * One constructor walks forward from a Gregorian day through packed year rows to a lunar year,
 * month and day; the other adds up the same lengths to get back to the Gregorian day. The year and
 * month labels and the lunar festivals then read the lunar fields, while the day label, animal,
 * mansion, star sign, solar terms and remaining holidays are worked out from solarDate_ on each
 * call. The hour label also needs the time of day kept in solarDateTime_.
 */
#include "baselib/ChineseCalendar.h"

#include "baselib/ChinaDate.h"
#include "baselib/LunarYearData.h"

#include <stdexcept>

namespace Vantor::Base::CNDate {
namespace {

// The day before lunar 1900-1-1, which makes day offsets one-based: 1900-01-31 has offset 1 and
// becomes day 1. Both constructors rely on this, and the base day itself comes out as day 0.
const DateTime kFirstDay{1900, 1, 30};
const DateTime kLastDay{2049, 12, 31};
// Index 0 of the 60-day cycle, 甲子. 1900-01-31 lies 40 days later, so its stem is 40 % 10 = 0 (甲)
// and its branch 40 % 12 = 4 (辰).
const DateTime kCycleBaseDay{1899, 12, 22};
const DateTime kMansionBaseDay{2007, 9, 13};

const char* const kStemChars[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const kBranchChars[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
const char* const kAnimalChars[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
const char* const kDigitChars[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* const kDayUnitChars[] = {"日", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* const kDayTensChars[] = {"初", "十", "廿", "卅"};
// Indexed by the month number itself; slot 0 is a filler because months start at 1.
const char* const kLunarMonthNames[] = {"出错", "正月", "二月", "三月", "四月",   "五月", "六月",
                                        "七月", "八月", "九月", "十月", "十一月", "腊月"};
const char* const kMansionNames[] = {"角木蛟", "亢金龙", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹",
                                     "斗木獬", "牛金牛", "女土蝠", "虚日鼠", "危月燕", "室火猪", "壁水獝",
                                     "奎木狼", "娄金狗", "胃土彘", "昴日鸡", "毕月乌", "觜火猴", "参水猿",
                                     "井木犴", "鬼金羊", "柳土獐", "星日马", "张月鹿", "翼火蛇", "轸水蚓"};
const char* const kTermNames[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                  "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                  "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
const char* const kWeekDayNames[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

// Remainders in 0 .. m-1 for days before a cycle's base day too.
int FloorMod(int64_t a, int m) {
    // The % operator keeps the sign of the dividend: one day before the mansion base gives -1 % 28
    // = -1, which must become 27 to be a valid index.
    int64_t r = a % m;
    return static_cast<int>(r < 0 ? r + m : r);
}

// A row packs one lunar year: bits 0-3 hold the leap month number (0 for none), bits 15 down to 4
// mark months 1 to 12 as long (30 days) or short (29), and bit 16 marks a long leap month.
uint32_t Row(int year) {
    int idx = year - ChineseCalendar::kFirstYear;
    if (idx < 0 || idx >= ChineseCalendar::kYears) throw std::out_of_range("超出可转换的日期");
    return ChineseCalendar::yearTable()[static_cast<size_t>(idx)];
}

}  // namespace

const std::array<uint32_t, ChineseCalendar::kYears>& ChineseCalendar::yearTable() {
    static const std::array<uint32_t, kYears> table = [] {
        std::array<uint32_t, kYears> t{};
        const auto& info = LunarYearInfo();
        // The shared rows go in first because the assignments below replace some of them.
        for (int i = 0; i < kLunarTableYears; ++i) t[static_cast<size_t>(i)] = info[static_cast<size_t>(i)];
        // This calendar's own readings of three years, and the year after the shared table.
        t[1954 - kFirstYear] = 0x0A5B0;
        t[1956 - kFirstYear] = 0x052B0;
        t[1978 - kFirstYear] = 0x0B6A0;
        // Leap month 3 with 30 days; months 2, 5, 7, 8, 10 and 11 are long. LunarYearLength gives
        // 348 + 6 + 30 = 384 days.
        t[2050 - kFirstYear] = 0x14B63;
        return t;
    }();
    return table;
}

// New Year's Eve has no row, since it falls on day 29 or 30 depending on the year;
// newCalendarHoliday works it out.
const std::array<LunarHolidayRow, 10>& ChineseCalendar::lunarHolidays() {
    static const std::array<LunarHolidayRow, 10> rows = {{
        {1, 1, 1, "春节"},
        {1, 15, 0, "元宵节"},
        {5, 5, 0, "端午节"},
        {7, 7, 0, "七夕情人节"},
        {7, 15, 0, "中元节 盂兰盆节"},
        {8, 15, 0, "中秋节"},
        {9, 9, 0, "重阳节"},
        {12, 8, 0, "腊八节"},
        {12, 23, 0, "北方小年(扫房)"},
        {12, 24, 0, "南方小年(掸尘)"},
    }};
    return rows;
}

// DateHoliday stops at the first matching row, so a day with several occasions lists them in one
// name, as March 12 does.
const std::array<SolarHolidayRow, 51>& ChineseCalendar::solarHolidays() {
    static const std::array<SolarHolidayRow, 51> rows = {{
        {1, 1, 1, "元旦"},
        {2, 2, 0, "世界湿地日"},
        {2, 10, 0, "国际气象节"},
        {2, 14, 0, "情人节"},
        {3, 1, 0, "国际海豹日"},
        {3, 5, 0, "学雷锋纪念日"},
        {3, 8, 0, "妇女节"},
        {3, 12, 0, "植树节 孙中山逝世纪念日"},
        {3, 14, 0, "国际警察日"},
        {3, 15, 0, "消费者权益日"},
        {3, 17, 0, "中国国医节 国际航海日"},
        {3, 21, 0, "世界森林日 消除种族歧视国际日 世界儿歌日"},
        {3, 22, 0, "世界水日"},
        {3, 24, 0, "世界防治结核病日"},
        {4, 1, 0, "愚人节"},
        {4, 7, 0, "世界卫生日"},
        {4, 22, 0, "世界地球日"},
        {5, 1, 1, "劳动节"},
        {5, 2, 1, "劳动节假日"},
        {5, 3, 1, "劳动节假日"},
        {5, 4, 0, "青年节"},
        {5, 8, 0, "世界红十字日"},
        {5, 12, 0, "国际护士节"},
        {5, 31, 0, "世界无烟日"},
        {6, 1, 0, "国际儿童节"},
        {6, 5, 0, "世界环境保护日"},
        {6, 26, 0, "国际禁毒日"},
        {7, 1, 0, "建党节 香港回归纪念 世界建筑日"},
        {7, 11, 0, "世界人口日"},
        {8, 1, 0, "建军节"},
        {8, 8, 0, "中国男子节 父亲节"},
        {8, 15, 0, "抗日战争胜利纪念"},
        {9, 9, 0, "毛泽东逝世纪念"},
        {9, 10, 0, "教师节"},
        {9, 18, 0, "九·一八事变纪念日"},
        {9, 20, 0, "国际爱牙日"},
        {9, 27, 0, "世界旅游日"},
        {9, 28, 0, "孔子诞辰"},
        {10, 1, 1, "国庆节 国际音乐日"},
        {10, 2, 1, "国庆节假日"},
        {10, 3, 1, "国庆节假日"},
        {10, 6, 0, "老人节"},
        {10, 24, 0, "联合国日"},
        {11, 10, 0, "世界青年节"},
        {11, 12, 0, "孙中山诞辰纪念"},
        {12, 1, 0, "世界艾滋病日"},
        {12, 3, 0, "世界残疾人日"},
        {12, 20, 0, "澳门回归纪念"},
        {12, 24, 0, "平安夜"},
        {12, 25, 0, "圣诞节"},
        {12, 26, 0, "毛泽东诞辰纪念"},
    }};
    return rows;
}

// The columns are month, week and weekday: {5, 2, 1} is the second Sunday of May and {11, 4, 5}
// the fourth Thursday of November.
const std::array<WeekHolidayRow, 8>& ChineseCalendar::weekHolidays() {
    static const std::array<WeekHolidayRow, 8> rows = {{
        {5, 2, 1, "母亲节"},
        {5, 3, 1, "全国助残日"},
        {6, 3, 1, "父亲节"},
        {9, 3, 3, "国际和平日"},
        {9, 4, 1, "国际聋人节"},
        {10, 1, 2, "国际住房日"},
        {10, 1, 4, "国际减轻自然灾害日"},
        {11, 4, 5, "感恩节"},
    }};
    return rows;
}

bool ChineseCalendar::IsBitSet(uint32_t value, int position) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so the position
    // is checked before the shift.
    if (position < 0 || position > 31)
        throw std::out_of_range("Error Param: bitpostion[0-31]:" + std::to_string(position));
    return (value >> position) & 1u;
}

int ChineseCalendar::LeapMonthOf(int year) { return static_cast<int>(Row(year) & 0xF); }

int ChineseCalendar::LeapMonthLength(int year) {
    // Returning 0 for a year without a leap month lets LunarYearLength add the result
    // unconditionally.
    if (LeapMonthOf(year) == 0) return 0;
    return (Row(year) & 0x10000) ? 30 : 29;
}

int ChineseCalendar::LunarMonthLength(int year, int month) {
    // Month 1 sits at bit 15 and month 12 at bit 4. The month must be 1 to 12, because month 13
    // would already read the leap month number.
    return IsBitSet(Row(year) & 0xFFFF, 16 - month) ? 30 : 29;
}

int ChineseCalendar::LunarYearLength(int year) {
    uint32_t low = Row(year) & 0xFFFF;
    // 348 is twelve months of 29 days; each long month adds one. The loop ends after bit 4 so that
    // the leap month number is not counted as month flags.
    int sum = 348;
    for (uint32_t bit = 0x8000; bit > 0x8; bit >>= 1)
        if (low & bit) ++sum;
    return sum + LeapMonthLength(year);
}

void ChineseCalendar::EnsureInRange(const DateTime& dt) {
    // The full timestamp is compared, before the constructor drops the time of day.
    if (dt < kFirstDay || dt > kLastDay) throw std::out_of_range("超出可转换的日期");
}

void ChineseCalendar::ValidateLunarDate(int year, int month, int day, bool isLeapMonth) {
    // The year test has to come first: it keeps LeapMonthOf from being called with a year that has
    // no row, which would throw a different exception type. Day 30 passes here even for a short
    // month; the constructor checks the real length later.
    if (year < 1900 || year > 2050 || month < 1 || month > 12 || day < 1 || day > 30 ||
        (isLeapMonth && month != LeapMonthOf(year)))
        throw std::invalid_argument("非法农历日期");
}

ChineseCalendar::ChineseCalendar(const DateTime& dt) {
    EnsureInRange(dt);
    solarDate_ = dt.Date();
    solarDateTime_ = dt;
    int64_t offset = (solarDate_ - kFirstDay).Days();
    int y = 1900;
    for (; y <= 2050; ++y) {
        int len = LunarYearLength(y);
        // The comparison is <= because the offset is one-based: in a year of 354 days, offset 354
        // is still its last day and 355 is day 1 of the next.
        if (offset - len <= 0) break;
        offset -= len;
    }
    lunarYear_ = y;
    int leap = LeapMonthOf(y);
    hasLeapMonth_ = leap > 0;
    inLeapMonth_ = false;
    int j = 1;
    for (;;) {
        int length;
        // The leap month follows the regular month of the same number. Once j has moved past that
        // month, this branch sets it back and uses the leap length; the flag then stops the branch
        // from running again, so a leap month 3 gives the order 1, 2, 3, leap 3, 4.
        if (leap > 0 && j == leap + 1 && !inLeapMonth_) {
            inLeapMonth_ = true;
            length = LeapMonthLength(y);
            j = leap;
        } else {
            inLeapMonth_ = false;
            length = LunarMonthLength(y, j);
        }
        // Whatever is left when a month can hold the offset is the day. With months of 29, 30 and
        // 29 days and a leap month 3 of 30, offset 100 shrinks to 71, 41 and 12, which is day 12
        // of the leap month.
        if (offset - length <= 0) break;
        ++j;
        if (j > 12) break;
        offset -= length;
    }
    lunarMonth_ = j;
    lunarDay_ = static_cast<int>(offset);
}

ChineseCalendar::ChineseCalendar(int year, int month, int day, bool isLeapMonth) {
    ValidateLunarDate(year, month, day, isLeapMonth);
    lunarYear_ = year;
    lunarMonth_ = month;
    lunarDay_ = day;
    int64_t sum = 0;
    for (int y = 1900; y < year; ++y) sum += LunarYearLength(y);
    int leap = LeapMonthOf(year);
    hasLeapMonth_ = leap != 0;
    inLeapMonth_ = isLeapMonth && month == leap;
    // From here sum counts the days before the requested month. A leap month earlier in the year
    // counts in full, and the leap month itself comes after the regular month of the same number,
    // so that month is added too. With the 2050 row, leap month 3 starts after 29 + 30 + 29 = 88
    // days.
    for (int i = 1; i < month; ++i) sum += LunarMonthLength(year, i);
    if (leap != 0 && leap < month) sum += LeapMonthLength(year);
    if (month == leap && inLeapMonth_) sum += LunarMonthLength(year, month);
    int monthLength = inLeapMonth_ ? LeapMonthLength(year) : LunarMonthLength(year, month);
    if (day > monthLength) throw std::invalid_argument("不合法的农历日期");
    // The base is the day before lunar 1900-1-1, so adding the one-based day needs no correction:
    // lunar 1900-1-1 is base + 1.
    solarDate_ = kFirstDay.AddDays(sum + day);
    // A lunar date brings no time of day, so ChineseHour works from this fixed value for objects
    // built this way.
    solarDateTime_ = DateTime::MinValue();
}

std::string ChineseCalendar::WeekDayStr() const { return kWeekDayNames[static_cast<int>(WeekDay())]; }

std::string ChineseCalendar::DateString() const { return "公元" + solarDate_.ToString("yyyy年M月d日"); }

// The digit indexes the table directly and must be 0 to 9.
std::string ChineseCalendar::ChineseDigit(int digit) { return kDigitChars[digit]; }

std::string ChineseCalendar::ChineseYearString() const {
    std::string s;
    // Digits are spelled one by one, not as a number: 2049 becomes 二零四九年.
    for (char c : std::to_string(lunarYear_)) s += ChineseDigit(c - '0');
    return s + "年";
}

std::string ChineseCalendar::ChineseMonthString() const { return kLunarMonthNames[lunarMonth_]; }

std::string ChineseCalendar::ChineseDayString() const {
    // Day 0 exists only for 1900-01-30. The round days need their own names because the tens and
    // units tables would give 十日 for day 10; day 5 gives 初五 and day 21 gives 廿一.
    switch (lunarDay_) {
        case 0: return "";
        case 10: return "初十";
        case 20: return "二十";
        case 30: return "三十";
        default: return std::string(kDayTensChars[lunarDay_ / 10]) + kDayUnitChars[lunarDay_ % 10];
    }
}

std::string ChineseCalendar::ChineseDateString() const {
    return "农历" + ChineseYearString() + (inLeapMonth_ ? "闰" : "") + ChineseMonthString() + ChineseDayString();
}

std::string ChineseCalendar::GanZhiYearString() const {
    // 1864 is a 甲子 year, index 0 of the cycle. 1900 gives 36, hence stem 6 (庚) and branch 0 (子).
    int n = FloorMod(lunarYear_ - 1864, 60);
    return std::string(kStemChars[n % 10]) + kBranchChars[n % 12] + "年";
}

std::string ChineseCalendar::GanZhiMonthString() const {
    // Month 1 takes branch 2 (寅), month 10 branch 11 (亥), and months 11 and 12 wrap round to 子 and
    // 丑.
    int branch = lunarMonth_ <= 10 ? lunarMonth_ + 1 : lunarMonth_ - 11;
    // The year's stem decides the stem of month 1, and later months count on from it. In a 甲 year
    // the offset is 1, so month 1 gets stem 2 and reads 丙寅月. A leap month shares the label of its
    // regular month.
    static constexpr int kT[] = {1, 3, 5, 7, -1, 1, 3, 5, 7, -1};
    int k = FloorMod(lunarYear_ - 1864, 60) % 10;
    return std::string(kStemChars[FloorMod(kT[k] + lunarMonth_, 10)]) + kBranchChars[branch] + "月";
}

int ChineseCalendar::DayCycleIndex() const { return FloorMod((solarDate_ - kCycleBaseDay).Days(), 60); }

std::string ChineseCalendar::GanZhiDayString() const {
    int n = DayCycleIndex();
    return std::string(kStemChars[n % 10]) + kBranchChars[n % 12] + "日";
}

std::string ChineseCalendar::GanZhiDateString() const {
    return GanZhiYearString() + GanZhiMonthString() + GanZhiDayString();
}

std::string ChineseCalendar::HourStemBranch() const {
    // Any started hour counts as the next one, so h runs from 0 to 24, and 24 belongs to the first
    // branch like 0.
    int h = solarDateTime_.Hour() + (solarDateTime_.Minute() != 0 ? 1 : 0);
    int index = h == 24 ? 0 : h / 2;
    int k = DayCycleIndex() % 10;
    // The day's stem fixes the stem of the first double hour, and each later one moves on by one.
    // On a day with stem 1 (乙), 01:30 gives h = 2 and index 1, so stem (2 + 1) % 10 = 3: 丁丑.
    return std::string(kStemChars[(2 * k + index) % 10]) + kBranchChars[index];
}

std::string ChineseCalendar::ChineseHour() const { return HourStemBranch(); }

// Counts by the Gregorian year of solarDate_, with 1900 as 1 (鼠). 2049 gives 149 % 12 = 5, so 6
// (蛇).
int ChineseCalendar::Animal() const { return FloorMod(solarDate_.Year() - 1900, 12) + 1; }

std::string ChineseCalendar::AnimalString() const { return kAnimalChars[FloorMod(solarDate_.Year() - 1900, 12)]; }

std::string ChineseCalendar::ChineseConstellation() const {
    return kMansionNames[FloorMod((solarDate_ - kMansionBaseDay).Days(), 28)];
}

std::string ChineseCalendar::Constellation() const {
    int x = solarDate_.Month() * 100 + solarDate_.Day();
    if (x >= 321 && x <= 419) return "白羊座";
    if (x >= 420 && x <= 520) return "金牛座";
    if (x >= 521 && x <= 620) return "双子座";
    if (x >= 621 && x <= 722) return "巨蟹座";
    if (x >= 723 && x <= 822) return "狮子座";
    if (x >= 823 && x <= 922) return "处女座";
    if (x >= 923 && x <= 1022) return "天秤座";
    if (x >= 1023 && x <= 1121) return "天蝎座";
    if (x >= 1122 && x <= 1221) return "射手座";
    // This sign spans the turn of the year, so it needs two open ends instead of one range. After
    // the next test only 219 to 320 remain for the last sign.
    if (x < 120 || x > 1221) return "摩羯座";
    if (x >= 120 && x <= 218) return "水瓶座";
    return "双鱼座";
}

// Estimates a term by adding a mean year length, in minutes, for each year since 1900 and the
// term's own distance from the first one. In 1900, term 1 lies 21208 minutes after January 6
// 02:05, on January 20 at 19:33. The index must be 0 to 23.
DateTime ChineseCalendar::TermTime(int i) const {
    return DateTime(1900, 1, 6, 2, 5, 0)
        .AddMinutes((solarDate_.Year() - 1900) * 525948.76 + ChinaDate::termMinutes[static_cast<size_t>(i)]);
}

std::string ChineseCalendar::ChineseTwentyFourDay() const {
    int doy = solarDate_.DayOfYear();
    // The estimated terms fall within the year of solarDate_, so comparing the day of the year is
    // enough and the time of day does not matter.
    for (int i = 0; i < 24; ++i)
        if (TermTime(i).DayOfYear() == doy) return kTermNames[i];
    return "";
}

std::string ChineseCalendar::ChineseTwentyFourNextDay() const {
    int doy = solarDate_.DayOfYear();
    for (int i = 0; i < 24; ++i) {
        DateTime t = TermTime(i);
        // Terms are in date order, so the first later one is the nearest. The comparison is
        // strict: on a term's own day the following term is returned. After the year's last term
        // the result is empty.
        if (t.DayOfYear() > doy) return std::string(kTermNames[i]) + "[" + t.ToString("yyyy-MM-dd") + "]";
    }
    return "";
}

std::string ChineseCalendar::ChineseTwentyFourPrevDay() const {
    int doy = solarDate_.DayOfYear();
    // Runs backwards so that the first earlier term found is the latest one; before the year's
    // first term the result is empty.
    for (int i = 23; i >= 0; --i) {
        DateTime t = TermTime(i);
        if (t.DayOfYear() < doy) return std::string(kTermNames[i]) + "[" + t.ToString("yyyy-MM-dd") + "]";
    }
    return "";
}

std::string ChineseCalendar::DateHoliday() const {
    for (const auto& row : solarHolidays())
        if (row.Month == solarDate_.Month() && row.Day == solarDate_.Day()) return row.HolidayName;
    return "";
}

std::string ChineseCalendar::newCalendarHoliday() const {
    // Festivals belong to the regular month, so a leap month 5 does not repeat the one on day 5.
    if (inLeapMonth_) return "";
    std::string name;
    for (const auto& row : lunarHolidays()) {
        if (row.Month == lunarMonth_ && row.Day == lunarDay_) {
            name = row.HolidayName;
            break;
        }
    }
    // The last day of month 12 is 29 or 30, so the length is looked up for the lunar year in hand.
    if (lunarMonth_ == 12 && lunarDay_ == LunarMonthLength(lunarYear_, 12)) name = "除夕";
    return name;
}

int ChineseCalendar::WeekdayIndex(const DateTime& d) { return static_cast<int>(d.GetDayOfWeek()) + 1; }

bool ChineseCalendar::MatchesWeekHoliday(const WeekHolidayRow& row) const {
    if (solarDate_.Month() != row.Month || WeekdayIndex(solarDate_) != row.WeekDay) return false;
    int f = WeekdayIndex(DateTime(solarDate_.Year(), solarDate_.Month(), 1));
    // Date of the month's first such weekday. If May 1 is a Thursday (f = 5), the first Sunday is
    // 1 - 5 + 8 = 4, and the second week's row matches May 11.
    int first = row.WeekDay >= f ? row.WeekDay - f + 1 : row.WeekDay - f + 8;
    return solarDate_.Day() == first + 7 * (row.WeekAtMonth - 1);
}

std::string ChineseCalendar::WeekDayHoliday() const {
    for (const auto& row : weekHolidays())
        if (MatchesWeekHoliday(row)) return row.HolidayName;
    return "";
}

}  // namespace Vantor::Base::CNDate
