/*
 * Converts a Gregorian day into its Chinese lunar date with labels, and adds two plain calendar
 * helpers. getChinaDate checks the supported span, then SolarToLunar counts the days since a fixed
 * base day and takes off whole lunar years and then months, whose lengths come from packed yearly
 * rows read through Row. The solar day selects the solar term and solar festival, and the lunar
 * result selects the lunar festival. The tables here are constant and only read; a date outside
 * the span ends in std::out_of_range.
 */
#include "baselib/ChinaDate.h"

#include "baselib/LunarYearData.h"

#include <cstdio>
#include <stdexcept>

namespace Vantor::Base::CNDate {
namespace {

// Stems, branches and animals are in cycle order starting at remainder 0, so reordering an entry
// would shift the names of all years.
const char* const kStemNames[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const kBranchNames[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
const char* const kAnimalNames[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
// The empty first entry lets the month number 1 to 12 serve as the index directly.
const char* const kMonthNumerals[] = {"", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
// The order must match the index given to SolarTermTime: entry 0 is the term in early January and
// entry 23 the one in late December.
const char* const kTermNames[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                  "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                  "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
const char* const kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// The first four characters are the lunar month and day, in the form MonthDayKey produces; the
// rest is the label.
const char* const kLunarFestivalRows[] = {"0101农历春节",    "0202 龙抬头节", "0115 元宵节", "0505 端午节",
                                          "0707 七夕情人节", "0815 中秋节",   "0909 重阳节", "1208 腊八节",
                                          "1224 小年",       "0100除夕"};

// Keyed by Gregorian month and day. The lookup takes the first row that matches, so row order
// matters where a key repeats.
const char* const kSolarFestivalRows[] = {"0101 新年元旦",
                                          "0202 世界湿地日",
                                          "0207 国际声援南非日",
                                          "0210 国际气象节",
                                          "0214 情人节",
                                          "0301 国际海豹日",
                                          "0303 全国爱耳日",
                                          "0308 国际妇女节",
                                          "0312 植树节 孙中山逝世纪念日",
                                          "0314 国际警察日",
                                          "0315 国际消费者权益日",
                                          "0317 中国国医节 国际航海日",
                                          "0321 世界森林日 消除种族歧视国际日",
                                          "0321 世界儿歌日",
                                          "0322 世界水日",
                                          "0323 世界气象日",
                                          "0324 世界防治结核病日",
                                          "0325 全国中小学生安全教育日",
                                          "0330 巴勒斯坦国土日",
                                          "0401 愚人节 全国爱国卫生运动月(四月) 税收宣传月(四月)",
                                          "0407 世界卫生日",
                                          "0422 世界地球日",
                                          "0423 世界图书和版权日",
                                          "0424 亚非新闻工作者日",
                                          "0501 国际劳动节",
                                          "0504 中国五四青年节",
                                          "0505 碘缺乏病防治日",
                                          "0508 世界红十字日",
                                          "0512 国际护士节",
                                          "0515 国际家庭日",
                                          "0517 世界电信日",
                                          "0518 国际博物馆日",
                                          "0520 全国学生营养日",
                                          "0523 国际牛奶日",
                                          "0531 世界无烟日",
                                          "0601 国际儿童节",
                                          "0605 世界环境日",
                                          "0606 全国爱眼日",
                                          "0617 防治荒漠化和干旱日",
                                          "0623 国际奥林匹克日",
                                          "0625 全国土地日",
                                          "0626 国际反毒品日",
                                          "0701 中国共产党建党日 世界建筑日",
                                          "0702 国际体育记者日",
                                          "0707 中国人民抗日战争纪念日",
                                          "0711 世界人口日",
                                          "0730 非洲妇女日",
                                          "0801 中国建军节",
                                          "0808 中国男子节(爸爸节)",
                                          "0815 日本正式宣布无条件投降日",
                                          "0908 国际扫盲日 国际新闻工作者日",
                                          "0910 教师节",
                                          "0914 世界清洁地球日",
                                          "0916 国际臭氧层保护日",
                                          "0918 九·一八事变纪念日",
                                          "0920 全国爱牙日",
                                          "0927 世界旅游日",
                                          "1001 国庆节 世界音乐日 国际老人节",
                                          "1001 国际音乐日",
                                          "1002 国际和平与民主自由斗争日",
                                          "1004 世界动物日",
                                          "1008 全国高血压日",
                                          "1008 世界视觉日",
                                          "1009 世界邮政日 万国邮联日",
                                          "1010 辛亥革命纪念日 世界精神卫生日",
                                          "1013 世界保健日 国际教师节",
                                          "1014 世界标准日",
                                          "1015 国际盲人节(白手杖节)",
                                          "1016 世界粮食日",
                                          "1017 世界消除贫困日",
                                          "1022 世界传统医药日",
                                          "1024 联合国日 世界发展信息日",
                                          "1031 世界勤俭日",
                                          "1107 十月社会主义革命纪念日",
                                          "1108 中国记者日",
                                          "1109 全国消防安全宣传教育日",
                                          "1110 世界青年节",
                                          "1111 国际科学与和平周(本日所属的一周)",
                                          "1112 孙中山诞辰纪念日",
                                          "1114 世界糖尿病日",
                                          "1117 国际大学生节 世界学生节",
                                          "1121 世界问候日 世界电视日",
                                          "1129 国际声援巴勒斯坦人民国际日",
                                          "1201 世界艾滋病日",
                                          "1203 世界残疾人日",
                                          "1205 国际经济和社会发展志愿人员日",
                                          "1208 国际儿童电视日",
                                          "1209 世界足球日",
                                          "1210 世界人权日",
                                          "1212 西安事变纪念日",
                                          "1213 南京大屠杀(1937年)纪念日！紧记血泪史！",
                                          "1221 国际篮球日",
                                          "1224 平安夜",
                                          "1225 圣诞节",
                                          "1226 毛泽东诞辰纪念日",
                                          "1229 国际生物多样性日"};

// Day one of lunar 1900. Its offset is 0, which SolarToLunar turns into year 1900, month 1, day 1,
// so this date and the starting year there must change together.
const DateTime kBaseDay{1900, 1, 31};
const DateTime kLastDay{2050, 1, 22};

// The length helpers all read the table through here, so a year it does not hold throws instead of
// indexing outside it.
uint32_t Row(int year) {
    int idx = year - kLunarTableFirstYear;
    if (idx < 0 || idx >= kLunarTableYears) throw std::out_of_range("超出可转换的日期");
    return LunarYearInfo()[static_cast<size_t>(idx)];
}

}  // namespace

// The low four bits hold the number of the month that is repeated, or 0 when the year has no leap
// month.
int ChinaDate::LeapMonthOf(int year) { return static_cast<int>(Row(year) & 0xF); }

int ChinaDate::LeapMonthLength(int year) {
    if (LeapMonthOf(year) == 0) return 0;
    // Bit 0x10000 gives only the length of the leap month; whether there is one is decided by the
    // low four bits above.
    return (Row(year) & 0x10000) ? 30 : 29;
}

// Month 1 is bit 0x8000 and month 12 is bit 0x10; a set bit means 30 days, a clear one 29.
int ChinaDate::MonthLength(int year, int month) { return (Row(year) & (0x10000u >> month)) ? 30 : 29; }

int ChinaDate::YearLength(int year) {
    // Twelve months of 29 days make 348. The loop visits bits 0x8000 down to 0x10 and adds a day
    // for each long month, stopping before the leap month field.
    int sum = 348;
    for (uint32_t bit = 0x8000; bit > 0x8; bit >>= 1)
        if (Row(year) & bit) ++sum;
    return sum + LeapMonthLength(year);
}

ChinaDate::Lunar ChinaDate::SolarToLunar(int year, int month, int day) {
    int64_t offset = (DateTime(year, month, day) - kBaseDay).Days();
    int y = 1900;
    int temp = 0;
    // Takes off whole years until the offset reaches zero or goes below. Exactly zero means the
    // first day of year y, so nothing needs undoing then.
    for (; y < 2050 && offset > 0; ++y) {
        temp = YearLength(y);
        offset -= temp;
    }
    // The last year taken off was too much, so it is given back. For 1900-02-01 the offset 1 turns
    // negative with y at 1901, then returns to 1 with y at 1900.
    if (offset < 0) {
        offset += temp;
        --y;
    }
    int leap = LeapMonthOf(y);
    bool inLeap = false;
    int i = 1;
    for (; i <= 12 && offset > 0; ++i) {
        // The leap month comes right after the month it repeats. With leap 4, reaching i = 5 for
        // the first time steps back to 4 and uses the leap length; the loop then returns to 5 with
        // inLeap set and handles the ordinary fifth month.
        if (leap > 0 && i == leap + 1 && !inLeap) {
            --i;
            inLeap = true;
            temp = LeapMonthLength(y);
        } else {
            temp = MonthLength(y, i);
        }
        if (inLeap && i == leap + 1) inLeap = false;
        offset -= temp;
    }
    // The offset ran out exactly at the border after month number leap. If the leap month is
    // already counted, the day opens the next month; otherwise it opens the leap month, which
    // keeps the earlier number.
    if (offset == 0 && leap > 0 && i == leap + 1) {
        if (inLeap) {
            inLeap = false;
        } else {
            inLeap = true;
            --i;
        }
    }
    // Gives back the month that overshot; what remains is the zero-based day within it, hence the
    // + 1 in the result.
    if (offset < 0) {
        offset += temp;
        --i;
    }
    return {y, i, static_cast<int>(offset) + 1};
}

// n must not be negative, because a negative remainder would index before the arrays.
std::string ChinaDate::StemBranchOf(int n) { return std::string(kStemNames[n % 10]) + kBranchNames[n % 12]; }

// 1864 opens a sixty-year cycle. For 1900, n is 36, so stem 6 and branch 0 give 庚子.
std::string ChinaDate::YearStemBranch(int year) { return StemBranchOf(year - 1864); }

// Year 4 has remainder 0, the rat. For 2024, 2020 % 12 is 4, the dragon.
std::string ChinaDate::AnimalOfYear(int year) { return kAnimalNames[(year - 4) % 12]; }

std::string ChinaDate::MonthDayKey(int month, int day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d", month, day);
    return buf;
}

std::string ChinaDate::DayName(int day) {
    // Round days need their own names: the general rule would give 10 and 20 without their usual
    // form, and 30 would index past tens. Other days combine both parts, so 21 becomes 廿一.
    switch (day) {
        case 10: return "初十";
        case 20: return "二十";
        case 30: return "三十";
        default: break;
    }
    static const char* const tens[] = {"初", "十", "廿"};
    return std::string(tens[day / 10]) + kDigits[day % 10];
}

DateTime ChinaDate::SolarTermTime(int year, int i) {
    // Starts from the first term of 1900, moves on by a mean solar year of about 365.2422 days for
    // each year, then adds the fixed offset of term i, which must be 0 to 23.
    return DateTime(1900, 1, 6, 2, 5, 0)
        .AddMilliseconds((year - 1900) * 31556925974.7)
        .AddMinutes(termMinutes[static_cast<size_t>(i)]);
}

CNDate ChinaDate::getChinaDate(const DateTime& date) {
    DateTime day = date.Date();
    if (day < kBaseDay || day > kLastDay) throw std::out_of_range("超出可转换的日期");
    CNDate r;
    Lunar l = SolarToLunar(day.Year(), day.Month(), day.Day());
    r.cnIntYear = l.year;
    r.cnIntMonth = l.month;
    r.cnIntDay = l.day;
    // The year name and animal follow the Gregorian year, while cnIntYear follows the lunar one.
    // On 2050-01-22 cnIntYear is 2049 but both labels belong to 2050.
    r.cnStrYear = YearStemBranch(day.Year());
    r.cnAnm = AnimalOfYear(day.Year());
    r.cnStrMonth = std::string(kMonthNumerals[l.month]) + "月";
    r.cnStrDay = DayName(l.day);

    const std::string mmdd = day.ToString("MMdd");
    for (int i = 0; i < 24; ++i) {
        // Just month and day are compared, because the term is computed as a moment and the label
        // applies to its whole day.
        if (SolarTermTime(day.Year(), i).ToString("MMdd") == mmdd) {
            r.cnSolarTerm = kTermNames[i];
            break;
        }
    }
    for (const char* row : kSolarFestivalRows) {
        std::string s(row);
        if (s.compare(0, 4, mmdd) == 0) {
            r.cnFtvs = s.substr(4);
            break;
        }
    }
    const std::string key = MonthDayKey(l.month, l.day);
    for (const char* row : kLunarFestivalRows) {
        std::string s(row);
        if (s.compare(0, 4, key) == 0) {
            r.cnFtvl = s.substr(4);
            break;
        }
    }
    // The table's last day is the eve of lunar 2050, whose first day the table does not hold.
    DateTime next = day.AddDays(1);
    bool eve = next > kLastDay;
    if (!eve) {
        Lunar n = SolarToLunar(next.Year(), next.Month(), next.Day());
        eve = n.month == 1 && n.day == 1;
    }
    // The twelfth month can have 29 or 30 days, so the eve has no fixed key and is found by
    // looking at the next day. It is set last and replaces a festival found in the table.
    if (eve) r.cnFtvl = "除夕";
    return r;
}

int ChinaDate::GetDaysByMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month must be 1 to 12");
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

DateTime ChinaDate::GetMondayDateByDate(const DateTime& date) {
    int dow = static_cast<int>(date.GetDayOfWeek());
    // Sunday is 0 but closes the week here, so it goes back six days; Wednesday, 3, goes back two
    // and Monday none.
    int back = dow == 0 ? 6 : dow - 1;
    return date.AddDays(-back);
}

}  // namespace Vantor::Base::CNDate
