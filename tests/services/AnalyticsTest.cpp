/*
 * Drives the analytics and attribution services through their public calls and checks the JSON
 * lines they leave, read back from a file or taken from memory through Lines(). Files go under
 * dir_, and Logged and Count look at the messages a test has caused so far. LogAnalytics answers a
 * dependency check in two ways: on a worker when it stands alone, which a test must wait for, and
 * from App::Step when it belongs to an App.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>
#include "engine/core/App.h"

#include "ServiceTestSupport.h"
#include "services/IsoTime.h"
#include "services/analytics/LogAnalytics.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/attribution/AttributionService.h"

using namespace services::analytics;
using nlohmann::ordered_json;

namespace {

class AnalyticsTest : public servicetest::ServiceTest {
protected:
    // Returns the file's lines as objects in the order written, having checked that each is JSON
    // with a readable time, so the tests look only at their own fields. EXPECT does not stop the
    // helper: a line that is not JSON goes on to parse, which throws and ends the test.
    std::vector<ordered_json> ParseLines(const std::filesystem::path& file) {
        std::vector<ordered_json> out;
        for (const auto& line : Lines(file)) {
            EXPECT_TRUE(ordered_json::accept(line)) << line;
            out.push_back(ordered_json::parse(line));
            EXPECT_TRUE(out.back().contains("time"));
            EXPECT_TRUE(services::ParseIso8601(out.back()["time"].get<std::string>()).has_value());
        }
        return out;
    }
};

TEST_F(AnalyticsTest, EventLinesAreJsonWithNameAndParametersAsSent) {
    // Declared outside the block below, which ends the service before the file is read.
    const auto file = dir_ / "data" / ProductAnalytics::kFileName;
    double now = 100.0;
    {
        ProductAnalytics analytics(file);
        // The clock reads `now` by reference, so assigning to it moves time on without waiting.
        analytics.SetSecondsClock([&] { return now; });
        analytics.Track("vorla_adimp", {{"adim_state", 1}, {"adim_mode", "home \"quoted\" 首页"}});
        // In nlohmann's braced lists a list of pairs that each start with a string becomes an
        // object, while {101, 202} starts with a number and stays an array.
        analytics.Track(
            "vorla_clickfinish",
            {{"finishid", {101, 202}}, {"typeid", {1, 11}}, {"time", 42}, {"dress_time", 12.5}, {"mup_time", 0.25}});
        analytics.Track("vorla_startmatch");
        // Starts the timer at 100.0 and writes a line of its own. The next event of that name, at
        // 112.5, carries the difference, 12.5, which a double holds exactly, so it can be compared
        // with ==.
        analytics.TimeEvent("vorla_postexit");
        now = 112.5;
        analytics.Track("vorla_postexit");
        // Parameters must be an object. The refused array leaves no line, so the file holds five:
        // four tracked events and the timer's start.
        EXPECT_THROW(analytics.Track("bad", ordered_json::array({1})), std::invalid_argument);
    }
    auto lines = ParseLines(file);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "vorla_adimp");
    // ordered_json keeps keys in insertion order, so comparing the dump checks the order of the
    // parameters as well as their values. Quotes are escaped and the UTF-8 text stays as it is.
    EXPECT_EQ(lines[0]["properties"].dump(), R"({"adim_state":1,"adim_mode":"home \"quoted\" 首页"})");
    EXPECT_EQ(lines[1]["properties"].dump(),
              R"({"finishid":[101,202],"typeid":[1,11],"time":42,"dress_time":12.5,"mup_time":0.25})");
    // An event sent without parameters still has "properties", as an empty object and not null.
    EXPECT_EQ(lines[2]["properties"], ordered_json::object());
    EXPECT_EQ(lines[3]["kind"], "timeEvent");
    EXPECT_EQ(lines[4]["duration"], 12.5);
    EXPECT_FALSE(lines[2].contains("duration"));
}

// Each accepted call does two things: it updates the value UserProperty returns and writes a line
// with the request. The two can differ: the second SetOnce leaves the kept value alone, yet its
// line shows the new date.
TEST_F(AnalyticsTest, UserPropertiesSetOnceSetAndAdd) {
    const auto file = dir_ / ProductAnalytics::kFileName;
    ProductAnalytics analytics(file);
    analytics.SetUserProperties({{"vorla_registime", "2026-12-30T06:00:00.000Z"}}, PropertyOp::SetOnce);
    analytics.SetUserProperties({{"vorla_registime", "2027-01-01T00:00:00.000Z"}}, PropertyOp::SetOnce);
    analytics.SetUserProperties({{"vorla_totaltime", 60}}, PropertyOp::Add);
    analytics.SetUserProperties({{"vorla_totaltime", 90}}, PropertyOp::Add);
    analytics.SetUserProperties({{"vorla_trophy", 3}}, PropertyOp::Set);
    analytics.SetUserProperties({{"vorla_trophy", 5}}, PropertyOp::Set);
    analytics.SetUserProperties({{"vorla_totaltime", "lots"}}, PropertyOp::Add);  // not a number

    EXPECT_EQ(*analytics.UserProperty("vorla_registime"), "2026-12-30T06:00:00.000Z");
    // 60 + 90; the refused "lots" leaves the sum as it was.
    EXPECT_EQ(*analytics.UserProperty("vorla_totaltime"), 150);
    EXPECT_EQ(*analytics.UserProperty("vorla_trophy"), 5);
    EXPECT_EQ(analytics.UserProperty("missing"), nullptr);
    EXPECT_TRUE(Logged("not a number"));

    // The service is still alive here, so its lines must reach the file without waiting for the
    // destructor.
    auto lines = ParseLines(file);
    ASSERT_EQ(lines.size(), 6u);  // the refused add is not sent
    EXPECT_EQ(lines[0]["op"], "setOnce");
    EXPECT_EQ(lines[1]["properties"]["vorla_registime"], "2027-01-01T00:00:00.000Z") << "sent as given";
    EXPECT_EQ(lines[2]["op"], "add");
    EXPECT_EQ(lines[5]["op"], "set");

    analytics.EnableAutoTrack({"appStart", "appEnd", "crash", "install"});
    EXPECT_TRUE(analytics.AutoTrackOn("crash"));
    EXPECT_EQ(analytics.Lines().back()["events"].size(), 4u);
}

TEST_F(AnalyticsTest, SecondServiceAnswersItsConfiguredStatusOnAWorker) {
    for (auto status : {DependencyStatus::Available, DependencyStatus::Missing, DependencyStatus::UpdateRequired}) {
        const auto file = dir_ / (ToString(status) + ".jsonl");
        LogAnalytics second(file);
        second.SetDependencyStatus(status);
        second.LogEvent("before start");  // dropped: collection off, no instance
        second.SetCollectionEnabled(true);
        // Atomic because the callback writes them on a worker. `answered` starts at Other, which
        // the loop does not use, so a callback that did not run cannot pass for a right answer.
        std::atomic<int> answers{0};
        std::atomic<DependencyStatus> answered{DependencyStatus::Other};
        second.CheckDependencies([&](DependencyStatus s) {
            answered = s;
            ++answers;
            // Fetching the instance is what starts the service, so Started() is true for Available
            // alone.
            if (s == DependencyStatus::Available) second.FetchDefaultInstance();
        });
        // Must come before the checks and before the iteration ends: the callback holds references
        // to this iteration's locals.
        second.WaitForChecks();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answered.load(), status);
        EXPECT_EQ(second.Started(), status == DependencyStatus::Available);
        second.LogEvent("detail_insertad", "insertscene", "level");

        auto lines = ParseLines(file);
        EXPECT_EQ(lines[0]["kind"], "collection");
        EXPECT_EQ(lines[1]["status"], ToString(status));
        if (status == DependencyStatus::Available) {
            // Available gives the collection switch, the answer, one line the other answers lack,
            // and the event. Without an instance the last LogEvent is dropped and the file stays
            // at two lines.
            ASSERT_EQ(lines.size(), 4u);
            EXPECT_EQ(lines[3]["parameters"].dump(), R"({"insertscene":"level"})");
        } else {
            EXPECT_EQ(lines.size(), 2u);
        }
    }
    for (const char* text : {"available", "missing", "disabled", "update-required", "other"})
        EXPECT_EQ(ToString(*ParseDependencyStatus(text)), text);
    // Names are matched with their case.
    EXPECT_FALSE(ParseDependencyStatus("Available").has_value());
}

TEST_F(AnalyticsTest, DependencyAnswerReachesTheMainThreadAtTheNextFrame) {
    engine::App app;
    auto& second = app.Service<LogAnalytics>();
    second.SetDependencyStatus(DependencyStatus::Missing);
    std::thread::id answeredOn;
    std::atomic<int> answers{0};
    second.CheckDependencies([&](DependencyStatus) {
        // Set before the atomic counter goes up, so whoever sees the count at 1 also sees this id.
        answeredOn = std::this_thread::get_id();
        ++answers;
    });
    // Gives a worker time to finish, so a count of zero shows the answer being held for a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(answers, 0) << "not before a frame";
    // Bounded, so a lost answer fails the test after about a second (500 rounds of 2 ms) and does
    // not hang it.
    for (int i = 0; i < 500 && answers == 0; ++i) {
        app.Step(1.0f / 60.0f);
        if (answers == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(AnalyticsTest, TheDeviceIdIsRandomAndKeptInItsFileAcrossRuns) {
    const auto file = dir_ / "data" / ProductAnalytics::kDeviceIdFileName;
    const auto valid = [](const std::string& id) {
        return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    // Each call builds a new service, as a new start of the program would, so only the file can
    // carry the id from one call to the next.
    const auto run = [](const std::filesystem::path& at) {
        ProductAnalytics analytics;
        analytics.SetDeviceIdFile(at);
        const std::string id = analytics.DeviceId();
        EXPECT_EQ(analytics.DeviceId(), id) << "one id a run";
        return id;
    };
    const std::string first = run(file);
    EXPECT_TRUE(valid(first)) << first;
    EXPECT_EQ(ReadText(file), first + "\n");
    EXPECT_EQ(run(file), first) << "the next run reports the same id";
    EXPECT_NE(run(dir_ / "other" / ProductAnalytics::kDeviceIdFileName), first) << "another install, another id";
    EXPECT_TRUE(log_.empty());

    // A file that holds no id is replaced, once.
    WriteText(file, "not an id\n");
    const std::string mended = run(file);
    EXPECT_TRUE(valid(mended));
    EXPECT_NE(mended, first);
    EXPECT_EQ(run(file), mended);
    // One warning after two runs: the first replaced the bad text, the second found a valid id.
    EXPECT_EQ(Count(services::LogLevel::Warning), 1u);

    // Where it cannot be kept, the id still holds for the run, and the log says why.
    WriteText(dir_ / "blocker", "x");
    // "blocker" is a plain file, so no folder or file can be made beneath it.
    EXPECT_TRUE(valid(run(dir_ / "blocker" / ProductAnalytics::kDeviceIdFileName)));
    EXPECT_EQ(Count(services::LogLevel::Error), 1u);
    // With no file an id lasts the run.
    ProductAnalytics memory;
    EXPECT_TRUE(valid(memory.DeviceId()));
}

TEST_F(AnalyticsTest, AttributionEventsAndAnUnwritableFile) {
    const auto file = dir_ / services::attribution::AttributionService::kFileName;
    services::attribution::AttributionService attribution(file);
    attribution.Start("com.quellmark.vestro");
    // Start has already written the first line, so the event is the second.
    attribution.TrackEvent("LTV1_Lv.3", {{"up", "1"}});
    auto lines = ParseLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["appId"], "com.quellmark.vestro");
    EXPECT_EQ(lines[1]["name"], "LTV1_Lv.3");
    EXPECT_EQ(lines[1]["values"].dump(), R"({"up":"1"})");

    // A sink that cannot write says so once and keeps the lines in memory.
    WriteText(dir_ / "blocker", "x");
    services::attribution::AttributionService blocked(dir_ / "blocker" / "a.jsonl");
    blocked.TrackEvent("a");
    blocked.TrackEvent("b");
    EXPECT_EQ(Count(services::LogLevel::Error), 1u);
    // The failed write costs neither event its place in memory, though only the first one logs an
    // error.
    EXPECT_EQ(blocked.Lines().size(), 2u);
}

}  // namespace
