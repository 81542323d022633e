/*
 * Checks the folder, file, path and encoding helpers against real files in a temporary folder.
 * Most tests write raw bytes with the fixture, call a helper, and then compare its return code and
 * the bytes on disk, so the code under test does not vouch for itself. Zero means success, and
 * outputs that start with old content show that a call replaces or clears them. The UTF-8 tests
 * compare two decoders with one table and then follow the same rules through encoding and file
 * loading.
 */
#include "baselib/CErrCode.h"
#include "baselib/DirFileHelper.h"
#include "baselib/FileEncoding.h"
#include "baselib/FileHelper.h"
#include "baselib/FilePathHelper.h"
#include "baselib/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Vantor::Base::ErrCode::CErrCode;
using namespace Vantor::Base::FileAPI;

namespace {

// Gives each test a fresh folder with a random number in its name and removes it afterwards, so a
// test can use plain relative names without meeting files of another.
class FileHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vestro-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // An empty rel gives the root folder itself, with a separator at its end.
    std::string P(const std::string& rel) const { return (root_ / rel).string(); }
    void Write(const std::string& rel, const std::string& bytes) const {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel, std::ios::binary) << bytes;
    }
    // Reads raw bytes, so byte-order marks and line ends appear as they are on disk.
    std::string Read(const std::string& rel) const {
        std::ifstream in(root_ / rel, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Works on its own copy of the list. Sorting is needed because the order in which a folder is
    // listed is not specified.
    static std::vector<std::string> Names(std::vector<std::string> paths) {
        for (auto& p : paths) p = fs::path(p).filename().string();
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    fs::path root_;
};

TEST_F(FileHelpers, ListingAndFolderTests) {
    Write("a.txt", "1");
    Write("b.log", "2");
    Write("sub/c.txt", "3");
    Write("sub/deep/d.txt", "4");
    // The first listing has to replace this entry rather than add to it.
    std::vector<std::string> out{"junk"};

    EXPECT_EQ(DirFileHelper::GetFileNames(P(""), out), 0);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"a.txt", "b.log"}));
    // Listed entries are full paths, not bare names.
    EXPECT_EQ(fs::path(out[0]).parent_path(), root_);
    EXPECT_EQ(DirFileHelper::GetFileNames(P(""), "*.txt", true, out), 0);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"a.txt", "c.txt", "d.txt"}));
    EXPECT_EQ(DirFileHelper::GetFileNames(P(""), "?.log", false, out), 0);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"b.log"}));
    EXPECT_EQ(DirFileHelper::GetDirectories(P(""), out), 0);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"sub"}));
    EXPECT_EQ(DirFileHelper::GetDirectories(P(""), "*", true, out), 0);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"deep", "sub"}));

    struct Code {
        int32_t got, want;
    };
    // The rows are evaluated from top to bottom and depend on it: empty/inner is created before it
    // is tested, and sub must still exist for the emptiness test and the refused delete before the
    // last row removes it. For a missing folder the two GetDirectories overloads return different
    // codes.
    const Code codes[] = {
        {DirFileHelper::GetFileNames("", out), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR},
        {DirFileHelper::GetFileNames(P("missing"), out), CErrCode::ERR_ASSET_FOLDER_NOTEXIST},
        {DirFileHelper::GetFileNames(P("missing"), "*", true, out), CErrCode::ERR_ASSET_FOLDER_NOTEXIST},
        {DirFileHelper::GetDirectories(P("missing"), out), CErrCode::ERR_ASSET_FOLDER_NOTEXIST},
        {DirFileHelper::GetDirectories(P("missing"), "*", false, out), CErrCode::ERR_ASSET_PATH_RW_ERROR},
        {DirFileHelper::GetDirectories("", "*", false, out), CErrCode::ERR_ASSET_PATH_RW_ERROR},
        {DirFileHelper::Contains(P(""), "*.log", false), 0},
        {DirFileHelper::Contains(P(""), "*.png", true), CErrCode::ERR_BASE_FILE_NO_EXIST_ERROR},
        {DirFileHelper::Contains(P("missing"), "*", true), CErrCode::ERR_ASSET_FOLDER_NOTEXIST},
        {DirFileHelper::IsEmptyDirectory(P("sub")), CErrCode::ERR_ASSET_FOLDER_NOTEMPTY},
        {DirFileHelper::CreateDirIfNotExist(P("empty/inner")), 0},
        {DirFileHelper::IsEmptyDirectory(P("empty")), CErrCode::ERR_ASSET_FOLDER_NOTEMPTY},  // an empty sub-folder
        {DirFileHelper::IsEmptyDirectory(P("empty/inner")), 0},
        {DirFileHelper::CreateDirIfNotExist(""), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR},
        {DirFileHelper::CreateDirIfNotExist(P("a.txt/x")), CErrCode::ERR_ASSET_FILE_RW_ERROR},
        {DirFileHelper::DeleteDir(P("sub"), false), CErrCode::ERR_ASSET_FILE_RW_ERROR},
        {DirFileHelper::DeleteDir(P("missing"), true), CErrCode::ERR_ASSET_FOLDER_NOTEXIST},
        {DirFileHelper::DeleteDir("", true), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR},
        {DirFileHelper::DeleteDir(P("sub"), true), 0},
    };
    // The calls have already run by now, so a mismatch is reported by its row index and does not
    // stop the others.
    for (size_t i = 0; i < std::size(codes); ++i) EXPECT_EQ(codes[i].got, codes[i].want) << "case " << i;
    EXPECT_FALSE(fs::exists(root_ / "sub"));
    // out held two folders before the table, so the failing listings must have cleared it.
    EXPECT_TRUE(out.empty());
}

TEST_F(FileHelpers, CopyFolderCopiesTreesAndRefusesItself) {
    Write("src/x.txt", "x");
    Write("src/sub/y.txt", "y");
    // Neither new nor target exists yet, so the copy has to create both.
    EXPECT_EQ(DirFileHelper::CopyFolder(P("src"), P("new/target")), 0);
    EXPECT_EQ(Read("new/target/x.txt"), "x");
    EXPECT_EQ(Read("new/target/sub/y.txt"), "y");
    Write("src/x.txt", "x2");
    EXPECT_EQ(DirFileHelper::CopyFolder(P("src"), P("new/target")), 0);  // replaces existing files
    EXPECT_EQ(Read("new/target/x.txt"), "x2");

    // A target inside the source would add to the very tree being copied, so it is refused, and
    // the check further down shows that nothing was created.
    EXPECT_EQ(DirFileHelper::CopyFolder(P("src"), P("src/sub/copy")), CErrCode::ERR_ASSET_FILE_COPY_ERROR);
    EXPECT_EQ(DirFileHelper::CopyFolder(P("src"), P("src")), CErrCode::ERR_ASSET_FILE_COPY_ERROR);
    // Normalised, this target is src/copy, which is still inside src. Comparing the path texts as
    // given would depend on the spelling, with its trailing slash and dot parts.
    EXPECT_EQ(DirFileHelper::CopyFolder(P("src/"), P("src/./sub/../copy")), CErrCode::ERR_ASSET_FILE_COPY_ERROR);
    EXPECT_FALSE(fs::exists(root_ / "src/sub/copy"));
    EXPECT_EQ(DirFileHelper::CopyFolder(P("missing"), P("t2")), CErrCode::ERR_ASSET_FOLDER_NOTEXIST);

    // A failure inside a sub-folder reaches the caller: a folder sits where the file would go.
    Write("src2/sub/y.txt", "y");
    // The obstacle sits one level down, so the error arises while sub is copied and has to be
    // handed back up.
    fs::create_directories(root_ / "t3/sub/y.txt");
    EXPECT_EQ(DirFileHelper::CopyFolder(P("src2"), P("t3")), CErrCode::ERR_ASSET_FILE_COPY_ERROR);
}

TEST_F(FileHelpers, SaveLoadAndAppendText) {
    const std::string text = "héllo 世界\n";
    EXPECT_EQ(FileHelper::SaveFile(P("made/folders/t.txt"), text), 0);
    // SaveFile puts the UTF-8 mark EF BB BF in front of the text, and LoadFile takes it off again.
    EXPECT_EQ(Read("made/folders/t.txt"), "\xEF\xBB\xBF" + text);
    std::string loaded = "junk";
    EXPECT_EQ(FileHelper::LoadFile(P("made/folders/t.txt"), loaded), 0);
    EXPECT_EQ(loaded, text);
    // A name with no folder part is refused before a file is made.
    EXPECT_EQ(FileHelper::SaveFile("bare.txt", text), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
    EXPECT_FALSE(fs::exists("bare.txt"));
    EXPECT_EQ(FileHelper::SaveFile(P("w\\t.txt"), "x"), 0);  // backslashes separate folders for the folder part

    EXPECT_EQ(FileHelper::SaveFile(P("u16.txt"), "a世", Encoding::Unicode), 0);
    // FF FE is the little-endian mark, followed by 61 00 for a and 16 4E for U+4E16. The length 6
    // is given because a zero byte would end a C string, and the literal is split because the
    // letter a would otherwise be read as part of the hex escape before it.
    EXPECT_EQ(Read("u16.txt"), std::string("\xFF\xFE"
                                           "a\x00\x16\x4E",
                                           6));
    EXPECT_EQ(FileHelper::LoadFile(P("u16.txt"), loaded), 0);  // the mark chooses the encoding
    EXPECT_EQ(loaded, "a世");
    Write("latin.txt", "caf\xE9");
    EXPECT_EQ(FileHelper::LoadFile(P("latin.txt"), loaded, Encoding::Default), 0);
    // The single byte E9 becomes the two-byte UTF-8 form of é, so loaded text is UTF-8 whatever
    // the file used.
    EXPECT_EQ(loaded, "café");

    EXPECT_EQ(FileHelper::AppendFile(P("log.txt"), "one"), 0);
    EXPECT_EQ(FileHelper::AppendFile(P("log.txt"), "two"), 0);
    // The mark is written when the file is created and is not repeated by the second append.
    EXPECT_EQ(Read("log.txt"), "\xEF\xBB\xBFonetwo");
    // Unlike SaveFile, AppendFile does not create a missing folder.
    EXPECT_EQ(FileHelper::AppendFile(P("nofolder/log.txt"), "x"), CErrCode::ERR_ASSET_FILE_RW_ERROR);
    EXPECT_EQ(FileHelper::AppendFile("", "x"), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);

    EXPECT_EQ(FileHelper::LoadFile(P("missing.txt"), loaded), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    EXPECT_EQ(loaded, "");
    std::vector<uint8_t> bytes{1};
    EXPECT_EQ(FileHelper::SaveByteFile(P("b/bytes.bin"), {0, 1, 255}), 0);
    EXPECT_EQ(FileHelper::LoadByteFile(P("b/bytes.bin"), bytes), 0);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 1, 255}));
    EXPECT_EQ(FileHelper::LoadByteFile(P("missing.bin"), bytes), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    EXPECT_TRUE(bytes.empty());
}

TEST_F(FileHelpers, CreateDeleteClearCopyMove) {
    EXPECT_EQ(FileHelper::CreateFile(P("c.txt")), 0);
    EXPECT_TRUE(fs::exists(root_ / "c.txt"));
    // CreateFile must leave a file that already has content as it is; emptying one is the job of
    // ClearFile.
    Write("c.txt", "keep");
    EXPECT_EQ(FileHelper::CreateFile(P("c.txt")), 0);
    EXPECT_EQ(Read("c.txt"), "keep");
    EXPECT_EQ(FileHelper::CreateFile(P("nofolder/c.txt")), CErrCode::ERR_ASSET_FILE_RW_ERROR);
    EXPECT_EQ(FileHelper::ClearFile(P("c.txt")), 0);
    EXPECT_EQ(Read("c.txt"), "");
    EXPECT_EQ(FileHelper::DeleteFile(P("c.txt")), 0);
    EXPECT_EQ(FileHelper::DeleteFile(P("c.txt")), 0);  // already gone is no failure
    EXPECT_EQ(FileHelper::DeleteFile(""), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
    fs::create_directories(root_ / "dir");
    // A folder is refused even when it is empty, as the check after it confirms.
    EXPECT_EQ(FileHelper::DeleteFile(P("dir")), CErrCode::ERR_ASSET_FILE_DELETE_ERROR);
    EXPECT_TRUE(fs::exists(root_ / "dir"));

    Write("s.txt", "source");
    Write("t.txt", "old");
    // The last argument allows overwriting. Without it an existing target is an error and keeps
    // its content.
    EXPECT_EQ(FileHelper::CopyFile(P("s.txt"), P("t.txt"), false), CErrCode::ERR_ASSET_FILE_COPY_ERROR);
    EXPECT_EQ(Read("t.txt"), "old");
    EXPECT_EQ(FileHelper::CopyFile(P("s.txt"), P("t.txt"), true), 0);
    EXPECT_EQ(Read("t.txt"), "source");
    // The folder deeper does not exist yet, so CopyFile has to create it.
    EXPECT_EQ(FileHelper::CopyFile(P("s.txt"), P("deeper/t.txt"), false), 0);
    EXPECT_EQ(FileHelper::CopyFile(P("nope.txt"), P("t.txt"), true), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    // A bare target name is refused here as it is by SaveFile.
    EXPECT_EQ(FileHelper::CopyFile(P("s.txt"), "t.txt", true), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
    EXPECT_EQ(FileHelper::CopyFile("", P("t.txt"), true), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);

    Write("m.txt", "moved");
    Write("target.txt", "replace me");
    // MoveFile has no overwrite flag and replaces an existing target.
    EXPECT_EQ(FileHelper::MoveFile(P("m.txt"), P("target.txt")), 0);
    EXPECT_EQ(Read("target.txt"), "moved");
    EXPECT_FALSE(fs::exists(root_ / "m.txt"));
    EXPECT_EQ(FileHelper::MoveFile(P("target.txt"), P("into/new.txt")), 0);
    EXPECT_EQ(Read("into/new.txt"), "moved");
    // Moving a file onto itself keeps it.
    EXPECT_EQ(FileHelper::MoveFile(P("into/new.txt"), P("into/new.txt")), 0);
    // Deleting the target before moving would have lost the one copy there is.
    EXPECT_EQ(Read("into/new.txt"), "moved");
    // A move that cannot happen leaves the target as it was.
    Write("guarded.txt", "still here");
    // dir exists but is a folder, so the result is a copy error, whereas a source that is not
    // there gives the not-found code. In both cases the target must not be removed first.
    EXPECT_EQ(FileHelper::MoveFile(P("dir"), P("guarded.txt")), CErrCode::ERR_ASSET_FILE_COPY_ERROR);
    EXPECT_EQ(Read("guarded.txt"), "still here");
    EXPECT_EQ(FileHelper::MoveFile(P("gone.txt"), P("guarded.txt")), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    EXPECT_EQ(Read("guarded.txt"), "still here");
}

TEST_F(FileHelpers, SizesAndLineCounts) {
    int32_t n = -1;
    Write("five.txt", "12345");
    EXPECT_EQ(FileHelper::GetFileSize(P("five.txt"), n), 0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(FileHelper::GetFileSize(P("missing"), n), CErrCode::ERR_ASSET_FILE_RW_ERROR);
    // n was 5 before, so a failed call sets it to 0.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(FileHelper::GetFileSize("", n), CErrCode::ERR_ASSET_FILE_RW_ERROR);

    // Sparse files: they take no disk space.
    for (uintmax_t size : {uintmax_t{1} << 31, (uintmax_t{1} << 32) + 5}) {
        Write("big.bin", "");
        // 2^31 is one more than an int32_t can hold, and 2^32 + 5 would look like 5 if cut to 32
        // bits. The range check therefore has to be made on the full size before narrowing.
        fs::resize_file(root_ / "big.bin", size);
        // Set again in each round so that the 0 expected below must come from this call.
        n = -1;
        EXPECT_EQ(FileHelper::GetFileSize(P("big.bin"), n), CErrCode::ERR_ASSET_FILE_RW_ERROR);
        EXPECT_EQ(n, 0);
        std::vector<uint8_t> bytes;
        EXPECT_EQ(FileHelper::LoadByteFile(P("big.bin"), bytes), CErrCode::ERR_ASSET_FILE_RW_ERROR);
        EXPECT_TRUE(bytes.empty());
    }
    Write("big.bin", "");
    // 2^31 - 1 is the largest size that fits. This file is measured but not loaded, which would
    // need 2 GiB of memory.
    fs::resize_file(root_ / "big.bin", (uintmax_t{1} << 31) - 1);
    EXPECT_EQ(FileHelper::GetFileSize(P("big.bin"), n), 0);
    EXPECT_EQ(n, INT32_MAX);
    fs::remove(root_ / "big.bin");

    struct Lines {
        const char* bytes;
        int count;
    };
    // CR, LF and the pair CR LF each end one line, and text after the last line end counts as one
    // more: a CR LF b CR c gives 3, and two CR LF pairs give 2, not 4. A byte-order mark alone is
    // no line.
    const Lines lines[] = {{"a\nb\n", 2},       {"a\nb", 2},          {"", 0},        {"a\r\nb\rc", 3}, {"\n\n", 2},
                           {"\xEF\xBB\xBF", 0}, {"\xEF\xBB\xBFx", 1}, {"\r\n\r\n", 2}};
    for (const auto& l : lines) {
        Write("lines.txt", l.bytes);
        EXPECT_EQ(FileHelper::GetLineCount(P("lines.txt"), n), 0);
        EXPECT_EQ(n, l.count) << l.bytes;
    }
    EXPECT_EQ(FileHelper::GetLineCount(P("missing"), n), CErrCode::ERR_ASSET_FILE_RW_ERROR);
    EXPECT_EQ(FileHelper::GetLineCount("", n), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
}

TEST_F(FileHelpers, EncodingGuesses) {
    struct Case {
        std::string bytes;
        Encoding want;
    };
    // The UTF-16 rows state their length because they contain zero bytes, where a plain literal
    // would stop. In the last row E9 would open a three-byte sequence, but a space follows, so the
    // text is not UTF-8.
    const Case cases[] = {
        {"plain ascii", Encoding::UTF8},
        {"\xE4\xB8\x96", Encoding::UTF8},
        {"", Encoding::UTF8},
        {std::string("\xFF\xFE\x41\x00", 4), Encoding::Unicode},
        {std::string("\xFF\xFE\x42\x00", 4), Encoding::Default},
        {std::string("\xFE\xFF\x00\x41", 4), Encoding::BigEndianUnicode},
        {"caf\xE9 au lait", Encoding::Default},
    };
    for (const auto& c : cases) {
        Write("enc.txt", c.bytes);
        EXPECT_EQ(FileEncoding::GetType(P("enc.txt")), c.want) << c.bytes;
    }
    // C3 opens a two-byte sequence and the file ends there. Such a cut raises, while a wrong byte
    // in the middle of the text falls back to Default.
    Write("cut.txt", "\xC3");
    try {
        FileEncoding::GetType(P("cut.txt"));
        // Reached when GetType returns without throwing.
        ADD_FAILURE() << "a cut-off sequence must raise";
    } catch (const std::runtime_error& e) {
        // The message is compared exactly, so changing its text breaks this test.
        EXPECT_STREQ(e.what(), "非预期的byte格式");
    }
    // GetType has no error code to return, so a missing file is reported by an exception too.
    EXPECT_THROW(FileEncoding::GetType(P("missing.txt")), std::runtime_error);
    std::istringstream in("abc");
    EXPECT_EQ(FileEncoding::GetType(in), Encoding::UTF8);
}

TEST(FilePathHelper, PathTexts) {
    EXPECT_EQ(FilePathHelper::PathNormalize("a\\b\\c.txt"), "a/b/c.txt");
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* stem;
        const char* ext;
    };
    // Both slashes separate folders, and the directory part keeps the ones it was given. The
    // extension starts at the last dot of the file name, so c.tar.gz gives .gz, a dot in a folder
    // name gives none, and a dot at the end is dropped from the stem. For a file directly under
    // the root the directory is the slash itself.
    const Case cases[] = {
        {"a/b/c.txt", "a/b", "c.txt", "c", ".txt"},
        {"a\\b\\c.tar.gz", "a\\b", "c.tar.gz", "c.tar", ".gz"},
        {"c", "", "c", "c", ""},
        {"/c.txt", "/", "c.txt", "c", ".txt"},
        {"a.d/c", "a.d", "c", "c", ""},
        {"a/c.", "a", "c.", "c", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilePathHelper::GetDirectoryName(c.path), c.dir) << c.path;
        EXPECT_EQ(FilePathHelper::GetFileName(c.path), c.name) << c.path;
        EXPECT_EQ(FilePathHelper::GetFileNameWithoutExtension(c.path), c.stem) << c.path;
        EXPECT_EQ(FilePathHelper::GetFileExtension(c.path), c.ext) << c.path;
    }
    // The new extension may come with or without its dot and the result has just one.
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/c.txt", std::string("png")), "a/c.png");
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/c.txt", std::string(".png")), "a/c.png");
    // The file has no extension, so one is added, and the dot in the folder name is left alone.
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a.d/c", std::string("png")), "a.d/c.png");
    // std::nullopt removes the extension together with its dot.
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/c.txt", std::nullopt), "a/c");
}

}  // namespace

TEST(Utf8Decoding, IllFormedSequencesReadAsReplacementCharactersAndWellFormedOnesAsThemselves) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string decoded;
    };
    // One U+FFFD stands for each longest part that could still have begun a valid sequence. C0 can
    // never begin one, so C0 AF gives two; A0 may not follow ED, so ED A0 80 gives three; E2 82 is
    // a proper beginning that was cut short, so it gives one. The literal before the ASCII A is
    // split because A is also a hex digit.
    const Case cases[] = {
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong NUL", "\xC0\x80", U"\uFFFD\uFFFD"},
        {"overlong two-byte lead C1", "\xC1\xBF", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"overlong four bytes", "\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"high surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"low surrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"U+110000", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead F5", "\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"five-byte form", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
        {"cut off at the end", "a\xE2\x82", U"a\uFFFD"},
        {"cut off before ASCII",
         "\xE2\x82"
         "A",
         U"\uFFFDA"},
        {"lone FF", "\xFF", U"\uFFFD"},
        {"last one-byte", "\x7F", U"\x7F"},
        {"first two-byte", "\xC2\x80", U"\u0080"},
        {"last two-byte", "\xDF\xBF", U"\u07FF"},
        {"first three-byte", "\xE0\xA0\x80", U"\u0800"},
        {"just below the surrogates", "\xED\x9F\xBF", U"\uD7FF"},
        {"just above the surrogates", "\xEE\x80\x80", U"\uE000"},
        {"a real U+FFFD", "\xEF\xBF\xBD", U"\uFFFD"},
        {"first four-byte", "\xF0\x90\x80\x80", U"\U00010000"},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    // The decoders return UTF-8, so the expected code points are encoded before comparing; U+FFFD
    // becomes EF BF BD.
    const auto utf8 = [](const std::u32string& cps) {
        std::string out;
        for (char32_t cp : cps) Vantor::Base::Str::AppendUtf8(out, cp);
        return out;
    };
    for (const Case& c : cases) {
        // Adds the name of the row to a failure message, since the byte strings alone are hard to
        // tell apart.
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        // Both decoders go through the same rows, so a change to the rules of one must be made in
        // the other as well.
        EXPECT_EQ(DecodeText(bytes, Encoding::UTF8), utf8(c.decoded));
        EXPECT_EQ(Vantor::Base::Str::DecodeUtf8(c.bytes), utf8(c.decoded));
    }
    // Text going out in another encoding reads its UTF-8 the same way.
    EXPECT_EQ(EncodeText("\xC0\xAF", Encoding::BigEndianUnicode), (std::vector<uint8_t>{0xFF, 0xFD, 0xFF, 0xFD}));
    // The encoded surrogate becomes three replacement characters, low byte first, and not a lone
    // UTF-16 surrogate.
    EXPECT_EQ(EncodeText("\xED\xA0\x80", Encoding::Unicode),
              (std::vector<uint8_t>{0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF}));
    // U+10FFFF needs a surrogate pair: less 0x10000 it is 0xFFFFF, whose two halves of ten bits
    // are both 0x3FF, giving DBFF and DFFF. EncodeText adds no byte-order mark.
    EXPECT_EQ(EncodeText("\xF4\x8F\xBF\xBF", Encoding::BigEndianUnicode),
              (std::vector<uint8_t>{0xDB, 0xFF, 0xDF, 0xFF}));
    // The Default encoding has no U+FFFD, so each replacement character is written as a question
    // mark.
    EXPECT_EQ(EncodeText("\xC0\xAF", Encoding::Default), (std::vector<uint8_t>{'?', '?'}));
}

TEST_F(FileHelpers, ALoadedFileNeverHoldsIllFormedUtf8) {
    Write("bad.txt", "\xEF\xBB\xBF/etc\xC0\xAFpasswd");
    std::string loaded;
    EXPECT_EQ(FileHelper::LoadFile(P("bad.txt"), loaded), 0);
    // The mark is gone, and C0 and AF have each become EF BF BD.
    EXPECT_EQ(loaded, "/etc\xEF\xBF\xBD\xEF\xBF\xBDpasswd");
    // A decoder that accepted overlong forms would turn C0 AF into a slash, so a path check made
    // on the raw bytes would not have seen it.
    EXPECT_EQ(loaded.find("//"), std::string::npos) << "C0 AF is no slash";
}
