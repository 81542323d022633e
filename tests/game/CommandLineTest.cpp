// The game started as a user starts it: its command line, its exit code and what it says.
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/platform/ScriptRunner.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int code;
    // Everything the program wrote to stderr; its stdout is discarded.
    std::string err;
};

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folders,
        // and a folder left by an earlier run is removed before use.
        dir_ = fs::temp_directory_path() / ("vestro-cli-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // `env` goes before the program, as a shell takes it.
    Outcome Vestro(const std::string& args, const std::string& env = "") {
        // std::system hands back only a status, so the messages go through a file, which is
        // deleted once read.
        const fs::path err = dir_ / "stderr.txt";
        const std::string cmd =
            env + " " + std::string(VESTRO_BINARY_DIR) + "/app/vestro " + args + " 2>" + err.string() + " >/dev/null";
        const int status = std::system(cmd.c_str());
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        fs::remove(err);
        // A program ended by a signal has no exit code and is reported as -1, so a crash can match
        // neither 0 nor 1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }
    // Single quotes keep spaces and other special characters from the shell. The path itself must
    // not hold a single quote, which would end the quoting early.
    static std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

    fs::path dir_;
};

TEST_F(CommandLine, PointlessInputIsRefusedWithOneLine) {
    std::ofstream(dir_ / "a-file") << "x";
    fs::create_directories(dir_ / "no-tables");
    fs::create_directories(dir_ / "a-folder");
    // Names a folder that is deliberately not created, so its absence at the end shows that no
    // refused run got as far as writing data.
    const std::string data = " --data-dir " + Quoted(dir_ / "data");
    struct Case {
        std::string args;
        std::string said;
    };
    // Each case pairs arguments with a part of the message they must produce. Apart from the input
    // under test the arguments are kept valid, so that the refusal comes from that input.
    const Case cases[] = {
        {"--headless --data-dir " + Quoted(dir_ / "a-file"), "is a file, not a folder"},
        {"--headless" + data + " --resources " + Quoted(dir_ / "missing"), "missing: no such folder"},
        {"--headless" + data + " --resources " + Quoted(dir_ / "no-tables"), "holds no game tables"},
        {"--headless" + data + " --script " + Quoted(dir_ / "a-folder"), "is a folder, not a script"},
        {"--headless" + data + " --check-drawing " + Quoted(dir_ / "a-file"), "checks a script's screenshots"},
        {"--headless" + data + " --script " + Quoted(dir_ / "a-file") + " --check-drawing " + Quoted(dir_ / "none"),
         "none: no such file"},
        {"--headless" + data + " --size 200000x200000", "cannot allocate a screen that large"},
        {"--headless" + data + " --settings " + Quoted(dir_ / "nowhere" / "settings.json"), "nowhere does not exist"},
        {"--headless" + data + " --screenshot " + Quoted(dir_ / "shot.bmp"), "only .png and .jpg"},
        // The tests run with SDL's offscreen driver: a window would be drawn nowhere.
        {"--frames 1" + data, "no display to open a window on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome run = Vestro(c.args);
        EXPECT_EQ(run.code, 1);
        // Exactly one newline means one line: a usage text or a second warning after the message
        // would fail here.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // rfind with position 0 can match only at the start, so this asks that the line begins
        // with the program's name.
        EXPECT_EQ(run.err.rfind("vestro: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    // The refusal for want of a display has to name the option that does without one, as well as
    // the reason checked above.
    EXPECT_NE(Vestro("--frames 1" + data).err.find("--headless"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "nowhere")) << "a refused settings path creates no folder";
    EXPECT_FALSE(fs::exists(dir_ / "data")) << "nothing runs before the refusal";
}

TEST_F(CommandLine, TheScreenshotIsWrittenInTheFormatItsExtensionNames) {
    struct Case {
        const char* name;
        std::string magic;
    };
    // The upper-case JPG is there because the extension must be recognised in either case. The
    // expected bytes are the opening signature of each format, so a PNG saved under a JPEG name is
    // caught.
    const Case cases[] = {{"shot.png", "\x89PNG"}, {"shot.JPG", "\xff\xd8\xff"}, {"shot.jpeg", "\xff\xd8\xff"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Vestro("--headless --frames 2 --size 90x160 --data-dir " + Quoted(dir_ / "data") +
                                   " --screenshot " + Quoted(dir_ / c.name));
        ASSERT_EQ(run.code, 0) << run.err;
        std::ifstream in(dir_ / c.name, std::ios::binary);
        // Sized to the signature, three bytes or four, and filled with zeros, so a file that is
        // too short compares unequal.
        std::string head(c.magic.size(), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, c.magic);
        // A right signature could still head a broken picture, so the file is also decoded and its
        // size compared with the one asked for.
        auto picture = engine::Texture::LoadFile((dir_ / c.name).string());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 90);
        EXPECT_EQ(picture->Height(), 160);
    }
}

TEST_F(CommandLine, AHeadlessRunWithoutADataFolderLeavesNothingBehind) {
    // All the places where the program could keep data by default are pointed into the test's
    // folder. The captured stderr lies beside these two, not in them, so it cannot spoil the
    // emptiness checks.
    const fs::path tmp = dir_ / "tmp", home = dir_ / "home";
    fs::create_directories(tmp);
    fs::create_directories(home);
    const Outcome run = Vestro("--headless --frames 30", "TMPDIR=" + Quoted(tmp) + " HOME=" + Quoted(home) +
                                                             " XDG_DATA_HOME=" + Quoted(home / "share"));
    ASSERT_EQ(run.code, 0) << run.err;
    // It did keep its data somewhere: the settings it wrote went into a temporary folder.
    EXPECT_NE(run.err.find("wrote the defaults to " + (tmp / "vestro-headless-").string()), std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_TRUE(fs::is_empty(home));
}

TEST_F(CommandLine, AScriptNamingAMissingObjectListsTheNamesWhereItsPathStopped) {
    std::ofstream(dir_ / "script.txt") << "wait 0.1\nexpect-text CanvasRoot/NoSuchLayer/Label hello\n";
    const Outcome run =
        Vestro("--headless --data-dir " + Quoted(dir_ / "data") + " --script " + Quoted(dir_ / "script.txt"));
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(
        run.err.find("line 2: no object CanvasRoot/NoSuchLayer/Label: CanvasRoot holds no \"NoSuchLayer\"; it holds "),
        std::string::npos)
        << run.err;
    // When the phrase is missing, find gives npos and substr would throw. The min turns that into
    // an empty string, and the checks below fail with the layer's name instead.
    const std::string listed = run.err.substr(std::min(run.err.size(), run.err.find("it holds ")));
    // The comma after Canvas matters: without it the search would be satisfied by CanvasWindows or
    // CanvasTips.
    for (const char* layer : {"Canvas,", "CanvasWindows", "CanvasTips"})
        EXPECT_NE(listed.find(layer), std::string::npos) << layer;
}

TEST_F(CommandLine, TheHelpsExamplePathIsARealObject) {
    std::smatch found;
    // Kept in a named string because the match holds iterators into it, and found[1] is read after
    // the search.
    const std::string help = engine::ScriptRunner::Help();
    ASSERT_TRUE(std::regex_search(help, found, std::regex(R"(for example (\S+),)")));
    // Puts the path taken from the help into a real script, after a wait of six seconds for the
    // game to start up, so a renamed object makes the help's example fail here.
    std::ofstream(dir_ / "script.txt") << "wait 6\nexpect " << found[1] << " active\n";
    const Outcome run =
        Vestro("--headless --data-dir " + Quoted(dir_ / "data") + " --script " + Quoted(dir_ / "script.txt"));
    EXPECT_EQ(run.code, 0) << run.err;
}

}  // namespace
