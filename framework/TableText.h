#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zel {

// Table text is a text resource ("Table/global" is "<root>/Table/global.json"): the running app's
// resources, or those under a root set here (the data checker runs without an app). Each path
// is read once and kept, as every resource is.
void SetTableRoot(std::string root);
const std::string& TableRoot();

// Replaces the files as the source of table text (benchmarks keep the text in memory);
// an empty source goes back to the files.
using TableTextSource = std::function<std::optional<std::string>(std::string_view path)>;
void SetTableTextSource(TableTextSource source);

std::optional<std::string> ReadTableText(std::string_view path);

}  // namespace Zel
