/*
 * Hashes a name to one of 360 hues and turns that into an opaque RGB colour.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <cstdint>

namespace engine {

Color MissingSpriteColor(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // A mid-bright hue so the black label stays readable.
    float hue = static_cast<float>(h % 360u) / 60.0f;
    float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    // Lifts each channel into 0.45 to 0.9: a hash remainder of 90 gives hue 1.5, x 0.5 and
    // channels 0.675, 0.9 and 0.45.
    auto mix = [](float v) { return 0.45f + 0.45f * v; };
    return {mix(r), mix(g), mix(b), 1.0f};
}

}  // namespace engine
