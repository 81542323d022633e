// The JSON-line record files: whole lines on a disk that fills up, a torn line left by a killed
// run mended at the next open, lines a failure kept back written later, and the size limit.
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ServiceTestSupport.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "engine/core/App.h"
#include "framework/LanguageManager.h"
#include "framework/MordaData.h"
#include "services/JsonLines.h"
#include "services/SaveHealth.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/settings/GameSettings.h"

namespace {

using services::JsonLines;
using services::LogLevel;

// A disk with room for `room` more bytes: a write that does not fit takes what fits, the next
// one fails with ENOSPC, as the system does.
struct FillingDisk {
    long room = 0;
    JsonLines::Writer Writer() {
        return [this](int fd, const char* data, std::size_t size) -> long {
            if (room <= 0) {
                errno = ENOSPC;
                return -1;
            }
            const long n = ::write(fd, data, std::min<std::size_t>(size, static_cast<std::size_t>(room)));
            if (n > 0) room -= n;
            return n;
        };
    }
};

class RecordFiles : public servicetest::ServiceTest {
protected:
    nlohmann::ordered_json Line(int n) { return {{"time", "t"}, {"n", n}, {"pad", std::string(20, 'x')}}; }
    // Every line of the file parses, and these are their numbers.
    std::vector<int> Numbers(const std::filesystem::path& file) {
        std::vector<int> numbers;
        const std::string text = ReadText(file);
        EXPECT_TRUE(text.empty() || text.back() == '\n') << "a torn last line in " << file;
        for (const std::string& line : Lines(file)) numbers.push_back(nlohmann::json::parse(line).at("n").get<int>());
        return numbers;
    }
};

TEST_F(RecordFiles, ATornLastLineIsDroppedWhenTheFileIsOpenedWithOneLogLine) {
    struct Case {
        const char* name;
        std::string before, after;
        bool logged;
    };
    const std::string whole = "{\"n\":1}\n{\"n\":2}\n";
    const Case cases[] = {
        {"whole lines", whole, whole, false},
        {"a line cut mid-key", whole + "{\"n\":3,\"pa", whole, true},
        {"nothing but a torn line", "{\"n\":3,\"pa", "", true},
        {"an empty file", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        const auto file = dir_ / "analytics.jsonl";
        WriteText(file, c.before);
        JsonLines lines(file);
        EXPECT_EQ(ReadText(file), c.after);
        EXPECT_EQ(Count(LogLevel::Warning), c.logged ? 1u : 0u);
        EXPECT_EQ(Logged("dropped a torn last line"), c.logged);
        // The next line starts on a line of its own.
        lines.Append(Line(9));
        EXPECT_EQ(Numbers(file).back(), 9);
    }
}

TEST_F(RecordFiles, AFullDiskCutsAShortWriteBackToItsLastLineAndSaysWhy) {
    const auto file = dir_ / "analytics.jsonl";
    std::vector<std::string> told;
    FillingDisk disk;
    JsonLines lines(file);
    lines.SetWriter(disk.Writer());
    lines.SetWriteObserver(
        [&told](const std::filesystem::path&, const std::string& failure) { told.push_back(failure); });

    disk.room = 1000;
    lines.Append(Line(1));
    const std::string good = ReadText(file);
    disk.room = 10;  // the next line is cut after 10 bytes
    lines.Append(Line(2));
    lines.Append(Line(3));
    EXPECT_EQ(ReadText(file), good) << "no part of a line stays";
    EXPECT_EQ(lines.Unwritten(), 2u);
    EXPECT_EQ(told, (std::vector<std::string>{"", "No space left on device", "No space left on device"}));
    // Once for the streak, with the disk's own reason.
    EXPECT_EQ(Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Logged("cannot append to " + file.string() + ": No space left on device"));
    EXPECT_FALSE(Logged("Success"));

    // Room again: the kept lines go first, in order, and the streak ends.
    disk.room = 1000;
    EXPECT_TRUE(lines.Flush());
    EXPECT_EQ(Numbers(file), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(told.back(), "");
    EXPECT_TRUE(Logged(file.string() + " is written again"));
    lines.Append(Line(4));
    EXPECT_EQ(Numbers(file), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RecordFiles, AFileAtItsSizeLimitIsMovedAsideKeepingOneOldFile) {
    const auto file = dir_ / "analytics.jsonl";
    const auto old = JsonLines::RotatedPathOf(file);
    const std::size_t lineBytes = Line(10).dump().size() + 1;
    JsonLines lines(file);
    lines.SetMaxFileBytes(3 * lineBytes);
    for (int n = 10; n < 17; ++n) lines.Append(Line(n));
    // Three lines a file: the second move replaced the first old file.
    EXPECT_EQ(Numbers(old), (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(Numbers(file), (std::vector<int>{16}));
    EXPECT_LE(std::filesystem::file_size(file), 3 * lineBytes);
}

TEST_F(RecordFiles, TheSizeLimitIsASettingWithinItsRangeThatTheRecordFilesKeep) {
    struct Case {
        const char* value;
        int limit;
        bool logged;
    };
    const Case cases[] = {{"4096", 4096, false}, {"100", 8 * 1024 * 1024, true}, {"\"8M\"", 8 * 1024 * 1024, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        log_.clear();
        const auto g = services::GameSettings::FromJson(
            nlohmann::json::parse(std::string(R"({"records": {"maxFileBytes": )") + c.value + "}}"));
        EXPECT_EQ(g.records.maxFileBytes, c.limit);
        EXPECT_EQ(Count(LogLevel::Error), c.logged ? 1u : 0u);
    }

    WriteText(dir_ / "data" / services::GameSettings::kFileName, R"({"records": {"maxFileBytes": 4096}})");
    app::Options options;
    options.headless = true;
    options.dataDir = (dir_ / "data").string();
    engine::App app;
    app::StartServices(app, options);
    auto& analytics = app.Service<services::analytics::ProductAnalytics>();
    for (int n = 0; n < 100; ++n) analytics.Track("vorla_n", {{"n", n}, {"pad", std::string(40, 'x')}});
    const auto file = dir_ / "data" / services::analytics::ProductAnalytics::kFileName;
    EXPECT_TRUE(std::filesystem::exists(JsonLines::RotatedPathOf(file)));
    EXPECT_LE(std::filesystem::file_size(file), 4096u);
    EXPECT_LE(std::filesystem::file_size(JsonLines::RotatedPathOf(file)), 4096u);
    // What the start handed to the process-long holders goes with the test.
    Zel::MordaData::Reset();
    Zel::LanguageManager::SetSystemLanguageSource({});
}

TEST(SaveHealth, AFailureIsNewsOnceAStreakAndAgainAfterASuccess) {
    services::SaveHealth health;
    EXPECT_EQ(health.TakeNews(), "");
    health.Report("prefs.json", "No space left on device");
    health.Report("analytics.jsonl", "Disk quota exceeded");
    // Failures that begin together are told once, by the oldest.
    EXPECT_EQ(health.TakeNews(), "No space left on device");
    EXPECT_EQ(health.TakeNews(), "");
    health.Report("prefs.json", "No space left on device");
    EXPECT_EQ(health.TakeNews(), "") << "the same streak";
    ASSERT_EQ(health.Failing().size(), 2u);
    EXPECT_EQ(health.Failing()[1].what, "analytics.jsonl");

    health.Report("prefs.json", "");
    ASSERT_EQ(health.Failing().size(), 1u);
    EXPECT_EQ(health.Failing()[0].what, "analytics.jsonl");
    health.Report("prefs.json", "Input/output error");
    EXPECT_EQ(health.TakeNews(), "Input/output error") << "a new streak after a success";

    // An alert is told but leaves nothing failing.
    health.Report("prefs.json", "");
    health.Report("analytics.jsonl", "");
    health.Alert("Permission denied");
    EXPECT_EQ(health.TakeNews(), "Permission denied");
    EXPECT_TRUE(health.Failing().empty());
}

}  // namespace
