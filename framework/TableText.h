#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Zel {

// Where table text comes from until the engine's resources serve text assets:
// "<root>/<path>.json", the root being the resources folder.
void SetTableRoot(std::string root);
const std::string& TableRoot();
std::optional<std::string> ReadTableText(std::string_view path);

}  // namespace Zel
