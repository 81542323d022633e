/*
 * Checks that a file is replaced whole or not at all, and that a reader can fall back on its
 * backup. Each test works in a folder of its own and compares the full listing, so a stray
 * temporary or backup file shows up as well as wrong contents. The writing tests vary the options
 * and the target path. The reading test puts the file and its backup in different states, then
 * compares what was accepted, reported and set aside.
 */
#include "engine/core/AtomicWrite.h"
#include "engine/core/RecoverableFile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder named after the process and the test, so tests running side by
// side do not meet. It is cleared before use too, in case an earlier run with the same process id
// left it behind.
class AtomicWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("atomic-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "data.bin";
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, and the expected lists are compared element by
        // element.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_, file_;
};

TEST_F(AtomicWriteTest, ReplacesTheFileKeepingTheBackupOnlyWhereAskedAndOnlyAGoodOne) {
    struct Case {
        const char* name;
        bool keepBackup;
        // What the isGoodCopy callback answers about the file that is about to be replaced.
        bool goodCopy;
        std::string backupAfter;  // "" when no backup file is expected
    };
    const Case cases[] = {
        {"no backup asked", false, true, ""},
        {"backup of a good copy", true, true, "first"},
        {"a bad copy keeps the older backup", true, false, "older"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The temporary stream closes at the end of the statement, so the older backup is on disk
        // before the first write.
        if (!c.goodCopy) std::ofstream(engine::BackupPathOf(file_)) << "older";
        engine::WriteFileAtomically(file_, "first");
        engine::AtomicWriteOptions options;
        options.keepBackup = c.keepBackup;
        options.isGoodCopy = [&](const fs::path& current) {
            // The question has to be about the file being replaced, not about the backup or the
            // temporary file.
            EXPECT_EQ(current, file_);
            return c.goodCopy;
        };
        // Far longer than the first contents and with a distinct ending, so a write cut short
        // would show.
        const auto result = engine::WriteFileAtomically(file_, std::string(100000, 'x') + "second", options);
        EXPECT_EQ(result.backupProblem, "");
        EXPECT_EQ(Read(file_), std::string(100000, 'x') + "second");
        if (c.backupAfter.empty()) {
            // The whole folder is listed, so a temporary file left behind fails this too.
            EXPECT_EQ(Names(), std::vector<std::string>{"data.bin"});
        } else {
            EXPECT_EQ(Names(), (std::vector<std::string>{"data.bin", "data.bin.bak"}));
            EXPECT_EQ(Read(engine::BackupPathOf(file_)), c.backupAfter);
        }
        struct stat info {};
        ASSERT_EQ(::stat(file_.c_str(), &info), 0);
        // The mask drops the file type bits; what is left has to be read and write for the owner
        // alone.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "it may hold a password";
    }
}

TEST_F(AtomicWriteTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    std::ofstream(file_) << "old";
    struct Case {
        const char* name;
        fs::path target;
        bool createFolders;
    };
    fs::create_directories(dir_ / "folder.bin");  // a folder where the file should go
    // A plain file used as a parent: no folder can be made beneath it, so this case fails even
    // with createFolders on.
    std::ofstream(dir_ / "plain") << "x";
    const Case cases[] = {
        {"missing folder, not created", dir_ / "missing" / "data.bin", false},
        {"folder under a plain file", dir_ / "plain" / "data.bin", true},
        {"a folder in the way", dir_ / "folder.bin", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AtomicWriteOptions options;
        options.createFolders = c.createFolders;
        options.keepBackup = true;
        EXPECT_THROW(engine::WriteFileAtomically(c.target, "new", options), engine::AtomicWriteError);
        EXPECT_FALSE(fs::exists(engine::TemporaryPathOf(c.target)));
    }
    // With createFolders off, the failed write must not have made the folder on its way.
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    EXPECT_EQ(Read(file_), "old");
    // No backup appears either, although keepBackup was on in every case.
    EXPECT_EQ(Names(), (std::vector<std::string>{"data.bin", "folder.bin", "plain"}));
}

TEST_F(AtomicWriteTest, MissingFoldersAreCreatedByDefault) {
    const auto deep = dir_ / "a" / "b" / "data.bin";
    engine::WriteFileAtomically(deep, "deep");
    EXPECT_EQ(Read(deep), "deep");
}

// The reader's cases: which copy it reads, what it says, and where a damaged file goes.
TEST_F(AtomicWriteTest, ReadingWithABackupSetsDamagedFilesAsideAndSaysWhereTheyWent) {
    // One state of the file and its backup, with what the reader should return, report and set
    // aside. Contents that begin with "good:" are the ones the check below accepts.
    struct Case {
        const char* name;
        const char* file;    // nullptr: missing
        const char* backup;  // nullptr: missing
        engine::RecoveredFrom from;
        std::vector<std::string> said;     // a part of each report line, in order
        std::vector<std::string> damaged;  // contents of the files set aside, in name order
    };
    // In the good file case the backup is bad, yet nothing is reported or moved: a readable file
    // is enough. When both are bad, both are set aside.
    const Case cases[] = {
        {"fresh", nullptr, nullptr, engine::RecoveredFrom::Nothing, {}, {}},
        {"good file", "good:1", "bad", engine::RecoveredFrom::File, {}, {}},
        {"missing file",
         nullptr,
         "good:2",
         engine::RecoveredFrom::Backup,
         {"data.bin is missing; read from its backup"},
         {}},
        {"damaged file",
         "bad",
         "good:3",
         engine::RecoveredFrom::Backup,
         {"data.bin is damaged (no good); moved to "},
         {"bad"}},
        {"both damaged",
         "bad",
         "worse",
         engine::RecoveredFrom::Neither,
         {"data.bin is damaged (no good)", "data.bin.bak is damaged (no good)", "cannot be read; starting empty"},
         {"worse", "bad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (c.file) std::ofstream(file_) << c.file;
        if (c.backup) std::ofstream(engine::BackupPathOf(file_)) << c.backup;
        std::string kept;
        std::vector<std::string> said;
        const auto found = engine::ReadWithBackup(
            file_, 1024, "test data",
            [&](const std::string& bytes, const fs::path&) -> std::string {
                // An empty answer accepts the bytes; any other is the reason, which the report
                // quotes in brackets. rfind from position 0 can match only at the very start, so
                // this is a prefix test.
                if (bytes.rfind("good:", 0) != 0) return "no good";
                kept = bytes;
                return {};
            },
            [&](const std::string& line) { said.push_back(line); });
        EXPECT_EQ(found.from, c.from);
        // Has to stop the test on a mismatch, because the loop uses the same index for both lists.
        ASSERT_EQ(said.size(), c.said.size());
        for (std::size_t i = 0; i < said.size(); ++i) {
            EXPECT_NE(said[i].find("test data " + dir_.string()), std::string::npos) << said[i];
            EXPECT_NE(said[i].find(c.said[i]), std::string::npos) << said[i];
        }
        if (c.from == engine::RecoveredFrom::Backup) {
            // The file was missing or refused, so the bytes accepted last are the backup's.
            EXPECT_EQ(kept, c.backup);
            EXPECT_NE(said.back().find("read from its backup " + engine::BackupPathOf(file_).string()),
                      std::string::npos);
        }
        std::vector<std::string> damaged;
        for (const auto& name : Names()) {
            if (name.find(".damaged-") == std::string::npos) continue;
            EXPECT_EQ(
                name.rfind(name.find(".bak") != std::string::npos ? "data.bin.bak.damaged-2" : "data.bin.damaged-2", 0),
                0u)
                << name;
            damaged.push_back(Read(dir_ / name));
        }
        // Names are sorted, and "data.bin.bak.damaged-" comes before "data.bin.damaged-", so the
        // backup's contents are first: "worse", then "bad".
        EXPECT_EQ(damaged, c.damaged);
        if (!c.damaged.empty()) {
            EXPECT_FALSE(fs::exists(file_)) << "nothing can write over the damaged file any more";
            // The first report line is about the file itself, so that is where the path in
            // setAside has to appear.
            EXPECT_NE(said.front().find(found.setAside.string()), std::string::npos);
        }
    }
}

}  // namespace
