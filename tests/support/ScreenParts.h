#pragma once
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"

namespace testsupport {

// Where a label's letters stand in a picture of the screen: the middle (screen pixels, y down) of
// the pixels inside `area` drawn in the label's own colour, or nothing when none are. With a
// picture of the same screen `without` the label, only the pixels the label changed count.
inline std::optional<engine::Vec2> LettersMiddle(const engine::Texture& shot, engine::PixelRect area,
                                                 engine::Color colour, const engine::Texture* without = nullptr) {
    const engine::Color32 c = engine::Color32::From(colour);
    area = area.Intersect(shot.Bounds());
    int x0 = area.x + area.w, x1 = -1, y0 = area.y + area.h, y1 = -1;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            const engine::Color32 p = shot.GetPixel(x, y);
            if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) > 30) continue;
            if (without && without->GetPixel(x, y) == p) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) return std::nullopt;
    return engine::Vec2{(x0 + x1 + 1) / 2.0f, (y0 + y1 + 1) / 2.0f};
}

// The screen height (world units, y up) where the top ad banner ends: 50 dp high on the 440-dpi
// phone that the canvas stands for.
inline float TopBannerBottom(const engine::SceneObject& canvas) {
    const auto screen = canvas.rect().worldCorners();
    const float perUnit = (screen[1].y - screen[0].y) / canvas.rect().size().y;
    return screen[1].y - 50 * 440.0f / 160.0f * perUnit;
}

}  // namespace testsupport
