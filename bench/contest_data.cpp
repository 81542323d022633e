// The league data: a first start that builds the league of 500 rows (and the practice picks)
// from its tables, and a later start that reads them back from the global save file on disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Random.h"
#include "framework/CommonData.h"
#include "framework/TableText.h"
#include "game/ThemeAndPractiseData.h"
#include "services/savefile/SaveLibrary.h"

namespace {

namespace savefile = services::savefile;

// A fixed clock, so that results do not depend on the day of the run.
const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{9};

// The sources hold the addresses of store and random, not copies, so both must live for as long as
// the sources are used.
ThemeAndPractiseData::Sources SourcesOn(savefile::SaveFile& store, engine::Random& random) {
    ThemeAndPractiseData::Sources sources;
    sources.now = [] { return kNow; };
    sources.random = [&random](int lo, int hi) { return random.Range(lo, hi); };
    sources.store = &store;
    return sources;
}

// The table root has to be set before LoadTables, and the reset makes it fill a fresh instance.
void LoadHub() {
    Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
    Zel::CommonData::Reset();
    Zel::CommonData::Instance().LoadTables();
}

void BM_LeagueBuiltFromItsTables(benchmark::State& state) {
    LoadHub();
    engine::Random random(7);
    for (auto _ : state) {
        // A new, empty store in every pass leaves no saved league to find. The random generator is
        // shared, so passes draw different numbers from one seeded series.
        savefile::SaveFile store;
        ThemeAndPractiseData& data = ThemeAndPractiseData::Create(SourcesOn(store, random));
        benchmark::DoNotOptimize(data.NPCDataList.data());
    }
    ThemeAndPractiseData::Reset();
    Zel::CommonData::Reset();
}
BENCHMARK(BM_LeagueBuiltFromItsTables)->Unit(benchmark::kMicrosecond);

void BM_LeagueLoadedFromTheSaveFile(benchmark::State& state) {
    LoadHub();
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-league-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    savefile::SaveLibrary library(folder);
    const savefile::SaveSettings settings = savefile::SaveSettings::Stored("GlobleData/GlobleData.vsav");
    engine::Random random(7);
    {
        // Untimed preparation: builds the league once and syncs it, so the loop below has a save
        // to read.
        savefile::SaveFile first = library.Open(settings);
        ThemeAndPractiseData::Create(SourcesOn(first, random));
        first.Sync();
    }
    for (auto _ : state) {
        // Opened inside the loop, so the cost of opening is part of the measured time.
        savefile::SaveFile store = library.Open(settings);
        ThemeAndPractiseData& data = ThemeAndPractiseData::Create(SourcesOn(store, random));
        benchmark::DoNotOptimize(data.NPCDataList.data());
    }
    ThemeAndPractiseData::Reset();
    Zel::CommonData::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LeagueLoadedFromTheSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace
