// Saves that survive being killed: a child process writes the global save file and the
// preferences in a loop, telling the parent each value once it is flushed, while the parent kills
// it with SIGKILL at random moments. After every kill a fresh start must read the last flushed
// value or one next to it, from files that are never damaged or empty.
//
// With --game the child is the game itself, played on one data folder by a bot that plays
// main-line contests (PlayingGame.h), and each kill lands anywhere in a session: at start, in a
// contest, between a result and its reward, during the reward's video. After each kill the files
// must read back whole, no saved progress may go back, and the currencies must add up to exactly
// the contests whose reward was paid: nothing lost, nothing paid twice.
//
//   kill_test [--game] [--kills N] [--seconds S] [--seed N] [--dir PATH]
//
// The seed is printed first; the same seed gives the same kill delays.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Preferences.h"
#include "services/savefile/SaveLibrary.h"
#include "tests/reliability/PlayingGame.h"

namespace fs = std::filesystem;
using services::savefile::LoadStatus;
using services::savefile::SaveLibrary;
using services::savefile::SaveSettings;

namespace {

const SaveSettings kGlobal = SaveSettings::Stored("GlobleData/GlobleData");
constexpr const char* kKey = "KillTestValue";

// A payload that grows and changes with the value, so a write takes long enough to be cut into,
// and a file mixing two writes shows.
std::string PayloadFor(int value) {
    return std::string(static_cast<std::size_t>(20000 + (value % 7) * 3000), static_cast<char>('a' + value % 26));
}

[[noreturn]] void RunChild(const fs::path& dir, int first, int reportFd) {
    SaveLibrary saves(dir);
    engine::Preferences prefs(dir / "prefs.json", [](const std::string&) {});
    for (int value = first;; ++value) {
        auto file = saves.Open(kGlobal);
        file.Set(kKey, value);
        file.Set(std::string(kKey) + "Payload", PayloadFor(value));
        file.Sync();
        prefs.SetInt(kKey, value);
        prefs.SetString(std::string(kKey) + "Payload", PayloadFor(value));
        if (!prefs.Save()) _exit(3);
        if (write(reportFd, &value, sizeof value) != sizeof value) _exit(4);
    }
}

struct Found {
    bool ok = true;
    int value = -1;
    std::string problem;
};

Found ReadSave(const fs::path& dir) {
    Found found;
    SaveLibrary saves(dir);
    auto file = saves.Open(kGlobal);
    if (file.Status() == LoadStatus::Unreadable || file.Status() == LoadStatus::Fresh)
        return {false, -1, "the global save file cannot be read"};
    found.value = file.Get(kKey, -1);
    if (file.Get(std::string(kKey) + "Payload", std::string()) != PayloadFor(found.value))
        return {false, found.value, "the save file's payload belongs to no recent value"};
    return found;
}

Found ReadPrefs(const fs::path& dir) {
    std::string reported;
    engine::Preferences prefs(dir / "prefs.json", [&](const std::string& message) { reported += message + "; "; });
    if (reported.find("damaged") != std::string::npos || reported.find("starting empty") != std::string::npos)
        return {false, -1, "the preferences were damaged: " + reported};
    Found found;
    found.value = prefs.GetInt(kKey, -1);
    if (found.value < 0) return {false, -1, "the preferences are empty: " + reported};
    if (prefs.GetString(std::string(kKey) + "Payload") != PayloadFor(found.value))
        return {false, found.value, "the preferences' payload does not match their value"};
    return found;
}

bool AnythingSetAside(const fs::path& dir) {
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

// The game played and killed `kills` times on one folder; 0 when every start found what it should.
int KillThePlayingGame(const fs::path& dir, int kills, double seconds, unsigned seed) {
    killtest::PrepareFolder(dir);
    std::mt19937 random(seed);
    // From 20 ms to 4 s, as many kills in each tenfold span: a headless contest plays in well
    // under a second, and the start of a session (where a kept reward is offered) is as short.
    std::uniform_real_distribution<double> span(0, 1);
    auto delayMicros = [&span](std::mt19937& r) { return 20000.0 * std::pow(200.0, span(r)); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    killtest::Saved saved;
    int round = 0, waitingAtKill = 0;
    for (; round < kills; ++round) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::printf("kill test: time is up after %d kills\n", round);
            break;
        }
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) killtest::PlayUntilKilled(dir, seed + static_cast<unsigned>(round));
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            std::printf("kill test: round %d, the game stopped by itself (status %d, seed %u)\n", round, status, seed);
            return 1;
        }
        std::string problem;
        saved = killtest::ReadFolder(dir, saved, problem);
        waitingAtKill += saved.waiting > 0;
        if (!problem.empty()) {
            std::printf("kill test: round %d: %s (seed %u)\n", round, problem.c_str(), seed);
            return 1;
        }
    }
    std::printf(
        "kill test: %d kills of a playing game (%d of them with a reward still to pay), %d contests paid (%d gold, "
        "%d diamonds), nothing lost\n",
        round, waitingAtKill, saved.paidContests, saved.gold, saved.diamonds);
    fs::remove_all(dir);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 1000;
    double seconds = 120;
    unsigned seed = static_cast<unsigned>(std::random_device{}());
    fs::path dir = fs::temp_directory_path() / ("vestro-kill-" + std::to_string(getpid()));
    bool game = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--game") {
            game = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", argv[i]);
            return 2;
        }
        if (flag == "--kills")
            kills = std::atoi(argv[i + 1]);
        else if (flag == "--seconds")
            seconds = std::atof(argv[i + 1]);
        else if (flag == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (flag == "--dir")
            dir = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    std::printf("kill test: seed %u (replay with --seed %u)\n", seed, seed);
    std::fflush(stdout);
    if (game) return KillThePlayingGame(dir, kills, seconds, seed);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);

    int known = 0;     // the newest value read back or told; the next writer starts after it
    int toldEver = 0;  // the newest value the writer said both files hold; 0: none yet
    int round = 0;
    for (; round < kills; ++round) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::printf("kill test: time is up after %d kills\n", round);
            break;
        }
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return 2;
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(pipeFds[0]);
            RunChild(dir, known + 1, pipeFds[1]);
        }
        close(pipeFds[1]);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::printf("kill test: the writer stopped by itself (status %d) in round %d\n", status, round);
            return 1;
        }
        int told = 0;
        const int tried = known + 1;  // no writer got further than this without telling
        while (read(pipeFds[0], &told, sizeof told) == sizeof told) toldEver = told;
        close(pipeFds[0]);

        // Before anything was flushed a missing file is fine; afterwards a fresh start reads the
        // newest flushed value, the one before it, or one flushed but not yet told.
        const Found found[] = {ReadSave(dir), ReadPrefs(dir)};
        const char* names[] = {"save file", "preferences"};
        for (int i = 0; i < 2; ++i) {
            const Found& f = found[i];
            const bool nothingYet = toldEver == 0 && f.value < 0;
            const bool inRange = f.value >= toldEver - 1 && f.value <= std::max(tried, toldEver + 1);
            if (!nothingYet && (!f.ok || !inRange)) {
                std::printf("kill test: round %d, %s: read %d, last flushed %d%s%s (seed %u)\n", round, names[i],
                            f.value, toldEver, f.problem.empty() ? "" : ": ", f.problem.c_str(), seed);
                return 1;
            }
        }
        known = std::max({known, toldEver, found[0].value, found[1].value});
        if (AnythingSetAside(dir)) {
            std::printf("kill test: round %d left a damaged file (seed %u)\n", round, seed);
            return 1;
        }
    }
    std::printf("kill test: %d kills, last value %d, every start read a good file\n", round, known);
    fs::remove_all(dir);
    return 0;
}
