#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zel {

// Where table text comes from until the engine's resources serve text assets:
// "<root>/<path>.json", the root being the resources folder.
void SetTableRoot(std::string root);
const std::string& TableRoot();

// Replaces the files as the source of table text (benchmarks keep the text in memory);
// an empty source goes back to the files.
using TableTextSource = std::function<std::optional<std::string>(std::string_view path)>;
void SetTableTextSource(TableTextSource source);

std::optional<std::string> ReadTableText(std::string_view path);

}  // namespace Zel
