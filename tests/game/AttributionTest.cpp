/*
 * Tests how ARPUCtr turns ad revenue into levels and reports them during the first day. The
 * revenue sum gives a level, and Arpu() sends it to the attribution service as an event named
 * LTV1_Lv. plus the level. InitArpu() stores the time of the first start and decides whether the
 * first day still lasts, so a test that depends on the date sets the clock before calling it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "GameServicesFixture.h"
#include "game/ARPUCtr.h"

using gameservices::Json;
using namespace std::chrono;

namespace {

// No time zone is applied: the fields are taken as UTC, which is also how the first day is judged.
sys_seconds LocalTime(int y, unsigned m, unsigned d, int hour, int minute) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute};
}

struct FirstDayRevenue : gameservices::ServicesTest {
    ARPUCtr& arpu() { return ARPUCtr::Instance(); }
    // Freezes the controller's clock. The time is captured by value, as the function is called
    // long after this one has returned.
    void Clock(sys_seconds now) {
        arpu().SetClock([now] { return system_clock::time_point(now); });
    }
    // Returns the event names in sending order and checks on the way that each event carries the
    // same single value.
    std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (auto& line : attribution().Lines())
            if (line["kind"] == "event") {
                EXPECT_EQ(line["values"], (Json{{"up", "1"}}));
                names.push_back(line["name"]);
            }
        return names;
    }
};

}  // namespace

TEST_F(FirstDayRevenue, LevelsFollowTheThresholdsOfTenthsOfTheSum) {
    // Below 100 the level is the whole number of tens, so 35 gives 3 and 99.9 gives 9. From 100 on
    // it rises by one per hundred, so 199 is still 10 and 200 is 11, until it stays at 13 from
    // 400.
    for (auto [ecpm, level] : std::vector<std::pair<float, int>>{{0, 0},
                                                                 {9.99f, 0},
                                                                 {10, 1},
                                                                 {35, 3},
                                                                 {99.9f, 9},
                                                                 {100, 10},
                                                                 {199, 10},
                                                                 {200, 11},
                                                                 {300, 12},
                                                                 {399.9f, 12},
                                                                 {400, 13},
                                                                 {5000, 13}}) {
        // The setter replaces the sum instead of adding to it, so the rows do not affect each
        // other.
        arpu().ecpm(ecpm);
        EXPECT_EQ(arpu().RevenueLevel(), level) << ecpm;
    }
}

TEST_F(FirstDayRevenue, EveryReportOfTheFirstDaySendsTheLevelReachedAgain) {
    Clock(LocalTime(2026, 12, 30, 8, 0));
    arpu().InitArpu();
    // 9.5 is level 0, for which nothing is sent.
    arpu().ecpm(9.5f);
    arpu().Arpu();
    EXPECT_TRUE(Sent().empty());
    arpu().ecpm(35);
    arpu().Arpu();
    arpu().Arpu();
    arpu().ecpm(120);
    arpu().Arpu();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"LTV1_Lv.3", "LTV1_Lv.3", "LTV1_Lv.10"}));

    arpu().isFirstDay(true);  // the setter only ever ends the first day
    EXPECT_FALSE(arpu().isFirstDay());
    arpu().Arpu();
    EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(FirstDayRevenue, TheFirstDayIsTheWholeUtcCalendarDateOfTheFirstStart) {
    struct Case {
        sys_seconds first, next;
        bool stillFirstDay;
    };
    for (const Case& c : std::vector<Case>{
             {LocalTime(2026, 3, 10, 0, 5), LocalTime(2026, 3, 10, 23, 59), true},
             {LocalTime(2026, 3, 10, 23, 50), LocalTime(2026, 3, 11, 0, 10), false},
             {LocalTime(2026, 3, 10, 9, 0), LocalTime(2026, 4, 10, 9, 0), false},  // same day of the month, a month on
             {LocalTime(2026, 3, 10, 9, 0), LocalTime(2027, 3, 10, 9, 0), false},
         }) {
        // Both saved values are removed, so each row begins like a new install.
        Zel::MordaData::Instance().Delete("ArpuTime");
        Zel::MordaData::Instance().Delete("IsFirstDayArpu");
        Clock(c.first);
        arpu().InitArpu();  // the first start stores its time
        EXPECT_TRUE(arpu().isFirstDay());
        Clock(c.next);
        arpu().InitArpu();
        // Dates are compared, not elapsed time: 00:05 to 23:59 is nearly a day and still counts,
        // while 23:50 to 00:10 is twenty minutes and does not.
        EXPECT_EQ(arpu().isFirstDay(), c.stillFirstDay) << arpu().ArpuTime();
    }
}

TEST_F(FirstDayRevenue, AnUnreadableFirstStartEndsTheFirstDayWithoutThrowing) {
    // The stored text is in a layout the controller cannot read. It then takes the first day as
    // over and logs a warning that names the key.
    Zel::MordaData::Instance().SetString("ArpuTime", "30/12/2026 08:00:00");
    EXPECT_NO_THROW(arpu().InitArpu());
    EXPECT_FALSE(arpu().isFirstDay());
    EXPECT_TRUE(engine::Log::Contains("ArpuTime", engine::LogLevel::Warning));
}

TEST_F(FirstDayRevenue, RevenueTextIsPlainDecimalAndAnythingElseIsLoggedAndIgnored) {
    EXPECT_TRUE(arpu().AddEcpm("12.5", "test"));
    EXPECT_TRUE(arpu().AddEcpm("0", "test"));
    EXPECT_TRUE(arpu().AddEcpm("0.25", "test"));
    // Signs, exponents, spaces, hexadecimal and a decimal comma are all refused. The long run of
    // nines is plain decimal but too large for a float.
    for (const char* bad : {"", "abc", "1,5", "-1", "-0.0001", "inf", "nan", "1e3", " 3", "3 ", "0x10", "1e999",
                            "999999999999999999999999999999999999999999"}) {
        // Cleared for each text, so that exactly one error per refusal can be counted.
        engine::Log::Clear();
        EXPECT_FALSE(arpu().AddEcpm(bad, "test")) << bad;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u) << bad;
    }
    // 12.5 + 0 + 0.25; the refused texts added nothing.
    EXPECT_FLOAT_EQ(arpu().ecpm(), 12.75f);
}
