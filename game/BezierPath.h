#pragma once
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

// The sampled quadratic curve that hearts and coins fly along, and the path tween that follows it.
namespace BezierPath {

// Point j of `count` on the curve P0 -> P2 bulging towards P1, at t = (j + 1) / count: the
// points start one step past P0 and end on P2 itself.
std::vector<engine::Vec3> Sample(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, int count);
// The control point: (P0 + P2) x factor, lifted by `height` along the world up axis.
engine::Vec3 Control(engine::Vec3 p0, engine::Vec3 p2, float factor, float height);
// Catmull-Rom point between b and c (a and d are their outer neighbours), 0 <= t <= 1.
engine::Vec3 CatmullRom(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, float t);

// Moves the object's world position from where it stands when the tween starts through every
// waypoint, as a Catmull-Rom curve of `resolution` pieces per stretch, at an even speed along
// the curve (the tween's ease shapes the progress). Tied to the object's life.
engine::Tween Follow(engine::SceneObject& object, std::vector<engine::Vec3> waypoints, float duration,
                     int resolution = 10);

}  // namespace BezierPath
