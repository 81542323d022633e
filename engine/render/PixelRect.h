/*
 * Rectangle arithmetic in whole pixels, where x + w and y + h are the first column and row
 * outside.
 */
#pragma once
#include <algorithm>

namespace engine {

// An integer rectangle in texture or screen pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;

    // Empty sides are ignored, so a default rectangle can start a running union. Gaps are filled:
    // {0,0,2,2} and {8,0,2,2} give {0,0,10,2}.
    PixelRect Union(const PixelRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    PixelRect Intersect(const PixelRect& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
