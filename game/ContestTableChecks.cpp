/*
 * Checks loaded contest tables against each other and returns the faults as a list instead of
 * stopping at the first. The checks read the shared CommonData, and League and ThemeBanners also
 * take the table they examine as an argument, so the dictionaries they consult must be filled
 * before the call. Row loops keep a line counter beside the row so that a fault can point into the
 * table's text. ThrowFirst turns the front of a list into a load error, so the order in which a
 * check adds its faults decides which one is thrown.
 */
#include "game/ContestTableChecks.h"

#include <algorithm>
#include <optional>

#include "framework/CommonData.h"
#include "framework/TableManager.h"
#include "framework/TableValues.h"
#include "game/GameConst.h"

namespace ContestTableChecks {

namespace {

// League slots run from 0 to 499. The messages below spell out 499 and 500 as text, so they must
// change together with this number.
constexpr int kLeagueSlots = 500;

// One Theme entry anywhere in the list is enough, even beside other uses.
bool IsThemeContest(const ThemeData& row) {
    return std::find(row.use.begin(), row.use.end(), DressSceneType::Theme) != row.use.end();
}

// Rows are one a line below the "[" line, in table order.
template <class K, class V>
std::size_t LineOf(const jsonmap::OrderedDict<K, V>& dict, const K& key) {
    std::size_t line = 2;
    for (const auto& row : dict) {
        if (row.first == key) return line;
        ++line;
    }
    return 1;
}

}  // namespace

// The countries are distinct keys, so n of them that all lie in 0 to n - 1 fill that range without
// a gap. With 3 countries, a theme naming an existing country 3 is reported, because it must be 0,
// 1 or 2.
std::vector<TableFault> Countries(const Zel::CommonData& data) {
    std::vector<TableFault> faults;
    const auto countries = static_cast<int>(data.dic_Country.Count());
    std::vector<int> misnumbered;  // each reported once, at its first row
    std::size_t line = 2;
    for (const auto& [id, row] : data.dic_ThemeData) {
        // An unknown country is reported for each row that names it, while a misnumbered one is
        // reported once. The else keeps a row from getting both faults.
        if (!data.dic_Country.ContainsKey(row.cityID)) {
            faults.push_back({"Table/country", line,
                              "theme " + std::to_string(id) + " names country " + std::to_string(row.cityID) +
                                  ", which has no theme without Theme in use"});
        } else if ((row.cityID < 0 || row.cityID >= countries) &&
                   std::find(misnumbered.begin(), misnumbered.end(), row.cityID) == misnumbered.end()) {
            misnumbered.push_back(row.cityID);
            faults.push_back({"Table/country", line,
                              "theme " + std::to_string(id) + " names country " + std::to_string(row.cityID) +
                                  ", but the " + std::to_string(countries) + " countries must be numbered 0 to " +
                                  std::to_string(countries - 1)});
        }
        ++line;
    }
    return faults;
}

std::vector<TableFault> League(const jsonmap::OrderedDict<int, Rank_RewardData>& brackets,
                               const Zel::CommonData& data) {
    std::vector<TableFault> faults;
    std::vector<bool> covered(kLeagueSlots, false);
    std::size_t line = 2;
    for (const auto& [id, row] : brackets) {
        // Guards the [0] and [1] reads below. A malformed bracket covers no slots, so it can also
        // cause the gap fault after the loop.
        if (row.ranking.size() != 2 || row.rankingScore.size() != 2) {
            faults.push_back({"Table/rank_reward", line,
                              "bracket " + std::to_string(id) + ": ranking and rankingScore must be two numbers each"});
        } else {
            // The upper score is exclusive, so equal bounds such as [100, 100) hold nothing and
            // are a fault as well.
            if (row.rankingScore[0] >= row.rankingScore[1])
                faults.push_back({"Table/rank_reward", line,
                                  "bracket " + std::to_string(id) + ": rankingScore [" +
                                      std::to_string(row.rankingScore[0]) + ", " + std::to_string(row.rankingScore[1]) +
                                      ") holds no score"});
            // The upper rank is exclusive too: [0, 10] marks slots 0 to 9. Clamping keeps the
            // index inside covered, so [490, 600] marks 490 to 499. A reversed pair marks nothing
            // and shows up only as a gap.
            for (int slot = std::max(0, row.ranking[0]); slot < std::min(kLeagueSlots, row.ranking[1]); ++slot)
                covered[static_cast<std::size_t>(slot)] = true;
        }
        ++line;
    }
    // Reports just the lowest uncovered slot, since the distance from begin() is the slot number.
    if (auto gap = std::find(covered.begin(), covered.end(), false); gap != covered.end())
        faults.push_back({"Table/rank_reward", 1,
                          "no bracket covers league slot " + std::to_string(gap - covered.begin()) + " of 0 to 499"});

    if (data.dic_PlayerNameData.Count() < kLeagueSlots)
        faults.push_back(
            {"Table/name", 1,
             "the league needs 500 names, one a row, not " + std::to_string(data.dic_PlayerNameData.Count())});
    if (data.dic_HeadImgSelectData.empty())
        faults.push_back({"Table/profile", 1, "the league needs at least one profile picture"});

    int practice = 0, open = 0;
    for (const auto& [id, row] : data.dic_ThemeData) {
        if (IsThemeContest(row)) continue;
        ++practice;
        // The comparison adds 1 for a theme that needs no trophies and 0 otherwise.
        open += row.unlock <= 0;
    }
    // With too few themes only the count is reported; whether one is open from the start is
    // checked once there are three.
    if (practice < 3)
        faults.push_back(
            {"Table/country", 1,
             "practice draws three themes without Theme in use, but there are " + std::to_string(practice)});
    else if (open == 0)
        faults.push_back(
            {"Table/country", 1, "practice needs a theme without Theme in use that is open from 0 trophies"});

    // positive marks the keys that must also be above 0; the others accept any whole number,
    // including 0 and negatives.
    struct Global {
        const char* key;
        bool positive;
    };
    for (Global g : {Global{"ranking_refreshtime", true}, Global{"practice_refreshtime", true},
                     Global{"theme_match", false}, Global{"event_unlock", false}, Global{"practice_unlock", false}}) {
        const Zel::GlobalJsonObject* row = data.GlobalTable.Find(g.key);
        if (!row) {
            faults.push_back({"Table/global", 1, std::string("missing global key \"") + g.key + "\""});
            // With no row there is no value to read, so the next key is tried.
            continue;
        }
        std::optional<int> value = Zel::ReadWholeNumber(row->paraml);
        if (!value || (g.positive && *value <= 0))
            faults.push_back({"Table/global", LineOf(data.GlobalTable, std::string(g.key)),
                              std::string("\"") + g.key + "\" must be " +
                                  (g.positive ? "a whole number of hours above 0" : "a whole number") + ", not \"" +
                                  row->paraml + "\""});
    }
    return faults;
}

// The two tests are independent: one banner can be reported both for an unknown theme and for a
// missing background.
std::vector<TableFault> ThemeBanners(const jsonmap::OrderedDict<int, Theme_match>& banners,
                                     const Zel::CommonData& data) {
    std::vector<TableFault> faults;
    std::size_t line = 2;
    for (const auto& [id, row] : banners) {
        if (!data.dic_ThemeData.ContainsKey(row.theme))
            faults.push_back({"Table/theme_match", line,
                              "banner " + std::to_string(id) + " plays theme " + std::to_string(row.theme) +
                                  ", which Table/country lacks"});
        if (row.SceneID.empty())
            faults.push_back({"Table/theme_match", line, "banner " + std::to_string(id) + " has no background"});
        ++line;
    }
    return faults;
}

std::vector<TableFault> Outfits(const Zel::CommonData& data) {
    std::vector<TableFault> faults;
    auto has = [](const auto& list, auto value) { return std::find(list.begin(), list.end(), value) != list.end(); };
    // Counts the items of a category that can appear in a theme, adding up the dress and make-up
    // tables. A table without the category adds nothing.
    auto offered = [&](int category, int theme) {
        int count = 0;
        auto countIn = [&](const auto* list) {
            // The || yields one bool, so an item listing both ALLID and the theme still counts
            // once.
            if (list)
                for (const GameItemBase* item : *list)
                    count += has(item->appearScene, GameConst::ALLID) || has(item->appearScene, theme);
        };
        countIn(data.dic_DressData.Find(static_cast<BigEquipType>(category)));
        countIn(data.dic_MakeData.Find(static_cast<BigEquipType>(category)));
        return count;
    };
    const std::string table = "Table/NPC_dress";
    std::size_t line = 2;
    for (const auto& [id, row] : data.dic_NPCDress) {
        const std::string outfit = "outfit " + std::to_string(id);
        if (const ThemeData* theme = data.dic_ThemeData.Find(row.Scene)) {
            for (int type : row.part) {
                // The theme must offer the category before its items are counted, so a category
                // gets at most one of the two faults. One item for all scenes plus one for this
                // theme makes 2 and passes.
                if (!has(theme->type, type))
                    faults.push_back({table, line,
                                      outfit + " uses category " + std::to_string(type) + ", which theme " +
                                          std::to_string(row.Scene) + " does not offer"});
                else if (offered(type, row.Scene) < 2)
                    faults.push_back({table, line,
                                      outfit + " needs two items of category " + std::to_string(type) + " in theme " +
                                          std::to_string(row.Scene)});
            }
        }
        ++line;
    }
    for (const auto& [id, theme] : data.dic_ThemeData) {
        if (!has(theme.use, DressSceneType::MainLine)) continue;
        const auto* outfits = data.dic_ThemeNPCDress.Find(id);
        // Stays false both when the theme has no outfits and when none of them is marked best, so
        // the two cases share one fault.
        bool best = false;
        if (outfits)
            for (const NPCDress* o : *outfits) best |= o->wheterBestOrNot;
        if (!best)
            faults.push_back(
                {table, 1, "main-line theme " + std::to_string(id) + " needs opponent outfits with one marked best"});
    }
    return faults;
}

// An empty list returns normally, so a check's result can be passed straight in.
void ThrowFirst(const std::vector<TableFault>& faults) {
    if (!faults.empty()) throw Zel::TableLoadError(faults.front().table, faults.front().line, faults.front().reason);
}

}  // namespace ContestTableChecks
