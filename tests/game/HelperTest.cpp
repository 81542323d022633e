/*
 * Checks the rule that decides whether a new calendar day has begun, and the date text that rule
 * is stored as. A table compares stored texts with a fixed today, a second test walks one key
 * through the saved preferences, and the last turns an instant into text and back.
 */
#include "framework/Helper.h"

#include <gtest/gtest.h>

#include "framework/MordaData.h"

using Zel::Helper;

namespace {
// std::tm counts years from 1900 and months from 0, so 2026-04-30 becomes 126, 3 and 30. Noon lies
// between the stored times 00:00:00 and 23:59:59, so the same-day rows fall on both sides of it.
std::tm CalendarDay(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    return t;
}
}  // namespace

TEST(HelperNewDay, ComparesWholeCalendarDates) {
    struct Case {
        const char* stored;
        std::tm today;
        bool newDay;
    } cases[] = {
        {"2025-12-31T23:59:59", CalendarDay(2026, 1, 1), true},
        {"2026-04-30T00:00:00", CalendarDay(2026, 4, 30), false},  // earlier the same day
        {"2026-04-30T23:59:59", CalendarDay(2026, 4, 30), false},  // later the same day
        {"2026-05-05T08:00:00", CalendarDay(2026, 4, 30), false},  // a date still to come is not a new day
        {"2026-04-29T08:00:00", CalendarDay(2026, 4, 30), true},
        {"2026-03-31T08:00:00", CalendarDay(2026, 4, 1), true},
        {"2026-04-29", CalendarDay(2026, 4, 30), true},
        {"30/04/2026 08:00:00", CalendarDay(2026, 5, 1), true},  // unreadable text counts as a new day
        {"", CalendarDay(2026, 5, 1), true},
        {"2026-13-01T00:00:00", CalendarDay(2026, 5, 1), true},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::IsNewDay(c.stored, c.today), c.newDay) << c.stored;
}

TEST(HelperNewDay, AMissingKeyIsANewDayAndSetNewDayEndsIt) {
    Zel::MordaData::Reset();
    auto& prefs = Zel::MordaData::Instance();
    EXPECT_TRUE(Helper::IsNewDay("FreeGift"));
    // Yesterday was stored, so the test holds until SetNewDay.
    EXPECT_TRUE(Helper::ParseLocalDateTime(prefs.GetString("FreeGift")).has_value());
    // Asking does not use up the new day; SetNewDay has to do that.
    EXPECT_TRUE(Helper::IsNewDay("FreeGift"));
    Helper::SetNewDay("FreeGift");
    EXPECT_FALSE(Helper::IsNewDay("FreeGift"));
    prefs.SetString("FreeGift", "garbage");
    EXPECT_TRUE(Helper::IsNewDay("FreeGift"));
    Zel::MordaData::Reset();
}

TEST(HelperNewDay, WritesIsoTextThatReadsBack) {
    const std::time_t when = 1767225600;  // some instant
    const std::string text = Helper::LocalDateTimeText(when);
    // The date takes 10 characters, so the T stands at index 10, and the time adds 8 more.
    ASSERT_EQ(text.size(), 19u);
    EXPECT_EQ(text[4], '-');
    EXPECT_EQ(text[10], 'T');
    auto back = Helper::ParseLocalDateTime(text);
    ASSERT_TRUE(back.has_value());
    // With -1, mktime works out daylight saving itself instead of trusting a flag the text does
    // not carry.
    back->tm_isdst = -1;
    EXPECT_EQ(std::mktime(&*back), when);
}
