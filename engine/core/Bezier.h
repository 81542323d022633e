#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// The point at t (0 to 1) of the quadratic curve from p0 to p2 bulging towards p1; V is Vec2 or Vec3.
template <class V>
V QuadraticBezier(V p0, V p1, V p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

// The curve at `steps` even steps of t (at least one): p0, the points between, then p2 itself, so
// joined strokes meet exactly.
template <class V>
std::vector<V> SampleQuadraticBezier(V p0, V p1, V p2, int steps) {
    steps = std::max(steps, 1);
    std::vector<V> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    points.push_back(p0);
    for (int k = 1; k < steps; ++k) points.push_back(QuadraticBezier(p0, p1, p2, static_cast<float>(k) / steps));
    points.push_back(p2);
    return points;
}

}  // namespace engine
