#pragma once

namespace engine {

// Where a text block sits inside its rectangle.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline int HorizontalPart(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
inline int VerticalPart(TextAlign a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower

}  // namespace engine
