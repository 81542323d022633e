#pragma once
// Window points, screen pixels, canvas units and world units, converted in one place.
//
// - Screen pixels: what the renderer draws and the event system reports, y up from the
//   bottom-left corner. World coordinates are the same pixels (see Camera).
// - Window points: what the window system reports for the mouse, y down; a high-density window
//   has more pixels than points.
// - Canvas units: what a canvas lays out in. Its CanvasScaler fits the 1080 x 1920 design to the
//   screen, so one unit covers the canvas's scale factor in pixels. Templates and tables give
//   sizes, offsets and distances in these units.
// - World units: the game design's unit for offsets beside objects (a tip beside its target, the
//   spread of flying coins), kCanvasUnitsPerWorldUnit canvas units each.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Scene;
class SceneObject;

struct ScreenSpace {
    // The design's 1920-unit height spans ten world units.
    static constexpr float kCanvasUnitsPerWorldUnit = 192;

    // Screen pixels per canvas unit where the object is drawn: the scale of its canvas, 1 when it
    // is on none.
    static float PixelsPerUnit(const SceneObject& o);
    // A distance in canvas units as screen pixels, and back.
    static Vec2 UnitsToPixels(const SceneObject& o, Vec2 units);
    static Vec2 PixelsToUnits(const SceneObject& o, Vec2 pixels);
    // A distance in world units as screen pixels.
    static Vec2 WorldUnitsToPixels(const SceneObject& o, Vec2 worldUnits);
    // The screen point of the object's pivot, moved by `units` canvas units (the offset is not
    // turned or scaled with the object).
    static Vec2 PointFrom(const SceneObject& o, Vec2 units);

    // Screen pixels per window point on each axis, for a window of `points` showing `pixels`.
    static Vec2 PixelsPerPoint(Vec2 points, Vec2 pixels);
    // A position in pixels from the top-left corner, as the window counts them, as a screen
    // position on a screen `height` pixels high.
    static Vec2 FromTopLeft(Vec2 pixels, float height) { return {pixels.x, height - pixels.y}; }

    // The screen's rectangle.
    static Rect ScreenRect(const Scene& scene);
    // The centre of the part of the object's rectangle that lies on the screen; none when no part
    // of it does. This is where a finger presses the object.
    static std::optional<Vec2> VisibleCentre(const SceneObject& o);
};

}  // namespace engine
