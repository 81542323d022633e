/*
 * Runs the save managers, currency and ad counters on a throwaway folder, treating the managers as
 * a process that can be started and killed. Start builds them anew and opens the global file; Kill
 * drops them without a sync, so a value survives only if something wrote it to disk first. The
 * live managers show values still in memory, while Stored opens the file afresh and shows only
 * what was written. The managers and preferences are singletons that outlive a test, so the
 * fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"

namespace fs = std::filesystem;
using Zel::EventCenter;
using Zel::EventType;
using Zel::GameData;
using Zel::LocalDataManager;
using Zel::SingleTon;

namespace {

// Has no save or load code beyond SaveFields, so the vector and map round trips below rest on the
// names given there.
struct SavedRow {
    int id = 0;
    std::string name;
    template <class V>
    void SaveFields(V& v) {
        v("id", id);
        v("name", name);
    }
};

// SaveNameID is inherited, so the visitor goes to the base first and then to this type's own
// field.
struct Profile : Zel::LocalData {
    std::string name;
    template <class V>
    void SaveFields(V& v) {
        LocalData::SaveFields(v);
        v("name", name);
    }
};
// Adds no field of its own: it exists to ask for a stored Profile under the wrong type.
struct Other : Zel::LocalData {
    template <class V>
    void SaveFields(V& v) {
        LocalData::SaveFields(v);
    }
};

// A data folder of its own, and a "process" that can be started, stopped and killed on it.
class SaveFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vestro-saves-" + std::to_string(std::random_device{}()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        // This store is given no file path. The quit test, which must find preferences on disk,
        // puts in its own.
        SingleTon<Zel::MordaData>::Instance().UseStore(std::make_unique<engine::Preferences>());
        Start();
    }
    void TearDown() override {
        Kill();
        // Kill leaves the preferences alone, so they are reset here or their store would carry
        // over into the next test.
        SingleTon<Zel::MordaData>::Reset();
        fs::remove_all(folder);
    }

    // A fresh run: every manager built anew and the save files opened, as start-up does.
    void Start() {
        SingleTon<GameData>::Reset();
        SingleTon<LocalDataManager>::Reset();
        // The folder must be set before init, which creates the global file there when it is
        // missing.
        saves().Library().SetStorageFolder(folder);
        saves().init();
    }
    // The process ends with no loss of focus: nothing more reaches the disk.
    void Kill() {
        // Calling this twice is fine, and happens whenever a test kills the run itself before
        // TearDown does.
        SingleTon<GameData>::Reset();
        SingleTon<LocalDataManager>::Reset();
    }
    // Calls the sync directly and raises no focus event, so these tests cover the write and not
    // the way the event reaches it.
    void LoseFocus() { saves().SyncGlobleData(); }

    // Looked up on each call because Start and Kill replace the instance; a reference kept across
    // them would point at the old one.
    LocalDataManager& saves() { return SingleTon<LocalDataManager>::Instance(); }
    GameData& data() { return SingleTon<GameData>::Instance(); }
    fs::path GlobalFile() const { return folder / "GlobleData" / "GlobleData.vsav"; }
    // What a fresh reader of the stored global file sees.
    services::savefile::SaveFile Stored() {
        // A second library on the same folder shares no memory with the manager, so unsynced
        // changes do not show.
        services::savefile::SaveLibrary reader(folder);
        return reader.Open(services::savefile::SaveSettings::Stored("GlobleData/GlobleData.vsav"));
    }

    fs::path folder;
};

TEST_F(SaveFilesTest, FirstStartCreatesTheGlobalFileWithItsId) {
    ASSERT_TRUE(fs::exists(GlobalFile()));
    EXPECT_EQ(Stored().Get<int>("globleDataId"), 111);
    EXPECT_EQ(saves().ReadGlobleData<int>("globleDataId", 0), 111);
    // The default 5 is only handed back, not stored: Gold still reads 0 below.
    EXPECT_EQ(saves().ReadGlobleData<int>("GameData_GoldData", 5), 5);
    EXPECT_EQ(saves().ReadGlobleData<std::string>("ThemeAndPractiseData_theme_timeStr", "none"), "none");
    EXPECT_EQ(data().Gold(), 0);
    EXPECT_EQ(data().Diamond(), 0);
}

TEST_F(SaveFilesTest, GoldChangedThenFocusLostIsBackAfterARestart) {
    data().Gold(250);
    data().Diamond(12);
    LoseFocus();
    Kill();
    Start();
    EXPECT_EQ(data().Gold(), 250);
    EXPECT_EQ(data().Diamond(), 12);
}

TEST_F(SaveFilesTest, GoldChangedWithoutAFocusLossIsLostWhenTheProcessIsKilled) {
    data().Gold(100);
    LoseFocus();
    data().Gold(70);
    // 100 was synced and 70 was not, so both this reader and the restart below find 100.
    EXPECT_EQ(Stored().Get<int>("GameData_GoldData"), 100) << "changes stay in memory until focus is lost";
    Kill();
    Start();
    EXPECT_EQ(data().Gold(), 100);
}

TEST_F(SaveFilesTest, QuittingThroughTheLauncherWritesTheLastValues) {
    auto& prefs = SingleTon<Zel::MordaData>::Instance();
    // Must point at a real file before the quit, as the last check reads it from disk.
    prefs.UseStore(std::make_unique<engine::Preferences>(folder / "prefs.json"));
    {
        engine::App app;
        Zel::GameLanuch::Register({});
        app::BuildStartScene(app);
        data().Gold(30);
        data().Diamond(4);
        prefs.SetInt("TrophyCount", 17);
        // There is no LoseFocus here: the quit alone has to write the gold, the diamonds and the
        // preferences.
        app.Quit();
    }
    EXPECT_EQ(Stored().Get<int>("GameData_GoldData"), 30);
    Kill();
    Start();
    EXPECT_EQ(data().Gold(), 30);
    EXPECT_EQ(data().Diamond(), 4);
    // Opened anew from the file, since the preferences singleton survives Kill and would answer 17
    // from memory.
    EXPECT_EQ(engine::Preferences(folder / "prefs.json").GetInt("TrophyCount", 0), 17);
}

TEST_F(SaveFilesTest, TheGlobalFileLivesInTheAppsDataFolder) {
    Kill();
    // With the file from SetUp gone, finding it again proves that the init below created it.
    fs::remove_all(folder / "GlobleData");
    {
        engine::App app;
        // The folder is set on the app's own library, not through the manager, so the file appears
        // there only if the manager uses that library.
        app.Service<services::savefile::SaveLibrary>().SetStorageFolder(folder);
        saves().init();
        EXPECT_TRUE(fs::exists(GlobalFile()));
        data().Gold(8);
        LoseFocus();
    }
    Kill();
    Start();
    EXPECT_EQ(data().Gold(), 8);
}

TEST_F(SaveFilesTest, ValuesOfEveryStoredTypeComeBack) {
    saves().SaveGlobleData<bool>("UnlockItem_5", true);
    saves().SaveGlobleData<std::string>("WatchDynamicsData_cumulativeTime", "2026-04-30T18:05:09");
    // Out of order on purpose: a store that sorted the list would fail.
    saves().SaveGlobleData<std::vector<int>>("ThemeAndPractiseData_PractiseIdListStr", {3, 1, 2});
    saves().SaveGlobleData<std::vector<SavedRow>>("rows", {{1, "Ann"}, {2, "Bo"}});
    saves().SaveGlobleData<std::map<int, SavedRow>>("map", {{7, {7, "Cy"}}});
    LoseFocus();
    Kill();
    Start();
    EXPECT_TRUE(saves().ReadGlobleData<bool>("UnlockItem_5", false));
    EXPECT_EQ(saves().ReadGlobleData<std::string>("WatchDynamicsData_cumulativeTime", ""), "2026-04-30T18:05:09");
    // The defaults in these reads differ from the stored values, so a lost key cannot pass
    // unnoticed.
    EXPECT_EQ(saves().ReadGlobleData<std::vector<int>>("ThemeAndPractiseData_PractiseIdListStr", std::vector<int>{}),
              (std::vector<int>{3, 1, 2}));
    auto rows = saves().ReadGlobleData<std::vector<SavedRow>>("rows", std::vector<SavedRow>{});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "Bo");
    using RowMap = std::map<int, SavedRow>;
    EXPECT_EQ(saves().ReadGlobleData<RowMap>("map", RowMap{}).at(7).name, "Cy");
}

// The first sync puts the key on disk, so its absence afterwards means it was removed. No sync
// follows the delete, unlike for a changed value.
TEST_F(SaveFilesTest, DeletingAGlobalKeyReachesTheDiskAtOnce) {
    saves().SaveGlobleData<int>("StoreData_SaveDay", 3);
    LoseFocus();
    saves().DelGlobleKey("StoreData_SaveDay");
    EXPECT_FALSE(Stored().HasKey("StoreData_SaveDay"));
}

// Two syncs are needed: the second writes 200 and leaves the version with 100 as the backup.
TEST_F(SaveFilesTest, ADamagedGlobalFileDoesNotStopTheGame) {
    data().Gold(100);
    LoseFocus();
    data().Gold(200);
    LoseFocus();
    Kill();
    // Round one damages only the main file: gold comes back as 100 and is saved as 105. Round two
    // damages every file there: gold starts at 0 and is saved as 5.
    for (bool backupToo : {false, true}) {
        SCOPED_TRACE(backupToo ? "backup damaged too" : "main file damaged");
        for (const auto& entry : fs::directory_iterator(GlobalFile().parent_path())) {
            // Whatever is not the main file counts as the backup, so its name need not be known
            // here.
            if (!backupToo && entry.path() != GlobalFile()) continue;
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "{\"half a fi";
        }
        ASSERT_NO_THROW(Start());
        const int gold = data().Gold();
        // The backup is the file as it stood before the last write.
        EXPECT_EQ(gold, backupToo ? 0 : 100);
        data().Gold(gold + 5);
        LoseFocus();
        Kill();
        Start();
        EXPECT_EQ(data().Gold(), gold + 5) << "the game saves again after a damaged start";
        Kill();
    }
}

TEST_F(SaveFilesTest, CurrencyChangesBroadcastTheirDifference) {
    std::vector<std::pair<std::string, int>> heard;
    auto gold = EventCenter::AddListener(EventType::OnGoldChange, [&](int delta) {
        heard.push_back({"gold", delta});
        // The default -1 is a total this test never sets, so a missing key cannot match.
        EXPECT_EQ(saves().ReadGlobleData<int>("GameData_GoldData", -1), data().Gold()) << "stored before the broadcast";
    });
    auto diamond = EventCenter::AddListener(EventType::OnDiamondChange, [&](int delta) {
        heard.push_back({"diamond", delta});
    });

    // Listeners get new minus old: 70 after 100 gives -30, 70 again still broadcasts 0, and -20
    // after 70 gives -90.
    data().Gold(100);
    data().Gold(70);
    data().Gold(70);
    data().Gold(-20);
    data().Diamond(5);
    data().Diamond(2);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{
                         {"gold", 100}, {"gold", -30}, {"gold", 0}, {"gold", -90}, {"diamond", 5}, {"diamond", -3}}));
    EXPECT_EQ(data().Gold(), -20) << "a negative total is stored as given";

    // The listeners hold a reference to the local list, so they must be gone before it is.
    gold.Disconnect();
    diamond.Disconnect();
}

TEST_F(SaveFilesTest, FirstCurrencyReadWritesItsKey) {
    // Asks the open file in memory; nothing is synced in this test. Reading one currency must not
    // create the other's key.
    EXPECT_FALSE(saves().globleFile.HasKey("GameData_GoldData"));
    EXPECT_EQ(data().Gold(), 0);
    EXPECT_TRUE(saves().globleFile.HasKey("GameData_GoldData"));
    EXPECT_FALSE(saves().globleFile.HasKey("GameData_DiamondData"));
}

TEST_F(SaveFilesTest, AdCountersAreCachedAndSwitchesWrittenOnFirstRead) {
    auto& prefs = SingleTon<Zel::MordaData>::Instance();
    EXPECT_EQ(data().IntsertAdsNum(), 0);
    EXPECT_FALSE(prefs.HasKey("IntsertAdsNum"));
    // Changed behind the getter's back: the 0 it read first is still returned, though the store
    // now holds 9.
    prefs.SetInt("IntsertAdsNum", 9);
    EXPECT_EQ(data().IntsertAdsNum(), 0) << "read once, then cached";
    data().StimulateAdsNum(4);
    EXPECT_EQ(prefs.GetInt("StimulateAdsNum", -1), 4);

    prefs.SetInt("IntsertAdsRequireNum", 3);
    EXPECT_EQ(data().IntsertAdsRequireNum(), 3);
    prefs.SetInt("IntsertAdsRequireNum", 6);
    EXPECT_EQ(data().IntsertAdsRequireNum(), 6) << "not cached";

    // A switch differs from the counter above: just reading it writes its key. Switches are stored
    // as integers, so true is 1.
    EXPECT_FALSE(data().UnlockAllBannerAds());
    EXPECT_TRUE(prefs.HasKey("UnlockAllBannerAds"));
    data().UnlockAllInsertAds(true);
    EXPECT_EQ(prefs.GetInt("UnlockAllInsertAds", -1), 1);
    EXPECT_TRUE(data().UnlockAllInsertAds());
}

// The dot in ".hidden" is at index 0 and does not count as an extension, so one is added. In "a."
// it is at index 1, which is enough even with nothing after it.
TEST(LocalDataManagerNames, ADotAfterTheFirstCharacterKeepsTheName) {
    EXPECT_EQ(LocalDataManager::ToFileName("GlobleData/GlobleData"), "GlobleData/GlobleData.vsav");
    EXPECT_EQ(LocalDataManager::ToFileName("player.sav"), "player.sav");
    EXPECT_EQ(LocalDataManager::ToFileName(".hidden"), ".hidden.vsav");
    EXPECT_EQ(LocalDataManager::ToFileName("a."), "a.");
}

TEST_F(SaveFilesTest, PerNameFilesAreEncryptedAndReadBackThroughTheCache) {
    saves().SaveData<std::string>("Ann", "profile");
    saves().syncDataToFile("profile");
    ASSERT_TRUE(fs::exists(folder / "profile.vsav"));
    std::ifstream in(folder / "profile.vsav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find("Ann"), std::string::npos) << "stored encrypted";

    Kill();
    Start();
    // Cleared so that only the two reads below are counted. Each logs one line with the file name,
    // even when the key is missing.
    engine::Log::Clear();
    EXPECT_EQ(saves().ReadData<std::string>("Ann", "profile"), "Ann");
    EXPECT_EQ(saves().ReadData<int>("missing", "profile", 4), 4);
    std::vector<std::string> reads;
    for (const auto& entry : engine::Log::Entries())
        if (entry.text.rfind("read:", 0) == 0) reads.push_back(entry.text);
    EXPECT_EQ(reads, (std::vector<std::string>{"read:profile.vsav", "read:profile.vsav"}));
    EXPECT_TRUE(saves().FileExists("profile"));

    saves().DelData("profile");
    EXPECT_FALSE(saves().FileExists("profile"));
    EXPECT_FALSE(fs::exists(folder / "profile.vsav"));
}

TEST_F(SaveFilesTest, ADebugLauncherWritesPerNameFilesInClear) {
    engine::App app;
    // The debug flag must be registered before the scene is built, and it turns encryption off for
    // per-name files.
    Zel::GameLanuch::Register({.isDebug = true});
    app::BuildStartScene(app);
    saves().Library().SetStorageFolder(folder);  // the app's library, as the game uses it
    EXPECT_EQ(saves().CreateFileSettings().encryption, services::savefile::SaveEncryption::None);
    saves().saveDataToFile<std::string>("Ann", "debug");
    std::ifstream in(folder / "debug.vsav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(bytes.find("Ann"), std::string::npos);
    // The registration outlives this test, so it is put back. The checks above are EXPECTs, so
    // this line is reached even when one fails.
    Zel::GameLanuch::Register({});
}

TEST_F(SaveFilesTest, ARecordFileKeepsItsPreviousVersionAsTheBackup) {
    Profile profile;
    profile.SaveNameID = 1;
    profile.name = "Ann";
    // The file name is the given name plus SaveNameID, here profile1.data. A first save has no
    // earlier version, so no backup appears.
    ASSERT_TRUE(saves().SaveData111(profile, "profile"));
    EXPECT_FALSE(fs::exists(folder / "profile1.data.bak"));
    profile.name = "Bea";
    ASSERT_TRUE(saves().SaveData111(profile, "profile"));
    EXPECT_EQ(saves().ReadData11<Profile>("profile1.data")->name, "Bea");
    auto backup = saves().ReadData11<Profile>("profile1.data.bak");
    ASSERT_TRUE(backup.has_value());
    EXPECT_EQ(backup->name, "Ann");
    EXPECT_FALSE(fs::exists(folder / "profile1.data.tmp"));
}

TEST_F(SaveFilesTest, BinaryRecordFilesKeepTheirTypeAndFailQuietly) {
    Profile profile;
    profile.SaveNameID = 3;
    profile.name = "Ann";
    // The save also creates the missing players folder.
    ASSERT_TRUE(saves().SaveData111(profile, "players/profile"));
    ASSERT_TRUE(fs::exists(folder / "players" / "profile3.data"));

    auto back = saves().ReadData11<Profile>("players/profile3.data");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, "Ann");
    EXPECT_EQ(back->SaveNameID, 3);

    EXPECT_FALSE(saves().ReadData11<Other>("players/profile3.data").has_value()) << "a record of another type";
    EXPECT_FALSE(saves().ReadData11<Profile>("players/none.data").has_value());
    std::ofstream(folder / "players" / "profile3.data", std::ios::binary | std::ios::trunc) << "\x01garbage";
    EXPECT_FALSE(saves().ReadData11<Profile>("players/profile3.data").has_value());

    fs::create_directories(folder / "blocked");
    // The name must match what the save builds, "x" plus SaveNameID 3, or the write would not be
    // blocked.
    fs::create_directories(folder / "blocked" / "x3.data");  // a folder where the file should go
    engine::Log::Clear();
    EXPECT_FALSE(saves().SaveData111(profile, "blocked/x"));
    EXPECT_TRUE(engine::Log::Contains("Write:"));
}

}  // namespace
