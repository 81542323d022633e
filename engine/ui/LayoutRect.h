#pragma once
// The layout rectangle every scene object has: anchors, pivot, anchored position, size, scale, rotation,
// sibling order, and the world rectangle computed from the parent's.
//
// Coordinates are in pixels with y pointing up. A top-level object's parent is the screen, whose
// rectangle runs from (0, 0) at the bottom-left corner to (width, height); drawing flips y.
#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class LayoutRect {
public:
    explicit LayoutRect(SceneObject& owner) : owner_(&owner) {}

    Vec2 anchorMin() const { return anchorMin_; }  // lower-left anchor, fraction of the parent's rect
    Vec2 anchorMax() const { return anchorMax_; }  // upper-right anchor, fraction of the parent's rect
    Vec2 pivot() const { return pivot_; }  // the point this rect is placed and turned about, fraction of its size
    Vec2 anchoredPosition() const { return anchored_; }  // pivot's offset from the anchor reference point
    Vec2 sizeDelta() const { return sizeDelta_; }        // size beyond the anchors' span
    Vec3 localScale() const { return scale_; }           // scale about the pivot
    float rotation() const { return rotation_; }         // degrees, counter-clockwise, about the pivot

    void SetAnchorMin(Vec2 v) { Resize(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Resize(anchorMax_, v); }
    void SetAnchors(Vec2 min, Vec2 max) {
        Resize(anchorMin_, min);
        Resize(anchorMax_, max);
    }
    void SetPivot(Vec2 v) { Move(pivot_, v); }
    void SetAnchoredPosition(Vec2 v) { Move(anchored_, v); }
    void SetAnchoredX(float x) { Move(anchored_.x, x); }
    void SetAnchoredY(float y) { Move(anchored_.y, y); }
    void SetSizeDelta(Vec2 v) { Resize(sizeDelta_, v); }
    void SetLocalScale(Vec3 v) { Move(scale_, v); }
    void SetLocalScale(float uniform) { Move(scale_, Vec3{uniform, uniform, uniform}); }
    void SetRotation(float degrees) { Move(rotation_, degrees); }
    void CopyValues(const LayoutRect& other);  // every value but the owner
    void Stretch();  // anchors at the parent's corners, no size delta, no offset: fills the parent

    Vec2 size() const;        // actual width and height
    void SetSize(Vec2 size);  // sets the size delta so that the actual size is `size` under the current anchors
    Rect rect() const;        // own rectangle in own coordinates (origin at the pivot)

    Vec3 localPosition() const;     // pivot position in the parent's coordinates, with depth z
    void SetLocalPosition(Vec3 p);  // moves the anchored position to match
    void SetLocalX(float x);
    void SetLocalY(float y);
    float localZ() const { return z_; }

    Affine2D localToParent() const;  // own coordinates to the parent's
    Affine2D localToWorld() const;   // own coordinates to world (screen) coordinates
    Affine2D worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 position() const;         // pivot in world coordinates
    void SetPosition(Vec3 world);  // places the pivot at a world point
    Vec2 lossyScale() const;       // combined scale of the whole chain, ignoring rotation

    std::array<Vec2, 4> worldCorners() const;  // bottom-left, top-left, top-right, bottom-right
    Rect worldRect() const;                    // bounding box of the world corners
    Rect parentRect() const;                   // the parent's rectangle in its own coordinates

    std::size_t siblingIndex() const;         // position among the parent's children (draw order)
    void SetSiblingIndex(std::size_t index);  // clamped to the last place
    void SetAsLastSibling();                  // drawn above its siblings
    void SetAsFirstSibling();                 // drawn below its siblings

    SceneObject& object() const { return *owner_; }  // the owning scene object
    LayoutRect* parent() const;                      // the parent's rect, null at the top

private:
    friend class SceneObject;
    // A changed value marks the owner's layout dirty (SceneObject::MarkLayoutDirty).
    template <typename T>
    void Move(T& field, const T& v) {
        if (Same(field, v)) return;
        field = v;
        Moved();
    }
    template <typename T>
    void Resize(T& field, const T& v) {
        if (Same(field, v)) return;
        field = v;
        Resized();
    }
    static bool Same(float a, float b) { return a == b; }
    static bool Same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
    static bool Same(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    void Moved();
    void Resized();
    SceneObject* owner_;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchored_{0, 0}, sizeDelta_{100, 100};
    Vec3 scale_{1, 1, 1};
    float rotation_ = 0, z_ = 0;
};

}  // namespace engine
