/*
 * Checks what the started services report and save when the app loses focus, and what the built
 * program leaves behind after a short headless run. The first two tests work in process: they
 * start the services, feed amounts to ARPUCtr, take the focus away, then read back the reported
 * lines and prefs.json. The last test goes through the shell and reads the line files from a data
 * folder of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameServicesFixture.h"
#include "app/StartScene.h"
#include "engine/core/Preferences.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "game/PlayerPrefsData.h"

namespace fs = std::filesystem;
using gameservices::Json;

using gameservices::StartedServices;

TEST_F(StartedServices, FocusLossReportsThePropertiesAndTheFirstDayLevelThenWritesTheSaves) {
    Start();
    ARPUCtr::Instance().ecpm(25);
    app->Step(10);
    app->SetFocus(false);
    const auto users = Lines("user");
    ASSERT_FALSE(users.empty());
    EXPECT_TRUE(users.back()["properties"].contains("vorla_abkeya"));
    EXPECT_EQ(Ltv(), std::vector<std::string>{"LTV1_Lv.2"});
    EXPECT_TRUE(fs::exists(dir / "prefs.json"));

    // Focus has to come back before it can be lost a second time. The first level stays in the
    // list and the second loss appends exactly one more.
    app->SetFocus(true);
    ARPUCtr::Instance().ecpm(41);
    app->SetFocus(false);
    EXPECT_EQ(Ltv(), (std::vector<std::string>{"LTV1_Lv.2", "LTV1_Lv.4"}));
}

TEST_F(StartedServices, UnreadableSavedDatesNeverKeepTheSavesFromTheDisk) {
    Start();
    PlayerPrefsData::IsCompleteAllLevel_MainLine(true);
    PlayerPrefsData::IsUnLockAllGameModel(true);
    auto& prefs = Zel::MordaData::Instance();
    for (const char* key : {"FirstStartGameTime", "SetCompleteAllLevelTime", "UnLockAllGameModelUseTime", "ArpuTime"})
        prefs.SetString(key, "Tuesday, 30 December 2026");
    ARPUCtr::Instance().ecpm(12);
    // Cleared here so that the error count below covers the focus loss and not the set-up.
    engine::Log::Clear();
    app->SetFocus(false);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(Ltv(), std::vector<std::string>{"LTV1_Lv.1"});
    EXPECT_TRUE(fs::exists(dir / "prefs.json"));
    // A second Preferences object reads the file afresh, so the value checked is the one written
    // to disk, with its unreadable text kept as it was.
    engine::Preferences onDisk(dir / "prefs.json");
    EXPECT_EQ(onDisk.GetString("ArpuTime", ""), "Tuesday, 30 December 2026");
}

namespace {

std::vector<Json> JsonLinesOf(const fs::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    // Blank lines are skipped because parse throws on empty text. A file that cannot be opened
    // gives an empty list.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(Json::parse(line));
    return lines;
}

}  // namespace

TEST(HeadlessStartUp, TheServicesStartInTheirOrderAndQuittingReportsTheFocusLoss) {
    // The process id keeps parallel runs out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("vestro-services-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string cmd = std::string(VESTRO_BINARY_DIR) + "/app/vestro --headless --frames 30 --data-dir '" +
                            dir.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    const auto analytics = JsonLinesOf(dir / "analytics.jsonl");
    // Asserted first, since the checks below index the first two lines.
    ASSERT_GE(analytics.size(), 2u);
    // The lines are const: a missing key must be read with value(), never through operator[].
    EXPECT_EQ(analytics[0].value("kind", ""), "autoTrack");
    EXPECT_EQ(analytics[1].value("kind", ""), "user");
    EXPECT_EQ(analytics[1].value("op", ""), "setOnce");
    EXPECT_TRUE(analytics[1].value("properties", nlohmann::json::object()).contains("vorla_registime"));
    bool reportedAtQuit = false;
    for (const auto& line : analytics)
        reportedAtQuit =
            reportedAtQuit || line.value("properties", nlohmann::json::object()).contains("vorla_totaltime");
    EXPECT_TRUE(reportedAtQuit);

    std::vector<std::string> second;
    for (const auto& line : JsonLinesOf(dir / "analytics-log.jsonl")) second.push_back(line.value("kind", ""));
    // Comparing whole lists fixes the order and also rules out any extra line.
    EXPECT_EQ(second, (std::vector<std::string>{"collection", "dependencyCheck", "instance"}));
    fs::remove_all(dir);
}
