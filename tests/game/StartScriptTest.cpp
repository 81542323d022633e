// The shipped game from the command line: a headless run that plays the loading screen and
// reaches the home screen, with a screenshot of each.
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/Texture.h"
#include "support/Screenshots.h"

namespace fs = std::filesystem;

TEST(VestroStartScript, ShowsTheLoadingScreenThenTheHomeScreen) {
    const fs::path dir = fs::temp_directory_path() / ("vestro_start_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Kept in the build tree, so anyone can look at the two screens.
    const fs::path shots = testsupport::ScreenshotFolder();
    {
        std::ofstream s(dir / "start.txt");
        s << "wait 1\n"
          << "expect CanvasRoot/CanvasTips/GameLoadingPanel(Clone)/ENLogo active\n"
          << "screenshot " << (shots / "loading.png").string() << "\n"
          << "wait 4\n"
          << "expect CanvasRoot/Canvas/HomePanel(Clone) active\n"
          << "expect CanvasRoot/CanvasWindows/GuidePanel(Clone) active\n"
          << "screenshot " << (shots / "home.png").string() << "\n";
    }
    const std::string cmd = std::string(VESTRO_BINARY_DIR) + "/app/vestro --headless --data-dir " +
                            (dir / "data").string() + " --script " + (dir / "start.txt").string() + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The loading screen covers the home screen, so the two pictures differ.
    auto loading = engine::Texture::LoadFile((shots / "loading.png").string());
    auto home = engine::Texture::LoadFile((shots / "home.png").string());
    ASSERT_TRUE(loading && home);
    EXPECT_NE(loading->GetPixel(540, 1800).r, home->GetPixel(540, 1800).r);
    fs::remove_all(dir);
}

TEST(VestroStartScript, FailsWhenTheHomeScreenIsExpectedTooEarly) {
    const fs::path dir = fs::temp_directory_path() / ("vestro_early_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "early.txt") << "wait 2\nexpect CanvasRoot/Canvas/HomePanel(Clone) active\n";
    const std::string cmd = std::string(VESTRO_BINARY_DIR) + "/app/vestro --headless --data-dir " +
                            (dir / "data").string() + " --script " + (dir / "early.txt").string() + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    fs::remove_all(dir);
}
