#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameServicesFixture.h"
#include "app/StartScene.h"
#include "engine/PlayerPrefs.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "game/PlayerPrefsData.h"

namespace fs = std::filesystem;
using gameservices::Json;

namespace {

struct NoGame : Zel::IGame {
    void InitGame() override {}
};

// The start scene on the sample tables, with the preferences and the global save file kept in a
// throw-away data folder.
struct StartedGame : gameservices::ServicesTest {
    fs::path dir;
    std::string previousTables;

    void SetUp() override {
        gameservices::ServicesTest::SetUp();
        dir = fs::temp_directory_path() / ("services-start-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        previousTables = Zel::TableRoot();
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        Zel::Tools::ClearTypes<Zel::IGame>();
        Zel::Tools::RegisterType<Zel::IGame, NoGame>("NoGame");
        Zel::LocalDataManager::Reset();
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        Zel::MordaData::Instance().UseStore(std::make_unique<engine::PlayerPrefs>(dir / "prefs.json"));
    }
    void TearDown() override {
        app.reset();
        Zel::Tools::ClearTypes<Zel::IGame>();
        Zel::LocalDataManager::Reset();
        Zel::SetTableRoot(previousTables);
        gameservices::ServicesTest::TearDown();
        fs::remove_all(dir);
    }
    void Start(bool isDebug = false) {
        Zel::GameLanuch::Register({isDebug, false, Zel::GameLanuch::MatchMode::Vertical});
        app::BuildStartScene(*app);
        for (int i = 0; i < 3; ++i) app->Step(1.0f / 60);
    }
    std::vector<std::string> Ltv() {
        std::vector<std::string> names;
        for (auto& line : attribution().Lines())
            if (line["kind"] == "event") names.push_back(line["name"]);
        return names;
    }
};

}  // namespace

TEST_F(StartedGame, FocusLossReportsThePropertiesAndTheFirstDayLevelThenWritesTheSaves) {
    Start();
    ARPUCtr::Instance().ecpm(25);
    app->Step(10);
    app->SetFocus(false);
    const auto users = Lines("user");
    ASSERT_FALSE(users.empty());
    EXPECT_TRUE(users.back()["properties"].contains("vorla_abkeya"));
    EXPECT_EQ(Ltv(), std::vector<std::string>{"LTV1_Lv.2"});
    EXPECT_TRUE(fs::exists(dir / "prefs.json"));

    app->SetFocus(true);
    ARPUCtr::Instance().ecpm(41);
    app->SetFocus(false);
    EXPECT_EQ(Ltv(), (std::vector<std::string>{"LTV1_Lv.2", "LTV1_Lv.4"}));
}

TEST_F(StartedGame, UnreadableSavedDatesNeverKeepTheSavesFromTheDisk) {
    Start();
    PlayerPrefsData::IsCompleteAllLevel_MainLine(true);
    PlayerPrefsData::IsUnLockAllGameModel(true);
    auto& prefs = Zel::MordaData::Instance();
    for (const char* key : {"FirstStartGameTime", "SetCompleteAllLevelTime", "UnLockAllGameModelUseTime", "ArpuTime"})
        prefs.SetString(key, "Tuesday, 30 December 2026");
    ARPUCtr::Instance().ecpm(12);
    engine::Log::Clear();
    app->SetFocus(false);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(Ltv(), std::vector<std::string>{"LTV1_Lv.1"});
    EXPECT_TRUE(fs::exists(dir / "prefs.json"));
    engine::PlayerPrefs onDisk(dir / "prefs.json");
    EXPECT_EQ(onDisk.GetString("ArpuTime", ""), "Tuesday, 30 December 2026");
}
