/*
 * Checks two lunar calendar classes against fixed dates and against each other. ChinaDate converts
 * a Gregorian day into a record of numbers and labels, while ChineseCalendar is built from either
 * a Gregorian or a lunar date and answers questions about it. Their accepted ranges, holiday texts
 * and treatment of leap months differ, so expectations for one cannot be copied to the other. Two
 * tests walk day by day through 150 years, and the others pin single days at the edges of months,
 * years, terms and cycles.
 */
#include "baselib/ChinaDate.h"
#include "baselib/ChineseCalendar.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Vantor::Base::DateTime;
using Vantor::Base::TimeSpan;
using Vantor::Base::CNDate::ChinaDate;
using Vantor::Base::CNDate::ChineseCalendar;

namespace Vantor::Base::CNDate {
// Reaches the converter's inner steps that the checks below need.
struct ChinaDateInspector {
    static DateTime SolarTermTime(int y, int i) { return ChinaDate::SolarTermTime(y, i); }
};
}  // namespace Vantor::Base::CNDate

namespace {

// Returns the exception's text so a test can tell apart errors of the same type. When nothing is
// thrown the marker text comes back, so the comparison fails with a readable value.
template <typename F>
std::string ThrownMessage(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no exception>";
}

TEST(ChinaDate, LunarNewYearFallsOnPublishedDays) {
    struct Case {
        int y, m, d;
    };
    const Case cases[] = {{1900, 1, 31}, {1949, 1, 29}, {1978, 2, 7}, {2000, 2, 5},
                          {2023, 1, 22}, {2024, 2, 10}, {2049, 2, 2}};
    for (const auto& c : cases) {
        DateTime day(c.y, c.m, c.d);
        auto r = ChinaDate::getChinaDate(day);
        EXPECT_EQ(r.cnIntYear, c.y) << c.y;
        EXPECT_EQ(r.cnIntMonth, 1) << c.y;
        EXPECT_EQ(r.cnIntDay, 1) << c.y;
        EXPECT_EQ(r.cnStrMonth, "正月");
        EXPECT_EQ(r.cnStrDay, "初一");
        // 1900-01-31 is the first day the converter takes, so the day before it would throw and
        // has no eve to check.
        if (c.y > 1900) {
            auto eve = ChinaDate::getChinaDate(day.AddDays(-1));
            EXPECT_EQ(eve.cnIntYear, c.y - 1);
            EXPECT_EQ(eve.cnFtvl, "除夕") << c.y;
        }
    }
}

// A leap month reuses the number of the month before it. In 2020 month 4 starts on 04-23 and runs
// 30 days to 05-22, then 05-23 reads as 4/1 again and the leap month ends after 29 days on 06-20.
TEST(ChinaDate, LeapMonthsOf2020And2023RepeatTheirMonth) {
    struct Case {
        int y, m, d, lm, ld;
    };
    const Case cases[] = {
        {2020, 4, 23, 4, 1},  {2020, 5, 22, 4, 30}, {2020, 5, 23, 4, 1},  // leap fourth month
        {2020, 6, 20, 4, 29}, {2020, 6, 21, 5, 1},  {2023, 2, 20, 2, 1},
        {2023, 3, 21, 2, 30}, {2023, 3, 22, 2, 1},  // leap second month
        {2023, 4, 19, 2, 29}, {2023, 4, 20, 3, 1},
    };
    for (const auto& c : cases) {
        auto r = ChinaDate::getChinaDate(DateTime(c.y, c.m, c.d));
        EXPECT_EQ(r.cnIntMonth, c.lm) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(r.cnIntDay, c.ld) << c.y << "-" << c.m << "-" << c.d;
        // The month text does not carry the leap mark, so a caller cannot tell the two equal
        // months apart by it.
        EXPECT_EQ(r.cnStrMonth.find("闰"), std::string::npos);
    }
}

// The published table's 2033 row put a leap seventh month in that year; the real leap month is
// the eleventh, and both calendars must read the corrected row.
TEST(LunarCalendars, Year2033HasALeapEleventhMonth) {
    struct Case {
        int m, d, lm, ld;
        bool leap;
    };
    // Month 8 starts on 08-25, so 09-08, 14 days later, is 8/15. Day 12-21 closes the ordinary
    // month 11 and 12-22 opens month 11 a second time, now with the leap flag set.
    const Case cases[] = {
        {8, 24, 7, 30, false},   {8, 25, 8, 1, false},  {9, 8, 8, 15, false},
        {12, 21, 11, 30, false}, {12, 22, 11, 1, true},
    };
    for (const auto& c : cases) {
        DateTime day(2033, c.m, c.d);
        auto r = ChinaDate::getChinaDate(day);
        EXPECT_EQ(r.cnIntMonth, c.lm) << "2033-" << c.m << "-" << c.d;
        EXPECT_EQ(r.cnIntDay, c.ld) << "2033-" << c.m << "-" << c.d;
        ChineseCalendar cal(day);
        EXPECT_EQ(cal.ChineseMonth(), c.lm) << "2033-" << c.m << "-" << c.d;
        EXPECT_EQ(cal.ChineseDay(), c.ld) << "2033-" << c.m << "-" << c.d;
        EXPECT_EQ(cal.IsChineseLeapMonth(), c.leap) << "2033-" << c.m << "-" << c.d;
    }
}

TEST(ChinaDate, LabelsFollowTheirTables) {
    auto first = ChinaDate::getChinaDate(DateTime(1900, 1, 31));
    EXPECT_EQ(first.cnStrYear, "庚子");
    EXPECT_EQ(first.cnAnm, "鼠");

    // The time of 18:30 must not move the result off the first day of the year.
    auto ny = ChinaDate::getChinaDate(DateTime(2024, 2, 10, 18, 30, 0));
    EXPECT_EQ(ny.cnFtvl, "农历春节");
    EXPECT_EQ(ny.cnStrYear, "甲辰");
    auto eve = ChinaDate::getChinaDate(DateTime(2024, 2, 9));
    EXPECT_EQ(eve.cnIntYear, 2023);
    EXPECT_EQ(eve.cnIntMonth, 12);
    EXPECT_EQ(eve.cnIntDay, 30);
    EXPECT_EQ(eve.cnStrDay, "三十");
    EXPECT_EQ(eve.cnFtvl, "除夕");
    // Before the new year the lunar year lags while the labels follow the Gregorian year.
    EXPECT_EQ(eve.cnStrYear, "甲辰");
    EXPECT_EQ(eve.cnAnm, "龙");

    // These texts are compared with their spaces: Gregorian festivals and 元宵节 come with a leading
    // space, whereas 农历春节 and 除夕 come without one. Several festivals on one day are joined in one
    // string.
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 10, 1)).cnFtvs, " 国庆节 世界音乐日 国际老人节");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 3, 21)).cnFtvs, " 世界森林日 消除种族歧视国际日");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 2, 24)).cnFtvl, " 元宵节");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 2, 4)).cnSolarTerm, "立春");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 12, 21)).cnSolarTerm, "冬至");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 2, 5)).cnSolarTerm, "");

    // Lunar 2024 month 1: days 10, 15, 20, 21 fall on these Gregorian days.
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 2, 19)).cnStrDay, "初十");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 2, 24)).cnStrDay, "十五");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 2, 29)).cnStrDay, "二十");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 3, 1)).cnStrDay, "廿一");
}

// The upper limit is the end of lunar 2049, which falls on 2050-01-22, so the converter reaches
// past the end of Gregorian 2049. Both neighbours of the range give the same text.
TEST(ChinaDate, RefusesDaysOutsideTheTable) {
    EXPECT_EQ(ThrownMessage([] { ChinaDate::getChinaDate(DateTime(1900, 1, 30)); }), "超出可转换的日期");
    EXPECT_EQ(ThrownMessage([] { ChinaDate::getChinaDate(DateTime(2050, 1, 23)); }), "超出可转换的日期");
    auto last = ChinaDate::getChinaDate(DateTime(2050, 1, 22));
    EXPECT_EQ(last.cnIntYear, 2049);
    EXPECT_EQ(last.cnIntMonth, 12);
    EXPECT_EQ(last.cnFtvl, "除夕");
}

// Each term lies a fixed number of minutes after term 0 of its year, and one year's term 0 lies
// 31556925974.7 ms after the last, about 365.2422 days. The tolerance of 1 ms leaves room for
// rounding to whole units.
TEST(ChinaDate, SolarTermsKeepTheirStatedMinutes) {
    for (int y : {1900, 1950, 2000, 2024, 2049}) {
        DateTime start = Vantor::Base::CNDate::ChinaDateInspector::SolarTermTime(y, 0);
        for (int i = 0; i < 24; ++i) {
            TimeSpan d = Vantor::Base::CNDate::ChinaDateInspector::SolarTermTime(y, i) - start;
            EXPECT_EQ(d.Ticks(), ChinaDate::termMinutes[static_cast<size_t>(i)] * TimeSpan::TicksPerMinute);
        }
        TimeSpan year = Vantor::Base::CNDate::ChinaDateInspector::SolarTermTime(y + 1, 0) - start;
        EXPECT_NEAR(year.Ticks() / double(TimeSpan::TicksPerMillisecond), 31556925974.7, 1.0);
    }
    // The differences above would still agree if every term were shifted by the same amount, so
    // one absolute time anchors the series.
    EXPECT_EQ(Vantor::Base::CNDate::ChinaDateInspector::SolarTermTime(1900, 0), DateTime(1900, 1, 6, 2, 5, 0));
}

TEST(ChinaDate, GregorianHelpers) {
    // 2000 is divisible by 400 and keeps its leap day, while 1900 is divisible by 100 only and has
    // 28 days in February.
    EXPECT_EQ(ChinaDate::GetDaysByMonth(2000, 2), 29);
    EXPECT_EQ(ChinaDate::GetDaysByMonth(1900, 2), 28);
    EXPECT_EQ(ChinaDate::GetDaysByMonth(2023, 4), 30);
    EXPECT_THROW(ChinaDate::GetDaysByMonth(2023, 13), std::out_of_range);
    // 2024-03-10 is a Sunday, 2024-03-04 the Monday of its week.
    EXPECT_EQ(ChinaDate::GetMondayDateByDate(DateTime(2024, 3, 10, 8, 15, 0)), DateTime(2024, 3, 4, 8, 15, 0));
    // Monday maps to itself and Saturday goes back five days. The Sunday above goes back six days,
    // not forward one, and keeps its time of day.
    EXPECT_EQ(ChinaDate::GetMondayDateByDate(DateTime(2024, 3, 4)), DateTime(2024, 3, 4));
    EXPECT_EQ(ChinaDate::GetMondayDateByDate(DateTime(2024, 3, 9)), DateTime(2024, 3, 4));
}

// The leap flag has to go back in with the other fields: 2023-03-22 is 2/1 of the leap month, and
// without the flag it would return as 2023-02-20. ASSERT stops at the first day that differs.
TEST(ChineseCalendar, EveryDayConvertsToLunarAndBack) {
    for (DateTime d(1900, 1, 31); d <= DateTime(2049, 12, 31); d = d.AddDays(1)) {
        ChineseCalendar c(d);
        ChineseCalendar back(c.ChineseYear(), c.ChineseMonth(), c.ChineseDay(), c.IsChineseLeapMonth());
        ASSERT_EQ(back.Date(), d) << d.ToString("yyyy-MM-dd");
    }
}

TEST(ChineseCalendar, AgreesWithTheConverterOutsideItsOwnYears) {
    int compared = 0;
    for (DateTime d(1900, 1, 31); d <= DateTime(2049, 12, 31); d = d.AddDays(1)) {
        ChineseCalendar c(d);
        auto r = ChinaDate::getChinaDate(d);
        int y = c.ChineseYear();
        // These three lunar years are left out of the comparison, so a difference between the two
        // classes inside them does not fail this test.
        if (y == 1954 || y == 1956 || y == 1978) continue;
        ASSERT_EQ(r.cnIntYear, y) << d.ToString("yyyy-MM-dd");
        ASSERT_EQ(r.cnIntMonth, c.ChineseMonth()) << d.ToString("yyyy-MM-dd");
        ASSERT_EQ(r.cnIntDay, c.ChineseDay()) << d.ToString("yyyy-MM-dd");
        ++compared;
    }
    // The walk covers 54757 days and the three skipped years take fewer than 1200 of them, so a
    // count below 50000 means the loop passed over days it should have compared.
    EXPECT_GT(compared, 50000);
}

TEST(ChineseCalendar, RangeAndLunarDateChecks) {
    // This class takes one day more at the start than the converter does. That day comes out as
    // day 0 of month 1, and day 0 has an empty name.
    ChineseCalendar first(DateTime(1900, 1, 30));
    EXPECT_EQ(first.ChineseYear(), 1900);
    EXPECT_EQ(first.ChineseMonth(), 1);
    EXPECT_EQ(first.ChineseDay(), 0);
    EXPECT_EQ(first.ChineseDayString(), "");
    EXPECT_NO_THROW(ChineseCalendar(DateTime(2049, 12, 31)));
    // The upper limit is midnight at the start of 2049-12-31, so one second later is already
    // refused.
    EXPECT_EQ(ThrownMessage([] { ChineseCalendar(DateTime(2049, 12, 31, 0, 0, 1)); }), "超出可转换的日期");
    EXPECT_EQ(ThrownMessage([] { ChineseCalendar(DateTime(1900, 1, 29, 23, 59, 59)); }), "超出可转换的日期");

    EXPECT_EQ(ChineseCalendar(2023, 2, 1, true).Date(), DateTime(2023, 3, 22));
    EXPECT_EQ(ChineseCalendar(2023, 2, 1, false).Date(), DateTime(2023, 2, 20));
    EXPECT_EQ(ChineseCalendar(2023, 2, 30, false).Date(), DateTime(2023, 3, 21));
    // The two texts separate two kinds of refusal. 非法农历日期 answers a year, month or day outside the
    // general range, or a leap flag on a month that is not leap in that year. 不合法的农历日期 answers day
    // 30 in a month of 29 days: leap month 2 of 2023 runs from 03-22 to 04-19.
    EXPECT_EQ(ThrownMessage([] { ChineseCalendar(2023, 2, 30, true); }), "不合法的农历日期");
    EXPECT_EQ(ThrownMessage([] { ChineseCalendar(2023, 3, 1, true); }), "非法农历日期");
    EXPECT_EQ(ThrownMessage([] { ChineseCalendar(1899, 1, 1, false); }), "非法农历日期");
    EXPECT_EQ(ThrownMessage([] { ChineseCalendar(2024, 13, 1, false); }), "非法农历日期");
    EXPECT_EQ(ThrownMessage([] { ChineseCalendar(2024, 1, 31, false); }), "非法农历日期");
    // Lunar 2024's first month has 29 days.
    EXPECT_EQ(ThrownMessage([] { ChineseCalendar(2024, 1, 30, false); }), "不合法的农历日期");
    // The extra 2050 row: lunar 2050 begins the day after the converter's last day.
    EXPECT_EQ(ChineseCalendar(2050, 1, 1, false).Date(), DateTime(2050, 1, 23));
}

TEST(ChineseCalendar, NamesOfADay) {
    ChineseCalendar c(DateTime(2024, 2, 10, 9, 30, 0));
    EXPECT_EQ(c.ChineseDateString(), "农历二零二四年正月初一");
    EXPECT_EQ(c.GanZhiYearString(), "甲辰年");
    EXPECT_EQ(c.GanZhiMonthString(), "丙寅月");
    EXPECT_EQ(c.GanZhiDayString(), "甲辰日");
    EXPECT_EQ(c.GanZhiDateString(), "甲辰年丙寅月甲辰日");
    EXPECT_EQ(c.WeekDayStr(), "星期六");
    EXPECT_EQ(c.DateString(), "公元2024年2月10日");
    EXPECT_TRUE(c.IsLeapYear());
    EXPECT_EQ(c.newCalendarHoliday(), "春节");
    EXPECT_EQ(c.AnimalString(), "龙");
    // The number counts from 1 for 鼠, so 龙 is 5 and 猪 is 12.
    EXPECT_EQ(c.Animal(), 5);

    ChineseCalendar leap(2023, 2, 15, true);
    EXPECT_TRUE(leap.IsChineseLeapMonth());
    EXPECT_TRUE(leap.IsChineseLeapYear());
    EXPECT_EQ(leap.ChineseDateString(), "农历二零二三年闰二月十五");
    EXPECT_EQ(leap.newCalendarHoliday(), "");

    // The lunar year is still 2023 on this day, but the animal follows Gregorian 2024 and is
    // already 龙.
    ChineseCalendar eve(DateTime(2024, 2, 9));
    EXPECT_EQ(eve.newCalendarHoliday(), "除夕");
    EXPECT_EQ(eve.Animal(), 5);
    EXPECT_EQ(eve.AnimalString(), "龙");
    EXPECT_EQ(eve.ChineseYear(), 2023);
    EXPECT_EQ(ChineseCalendar(2023, 12, 30, false).ChineseDayString(), "三十");
    EXPECT_EQ(ChineseCalendar(2023, 12, 30, false).Date(), DateTime(2024, 2, 9));
    EXPECT_EQ(ChineseCalendar(2024, 12, 8, false).newCalendarHoliday(), "腊八节");
    EXPECT_EQ(ChineseCalendar(2024, 12, 25, false).ChineseDayString(), "廿五");
}

TEST(ChineseCalendar, HoursMansionsAndSigns) {
    // The hour branch turns at the odd hours; a minute past counts as the next hour.
    struct HourCase {
        int h, m;
        const char* branch;
    };
    const HourCase hours[] = {{23, 0, "亥"}, {23, 1, "子"}, {0, 0, "子"}, {1, 0, "子"}, {1, 1, "丑"}, {12, 0, "午"}};
    for (const auto& hc : hours) {
        ChineseCalendar c(DateTime(2024, 2, 10, hc.h, hc.m, 0));
        // In UTF-8 each of these characters takes three bytes, so substr(3) drops the stem and
        // leaves the branch.
        EXPECT_EQ(c.ChineseHour().substr(3), hc.branch) << hc.h << ":" << hc.m;
    }
    // The 甲 day's 子 hour is 甲子.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 10, 0, 0, 0)).ChineseHour(), "甲子");

    // The cycle has 28 names: 2007-09-13 starts it, 10-11 is 28 days later and starts it again,
    // and 09-12 falls before the start and must give the last name.
    EXPECT_EQ(ChineseCalendar(DateTime(2007, 9, 13)).ChineseConstellation(), "角木蛟");
    EXPECT_EQ(ChineseCalendar(DateTime(2007, 9, 12)).ChineseConstellation(), "轸水蚓");
    EXPECT_EQ(ChineseCalendar(DateTime(2007, 10, 11)).ChineseConstellation(), "角木蛟");

    struct SignCase {
        int m, d;
        const char* sign;
    };
    // The dates come in pairs on either side of a change of sign. 摩羯座 runs over the end of the
    // year, from 12-22 to 01-19, so both its ends are checked.
    const SignCase signs[] = {{3, 20, "双鱼座"},  {3, 21, "白羊座"},  {1, 19, "摩羯座"}, {1, 20, "水瓶座"},
                              {12, 22, "摩羯座"}, {12, 21, "射手座"}, {2, 18, "水瓶座"}, {2, 19, "双鱼座"}};
    for (const auto& s : signs)
        EXPECT_EQ(ChineseCalendar(DateTime(2023, s.m, s.d)).Constellation(), s.sign) << s.m << "-" << s.d;
}

TEST(ChineseCalendar, FloorModuloBeforeTheCycleBases) {
    // The Date setter may move the Gregorian day before every base day.
    ChineseCalendar c(DateTime(1900, 2, 1));
    // In C++ the remainder of a negative number is negative, which would index before a name
    // table. Day 12-22 is 甲子, the first of 60, so the day before it is -1 and must wrap to 59, 癸亥.
    // In the same way 1899 is one before 1900, the 鼠 year, and wraps to 猪, number 12.
    c.Date(DateTime(1899, 12, 21));
    EXPECT_EQ(c.GanZhiDayString(), "癸亥日");  // the day before a 甲子 day
    EXPECT_EQ(c.AnimalString(), "猪");
    EXPECT_EQ(c.Animal(), 12);
    // Six bytes are two characters, so both the stem and the branch were found for this early day.
    EXPECT_EQ(c.ChineseHour().size(), 6u);
    c.Date(DateTime(1899, 12, 22));
    EXPECT_EQ(c.GanZhiDayString(), "甲子日");
    // Lunar fields keep the constructed date.
    EXPECT_EQ(c.ChineseYear(), 1900);
}

TEST(ChineseCalendar, TermsAndHolidays) {
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 4)).ChineseTwentyFourDay(), "立春");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 5)).ChineseTwentyFourDay(), "");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 5)).ChineseTwentyFourPrevDay(), "立春[2024-02-04]");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 5)).ChineseTwentyFourNextDay(), "雨水[2024-02-19]");
    // The search for a neighbouring term stays inside the Gregorian year: before the first term of
    // January and after the last of December there is nothing to name, and the text is empty.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 1, 2)).ChineseTwentyFourPrevDay(), "");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 12, 30)).ChineseTwentyFourNextDay(), "");

    EXPECT_EQ(ChineseCalendar(DateTime(2024, 5, 12)).WeekDayHoliday(), "母亲节");  // second Sunday of May
    // This is the first Sunday of May, so matching the weekday and month alone is not enough.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 5, 5)).WeekDayHoliday(), "");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 11, 28)).WeekDayHoliday(), "感恩节");
    // Unlike the converter's text for the same day, this one has no leading space and names other
    // festivals, since the two classes word their holidays separately.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 10, 1)).DateHoliday(), "国庆节 国际音乐日");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 10, 4)).DateHoliday(), "");
    EXPECT_EQ(ChineseCalendar::solarHolidays().size(), 51u);
}

}  // namespace
