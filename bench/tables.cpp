// Start-up table loading: every table of the hub read into its dictionaries with the indexes
// built, against nlohmann-json only parsing the same bytes. Both report bytes per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/CommonData.h"
#include "framework/TableText.h"

namespace {

// Each entry serves twice: with ".json" added it names a file on disk, and with "Table/" in front
// it is the key the table source looks up. An entry that is repeated would overwrite its own key,
// so its bytes would count once.
const char* const kTables[] = {"default_language", "profile",          "global",     "country",     "name",
                               "dressup",          "makeup",           "alldressup", "faceDressup", "win_lose_count",
                               "NPC_dress",        "trophyRoadUnlock", "Comment",    "pkbg",        "reward",
                               "studio_intro",     "makeup_tool",      "story",      "story_script"};

// Filled on the first call and kept for the rest of the process, so both benchmarks work on the
// same strings. std::less<> lets find take a string_view without building a std::string for it.
const std::map<std::string, std::string, std::less<>>& Texts() {
    static const std::map<std::string, std::string, std::less<>> texts = [] {
        std::map<std::string, std::string, std::less<>> t;
        for (const char* name : kTables) {
            // Binary mode keeps the bytes as they are on disk, so text.size() is the file's size.
            std::ifstream in(std::filesystem::path(VESTRO_RESOURCES_DIR) / "Table" / (std::string(name) + ".json"),
                             std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            t["Table/" + std::string(name)] = text.str();
        }
        return t;
    }();
    return texts;
}

std::int64_t TotalBytes() {
    std::int64_t bytes = 0;
    for (const auto& [path, text] : Texts()) bytes += static_cast<std::int64_t>(text.size());
    return bytes;
}

void BM_HubLoadsAllTablesAndIndexes(benchmark::State& state) {
    // Hands LoadTables the texts held in memory. Each request returns a copy, so the copying is
    // part of the measured time.
    Zel::SetTableTextSource([](std::string_view path) -> std::optional<std::string> {
        auto it = Texts().find(path);
        if (it == Texts().end()) return std::nullopt;
        return it->second;
    });
    for (auto _ : state) {
        // Reset comes before every load, inside the timed loop, so an iteration does not start
        // from the tables of the one before and the reset's own cost is counted.
        Zel::CommonData::Reset();
        Zel::CommonData::Instance().LoadTables();
        benchmark::DoNotOptimize(Zel::CommonData::Instance().dic_PlotDataList.Count());
    }
    // The source is process-wide state, so it is taken away again once the loop has ended.
    Zel::CommonData::Reset();
    Zel::SetTableTextSource(nullptr);
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_HubLoadsAllTablesAndIndexes);

void BM_JsonParseOnlySameBytes(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& [path, text] : Texts()) {
            // The parsed value dies at the end of each turn, so freeing it is timed as well.
            nlohmann::json parsed = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(parsed.size());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_JsonParseOnlySameBytes);

}  // namespace
