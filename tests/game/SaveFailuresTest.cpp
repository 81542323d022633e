// Saving that is never silent: a write that fails is told to the player once a streak, retried at
// every flush, and named when the run quits with it still failing.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/PanelController.h"
#include "framework/ToastTip.h"
#include "game/PlayerPrefsData.h"
#include "support/StartedGame.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SaveFailures : public testsupport::StartedGame {
protected:
    SaveFailures() : StartedGame("save-failures") {}
    void TearDown() override {
        PlugIn();
        fs::remove_all(Blocker());
        StartedGame::TearDown();
    }

    // The data folder out of reach, as a card pulled out leaves it: its path leads through a file.
    void Unplug() {
        fs::rename(dir, Parked());
        std::ofstream(Blocker()) << "x";
        fs::create_directory_symlink(Blocker() / "data", dir);
    }
    void PlugIn() {
        if (!fs::exists(Parked())) return;
        fs::remove(dir);
        fs::rename(Parked(), dir);
    }
    fs::path Parked() const { return fs::path(dir.string() + ".parked"); }
    fs::path Blocker() const { return fs::path(dir.string() + ".blocker"); }

    // Plays `seconds` a frame at a time and counts the toasts that begin: a toast opened anew
    // slides up from below, so its height drops.
    int ToastsOver(float seconds) {
        int begun = 0;
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) {
            Step(1);
            Zel::PanelBase* toast = Zel::PanelController::Instance().GetPanel("Zel.ToastTip");
            const bool shown = toast && !toast->isCaching && toast->panelTransform.get();
            const float y = shown ? toast->panelTransform->rect().localPosition().y : 0;
            if (shown && (!toastShown_ || y < toastY_)) {
                ++begun;
                toastText_ = TextAt("CanvasRoot/CanvasTips/Toast(Clone)/Text");
            }
            toastShown_ = shown;
            toastY_ = y;
        }
        return begun;
    }

    fs::path SaveFile() const { return dir / "GlobleData" / "GlobleData.vsav"; }
    fs::path Prefs() const { return dir / "prefs.json"; }

    std::string toastText_;
    bool toastShown_ = false;
    float toastY_ = 0;
};

TEST_F(SaveFailures, AFailingSaveIsToldOnceAStreakRetriedEachSecondAndToldAgainAfterItWorked) {
    Launch();
    Wait(1.5f);
    EXPECT_EQ(ToastsOver(1), 0) << "nothing to tell while saving works";
    const std::string save = Bytes(SaveFile()), prefs = Bytes(Prefs());
    const int gold = Zel::GameData::Instance().Gold();

    Unplug();
    Zel::GameData::Instance().Gold(gold + 40);
    PlayerPrefsData::TrophyCount(12);
    EXPECT_EQ(ToastsOver(4), 1) << "four failed flushes, one toast";
    EXPECT_EQ(toastText_, "Progress could not be saved: Not a directory");
    PlugIn();
    EXPECT_EQ(Bytes(SaveFile()), save) << "the last good save is kept byte for byte";
    EXPECT_EQ(Bytes(Prefs()), prefs);

    // The next flush writes what the failed ones could not, and says nothing.
    EXPECT_EQ(ToastsOver(1.1f), 0);
    EXPECT_NE(Bytes(SaveFile()), save);
    Restart(false);
    EXPECT_EQ(Zel::GameData::Instance().Gold(), gold + 40);
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), 12);

    // A failure after that is a new streak: told again.
    Unplug();
    Zel::GameData::Instance().Gold(gold + 50);
    EXPECT_EQ(ToastsOver(2.5f), 1);
    PlugIn();
}

TEST_F(SaveFailures, QuittingWithChangesThatCouldNotBeWrittenNamesThemAndAHeadlessRunExitsWithItsCode) {
    Launch();
    Wait(1.5f);
    // Quitting with every save written says nothing.
    app->Quit(0);
    EXPECT_EQ(app::ExitCodeAfterQuit(*app, true, 0), 0);
    EXPECT_FALSE(engine::Log::Contains("progress not saved"));

    Launch();
    Wait(1.5f);
    Unplug();
    Zel::GameData::Instance().Gold(Zel::GameData::Instance().Gold() + 5);
    PlayerPrefsData::TrophyCount(3);
    Wait(1.1f);
    engine::Log::Clear();
    app->Quit(0);  // the quit writes the saves once more, and fails once more
    EXPECT_EQ(app::ExitCodeAfterQuit(*app, true, 0), app::kExitNotSaved);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u) << "one line for the quit";
    EXPECT_TRUE(engine::Log::Contains(
        "progress not saved: GlobleData/GlobleData.vsav (Not a directory), prefs.json (Not a directory)",
        engine::LogLevel::Error));
    // A window run says the same and exits as it would have; a failed run keeps its own code.
    EXPECT_EQ(app::ExitCodeAfterQuit(*app, false, 0), 0);
    EXPECT_EQ(app::ExitCodeAfterQuit(*app, true, 1), 1);
}

}  // namespace

// --- the game as a player starts it, on a disk that fails it ---

namespace {

struct Ended {
    int code = -1;  // the exit code; -1 when a signal ended the process
    std::string log;
};

class SavingGame : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vestro-saving-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        dir_ = fs::canonical(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The game started headless on `data`, its log in a file; `env` adds to the environment.
    pid_t Start(const fs::path& data, const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        std::vector<std::string> argv{std::string(VESTRO_BINARY_DIR) + "/app/vestro",
                                      "--headless",
                                      "--size",
                                      "540x960",
                                      "--data-dir",
                                      data.string()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> envp{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e) envp.emplace_back(*e);
        envp.insert(envp.end(), env.begin(), env.end());
        auto pointers = [](std::vector<std::string>& strings) {
            std::vector<char*> p;
            for (auto& s : strings) p.push_back(s.data());
            p.push_back(nullptr);
            return p;
        };
        auto a = pointers(argv), e = pointers(envp);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        const std::string log = (dir_ / "log.txt").string();
        posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, a[0], &files, nullptr, a.data(), e.data()), 0);
        posix_spawn_file_actions_destroy(&files);
        return pid;
    }
    Ended Finish(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Bytes(dir_ / "log.txt")};
    }
    Ended Run(const fs::path& data, const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        return Finish(Start(data, args, env));
    }
    fs::path Script(const std::string& text) {
        const fs::path file = dir_ / "script.txt";
        std::ofstream(file) << text;
        return file;
    }
    // Every file under the folder, with its bytes.
    static std::map<std::string, std::string> Files(const fs::path& folder) {
        std::map<std::string, std::string> files;
        if (fs::is_directory(folder))
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = Bytes(entry.path());
        return files;
    }
    static int LinesWith(const std::string& log, const std::string& part) {
        int n = 0;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) n += line.find(part) != std::string::npos;
        return n;
    }

    fs::path dir_;
};

TEST_F(SavingGame, AFullDiskOrAFolderThatCannotBeWrittenIsToldKeepsTheLastGoodFilesAndExitsWithItsCode) {
    const fs::path data = dir_ / "data";
    const std::string preload = std::string("LD_PRELOAD=") + VESTRO_WRITE_FAULTS;
    struct Case {
        std::string name;
        fs::path folder;
        std::vector<std::string> env;
        std::string cause;
        std::string startLine;  // what the one line at start says, or "" for none
    };
    std::ofstream(dir_ / "a-file") << "x";
    const Case cases[] = {
        // Ten bytes still fit: the first record line is cut short and must not stay.
        {"a full disk",
         data,
         {preload, "VESTRO_FAULT_DIR=" + data.string(), "VESTRO_FAULT=full", "VESTRO_FAULT_ROOM=10"},
         "No space left on device",
         ""},
        {"a folder that may not be written",
         data,
         {preload, "VESTRO_FAULT_DIR=" + data.string(), "VESTRO_FAULT=readonly"},
         "Permission denied",
         "the data folder " + data.string() + " cannot be written (Permission denied): progress will not be saved"},
        {"a folder that cannot be reached",
         dir_ / "a-file" / "data",
         {},
         "Not a directory",
         "the data folder " + (dir_ / "a-file" / "data").string() + " cannot be reached (Not a directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        const Ended first = Run(data, {"--frames", "120"});
        ASSERT_EQ(first.code, 0) << first.log;
        const auto good = Files(c.folder);

        const std::string toast = "CanvasRoot/CanvasTips/Toast(Clone)";
        const fs::path script = Script("wait 0.3\nexpect " + toast + " active\nexpect-text " + toast +
                                       "/Text Progress could not be saved: " + c.cause + "\nwait 2\n");
        const Ended failed = Run(c.folder, {"--script", script.string()}, c.env);
        EXPECT_EQ(failed.code, 3) << failed.log;
        EXPECT_EQ(LinesWith(failed.log, "progress not saved: "), 1) << failed.log;
        EXPECT_NE(failed.log.find("prefs.json (" + c.cause + ")"), std::string::npos) << failed.log;
        EXPECT_NE(failed.log.find("GlobleData/GlobleData.vsav (" + c.cause + ")"), std::string::npos) << failed.log;
        if (!c.startLine.empty()) {
            EXPECT_EQ(LinesWith(failed.log, "the data folder "), 1) << failed.log;
            EXPECT_NE(failed.log.find(c.startLine), std::string::npos) << failed.log;
        }
        EXPECT_TRUE(Files(c.folder) == good) << "the last good files are kept byte for byte";

        // The disk mended, the next run saves and says nothing of it.
        if (c.folder == data) {
            const Ended after = Run(data, {"--frames", "120"});
            EXPECT_EQ(after.code, 0) << after.log;
            EXPECT_EQ(LinesWith(after.log, "not saved"), 0) << after.log;
        }
    }
}

TEST_F(SavingGame, TermIntAndHupEndARunAsClosingTheWindowDoesWritingTheSaves) {
    const fs::path data = dir_ / "data";
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(data);
        // Without --frames a headless run plays in real time until it is ended.
        const pid_t game = Start(data, {});
        const fs::path save = data / "GlobleData" / "GlobleData.vsav";
        for (int i = 0; i < 200 && !(fs::exists(save) && fs::exists(data / "prefs.json")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ASSERT_TRUE(fs::exists(save));
        const auto saved = fs::last_write_time(save), prefs = fs::last_write_time(data / "prefs.json");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::kill(game, signal);
        const Ended ended = Finish(game);
        EXPECT_EQ(ended.code, 0) << ended.log;
        // The quit wrote both again, though nothing had changed, and reported to analytics first.
        EXPECT_GT(fs::last_write_time(save), saved);
        EXPECT_GT(fs::last_write_time(data / "prefs.json"), prefs);
        EXPECT_NE(Bytes(data / "analytics.jsonl").find("vorla_totaltime"), std::string::npos);
    }
}

}  // namespace
