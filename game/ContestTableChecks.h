#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "records/ContestTables.h"
#include "services/jsonmap/OrderedDict.h"

namespace Zel {
class CommonData;
}

// Contest data that loads as JSON but would break a reader later. The game throws the first
// fault as a TableLoadError when the table loads; the data checker reports them all.
struct TableFault {
    std::string table;  // resource path, "Table/rank_reward"
    std::size_t line;   // 1-based line of the row; 1 for the table as a whole
    std::string reason;
};

namespace ContestTableChecks {

// The country groups that the matching and game-over screens walk: every row's `cityID` names
// a country (a group of rows without Theme), and the countries are numbered 0 to n - 1.
std::vector<TableFault> Countries(const Zel::CommonData& data);

// What the league and the practice draw need: brackets of two numbers each whose score ranges
// are not empty, together covering every slot; enough names for one each; a profile picture;
// three practice themes, one open from the start; both period lengths above zero.
std::vector<TableFault> League(const jsonmap::OrderedDict<int, Rank_RewardData>& brackets, const Zel::CommonData& data);

// Each theme-contest banner plays a known theme and has a background to draw.
std::vector<TableFault> ThemeBanners(const jsonmap::OrderedDict<int, Theme_match>& banners,
                                     const Zel::CommonData& data);

// The opponent's outfits: every row's categories are its theme's, each with two items offered
// there; every main-line theme has rows, one of them marked best for a losing player.
std::vector<TableFault> Outfits(const Zel::CommonData& data);

// Throws the first fault as the table hub's load error.
void ThrowFirst(const std::vector<TableFault>& faults);

}  // namespace ContestTableChecks
