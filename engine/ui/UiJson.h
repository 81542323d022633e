#pragma once
// Readers for the value forms widgets take in templates.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAlign.h"

namespace engine {

inline Vec2 ReadVec2(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }

// "#RRGGBB[AA]" or [r, g, b(, a)] with channels 0..1.
inline Color ReadColor(const nlohmann::json& j) {
    if (j.is_string()) return ColorFromHex(j.get<std::string>());
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(),
            j.size() > 3 ? j.at(3).get<float>() : 1.0f};
}

TextAlign ReadTextAlign(const std::string& name);

}  // namespace engine
