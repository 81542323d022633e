// Each scripted playthrough of the tests (every folder of tests/playthroughs/, found when this
// program starts, so new ones join without a change here), played as the tests play it: the
// game binary, headless at 540 x 960 and at 1080 x 1920, each script a start of the game on one
// fresh data folder.
// The time is the wall time of the whole playthrough. Counters: game_s, the game time its
// scripts play (their waits and the frames of their taps and drags, at 60 frames a second);
// wall_s, the wall time; x_game, wall time over game time (below 1: quicker than real time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

// The frames one script line runs, as the script runner counts them.
long FramesOf(const std::string& line) {
    std::istringstream words(line);
    std::string cmd;
    words >> cmd;
    if (cmd == "wait") {
        float seconds = 0;
        if (!(words >> seconds) || seconds < 0) return 0;
        return static_cast<long>(std::ceil(seconds / static_cast<float>(kFrame) - 1e-4f));
    }
    if (cmd == "tap") return 2;  // the press and the release
    if (cmd == "drag") {         // a frame a leg's step, each leg at least one
        std::string path;
        float dx = 0, dy = 0, seconds = 0;
        long frames = 2;
        words >> path;
        while (words >> dx >> dy >> seconds && seconds >= 0)
            frames += std::max(1L, static_cast<long>(std::ceil(seconds / kFrame)));
        return frames;
    }
    return 0;
}

std::vector<fs::path> Scripts(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".txt") out.push_back(e.path());
    return out;
}

double GameSeconds(const fs::path& folder) {
    long frames = 0;
    for (const fs::path& script : Scripts(folder)) {
        std::ifstream in(script);
        std::string line;
        while (std::getline(in, line)) {
            const auto first = line.find_first_not_of(" \t");
            if (first == std::string::npos || line[first] == '#') continue;
            frames += FramesOf(line.substr(first));
        }
    }
    return static_cast<double>(frames) * kFrame;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

void BM_Playthrough(benchmark::State& state, const fs::path& folder, const std::string& size) {
    const double game = GameSeconds(folder);
    const fs::path out = fs::path(VESTRO_BINARY_DIR) / "bench-playthroughs" / size / folder.filename();
    const fs::path log = out.string() + ".log";
    fs::create_directories(out.parent_path());
    const std::string command = Quoted(fs::path(VESTRO_SOURCE_DIR) / "tests/playthroughs/playthrough.sh") + " " +
                                Quoted(VESTRO_GAME) + " " + Quoted(folder) + " " + Quoted(out) + " " + size + " >" +
                                Quoted(log) + " 2>&1";
    double wall = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (status != 0) {
            state.SkipWithError(("the playthrough failed; see " + log.string()).c_str());
            return;
        }
        state.SetIterationTime(s);
        wall += s;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_s"] = game;
    state.counters["wall_s"] = wall / n;
    state.counters["x_game"] = game > 0 ? wall / n / game : 0;
}

// Registered at start: the folders there are now.
[[maybe_unused]] const bool registered = [] {
    const fs::path root = fs::path(VESTRO_SOURCE_DIR) / "tests/playthroughs";
    std::vector<fs::path> folders;
    if (fs::is_directory(root))
        for (const auto& e : fs::directory_iterator(root))
            if (e.is_directory()) folders.push_back(e.path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders)
        for (const std::string size : {"540x960", "1080x1920"})
            benchmark::RegisterBenchmark(("BM_Playthrough/" + folder.filename().string() + "/" + size).c_str(),
                                         BM_Playthrough, folder, size)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
