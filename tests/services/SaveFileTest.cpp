/*
 * Saves values through the save-file services into a temporary folder and reads them back with a
 * new library object, which shares nothing with the writer but that folder and so acts like a
 * restarted program. Other tests plant damaged, oversized or hand-written files under the names
 * the library uses, then check the load status, the values returned, the log and what is left on
 * disk. The order of saves matters in several tests, because a second save turns the previous
 * contents into the ".bak" file that later steps read.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

#include "ServiceTestSupport.h"
#include "services/jsonmap/JsonMap.h"
#include "services/savefile/SaveCrypto.h"
#include "services/savefile/SaveLibrary.h"

using namespace services::savefile;
namespace fs = std::filesystem;

namespace {

enum class Kind { Dress = 1, Hair = 11 };

struct LeagueRow {
    int id = 0;
    std::string name = "nobody";
    int score = 0;
    float rate = 1.0f;
    Kind kind = Kind::Dress;
    std::vector<int> items;
    template <class V>
    void SaveFields(V& v) {
        // The visitor gets a modifiable reference next to its key, so one listing can serve both
        // writing and reading. The keys are the JSON names: hand-written records further down use
        // "id", "score", "rate" and "items", so renaming one here breaks them.
        v("id", id);
        v("name", name);
        v("score", score);
        v("rate", rate);
        v("kind", kind);
        v("items", items);
    }
    bool operator==(const LeagueRow&) const = default;
};

struct PostedLook {
    int id = 0;
    DateTime posted{};
    bool isNew = true;
    std::vector<LeagueRow> likers;
    bool operator==(const PostedLook&) const = default;
};

// Fields listed outside the record, for types that cannot take a member.
template <class V>
void SaveFields(V& v, PostedLook& p) {
    // This overload is declared after the library headers, so templates there can find it only
    // through argument-dependent lookup. It must stay in the same namespace as PostedLook.
    v("id", p.id);
    v("posted", p.posted);
    v("isNew", p.isNew);
    v("likers", p.likers);
}

// A table record of the JSON record mapper saves under the same field names.
struct TableRow {
    int ID = 0;
    std::string stringID;
    static constexpr auto JsonFields() {
        return jsonmap::Fields(jsonmap::Field{"ID", &TableRow::ID}, jsonmap::Field{"stringID", &TableRow::stringID});
    }
};
struct ThemeRow : TableRow {
    std::vector<Kind> kinds;
    static constexpr auto JsonFields() {
        return jsonmap::Fields(TableRow::JsonFields(), jsonmap::Field{"kinds", &ThemeRow::kinds});
    }
};

// Builds a UTC time from calendar parts: At(2027, 1, 2, 3, 4, 5, 678) is 2027-01-02T03:04:05.678Z.
// The cast to the clock's own tick does not check for overflow, so the date has to fit that tick's
// range.
DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
    using namespace std::chrono;
    return time_point_cast<system_clock::duration>(sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s} +
                                                   milliseconds{ms});
}

// One value of every supported kind, written and read back as the game does.
struct Sample {
    // Must stay declared before look: members are initialized in declaration order, and look
    // copies row into its likers.
    LeagueRow row{7, "Ann 安", 120, 0.25f, Kind::Hair, {3, 7, 12}};
    PostedLook look{4, At(2026, 12, 30, 23, 59, 58, 125), false, {row, LeagueRow{}}};

    // Check expects these same keys and values, so change the two together. The values are awkward
    // on purpose: the smallest int, a float that must survive its text form exactly, quotes and a
    // newline that need escaping, and a map with a negative key, which JSON can hold only as a
    // string.
    void Write(SaveFile& f) const {
        f.Set("int", std::numeric_limits<int>::min());
        f.Set("float", 3.5e-5f);
        f.Set("bool", true);
        f.Set("text", std::string("GlobleData \"x\"\n"));
        f.Set("date", At(2027, 1, 2, 3, 4, 5, 678));
        f.Set("ints", std::vector<int>{5, -9, 0});
        f.Set("row", row);
        f.Set("rows", std::vector<LeagueRow>{row, LeagueRow{}});
        f.Set("looks", std::map<int, PostedLook>{{-3, look}, {40, PostedLook{}}});
    }
    // The first argument of get is a throwaway value whose type says what to read. That lets one
    // list of expectations run against SaveFile::Get and against SaveLibrary::Load, from disk or
    // from the cache.
    template <class Get>
    void Check(Get get) const {
        EXPECT_EQ(get(int{}, "int"), std::numeric_limits<int>::min());
        EXPECT_EQ(get(float{}, "float"), 3.5e-5f);
        EXPECT_EQ(get(bool{}, "bool"), true);
        EXPECT_EQ(get(std::string{}, "text"), "GlobleData \"x\"\n");
        EXPECT_EQ(get(DateTime{}, "date"), At(2027, 1, 2, 3, 4, 5, 678));
        EXPECT_EQ(get(std::vector<int>{}, "ints"), (std::vector<int>{5, -9, 0}));
        EXPECT_EQ(get(LeagueRow{}, "row"), row);
        EXPECT_EQ(get(std::vector<LeagueRow>{}, "rows"), (std::vector<LeagueRow>{row, LeagueRow{}}));
        EXPECT_EQ(get(std::map<int, PostedLook>{}, "looks"),
                  (std::map<int, PostedLook>{{-3, look}, {40, PostedLook{}}}));
    }
};

class SaveFileTest : public servicetest::ServiceTest {
protected:
    // Returns a new library on the test's folder. Its memory cache starts empty, so what a second
    // library reads has to come from disk.
    SaveLibrary Library() {
        SaveLibrary lib(dir_);
        lib.SetKeyDerivationIterations(1000);  // the default is slow on purpose
        return lib;
    }
    fs::path Main() const { return dir_ / "GlobleData" / "GlobleData.vsav"; }
    SaveSettings Global() const { return SaveSettings::Stored("GlobleData/GlobleData.vsav"); }
    // Every "<name>.damaged-<UTC time>" file next to `file`, with its bytes.
    static std::map<std::string, std::string> SetAside(const fs::path& file) {
        // An entry counts when its name starts with the file name plus ".damaged-"; rfind at
        // position 0 tests just the prefix. Copies of "GlobleData.vsav.bak" therefore do not turn
        // up when asking for "GlobleData.vsav". The parent folder must exist, or the iterator
        // throws.
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().rfind(file.filename().string() + ".damaged-", 0) == 0)
                found[entry.path().filename().string()] = ReadText(entry.path());
        return found;
    }
};

TEST_F(SaveFileTest, EveryValueTypeRoundTripsThroughStorageCacheAndEncryption) {
    Sample sample;
    const SaveSettings variants[] = {Global(), SaveSettings::Encrypted("secret.vsav", "abcde")};
    for (const auto& settings : variants) {
        SCOPED_TRACE(settings.file);
        {
            // The block ends the writing library before the next one opens the file, so the Loaded
            // status below rests on what reached the disk.
            auto lib = Library();
            SaveFile f = lib.Open(settings);
            EXPECT_EQ(f.Status(), LoadStatus::Fresh);
            sample.Write(f);
            f.Sync();
        }
        auto lib = Library();
        SaveFile back = lib.Open(settings);
        EXPECT_EQ(back.Status(), LoadStatus::Loaded);
        sample.Check([&](auto type, const char* key) { return back.Get<decltype(type)>(key); });
        sample.Check([&](auto type, const char* key) { return lib.Load<decltype(type)>(key, settings); });

        // Through the memory cache: cached, read and changed there, written back on request.
        SaveSettings cached = settings;
        cached.InCache();
        EXPECT_FALSE(lib.FileExists(cached));
        lib.CacheFile(settings);
        EXPECT_TRUE(lib.FileExists(cached));
        sample.Check([&](auto type, const char* key) { return lib.Load<decltype(type)>(key, cached); });
        lib.Save("int", 99, cached);
        // Saving 99 to the cache must leave the file at the smallest int until StoreCachedFile
        // runs; the new library after it then reads 99 from disk.
        EXPECT_EQ(lib.Load("int", 0, settings), std::numeric_limits<int>::min()) << "not stored yet";
        lib.StoreCachedFile(cached);
        EXPECT_EQ(Library().Load("int", 0, settings), 99);
    }
    EXPECT_EQ(Count(services::LogLevel::Error), 0u);
    EXPECT_TRUE(SaveCrypto::LooksSealed(ReadText(dir_ / "secret.vsav")));
    EXPECT_EQ(ReadText(dir_ / "secret.vsav").find("Ann"), std::string::npos);
}

TEST_F(SaveFileTest, KeysAndFilesExistUntilDeleted) {
    auto lib = Library();
    EXPECT_FALSE(lib.FileExists(Global()));
    EXPECT_EQ(lib.Load("globleDataId", 0, Global()), 0);
    EXPECT_THROW(lib.Load<int>("globleDataId", Global()), SaveError);
    lib.Save("globleDataId", 111, Global());
    lib.Save("other", std::string("x"), Global());
    EXPECT_TRUE(lib.FileExists(Global()));
    EXPECT_TRUE(lib.KeyExists("globleDataId", Global()));
    EXPECT_EQ(lib.Keys(Global()), (std::vector<std::string>{"globleDataId", "other"}));
    lib.DeleteKey("globleDataId", Global());
    EXPECT_FALSE(lib.KeyExists("globleDataId", Global()));
    EXPECT_TRUE(lib.KeyExists("other", Global()));
    lib.DeleteFile(Global());
    EXPECT_FALSE(lib.FileExists(Global()));
    // A backup left behind would bring the deleted values back, since opening falls back to ".bak"
    // when the main file is gone.
    EXPECT_FALSE(fs::exists(Main().string() + ".bak"));

    // Empty settings name the default file.
    lib.Save("k", 1);
    EXPECT_TRUE(fs::exists(dir_ / SaveLibrary::kDefaultFileName));

    // A key of one type read as another is an error, or the default with a log line.
    EXPECT_THROW(lib.Load<std::string>("k"), SaveError);
    EXPECT_EQ(lib.Load<std::string>("k", "d"), "d");
    EXPECT_TRUE(Logged("holds a int, not a text"));
}

TEST_F(SaveFileTest, NamesOutsideTheStorageFolderAreRefused) {
    auto lib = Library();
    // The names climb out directly, start at the root, climb out after one step down
    // ("a/../../b.vsav" resolves to "../b.vsav"), or end in a folder without a file name.
    for (const char* bad : {"../escape.vsav", "/etc/passwd", "a/../../b.vsav", "folder/"})
        EXPECT_THROW(lib.Save("k", 1, SaveSettings::Stored(bad)), SaveError) << bad;
    EXPECT_THROW(lib.Save("k", 1, SaveSettings::Encrypted("x.vsav", "")), SaveError);
}

TEST_F(SaveFileTest, KilledBetweenTemporaryFileAndRenameLeavesThePreviousSave) {
    {
        auto lib = Library();
        lib.Save("GameData_GoldData", 100, Global());
    }
    // EXPECT_EXIT runs the block in a child process: files it writes stay in the shared folder,
    // while its memory, including captured log lines, does not reach this process.
    EXPECT_EXIT(
        {
            auto lib = Library();
            lib.SetWriteStageHook([](WriteStage stage) {
                // _exit ends the process without running destructors or exit handlers, so nothing
                // can tidy up, much as with a kill. Exit code 3 shows that the hook was reached; a
                // save that ran to its end would fail the test.
                if (stage == WriteStage::TemporaryWritten) ::_exit(3);
            });
            lib.Save("GameData_GoldData", 70, Global());
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_TRUE(fs::exists(Main().string() + ".tmp"));
    EXPECT_EQ(Library().Load("GameData_GoldData", 0, Global()), 100);

    // Killed after the backup link, before the rename: the same.
    EXPECT_EXIT(
        {
            auto lib = Library();
            lib.SetWriteStageHook([](WriteStage stage) {
                if (stage == WriteStage::BackupKept) ::_exit(3);
            });
            lib.Save("GameData_GoldData", 70, Global());
        },
        ::testing::ExitedWithCode(3), "");
    auto lib = Library();
    EXPECT_EQ(lib.Load("GameData_GoldData", 0, Global()), 100);
    // Leftovers of the two killed saves must not block the next one: here 70 finally replaces 100,
    // with no error logged.
    lib.Save("GameData_GoldData", 70, Global());
    EXPECT_EQ(lib.Load("GameData_GoldData", 0, Global()), 70);
    EXPECT_EQ(Count(services::LogLevel::Error), 0u);
}

TEST_F(SaveFileTest, DamagedFileIsReportedAndItsBackupRead) {
    {
        auto lib = Library();
        lib.Save("GameData_GoldData", 100, Global());
        lib.Save("GameData_GoldData", 150, Global());  // 100 is now the backup
    }
    const std::string good = ReadText(Main());
    // The garbage needs its explicit length, 10 (three bytes plus "garbage"), because the zero
    // byte would end a plain C string early. "[1,2,3]" is valid JSON but not a save file.
    const std::pair<const char*, std::string> damage[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"garbage", std::string("\x7f\xff\x00garbage", 10)},
        {"empty", ""},
        {"other JSON", "[1,2,3]"},
    };
    for (const auto& [name, bytes] : damage) {
        SCOPED_TRACE(name);
        log_.clear();
        WriteText(Main(), bytes);
        // f outlives the temporary library, which is gone at the end of this statement, so status
        // and values must not depend on it.
        SaveFile f = Library().Open(Global());
        EXPECT_EQ(f.Status(), LoadStatus::FromBackup);
        EXPECT_EQ(f.Get("GameData_GoldData", 0), 100);
        EXPECT_TRUE(Logged("is damaged"));
    }
    // Writing over a damaged file keeps the good backup, not the damage.
    {
        auto lib = Library();
        // The main file still holds the last damage here. Had this save turned that into the
        // backup, the junk written next would leave nothing to read; getting 100 shows that the
        // backup was left alone.
        lib.Save("GameData_GoldData", 160, Global());
        WriteText(Main(), "junk");
        EXPECT_EQ(lib.Load("GameData_GoldData", 0, Global()), 100);
    }
    // Neither readable: an empty file, defaults, and a log line; writing works again.
    log_.clear();
    WriteText(Main().string() + ".bak", "junk too");
    auto lib = Library();
    SaveFile f = lib.Open(Global());
    EXPECT_EQ(f.Status(), LoadStatus::Unreadable);
    EXPECT_EQ(f.Count(), 0u);
    EXPECT_EQ(f.Get("GameData_GoldData", 5), 5);
    EXPECT_TRUE(Logged("no readable backup"));
    lib.Save("GameData_GoldData", 1, Global());
    EXPECT_EQ(lib.Load("GameData_GoldData", 0, Global()), 1);

    // Only the backup left (the file deleted by hand): it is read.
    lib.Save("GameData_GoldData", 2, Global());
    fs::remove(Main());
    SaveFile onlyBackup = Library().Open(Global());
    EXPECT_EQ(onlyBackup.Status(), LoadStatus::FromBackup);
    // The backup trails by one save: writing 2 moved 1 into it.
    EXPECT_EQ(onlyBackup.Get("GameData_GoldData", 0), 1);
}

TEST_F(SaveFileTest, ADamagedFileIsMovedAsideBeforeAnythingWritesToItsName) {
    const std::string damaged = R"({"format":"vestro-save","version":1,"entries":{"GameData_GoldData":{"type":"int")";
    struct Case {
        const char* name;
        const char* backup;  // nullptr: none
    };
    for (const Case& c : {Case{"no backup", nullptr}, Case{"damaged backup", "junk too"}}) {
        SCOPED_TRACE(c.name);
        // Starts from an empty folder, as copies set aside in the previous case would otherwise be
        // counted again.
        fs::remove_all(Main().parent_path());
        fs::create_directories(Main().parent_path());
        WriteText(Main(), damaged);
        if (c.backup) WriteText(Main().string() + ".bak", c.backup);
        log_.clear();
        auto lib = Library();
        EXPECT_EQ(lib.Open(Global()).Status(), LoadStatus::Unreadable);
        lib.Save("GameData_SaveId", 7, Global());  // what a start-up writes first
        // The second save finds a healthy file, so it must not set anything aside; the exact
        // comparison below would show an extra copy.
        lib.Save("GameData_SaveId", 8, Global());

        std::vector<std::string> kept;
        // Keeps the bytes alone, since the names end in a time the test cannot predict.
        for (const auto& [name, bytes] : SetAside(Main())) kept.push_back(bytes);
        if (c.backup) {
            for (const auto& [name, bytes] : SetAside(fs::path(Main().string() + ".bak"))) kept.push_back(bytes);
        }
        std::sort(kept.begin(), kept.end());
        std::vector<std::string> expected{damaged};
        if (c.backup) expected.push_back(c.backup);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected);
        EXPECT_TRUE(Logged("moved to " + (Main().parent_path() / "GlobleData.vsav.damaged-").string()));
        EXPECT_EQ(Library().Load("GameData_SaveId", 0, Global()), 8);
    }
}

TEST_F(SaveFileTest, WrongPasswordGivesAnErrorAndNoValuesAndNeverOverwrites) {
    auto lib = Library();
    const auto right = SaveSettings::Encrypted("per/name.vsav", "abcde");
    lib.Save("UnlockItem_3", true, right);
    lib.Save("UnlockItem_4", true, right);

    const auto wrong = SaveSettings::Encrypted("per/name.vsav", "abcdf");
    // Opening with a wrong password does not throw; it yields a locked, empty file on which Get
    // returns the default. Load without a default and Save do throw.
    SaveFile f = lib.Open(wrong);
    EXPECT_EQ(f.Status(), LoadStatus::Unreadable);
    EXPECT_TRUE(f.IsLocked());
    EXPECT_EQ(f.Count(), 0u);
    EXPECT_FALSE(f.Get("UnlockItem_3", false));
    try {
        lib.Load<bool>("UnlockItem_3", wrong);
        ADD_FAILURE() << "no error";
    } catch (const SaveError& e) {
        EXPECT_NE(std::string(e.what()).find("wrong password"), std::string::npos) << e.what();
    }
    EXPECT_THROW(lib.Save("UnlockItem_3", false, wrong), SaveError);
    SaveSettings plain = SaveSettings::Stored("per/name.vsav");
    EXPECT_THROW(lib.Load<bool>("UnlockItem_3", plain), SaveError);
    EXPECT_TRUE(Logged("wrong password"));

    EXPECT_TRUE(lib.Load("UnlockItem_3", false, right));
    EXPECT_TRUE(lib.Load("UnlockItem_4", false, right));

    // Sealed bytes changed anywhere fail the same way; a file asking for absurd work is refused.
    std::string sealed = ReadText(dir_ / "per/name.vsav");
    // Offset 9 falls in the four bytes 8 to 11 that the next step overwrites, and 30 in the salt
    // and nonce at 12 to 39; the others are in the middle and at the very end. Flipping a bit with
    // 0x20 changes the byte whatever it held.
    for (std::size_t at : {std::size_t{9}, std::size_t{30}, sealed.size() / 2, sealed.size() - 1}) {
        std::string bad = sealed;
        bad[at] ^= 0x20;
        EXPECT_THROW(SaveCrypto::Open(bad, "abcde"), SaveError) << at;
    }
    std::string slow = sealed;
    slow[8] = slow[9] = slow[10] = slow[11] = '\xff';
    EXPECT_THROW(SaveCrypto::Open(slow, "abcde"), SaveError);
    EXPECT_THROW(SaveCrypto::Open(sealed.substr(0, 20), "abcde"), SaveError);

    // Each write draws a new salt and nonce.
    lib.Save("UnlockItem_5", true, right);
    EXPECT_NE(ReadText(dir_ / "per/name.vsav").substr(12, 28), sealed.substr(12, 28));
}

TEST_F(SaveFileTest, RecordsKeepDefaultsForMissingFieldsAndNameTheBadOne) {
    // Apart from "partial", the entries are wrong in one way each: 2147483648 is one above the
    // largest 32-bit int, 1e300 fits a double but not a float, February has no 30th day, and
    // "malformed" lacks a type.
    WriteText(dir_ / "r.vsav", R"({"format":"vestro-save","version":1,"entries":{
        "partial":{"type":"record","value":{"id":9,"unknown":[1,2],"items":[4]}},
        "badScore":{"type":"record","value":{"id":9,"score":"many"}},
        "bigInt":{"type":"int","value":2147483648},
        "badList":{"type":"list","value":[1,"x"]},
        "badRows":{"type":"list","value":[{"id":1},{"id":2,"rate":1e300}]},
        "badMapKey":{"type":"map","value":{"one":{}}},
        "badDate":{"type":"datetime","value":"2026-02-30T00:00:00Z"},
        "malformed":{"value":1}}})");
    auto lib = Library();
    const auto s = SaveSettings::Stored("r.vsav");
    LeagueRow partial = lib.Load<LeagueRow>("partial", s);
    EXPECT_EQ(partial.id, 9);
    EXPECT_EQ(partial.name, "nobody");
    EXPECT_EQ(partial.rate, 1.0f);
    EXPECT_EQ(partial.items, std::vector<int>{4});

    // Pairs a key with text its error must contain. Positions in lists count from zero, so
    // "badRows[1].rate" is in the second row.
    const std::pair<const char*, const char*> failures[] = {
        {"badScore", "\"badScore.score\""}, {"bigInt", "out of range"}, {"badList", "\"badList[1]\""},
        {"badRows", "\"badRows[1].rate\""}, {"badMapKey", "\"one\""},   {"badDate", "ISO 8601"},
    };
    // The type to load is a template argument, fixed at compile time, so the key selects the call
    // through plain comparisons. "no error" contains none of the expected parts, so a load that
    // wrongly succeeds fails the check.
    auto message = [&](const char* key) -> std::string {
        try {
            if (std::string(key) == "badScore") lib.Load<LeagueRow>(key, s);
            if (std::string(key) == "bigInt") lib.Load<int>(key, s);
            if (std::string(key) == "badList") lib.Load<std::vector<int>>(key, s);
            if (std::string(key) == "badRows") lib.Load<std::vector<LeagueRow>>(key, s);
            if (std::string(key) == "badMapKey") lib.Load<std::map<int, LeagueRow>>(key, s);
            if (std::string(key) == "badDate") lib.Load<DateTime>(key, s);
        } catch (const SaveError& e) {
            return e.what();
        }
        return "no error";
    };
    for (const auto& [key, part] : failures)
        EXPECT_NE(message(key).find(part), std::string::npos) << key << ": " << message(key);
    EXPECT_EQ(lib.Load("bigInt", 3, s), 3);

    ThemeRow theme;
    theme.ID = 5;
    theme.stringID = "summer";
    theme.kinds = {Kind::Hair, Kind::Dress};
    lib.Save("theme", theme, s);
    ThemeRow back = lib.Load<ThemeRow>("theme", s);
    EXPECT_EQ(back.ID, 5);
    EXPECT_EQ(back.stringID, "summer");
    EXPECT_EQ(back.kinds, theme.kinds);
    EXPECT_FALSE(lib.KeyExists("malformed", s));
    EXPECT_TRUE(Logged("\"malformed\" is malformed"));
}

TEST_F(SaveFileTest, HostileFilesGiveEmptyFilesNotCrashes) {
    // 200,000 nested arrays, properly closed, so depth is what is wrong here. A parser that
    // recurses per level could use up the stack.
    const std::string deep = R"({"format":"vestro-save","entries":{"k":{"type":"list","value":)" +
                             std::string(200000, '[') + std::string(200000, ']') + "}}}";
    WriteText(Main(), deep);
    EXPECT_EQ(Library().Open(Global()).Status(), LoadStatus::Unreadable);
    EXPECT_TRUE(Logged("nested too deeply"));

    // Larger than any save file we write: refused before it is read.
    {
        std::ofstream out(Main(), std::ios::binary);
        // Seeking past the limit and writing one byte gives a file of kMaxFileBytes + 2 bytes
        // without producing its contents. The block closes the stream, so the size is final before
        // the load.
        out.seekp(static_cast<std::streamoff>(SaveStorage::kMaxFileBytes) + 1);
        out.put('x');
    }
    log_.clear();
    EXPECT_EQ(Library().Load("k", 4, Global()), 4);
    EXPECT_TRUE(Logged("too large"));

    fs::remove(Main());
    fs::create_directories(Main());  // a folder where the file should be
    EXPECT_EQ(Library().Load("k", 4, Global()), 4);
}

TEST_F(SaveFileTest, DatesAreIso8601Text) {
    EXPECT_EQ(FormatIso8601(At(2026, 12, 30, 6, 1, 2, 345)), "2026-12-30T06:01:02.345Z");
    // One millisecond before 1970 is a negative count, so seconds must be rounded down; rounding
    // toward zero would land on 1970-01-01.
    EXPECT_EQ(FormatIso8601(At(1969, 12, 31, 23, 59, 59, 999)), "1969-12-31T23:59:59.999Z");
    // No zone means UTC. An offset is subtracted: 08:01:02+02:00 is 06:01:02, and 00:30:00-01:30
    // is 02:00:00. The fraction is decimal, so ".5" is 500 milliseconds.
    const std::pair<const char*, DateTime> good[] = {
        {"2026-12-30T06:01:02.345Z", At(2026, 12, 30, 6, 1, 2, 345)},
        {"2026-12-30T06:01:02", At(2026, 12, 30, 6, 1, 2)},
        {"2026-12-30 08:01:02+02:00", At(2026, 12, 30, 6, 1, 2)},
        {"2026-12-30T00:30:00-01:30", At(2026, 12, 30, 2, 0, 0)},
        {"2024-02-29T00:00:00.5Z", At(2024, 2, 29, 0, 0, 0, 500)},
    };
    for (const auto& [text, when] : good) EXPECT_EQ(ParseIso8601(text), when) << text;
    for (const char* bad :
         {"", "2026-12-30", "2026-13-01T00:00:00Z", "2026-02-29T00:00:00Z", "2026-12-30T24:00:00Z",
          "2026-12-30T06:01:02Zjunk", "2026-12-30T06:01:02.Z", "12/30/2026 06:01:02", "2026-12-30T06:01:02+2"})
        EXPECT_FALSE(ParseIso8601(bad).has_value()) << bad;
}

TEST_F(SaveFileTest, DatesOutsideTheSupportedYearsAreRefusedNotOverflowed) {
    // The clock's own ticks end in 2262; later dates up to 9999 still parse and print back.
    for (const char* far : {"2263-01-01T00:00:00.000Z", "9999-12-31T23:59:59.999Z", "1970-01-01T00:00:00.000Z"})
        EXPECT_EQ(FormatIso8601(*ParseIso8601(far)), far);
    // The range applies after the offset is taken off: 00:30:00+01:00 on 1970-01-01 is 23:30 the
    // day before, and 23:59:59-00:01 on the last day of 9999 falls in the year 10000.
    for (const char* bad :
         {"1969-12-31T23:59:59Z", "0000-01-01T00:00:00Z", "1970-01-01T00:30:00+01:00", "9999-12-31T23:59:59-00:01"})
        EXPECT_FALSE(ParseIso8601(bad).has_value()) << bad;

    // A save holding such a date reports that entry as damaged instead of misreading it.
    WriteText(dir_ / "far.vsav", R"({"format":"vestro-save","version":1,"entries":{
        "date":{"type":"datetime","value":"2263-01-01T00:00:00"}}})");
    try {
        // ParseIso8601 accepts 2263, but DateTime cannot hold it, so Load has to throw and name
        // the entry rather than return a wrapped date.
        Library().Load<DateTime>("date", SaveSettings::Stored("far.vsav"));
        ADD_FAILURE() << "a date the clock cannot hold was read";
    } catch (const SaveError& e) {
        EXPECT_NE(std::string(e.what()).find("\"date\""), std::string::npos) << e.what();
    }
}

}  // namespace
