#pragma once
// What the renderer's files share: colour conversion and the reach and shape of screen quads.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/Renderer.h"

namespace engine::renderer_detail {

inline SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The pixels a set of points can touch, one pixel wider on each side for rounding.
inline PixelRect Reach(const ScreenPoint* p, std::size_t n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (std::size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    // Far-off points (a panel parked off screen) must not overflow the integers.
    const float lim = 1e8f;
    x0 = std::clamp(x0, -lim, lim), x1 = std::clamp(x1, -lim, lim), y0 = std::clamp(y0, -lim, lim),
    y1 = std::clamp(y1, -lim, lim);
    const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    return {l, t, static_cast<int>(std::ceil(x1)) + 2 - l, static_cast<int>(std::ceil(y1)) + 2 - t};
}

inline bool AxisAligned(const ScreenPoint q[4]) {
    return std::fabs(q[0].y - q[1].y) < 0.01f && std::fabs(q[3].y - q[2].y) < 0.01f &&
           std::fabs(q[0].x - q[3].x) < 0.01f && std::fabs(q[1].x - q[2].x) < 0.01f;
}

}  // namespace engine::renderer_detail
