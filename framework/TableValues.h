#pragma once
// The one reading of number values in table text, shared by the game and the data checker so the
// checker refuses exactly what the game cannot read.
#include <optional>
#include <string_view>
#include <vector>

namespace Zel {

// A whole number: decimal digits with an optional leading '-' (the league's lose points are
// negative), fitting an int; no sign '+', spaces or anything else.
std::optional<int> ReadWholeNumber(std::string_view text);

// Whole numbers joined by '#' ("2000#3000"); one or more, none empty.
std::optional<std::vector<int>> ReadIdList(std::string_view text);

}  // namespace Zel
