/*
 * Checks how time spent away is measured: a moment is saved as ISO 8601 text under a preference
 * key, and a later query subtracts it from the current clock. Both fixtures give the time manager
 * a clock that moves only by hand, so hours pass at once and the expected values are exact. One
 * fixture runs the started game on a folder on disk and rebuilds it to imitate a restart. The
 * other keeps the preferences in memory and covers missing, unreadable, past and future moments.
 */
#include "framework/TIO_TimeManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <string>

#include "GameServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/MordaData.h"
#include "services/IsoTime.h"

namespace {

using namespace std::chrono_literals;
using engine::LogLevel;
using Zel::MordaData;
using Zel::TimeType;
using Zel::TIO_TimeManager;

const auto kStart =
    std::chrono::sys_days{std::chrono::year{2025} / 3 / 30} + 0h + 30min;  // a summer-time night in Europe

// A clock that tests move by hand.
struct HandClock {
    std::chrono::system_clock::time_point now = kStart;
    void Install() {
        // The lambda reads now at the time of the call, so moving the field is enough. It holds a
        // pointer to this clock, so the fixtures reset the manager in TearDown, before their clock
        // member is destroyed.
        TIO_TimeManager::Instance().SetClock([this] { return now; });
    }
};

// The game started on the sample data in its own data folder; a restart is a new process on the
// same folder, with every manager built anew.
struct OfflineAcrossRestarts : gameservices::StartedServices {
    HandClock clock;

    void SetUp() override {
        StartedServices::SetUp();
        TIO_TimeManager::Reset();
        clock.Install();
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        Start();
    }
    void TearDown() override {
        TIO_TimeManager::Reset();
        StartedServices::TearDown();
    }
    // The process is gone: whatever did not reach the disk is lost.
    void Restart() {
        app.reset();
        ResetSingletons();
        TIO_TimeManager::Reset();
        // The same prefs.json is opened again, so a key set before the restart is found only if it
        // was written to that file.
        MordaData::Instance().UseStore(std::make_unique<engine::Preferences>(dir / "prefs.json"));
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        app = std::make_unique<engine::App>(config);
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        // The clock goes in before Start, so that the game does not start on the real time.
        clock.Install();
        Start();
    }
};

TEST_F(OfflineAcrossRestarts, TheSecondsAwayAreCountedAfterFocusLossOrQuit) {
    // The clock is not set back between passes. The second pass saves at kStart + 90 min, which is
    // the moment the final check on the stored text expects.
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "focus lost, then killed");
        auto& times = TIO_TimeManager::Instance();
        times.SetOfflineTime("OfflineTime");
        if (quit)
            app->Quit();
        else
            app->SetFocus(false);

        clock.now += 90min;
        Restart();
        auto& later = TIO_TimeManager::Instance();
        EXPECT_EQ(later.GetOfflineTimeToInt(TimeType::Second, "OfflineTime"), 5400);
        EXPECT_EQ(later.GetOfflineTimeToInt(TimeType::Minute, "OfflineTime"), 90);
        EXPECT_EQ(later.GetOfflineTimeToInt(TimeType::Hour, "OfflineTime"), 1);
        // 90 minutes are 5400 s, or 1.5 h: the double query keeps the half hour that the int query
        // above cuts off.
        EXPECT_DOUBLE_EQ(later.GetOfflineTimeToDouble(TimeType::Hour, "OfflineTime"), 1.5);
        EXPECT_EQ(engine::Log::Count(LogLevel::Error), 0u);
    }
    // The saved moment is ISO 8601 text that reads back as the moment it was saved.
    const std::string stored = engine::Preferences(dir / "prefs.json").GetString("OfflineTime", "");
    EXPECT_TRUE(std::regex_match(stored, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?(Z|[+-]\d\d:\d\d))")))
        << stored;
    EXPECT_EQ(services::ParseIso8601(stored), kStart + 90min);
}

// The store in memory, with the clock in the test's hand.
struct OfflineTime : ::testing::Test {
    HandClock clock;
    void SetUp() override {
        MordaData::Reset();
        MordaData::Instance().UseStore(std::make_unique<engine::Preferences>());
        TIO_TimeManager::Reset();
        clock.Install();
        engine::Log::Clear();
    }
    void TearDown() override {
        TIO_TimeManager::Reset();
        MordaData::Reset();
    }
    TIO_TimeManager& times() { return TIO_TimeManager::Instance(); }
};

TEST_F(OfflineTime, AMissingKeyGivesNothingAndCountsFromThatFirstQuery) {
    // The first query on an unknown key returns 0 and also stores the current moment, so a query
    // here has a side effect. After 150 s the next one gives 2.5 minutes, or 2 when cut to whole
    // units.
    EXPECT_EQ(times().GetOfflineTimeToInt(TimeType::Minute, "Away"), 0);
    ASSERT_TRUE(MordaData::Instance().HasKey("Away"));
    EXPECT_EQ(services::ParseIso8601(MordaData::Instance().GetString("Away")), kStart);
    clock.now += 150s;
    EXPECT_EQ(times().GetOfflineTimeToInt(TimeType::Minute, "Away"), 2);
    EXPECT_DOUBLE_EQ(times().GetOfflineTimeToDouble(TimeType::Minute, "Away"), 2.5);
}

TEST_F(OfflineTime, APastOrFutureMomentCutsTowardZero) {
    struct Case {
        std::chrono::seconds shift;  // how far the clock moves after saving
        int hours, minutes, seconds;
        double hoursExact;
    };
    // 5459 s is 90 min 59 s, which cuts to 90 minutes and 1 hour. For -5400 s the exact value is
    // -1.5 h and the whole one -1; rounding down would give -2.
    for (const Case& c :
         {Case{5459s, 1, 90, 5459, 5459 / 3600.0}, Case{-5400s, -1, -90, -5400, -1.5},  // the device clock was set back
          Case{49h, 49, 2940, 176400, 49.0}}) {
        SCOPED_TRACE(c.shift.count());
        clock.now = kStart;
        times().SetOfflineTime("Away");
        clock.now += c.shift;
        EXPECT_EQ(times().GetOfflineTimeToInt(TimeType::Hour, "Away"), c.hours);
        EXPECT_EQ(times().GetOfflineTimeToInt(TimeType::Minute, "Away"), c.minutes);
        EXPECT_EQ(times().GetOfflineTimeToInt(TimeType::Second, "Away"), c.seconds);
        EXPECT_NEAR(times().GetOfflineTimeToDouble(TimeType::Hour, "Away"), c.hoursExact, 1e-9);
    }
}

TEST_F(OfflineTime, TheWholeUnitsQueryLogsBothMomentsTheExactOneNothing) {
    times().SetOfflineTime("Away");
    clock.now += 1h;
    // Drops whatever was logged while saving, so the counts below belong to the queries alone.
    engine::Log::Clear();
    times().GetOfflineTimeToDouble(TimeType::Second, "Away");
    EXPECT_EQ(engine::Log::Entries().size(), 0u);
    times().GetOfflineTimeToInt(TimeType::Second, "Away");
    const auto lines = engine::Log::Entries();
    ASSERT_EQ(lines.size(), 2u);
    // The saved moment is logged first and the current one second, each as bare ISO 8601 text that
    // parses without trimming.
    EXPECT_EQ(services::ParseIso8601(lines[0].text), kStart);
    EXPECT_EQ(services::ParseIso8601(lines[1].text), kStart + 1h);
}

TEST_F(OfflineTime, AnUnreadableStoredTimeCountsAsNoTimeAway) {
    for (const char* text : {"", "yesterday", "638771234567890123", "2025-13-45T99:00:00Z", "2025-03-30T00:30:00Zjunk",
                             "1601-01-01T00:00:00Z"}) {
        SCOPED_TRACE(text);
        MordaData::Instance().SetString("Away", text);
        engine::Log::Clear();
        EXPECT_EQ(times().GetOfflineTimeToInt(TimeType::Second, "Away"), 0);
        EXPECT_EQ(times().GetOfflineTimeToDouble(TimeType::Hour, "Away"), 0.0);
        // A bad value is reported as a warning and not as an error, and both query forms return
        // zero for it. The 1601 entry is well formed as a date but gets the same treatment.
        EXPECT_TRUE(engine::Log::Contains("counted as no time away", LogLevel::Warning));
        EXPECT_EQ(engine::Log::Count(LogLevel::Error), 0u);
    }
    times().SetOfflineTime("Away");
    clock.now += 10s;
    EXPECT_EQ(times().GetOfflineTimeToInt(TimeType::Second, "Away"), 10) << "saving again mends the key";
}

TEST_F(OfflineTime, AFarFutureStoredTimeCountsBackwardsWithoutOverflow) {
    MordaData::Instance().SetString("Away", "9999-12-31T23:59:59Z");
    const double hours = times().GetOfflineTimeToDouble(TimeType::Hour, "Away");
    // The distance is almost 7975 years, while a 64-bit count of nanoseconds reaches only about
    // 292 years either way. The bounds are loose on purpose: a wrapped result would land far
    // outside them or change sign.
    EXPECT_LT(hours, -24.0 * 365 * 7000);
    EXPECT_GT(hours, -24.0 * 366 * 8000);
}

}  // namespace
