// The table line reader on any text for one table, the shipped text for the others, then the
// hub's indexes and the contest checks over what was read. The input's first line names the
// table ("Table/alldressup"); a name the hub does not read picks one of its tables by its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "framework/CommonData.h"
#include "framework/TableManager.h"
#include "framework/TableText.h"
#include "game/ContestTableChecks.h"

namespace {

struct Shipped {
    std::map<std::string, std::string, std::less<>> text;
    std::vector<std::string> names;  // in the order the hub reads them
};

const Shipped& ShippedTables() {
    static const Shipped shipped = [] {
        engine::Log::SetEcho(false);
        Shipped s;
        auto read = [&s](std::string_view path) -> std::optional<std::string> {
            std::ifstream in(std::string(VESTRO_RESOURCES_DIR) + "/" + std::string(path) + ".json", std::ios::binary);
            if (!in) return std::nullopt;
            std::stringstream text;
            text << in.rdbuf();
            s.names.emplace_back(path);
            return s.text.emplace(std::string(path), text.str()).first->second;
        };
        // One load of the shipped files, to learn which tables the hub reads.
        Zel::SetTableTextSource(read);
        Zel::CommonData::Reset();
        Zel::CommonData::Instance().LoadTables();
        Zel::CommonData::Reset();
        Zel::SetTableTextSource({});
        for (const char* contest : {"Table/rank_reward", "Table/theme_match"}) (void)read(contest);
        return s;
    }();
    return shipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Shipped& shipped = ShippedTables();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    std::string name(input.substr(0, newline));
    const std::string_view text = newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);
    if (!shipped.text.count(name)) {
        std::size_t pick = 0;
        for (unsigned char c : name) pick = pick * 31 + c;
        name = shipped.names[pick % shipped.names.size()];
    }
    Zel::SetTableTextSource([&](std::string_view path) -> std::optional<std::string> {
        if (path == name) return std::string(text);
        auto it = shipped.text.find(path);
        if (it == shipped.text.end()) return std::nullopt;
        return it->second;
    });
    Zel::CommonData::Reset();
    Zel::CommonData& hub = Zel::CommonData::Instance();
    try {
        hub.LoadTables();
        jsonmap::OrderedDict<int, Rank_RewardData> brackets;
        jsonmap::OrderedDict<int, Theme_match> banners;
        Zel::TableManager& tables = Zel::TableManager::Instance();
        tables.LoadTable("Table/rank_reward", brackets);
        tables.LoadTable("Table/theme_match", banners);
        (void)ContestTableChecks::League(brackets, hub);
        (void)ContestTableChecks::ThemeBanners(banners, hub);
        (void)ContestTableChecks::Outfits(hub);
    } catch (const Zel::TableLoadError&) {
    }
    // Every index row is a row of its table.
    for (auto& [type, rows] : hub.dic_DressData)
        for (DressUpData* row : rows)
            if (hub.dic_DressUpData.Find(row->ID) != row) std::abort();
    for (auto& [city, rows] : hub.dic_Country)
        for (ThemeData* row : rows)
            if (hub.dic_ThemeData.Find(row->ID) != row) std::abort();
    for (auto& [chapter, rows] : hub.dic_Chapter_storyData)
        for (StoryData* row : rows)
            if (hub.dic_StoryData.Find(row->ID) != row) std::abort();
    Zel::CommonData::Reset();
    Zel::SetTableTextSource({});
    return 0;
}
