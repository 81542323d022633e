/*
 * Checks a key-value store that keeps ints, floats and strings in a JSON file, chiefly that saved
 * values survive a reopen and that bad files lead to defaults, a backup or an empty store. Each
 * test gets its own folder, opens stores on the same path one after another and compares what the
 * next one reads. Problems the store reports go to a callback that appends them to a list in the
 * fixture. That list grows across opens, so tests clear it before counting messages.
 */
#include "engine/core/Preferences.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The process id and test name keep tests running at the same time out of each other's
    // folders. Removing the folder first discards anything an earlier run with the same name left.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("prefs-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Each call builds a new store over the same file. Its callback captures the fixture, so the
    // store must not outlive the test.
    engine::Preferences Open() {
        return engine::Preferences(file_, [this](const std::string& m) { problems_.push_back(m); });
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next Open. Binary mode keeps the bytes as given.
    void WriteRaw(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

    fs::path dir_, file_;
    std::vector<std::string> problems_;
};

// The bits on purpose: -0 and the denormals must come back exactly.
// NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(PreferencesTest, ValuesOfEveryKindSurviveSaveAndReopen) {
    // Values that a careless text format would lose: 0.1 needs enough digits, -0 its sign, the
    // extremes their full range, and infinity has no JSON number at all.
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity()};
    {
        // This store goes out of scope before the second one opens, so the values checked below
        // must come from the disk.
        auto prefs = Open();
        prefs.SetInt("min", std::numeric_limits<int>::min());
        prefs.SetInt("max", std::numeric_limits<int>::max());
        for (int i = 0; i < 5; ++i) prefs.SetFloat("f" + std::to_string(i), floats[i]);
        // Non-ASCII text, quotes and a newline all have to survive JSON escaping.
        prefs.SetString("text", "Peter_normal 换装 \"quoted\"\n");
        prefs.SetString("empty", "");
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.HasUnsavedChanges());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.GetInt("max"), std::numeric_limits<int>::max());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(SameBits(prefs.GetFloat("f" + std::to_string(i)), floats[i])) << i;
    EXPECT_EQ(prefs.GetString("text"), "Peter_normal 换装 \"quoted\"\n");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("empty", "x"), "");
    EXPECT_TRUE(problems_.empty());
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
}

TEST_F(PreferencesTest, KeyHoldsOneKindAndOtherKindsReadTheDefault) {
    engine::Preferences prefs;  // in memory
    prefs.SetInt("k", 5);
    // Kinds are not converted: the stored int 5 read as a float gives the default 1.5, not 5.0.
    EXPECT_EQ(prefs.GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");
    // Setting another kind replaces the old value, so the int is gone afterwards.
    prefs.SetString("k", "now text");
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "now text");
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_FALSE(prefs.HasKey("missing"));

    prefs.DeleteKey("k");
    EXPECT_FALSE(prefs.HasKey("k"));
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.DeleteAll();
    EXPECT_EQ(prefs.Count(), 0u);
    // A store with no file behind it still reports a successful save, so callers need no special
    // case.
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.InMemory());
}

TEST_F(PreferencesTest, UnsavedChangesAreNotOnTheDiskAndDeletionsAre) {
    {
        auto prefs = Open();
        prefs.SetInt("kept", 1);
        prefs.SetInt("gone", 2);
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteKey("gone");
        // The deletion needs its own save; the first one had already written the key to disk.
        ASSERT_TRUE(prefs.Save());
        // Left unsaved on purpose: going out of scope must not write it.
        prefs.SetInt("unsaved", 3);
    }
    auto prefs = Open();
    EXPECT_TRUE(prefs.HasKey("kept"));
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_FALSE(prefs.HasKey("unsaved"));
}

TEST_F(PreferencesTest, DamagedOrHostileFilesGiveDefaultsAndAProblem) {
    // The brackets balance, so this is well-formed JSON. It is refused for its depth of 100000
    // levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Several cases carry an entry named a with the value 1. Reading the default 9 shows that
    // nothing is salvaged from a file whose outer structure is wrong.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "\x01\x02not json at all"},
        {"cut short", R"({"format":"vestro-prefs","version":1,"values":{"a":{"type":"int","val)"},
        {"not a prefs file", R"({"values":{"a":{"type":"int","value":1}}})"},
        {"format not a text", R"({"format":1,"version":1,"values":{"a":{"type":"int","value":1}}})"},
        {"values not an object", R"({"format":"vestro-prefs","values":[1,2]})"},
        {"nested too deeply", deep},
    };
    for (const auto& [name, text] : cases) {
        problems_.clear();
        WriteRaw(text);
        auto prefs = Open();
        EXPECT_EQ(prefs.Count(), 0u) << name;
        EXPECT_EQ(prefs.GetInt("a", 9), 9) << name;
        EXPECT_FALSE(problems_.empty()) << name;
    }
}

// Trophies, tutorial flags and unlocks must survive a damaged file: the last good copy is read,
// the damaged one is kept aside, and it never becomes the next backup.
TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndItsBackupRead) {
    // Each entry damages the file in place: cut to half its length, overwritten with other bytes,
    // or left with zero length.
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"garbage",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "\x7f\x01garbage"; }},
        {"empty", [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Starting from an empty folder ensures that the set-aside file found later belongs to
        // this case.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        {
            auto prefs = Open();
            prefs.SetInt("trophies", 7);
            ASSERT_TRUE(prefs.Save());
            prefs.SetInt("trophies", 8);
            // The main file now holds 8 and the backup 7, so the two can be told apart by value.
            ASSERT_TRUE(prefs.Save());  // the first file is now the backup
        }
        damage(file_);
        std::ifstream damagedIn(file_, std::ios::binary);
        // Read before Open, because opening moves the damaged file away.
        const std::string damagedBytes((std::istreambuf_iterator<char>(damagedIn)), {});
        problems_.clear();
        auto prefs = Open();
        // Recovery goes back one save: 7 from the backup, while the 8 in the damaged file is lost.
        EXPECT_EQ(prefs.GetInt("trophies"), 7);
        ASSERT_EQ(problems_.size(), 1u);
        const std::string& said = problems_.front();
        EXPECT_NE(said.find(file_.string() + " is damaged"), std::string::npos) << said;
        EXPECT_NE(said.find("read from its backup " + file_.string() + ".bak"), std::string::npos) << said;
        fs::path aside;
        // The rest of the name after the prefix is not fixed, so the folder is searched; rfind
        // from position 0 acts as a starts-with test.
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) aside = e.path();
        ASSERT_FALSE(aside.empty());
        EXPECT_NE(said.find("moved to " + aside.string()), std::string::npos) << said;
        std::ifstream asideIn(aside, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(asideIn)), {}), damagedBytes);

        // Two saves later the backup is still a good copy, never the damaged file.
        prefs.SetInt("unlocks", 3);
        ASSERT_TRUE(prefs.Save());
        // The first save writes trophies 7 and unlocks 3 to the main file. The second, with
        // nothing newly set, turns that file into the backup.
        ASSERT_TRUE(prefs.Save());
        problems_.clear();
        // Opens the backup as a main file in its own right, so an empty problem list shows it is
        // readable by itself.
        engine::Preferences backup(file_.string() + ".bak", [this](const std::string& m) { problems_.push_back(m); });
        EXPECT_EQ(backup.GetInt("trophies"), 7);
        EXPECT_EQ(backup.GetInt("unlocks"), 3);
        EXPECT_TRUE(problems_.empty());
        auto reopened = Open();
        EXPECT_EQ(reopened.GetInt("unlocks"), 3);
        EXPECT_TRUE(problems_.empty());
    }
}

TEST_F(PreferencesTest, WithNeitherFileReadableTheStoreStartsEmptyAndSaysSo) {
    WriteRaw("{half");
    std::ofstream(dir_ / "prefs.json.bak") << "also broken";
    auto prefs = Open();
    EXPECT_EQ(prefs.Count(), 0u);
    ASSERT_FALSE(problems_.empty());
    // Several messages may come first; the last one must state the outcome.
    EXPECT_NE(problems_.back().find("starting empty"), std::string::npos) << problems_.back();
    // Both unreadable files have been moved out of the way, so neither is found again under its
    // usual name.
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.bak"));
}

TEST_F(PreferencesTest, UnreadableEntriesAreSkippedAndTheRestKept) {
    // Eight of the ten entries are bad. 4294967296 is 2^32 and would wrap to 0 in a 32-bit int,
    // -2147483649 is one below the smallest int, and 1e300 is far above the largest float, about
    // 3.4e38.
    WriteRaw(R"({"format":"vestro-prefs","version":1,"values":{
        "good":{"type":"int","value":4},
        "tooBig":{"type":"int","value":4294967296},
        "tooSmall":{"type":"int","value":-2147483649},
        "fraction":{"type":"int","value":1.5},
        "hugeFloat":{"type":"float","value":1e300},
        "floatAsText":{"type":"float","value":"12"},
        "wrongKind":{"type":"blob","value":1},
        "textAsNumber":{"type":"string","value":3},
        "noValue":{"type":"int"},
        "okText":{"type":"string","value":"x"}}})");
    auto prefs = Open();
    EXPECT_EQ(prefs.Count(), 2u);
    EXPECT_EQ(prefs.GetInt("good"), 4);
    EXPECT_EQ(prefs.GetString("okText"), "x");
    EXPECT_EQ(prefs.GetInt("tooBig", -1), -1);
    // One message for each skipped entry: 10 - 2 = 8.
    EXPECT_EQ(problems_.size(), 8u);
}

TEST_F(PreferencesTest, LeftoverTemporaryFileIsIgnoredAndAFailedSaveIsReported) {
    {
        auto prefs = Open();
        prefs.SetInt("v", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // A crash between writing the temporary file and the rename leaves this behind.
    std::ofstream(dir_ / "prefs.json.tmp") << "{half";
    {
        auto prefs = Open();
        EXPECT_EQ(prefs.GetInt("v"), 1);
        // The stale temporary file must not block this save either.
        prefs.SetInt("v", 2);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(Open().GetInt("v"), 2);

    // The file's folder is a plain file: nothing can be written there.
    std::ofstream(dir_ / "blocker") << "x";
    engine::Preferences blocked(dir_ / "blocker" / "prefs.json",
                                [this](const std::string& m) { problems_.push_back(m); });
    blocked.SetInt("v", 3);
    // Cleared after construction, so the count below covers the failed save alone.
    problems_.clear();
    EXPECT_FALSE(blocked.Save());
    EXPECT_EQ(problems_.size(), 1u);
    // A failed save keeps the changes marked as unsaved, so a later attempt can still write them.
    EXPECT_TRUE(blocked.HasUnsavedChanges());
}

}  // namespace
