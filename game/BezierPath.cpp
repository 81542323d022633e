/*
 * Computes curve points and moves scene objects along Catmull-Rom splines. Follow turns the spline
 * into a polyline once, when its tween begins, and At then finds positions by distance travelled,
 * so unevenly spaced waypoints do not change the speed.
 */
#include "game/BezierPath.h"

#include <cmath>
#include <memory>

#include "engine/core/Bezier.h"
#include "engine/core/SceneObject.h"

namespace BezierPath {

using engine::Vec3;

std::vector<Vec3> Sample(Vec3 p0, Vec3 p1, Vec3 p2, int count) {
    // Returning early also keeps the erase below from running on an empty list.
    if (count <= 0) return {};
    std::vector<Vec3> points = engine::SampleQuadraticBezier(p0, p1, p2, count);
    points.erase(points.begin());  // the flight starts one step past where it stands
    return points;
}

// With factor 0.5 this is the midpoint raised by height: (0,0,0) and (4,0,0) with height 3 give
// (2,3,0).
Vec3 Control(Vec3 p0, Vec3 p2, float factor, float height) { return (p0 + p2) * factor + Vec3{0, 1, 0} * height; }

// Runs from b at t = 0 to c at t = 1; a and d only shape the bend.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (b * 3 - a - c * 3 + d) * t3) * 0.5f;
}

namespace {

float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The curve drawn as a polyline, with the length run up to each of its points.
struct Polyline {
    std::vector<Vec3> points;
    // Same size as points, starting at 0 and never falling.
    std::vector<float> run;

    Vec3 At(float progress) const {
        if (points.size() == 1 || run.back() <= 0) return points.back();
        const float want = progress * run.back();
        // For runs 0, 2, 6 and progress 0.5, want is 3, i stops at 2 and k is (3 - 2) / 4 = 0.25.
        // Progress above 1 extends the last segment.
        std::size_t i = 1;
        while (i + 1 < points.size() && run[i] < want) ++i;
        const float span = run[i] - run[i - 1];
        const float k = span > 0 ? (want - run[i - 1]) / span : 1;
        return points[i - 1] + (points[i] - points[i - 1]) * k;
    }
};

Polyline Build(Vec3 start, const std::vector<Vec3>& waypoints, int resolution) {
    std::vector<Vec3> knots{start};
    knots.insert(knots.end(), waypoints.begin(), waypoints.end());
    Polyline line;
    line.points.push_back(start);
    const int pieces = resolution < 1 ? 1 : resolution;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        // The end pieces lack an outer neighbour, so the end knot itself is used twice.
        const Vec3 a = i == 0 ? knots[0] : knots[i - 1];
        const Vec3 d = i + 2 < knots.size() ? knots[i + 2] : knots[i + 1];
        for (int s = 1; s <= pieces; ++s)
            line.points.push_back(CatmullRom(a, knots[i], knots[i + 1], d, static_cast<float>(s) / pieces));
    }
    line.points.back() = knots.back();  // land exactly on the last waypoint
    line.run.assign(line.points.size(), 0);
    for (std::size_t i = 1; i < line.points.size(); ++i)
        line.run[i] = line.run[i - 1] + Distance(line.points[i - 1], line.points[i]);
    return line;
}

}  // namespace

engine::Tween Follow(engine::SceneObject& object, std::vector<Vec3> waypoints, float duration, int resolution) {
    // Shared by both callbacks: begin fills it and apply reads it.
    auto line = std::make_shared<Polyline>();
    engine::Ref<engine::SceneObject> target(&object);
    auto apply = [line, target](float progress) {
        engine::SceneObject* o = target.get();
        if (!o || line->points.empty()) return;
        o->rect().SetPosition(line->At(progress));
    };
    auto begin = [line, target, waypoints = std::move(waypoints), resolution] {
        // Built at the tween's start, so the path leaves from where the object stands then, not
        // where it stood when Follow was called.
        if (engine::SceneObject* o = target.get()) *line = Build(o->rect().position(), waypoints, resolution);
    };
    return engine::Tween::Custom(duration, std::move(apply), std::move(begin)).Target(object);
}

}  // namespace BezierPath
