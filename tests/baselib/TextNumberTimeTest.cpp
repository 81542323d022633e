/*
 * Pins down the exact results of the number, string, date and time helpers, mostly through tables
 * of inputs and expected outputs. Many helpers return an error code and deliver the result through
 * a reference. The tests therefore often fill that variable with a junk value first, to show that
 * a failing call overwrites it. Tests that depend on local time run in a fixed time zone set
 * through the environment.
 */
#include "baselib/CErrCode.h"
#include "baselib/DateTime.h"
#include "baselib/NumberFormatter.h"
#include "baselib/StringHelper.h"
#include "baselib/TimeHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

using Vantor::Base::DateTime;
using Vantor::Base::DateTimeKind;
using Vantor::Base::TimeSpan;
using Vantor::Base::ErrCode::CErrCode;
using Vantor::Base::Str::NumberFormatter;
using Vantor::Base::Str::StringComparison;
using Vantor::Base::Str::StringHelper;
using Vantor::Base::TimeAPI::TimeHelper;

namespace {

// Runs a test body in a fixed zone with summer time (central Europe), then restores the zone.
class CentralEuropeZone : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copies the text, since the pointer from getenv may stop being valid once setenv changes
        // the variable. Null means the variable was not set, which is kept apart from an empty
        // value.
        saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        // POSIX zone strings count west of Greenwich as positive, so CET-1 is one hour ahead of
        // UTC. Summer time runs from the last Sunday in March to the last Sunday in October, where
        // it ends at 03:00 summer time.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> saved_;
};

TEST(NumberFormatter, BriefNumberRules) {
    struct Case {
        int64_t v;
        std::vector<int> exps;
        std::vector<std::string> units;
        int minDigits, decimals;
        const char* want;
    };
    // The largest unit that still leaves minDigits whole digits wins: 1500000 is 1.5M with one
    // digit required but 1500K with two. Negative values and values below the first unit come back
    // as plain digits. Negative decimals, a minDigits of 0, empty lists or lists of unequal length
    // give an empty text.
    const std::vector<Case> cases = {
        {1500000, {3, 6}, {"K", "M"}, 1, 2, "1.5M"},
        {1500000, {3, 6}, {"K", "M"}, 2, 2, "1500K"},  // 1.5 rounds to 2, one digit: that step is undone
        {5000, {3}, {"K"}, 2, 0, "5000"},
        {5000, {3}, {"K"}, 1, 0, "5K"},
        {-5000, {3}, {"K"}, 1, 2, "-5000"},
        {999, {3}, {"K"}, 1, 2, "999"},
        {2500, {3}, {"K"}, 1, 0, "2K"},  // fixed-point text of 2.5 with no decimals
        {1234567, {3, 6, 9}, {"K", "M", "B"}, 1, 3, "1.235M"},
        {1000, {3}, {"K"}, 1, -1, ""},
        {1000, {3}, {"K"}, 0, 2, ""},
        {1000, {}, {}, 1, 2, ""},
        {1000, {3, 6}, {"K"}, 1, 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatter::BriefNumber(c.v, c.exps, c.units, c.minDigits, c.decimals), c.want) << c.v;
}

TEST(NumberFormatter, BytesMoveUpAUnitFrom1000) {
    EXPECT_EQ(NumberFormatter::ToBytesString(int32_t{999}), "999B");
    // The unit changes at 1000 but the divisor is 1024: 1000 / 1024 = 0.9766, shown with three
    // significant digits.
    EXPECT_EQ(NumberFormatter::ToBytesString(int32_t{1000}), "0.977KB");
    EXPECT_EQ(NumberFormatter::ToBytesString(int64_t{1536}), "1.5KB");
    EXPECT_EQ(NumberFormatter::ToBytesString(uint32_t{1048576}), "1MB");
    EXPECT_EQ(NumberFormatter::ToBytesString(uint64_t{0}), "0B");
    // 999.7 KB would print as 1E+03KB at three digits; it becomes a fraction of a megabyte.
    EXPECT_EQ(NumberFormatter::ToBytesString(int64_t{1023693}), "0.976MB");
    // 1022976 is exactly 999 * 1024, the largest whole number of KB that stays in KB.
    EXPECT_EQ(NumberFormatter::ToBytesString(int64_t{1022976}), "999KB");
    // PB is the last unit, so 2000 does not move up any further.
    EXPECT_EQ(NumberFormatter::ToBytesString(uint64_t{2000} << 50), "2000PB");
    EXPECT_EQ(NumberFormatter::ToBytesString(UINT64_MAX), "16384PB");
}

TEST(StringHelper, ReplaceCountAndCut) {
    std::string r;
    EXPECT_EQ(StringHelper::ReplaceFirst("abcabc", "bc", "X", r), 0);
    EXPECT_EQ(r, "aXabc");
    EXPECT_EQ(StringHelper::ReplaceFirst("aBcabc", "bc", "X", r, StringComparison::OrdinalIgnoreCase), 0);
    EXPECT_EQ(r, "aXabc");
    struct Fail {
        const char* text;
        const char* old;
        int32_t code;
        const char* result;
    };
    // On failure the result is the input text, unchanged. An old value longer than the text has
    // its own code, distinct from one that merely does not occur, and the last case shows that
    // matching respects case by default.
    const Fail fails[] = {
        {"", "a", CErrCode::ERR_BASE_STRING_INPUT_ERROR, ""},
        {"abc", "", CErrCode::ERR_BASE_STRING_OLDVALUE_ERROR, "abc"},
        {"ab", "abc", CErrCode::ERR_BASE_STRING_OLDVALUE_LENGTH_ERROR, "ab"},
        {"abc", "x", CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR, "abc"},
        {"aBc", "bc", CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR, "aBc"},
    };
    for (const auto& f : fails) {
        r = "junk";
        EXPECT_EQ(StringHelper::ReplaceFirst(f.text, f.old, "Y", r), f.code) << f.text;
        EXPECT_EQ(r, f.result);
    }

    int count = -1;
    EXPECT_EQ(StringHelper::CountString("aabb", "ab", count), 0);
    EXPECT_EQ(count, 2);  // removing the first ab joins a and b
    // Counting removes one match at a time: xyxyx becomes xyx, then x, which makes two.
    EXPECT_EQ(StringHelper::CountString("xyxyx", "xy", count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(StringHelper::CountString("ABab", "ab", count, StringComparison::CurrentCultureIgnoreCase), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(StringHelper::CountString("", "ab", count), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(StringHelper::CountString("ab", "", count), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);

    EXPECT_EQ(StringHelper::DelLastChar("a,b,c,", ",", r), 0);
    EXPECT_EQ(r, "a,b,c");
    // Cuts from the last occurrence to the end, so the c behind it goes as well.
    EXPECT_EQ(StringHelper::DelLastChar("a--b--c", "--", r), 0);
    EXPECT_EQ(r, "a--b");
    // A text without the separator comes back whole, and that counts as success.
    EXPECT_EQ(StringHelper::DelLastChar("abc", ";", r), 0);
    EXPECT_EQ(r, "abc");
    EXPECT_EQ(StringHelper::DelLastChar("", ",", r), CErrCode::ERR_BASE_STRING_INPUT_ERROR);
    EXPECT_EQ(r, "");
}

TEST(StringHelper, QuickValidate) {
    EXPECT_EQ(StringHelper::QuickValidate("^\\d{3}$", "123"), 0);
    EXPECT_EQ(StringHelper::QuickValidate("b+", "abbc"), 0);  // a match anywhere counts
    EXPECT_EQ(StringHelper::QuickValidate("^\\d+$", "12a"), CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR);
    // A missing text and an empty text give different codes.
    EXPECT_EQ(StringHelper::QuickValidate("a", std::nullopt), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    EXPECT_EQ(StringHelper::QuickValidate("a", ""), CErrCode::ERR_BASE_STRING_PARAMETER_LENGTH_ERROR);
    // A malformed pattern is reported as a parameter error and no exception reaches the caller.
    EXPECT_EQ(StringHelper::QuickValidate("(", "a"), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
}

TEST(DateTime, CalendarFieldsAndBinaryForm) {
    DateTime d(2024, 3, 7, 15, 4, 5, 250);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 3);
    EXPECT_EQ(d.Day(), 7);
    EXPECT_EQ(d.Millisecond(), 250);
    // 31 days of January, 29 of February in a leap year, and 7 make 67.
    EXPECT_EQ(d.DayOfYear(), 67);
    EXPECT_EQ(d.GetDayOfWeek(), Vantor::Base::DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), Vantor::Base::DayOfWeek::Monday);
    // 719162 days from the start of year 1 to 1970, at 864000000000 ticks a day.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    // The last representable tick is the one just before year 10000, so adding a day to it must
    // throw.
    EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31).AddTicks(TimeSpan::TicksPerDay - 1));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1), std::out_of_range);
    // A lower-case h is the 12-hour clock, so 15 becomes 3. Single letters add no leading zero,
    // and a letter with no meaning, such as x, is copied.
    EXPECT_EQ(d.ToString("yyyy/M/d h:mm:ss x"), "2024/3/7 3:04:05 x");

    DateTime utc(2024, 3, 7, 15, 4, 5, 0, DateTimeKind::Utc);
    // The ticks fill the low 62 bits and the kind sits above them; bit 62 marks UTC.
    EXPECT_EQ(utc.ToBinary(), static_cast<int64_t>(utc.Ticks() | (int64_t{1} << 62)));
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()), utc);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(d.ToBinary()), d);
}

// 1719835200 is 12:00 UTC on a July day and shows as 14:00, two hours ahead. 1704110400 is 12:00
// UTC in January and shows as 13:00.
TEST_F(CentralEuropeZone, TimeStampsUseTheOffsetOfTheirOwnInstant) {
    // Summer and winter instants each get their own offset, not the one of 1970.
    EXPECT_EQ(TimeHelper::ConvertTimeStampToTime(1719835200), DateTime(2024, 7, 1, 14, 0, 0));
    EXPECT_EQ(TimeHelper::ConvertTimeStampToTime(1704110400), DateTime(2024, 1, 1, 13, 0, 0));
    EXPECT_EQ(TimeHelper::ConvertTimeStampToTime(0.5), DateTime(1970, 1, 1, 1, 0, 0, 500));
    // A value given no kind is read as local time, while the UTC one below is converted without an
    // offset.
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertTimeToTimestamp(DateTime(2024, 7, 1, 14, 0, 0)), 1719835200);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertTimeToTimestamp(DateTime(2024, 1, 1, 13, 0, 0, 250)), 1704110400.25);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertTimeToTimestamp(DateTime(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Utc)),
                     1719835200);
    // The last value falls on the day summer time ends. It is 02:00 UTC or 03:00 local, right
    // after the hour that occurs twice, so it still has a single instant to map back to.
    for (double s : {0.0, 1e9, 1719835200.0, 1729994400.0})
        EXPECT_DOUBLE_EQ(TimeHelper::ConvertTimeToTimestamp(TimeHelper::ConvertTimeStampToTime(s)), s);
    // A local value's binary form holds its instant.
    const DateTime local(2024, 7, 1, 14, 0, 0, 0, DateTimeKind::Local);
    // The mask strips the kind bits. What is left is 12:00, the UTC equivalent of 14:00 in summer.
    EXPECT_EQ(static_cast<uint64_t>(local.ToBinary()) & ((uint64_t{1} << 62) - 1),
              static_cast<uint64_t>(DateTime(2024, 7, 1, 12, 0, 0).Ticks()));
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local);
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()).Kind(), DateTimeKind::Local);
}

TEST(TimeHelper, Formats) {
    const DateTime d(2024, 3, 7, 15, 4, 5);
    // The position in this array is the style number passed to FormatDate.
    const char* want[] = {
        "2024-03-07", "2024-03-07 15:04:05", "2024/03/07", "2024年03月07日", "03-07", "03/07", "03月07日", "2024-03",
        "2024/03",    "2024年03月"};
    std::string text;
    for (int style = 0; style < 10; ++style) {
        EXPECT_EQ(TimeHelper::FormatDate(d, style, text), 0);
        EXPECT_EQ(text, want[style]);
    }
    for (int style : {-1, 10}) {
        text = "junk";
        EXPECT_EQ(TimeHelper::FormatDate(d, style, text), CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR);
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(TimeHelper::FormatDate(DateTime::MinValue(), 0, text), CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR);

    EXPECT_EQ(TimeHelper::FormatTime(d), "2024-03-07 15:04:05");
    // Ticks of a whole second are a multiple of 10000000, which is 128 * 78125. Doubles of this
    // size are 128 apart, so this tick count survives the conversion exactly.
    EXPECT_EQ(TimeHelper::FormatTime(static_cast<double>(d.ToBinary())), "2024-03-07 15:04:05");
    EXPECT_EQ(TimeHelper::GetFormatDate(d, '-', text), 0);
    EXPECT_EQ(text, "2024-03-07");
    EXPECT_EQ(TimeHelper::GetFormatTime(d, ':', text), 0);
    EXPECT_EQ(text, "03:04:05");
    // Half past midnight shows as 12, not 00, on the 12-hour clock.
    EXPECT_EQ(TimeHelper::GetFormatTime(DateTime(2024, 3, 7, 0, 30, 0), '.', text), 0);
    EXPECT_EQ(text, "12.30.00");
    // Here the minimum date stands for today, whereas FormatDate rejects it.
    EXPECT_EQ(TimeHelper::GetFormatDate(DateTime::MinValue(), '/', text), 0);
    EXPECT_EQ(text, DateTime::Now().ToString("yyyy/MM/dd"));
}

TEST(TimeHelper, DifferencesAndMonthLengths) {
    const DateTime from(2024, 3, 7, 12, 0, 0);
    struct Case {
        TimeSpan d;
        const char* want;
    };
    // The largest unit with a whole count is shown and the rest is dropped: 2 days 3 hours gives 2
    // days. The difference is the second time minus the first, so an earlier second time gives a
    // negative count.
    const Case cases[] = {
        {TimeSpan(2, 3, 0, 0), "2日"},       {TimeSpan(0, 5, 10, 0), "5小时前"},
        {TimeSpan(0, 1, 30, 0), "1小时前"},  // one to two hours show as hours too
        {TimeSpan(0, 1, 0, 0), "1小时前"},   {TimeSpan(0, 0, 45, 0), "45分钟前"},
        {TimeSpan(0, 0, -5, 0), "-5分钟前"},
    };
    std::string text;
    for (const auto& c : cases) {
        EXPECT_EQ(TimeHelper::TimeDiff(from, from + c.d, text), 0);
        EXPECT_EQ(text, c.want);
    }

    // Starts at one tick, so it differs from both results expected below.
    TimeSpan diff(1);
    EXPECT_EQ(TimeHelper::DateDiff(from, from + TimeSpan(0, 2, 0, 0), diff), 0);
    EXPECT_EQ(diff, TimeSpan(0, 2, 0, 0));
    EXPECT_EQ(TimeHelper::DateDiff(DateTime::MinValue(), from, diff), CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR);
    EXPECT_EQ(diff, TimeSpan());

    struct Month {
        int y, m, code, day;
    };
    // 1900 is divisible by 100 but not by 400 and has no leap day; 2000 is divisible by 400 and
    // has one.
    const Month months[] = {{2024, 2, 0, 29},
                            {2023, 2, 0, 28},
                            {1900, 2, 0, 28},
                            {2000, 2, 0, 29},
                            {2024, 4, 0, 30},
                            {2024, 13, CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR, 0},
                            {0, 1, CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR, 0}};
    for (const auto& m : months) {
        // Not 0, so the 0 expected after an error must have been written by the call.
        int day = -9;
        EXPECT_EQ(TimeHelper::GetMonthLastDate(m.y, m.m, day), m.code);
        EXPECT_EQ(day, m.day);
    }
}

}  // namespace
