/*
 * Plain value types with public fields and no shared state, passed and returned by value or const
 * reference. Affine2D carries the geometry: maps are built by Translate, Scale, Rotate or TRS,
 * chained with operator*, then applied to Vec2 points or undone through Inverse. Equality is exact
 * float comparison, with no tolerance, so computed values that differ by rounding compare unequal.
 */
#pragma once
// Small value types shared by the engine: 2D and 3D vectors, colours, axis-aligned rectangles, 2D affine maps.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }  // per component
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    Vec2 xy() const { return {x, y}; }
};

// Colour channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color& p, const Color& q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    }
};

// Axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so two rectangles that share an edge both contain a point on
    // it. A negative width or height contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

// p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Positive angles turn +x towards +y: 90 degrees takes (1, 0) to about (0, 1).
    static Affine2D Rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.0f, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation, then rotation, then scale, applied to a point in that reverse order.
    static Affine2D TRS(Vec2 t, float degrees, Vec2 s) {
        // Scaling the rotation's columns equals multiplying by a scale matrix on the right. With t
        // (10, 0), 90 degrees and s (2, 1), the point (1, 0) scales to (2, 0), turns to (0, 2) and
        // lands on (10, 2).
        Affine2D m = Rotate(degrees);
        m.a *= s.x;
        m.b *= s.x;
        m.c *= s.y;
        m.d *= s.y;
        m.tx = t.x;
        m.ty = t.y;
        return m;
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and offsets that must not move with the origin.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Order matters: Translate({5, 0}) * Scale({2, 2}) takes (1, 1) to (7, 2), while the swapped
    // product gives (12, 2).
    friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {  // m after n
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    Affine2D Inverse() const {
        float det = a * d - b * c;
        // A map that flattens the plane, such as a scale of 0 on one axis, has no inverse; the
        // identity is returned instead of dividing by zero.
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The new translation is the old one sent through the inverted matrix and negated. Scale
        // (2, 4) with translation (6, 8) inverts to scale (0.5, 0.25) with translation (-3, -2).
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

// t is not clamped, so values outside 0 to 1 extrapolate: Lerp(10, 20, 1.5) is 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(const Color& p, const Color& q, float t) {
    return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
}

}  // namespace engine
