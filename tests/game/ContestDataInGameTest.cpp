#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "ContestDataSupport.h"
#include "GameServicesFixture.h"
#include "engine/core/Preferences.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "game/RedPointManager.h"
#include "game/ThemeAndPractiseData.h"

namespace {

using namespace std::chrono_literals;
using contestdata::kNow;

// The started game on the sample data in its own data folder, with the holder on the game's
// random source and global save file and only the clock in the test's hand. A restart is a new
// process on the same folder.
struct ContestDataInGame : gameservices::StartedGame {
    std::chrono::system_clock::time_point now = kNow;

    void SetUp() override {
        StartedGame::SetUp();
        RedPointManager::Reset();
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        Start();
    }
    void TearDown() override {
        RedPointManager::Reset();
        StartedGame::TearDown();
    }
    // What the home screen does on its first visit, with the test's clock.
    ThemeAndPractiseData& Data() {
        ThemeAndPractiseData::Sources sources;
        sources.now = [this] { return now; };
        return ThemeAndPractiseData::Create(std::move(sources));
    }
    void Restart(bool newInstall = false) {
        app.reset();
        ResetSingletons();
        RedPointManager::Reset();
        Zel::LocalDataManager::Reset();
        if (newInstall) {
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
        }
        Zel::MordaData::Instance().UseStore(std::make_unique<engine::Preferences>(dir / "prefs.json"));
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        app = std::make_unique<engine::App>(config);
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        Start();
    }
};

TEST_F(ContestDataInGame, CountsDownOnTheTickerAndComesBackFromTheSaveFileOnDisk) {
    ThemeAndPractiseData& data = Data();
    const std::vector<RankingNPCData> league = data.NPCDataList;
    const std::vector<int> practice = data.practiseId;
    ASSERT_EQ(league.size(), 500u);
    Run(3.05f);
    EXPECT_EQ(data.themeRemaining, 72 * 3600 - 3);
    EXPECT_EQ(data.practiseRemaining, 24 * 3600 - 3);
    data.UpdatePlayerRanking(250);
    const RankingNPCData player = data.playerRankingData;
    app->SetFocus(false);
    ASSERT_TRUE(std::filesystem::exists(dir / "GlobleData" / "GlobleData.vsav"));

    now += 30h;
    Restart();
    ThemeAndPractiseData& again = Data();
    EXPECT_EQ(again.NPCDataList, league);
    EXPECT_EQ(again.playerRankingData, player);
    EXPECT_EQ(again.themeRemaining, 42 * 3600 - 1);  // the saved end lost the quarter second
    EXPECT_EQ(again.practiseRemaining, 18 * 3600);   // a new practice period on the old one's grid
    EXPECT_NE(again.practiseId, practice);
    EXPECT_EQ(RedPointManager::Instance().GetRedpointCount(RedPointManager::Instance().Practise_refesh()), 1);
    EXPECT_EQ(RedPointManager::Instance().GetRedpointCount(RedPointManager::Instance().Theme_refesh()), 0);
}

TEST_F(ContestDataInGame, OneSeedGivesOneLeague) {
    const std::vector<RankingNPCData> first = Data().NPCDataList;
    Restart(true);
    EXPECT_EQ(Data().NPCDataList, first);
    Restart(true);
    app->random().Seed(99);
    EXPECT_NE(Data().NPCDataList, first);
}

}  // namespace
