/*
 * Runs the built vestro program as a child process and judges it by its exit code, its output and
 * the screenshot it writes. The script test goes through a helper that keeps the error text and
 * drops standard output, while the help test reads standard output through a pipe.
 */
#include <sys/wait.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {
struct ProcessResult {
    int code;
    std::string err;
};

ProcessResult Vestro(const std::string& args) {
    // The process id keeps test processes that run at the same time from sharing this file.
    const fs::path err = fs::temp_directory_path() / ("vestro_script_err_" + std::to_string(::getpid()));
    const std::string cmd =
        std::string(VESTRO_BINARY_DIR) + "/app/vestro " + args + " 2>" + err.string() + " >/dev/null";
    const int status = std::system(cmd.c_str());
    std::ifstream in(err);
    std::stringstream ss;
    ss << in.rdbuf();
    fs::remove(err);
    // std::system returns a wait status, not an exit code, so it has to be unpacked. Anything but
    // a normal exit becomes -1, which no real exit code equals.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ss.str()};
}
}  // namespace

TEST(VestroScript, RunsAgainstTheStartSceneAndAFailingExpectNamesItsLine) {
    const fs::path dir = fs::temp_directory_path() / ("vestro_script_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / "shot.png";
    {
        std::ofstream s(dir / "good.txt");
        s << "# the start scene's layers\n"
          << "expect CanvasRoot/CanvasTips active\n"
          << "wait 0.1\n"
          << "screenshot " << shot.string() << "\n"
          << "expect CanvasRoot/NoSuchLayer inactive\n";
    }
    {
        std::ofstream s(dir / "bad.txt");
        s << "wait 0.05\n\nexpect CanvasRoot/NoSuchLayer active\nwait 1\n";
    }
    const std::string common = "--headless --size 270x480 --data-dir " + dir.string() + " --script ";
    ProcessResult good = Vestro(common + (dir / "good.txt").string());
    EXPECT_EQ(good.code, 0) << good.err;
    ASSERT_TRUE(fs::exists(shot));
    auto pic = engine::Texture::LoadFile(shot.string());
    EXPECT_EQ(pic->Width(), 270);
    EXPECT_EQ(pic->Height(), 480);

    ProcessResult bad = Vestro(common + (dir / "bad.txt").string());
    EXPECT_NE(bad.code, 0);
    EXPECT_NE(bad.err.find("line 3"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("CanvasRoot/NoSuchLayer"), std::string::npos) << bad.err;

    ProcessResult help = Vestro("--help");
    EXPECT_EQ(help.code, 0);
    fs::remove_all(dir);
}

TEST(VestroScript, HelpShowsHowToNameAChildByItsPlace) {
    const std::string cmd = std::string(VESTRO_BINARY_DIR) + "/app/vestro --help";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe)) out += buf;
    // Called after the output is read to its end; zero means a normal exit with code 0.
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_NE(out.find("#N is the N-th child"), std::string::npos) << out;
    EXPECT_NE(out.find("BottomContent/#0/Viewport/Content/#1"), std::string::npos) << out;
}
