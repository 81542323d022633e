/*
 * Converts between the coordinate spaces and finds where an object shows on the screen. The canvas
 * and world unit conversions rest on PixelsPerUnit, world units being turned into canvas units
 * first, so a change there reaches them all.
 */
#include "engine/ui/ScreenSpace.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

float ScreenSpace::PixelsPerUnit(const SceneObject& o) {
    const Canvas* canvas = o.GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // A scale of zero or below counts as 1, which keeps the division in PixelsToUnits finite.
    return scale > 0 ? scale : 1.0f;
}

Vec2 ScreenSpace::UnitsToPixels(const SceneObject& o, Vec2 units) { return units * PixelsPerUnit(o); }

Vec2 ScreenSpace::PixelsToUnits(const SceneObject& o, Vec2 pixels) { return pixels * (1.0f / PixelsPerUnit(o)); }

Vec2 ScreenSpace::WorldUnitsToPixels(const SceneObject& o, Vec2 worldUnits) {
    return UnitsToPixels(o, worldUnits * kCanvasUnitsPerWorldUnit);
}

Vec2 ScreenSpace::PointFrom(const SceneObject& o, Vec2 units) {
    return Camera::WorldToScreen(o.rect().position()) + UnitsToPixels(o, units);
}

Vec2 ScreenSpace::PixelsPerPoint(Vec2 points, Vec2 pixels) {
    // An axis without any points gives 1 instead of dividing by zero.
    return {points.x > 0 ? pixels.x / points.x : 1.0f, points.y > 0 ? pixels.y / points.y : 1.0f};
}

Rect ScreenSpace::ScreenRect(const Scene& scene) {
    const Vec2 size = scene.screenSize();
    return {0, 0, size.x, size.y};
}

std::optional<Vec2> ScreenSpace::VisibleCentre(const SceneObject& o) {
    const Rect r = o.rect().worldRect(), screen = ScreenRect(o.scene());
    const float left = std::max(r.x, screen.x), right = std::min(r.x + r.width, screen.x + screen.width);
    const float bottom = std::max(r.y, screen.y), top = std::min(r.y + r.height, screen.y + screen.height);
    // Merely touching the screen's edge counts as not visible. An object from x = -50 to 150 is
    // cut to 0 to 150, so its centre is at 75.
    if (left >= right || bottom >= top) return std::nullopt;
    return Vec2{(left + right) * 0.5f, (bottom + top) * 0.5f};
}

}  // namespace engine
