/*
 * Plays whole runs through the real start scene on one folder, to show which gold survives a quit
 * and which is lost in a kill. Each StartRun forgets the managers and builds a new app, so values
 * can only come from disk. The last test needs no scene: it checks the folder a library uses when
 * none is set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/GameManagers.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "services/savefile/SaveLibrary.h"

namespace fs = std::filesystem;

namespace {

// Whole runs of the game on one data folder: start-up through the launcher, play, then quit or
// be killed.
class SavesStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vestro-startup-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        // The table root is shared by the whole process, so TearDown puts the old one back.
        previousRoot = Zel::TableRoot();
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        Zel::Tools::ClearTypes<Zel::IGame>();
        Zel::GameLanuch::Register({});
    }
    void TearDown() override {
        // The app goes first, while its managers and folder still exist.
        app.reset();
        ForgetGameManagers();
        Zel::SetTableRoot(previousRoot);
        fs::remove_all(folder);
    }
    void StartRun() {
        ForgetGameManagers();
        app = std::make_unique<engine::App>();
        // Must come before the scene is built, as start-up opens the global file in this folder.
        app->Service<services::savefile::SaveLibrary>().SetStorageFolder(folder);
        app::BuildStartScene(*app);
        for (int i = 0; i < 3; ++i) app->Step(1.0f / 60);
    }
    fs::path GlobalFile() const { return folder / "GlobleData" / "GlobleData.vsav"; }

    fs::path folder;
    std::string previousRoot;
    std::unique_ptr<engine::App> app;
};

TEST_F(SavesStartUp, AFirstStartCreatesTheGlobalFileAndQuittingKeepsTheLastGold) {
    StartRun();
    ASSERT_TRUE(fs::exists(GlobalFile()));
    services::savefile::SaveLibrary reader(folder);
    EXPECT_EQ(
        reader.Open(services::savefile::SaveSettings::Stored("GlobleData/GlobleData.vsav")).Get<int>("globleDataId"),
        111);

    Zel::GameData::Instance().Gold(120);
    app->Quit();
    app.reset();

    StartRun();
    EXPECT_EQ(Zel::GameData::Instance().Gold(), 120);
    // 500 never reaches the disk, so the third run finds the 120 written by the first run's quit.
    Zel::GameData::Instance().Gold(500);
    app.reset();  // killed: no loss of focus

    StartRun();
    EXPECT_EQ(Zel::GameData::Instance().Gold(), 120);
}

}  // namespace

TEST(SaveLibraryScratch, AnAppLibraryWithoutADataFolderWritesIntoItsOwnFolderAndRemovesIt) {
    // Declared outside the block so the path can still be checked once the app, and its library,
    // are destroyed.
    fs::path scratch;
    {
        engine::App app;
        auto& saves = app.Service<services::savefile::SaveLibrary>();
        scratch = saves.StorageFolder();
        EXPECT_NE(scratch, fs::path("."));
        saves.Save("globleDataId", 111, services::savefile::SaveSettings::Stored("GlobleData/GlobleData.vsav"));
        EXPECT_TRUE(fs::exists(scratch / "GlobleData" / "GlobleData.vsav"));
    }
    EXPECT_FALSE(fs::exists(scratch));
}
