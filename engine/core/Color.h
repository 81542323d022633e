#pragma once
// Helpers around the engine's colour: hex text, bytes, and the stored pixel type.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument on anything else.
Color ColorFromHex(std::string_view hex);
std::string ColorToHex(const Color& c);

inline std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// One RGBA pixel as stored in textures (byte order R, G, B, A in memory).
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
};

}  // namespace engine
