/*
 * Parses with exceptions turned off: malformed text gives a discarded value, which is not an
 * object and so yields nothing.
 */
#include "game/AdImpressionInfo.h"

#include <nlohmann/json.hpp>

std::optional<AdImpressionInfo> AdImpressionInfo::Read(const std::string& info) {
    const auto json = nlohmann::json::parse(info, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto it = json.find("ecpm");
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return AdImpressionInfo{it->get<std::string>()};
}
