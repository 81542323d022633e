/*
 * Works out positions, sizes and matrices on demand from the anchors, pivot and offsets, storing
 * none of the results. Reads therefore climb the parent chain, ending at the screen size, and
 * always reflect the present state of the ancestors. Writes go the other way: a wanted size or
 * position is converted back into a size delta or anchored position, whose setters mark the layout
 * dirty if the value changed.
 */
#include "engine/ui/LayoutRect.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

LayoutRect* LayoutRect::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->rect() : nullptr;
}

Rect LayoutRect::parentRect() const {
    if (auto* p = parent()) return p->rect();
    Vec2 screen = owner_->scene().screenSize();
    return {0, 0, screen.x, screen.y};
}

void LayoutRect::Moved() { owner_->MarkLayoutDirty(); }
void LayoutRect::Resized() { owner_->MarkLayoutSizeDirty(); }

// Goes through the setters so that a real change marks this owner; depth is copied directly, since
// it marks nothing.
void LayoutRect::CopyValues(const LayoutRect& o) {
    SetAnchors(o.anchorMin_, o.anchorMax_);
    SetPivot(o.pivot_);
    SetAnchoredPosition(o.anchored_);
    SetSizeDelta(o.sizeDelta_);
    SetLocalScale(o.scale_);
    SetRotation(o.rotation_);
    z_ = o.z_;
}

void LayoutRect::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

// Anchors from 0 to 1 in a parent 800 wide with a delta of -20 give 780. When both anchors
// coincide, the delta is the size.
Vec2 LayoutRect::size() const {
    Vec2 ps = parentRect().size();
    return (anchorMax_ - anchorMin_) * ps + sizeDelta_;
}

// Solves size() for the delta: 300 wanted between anchors 0 and 0.5 of 800 gives -100. With
// anchors apart, the size still follows the parent's later changes.
void LayoutRect::SetSize(Vec2 size) {
    Vec2 ps = parentRect().size();
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * ps);
}

Rect LayoutRect::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

namespace {
// Where anchoredPosition (0, 0) puts the pivot, in the parent's coordinates.
Vec2 AnchorReference(const Rect& pr, Vec2 amin, Vec2 amax, Vec2 pivot) {
    // The pivot picks a point between the anchors. In a parent 800 wide with its own pivot at 0.5,
    // min is -400, so anchors 0 and 1 with pivot 0.25 give -200.
    Vec2 frac = amin + (amax - amin) * pivot;
    return pr.min() + frac * pr.size();
}
}  // namespace

Vec3 LayoutRect::localPosition() const {
    Vec2 p = AnchorReference(parentRect(), anchorMin_, anchorMax_, pivot_) + anchored_;
    return {p.x, p.y, z_};
}

void LayoutRect::SetLocalPosition(Vec3 p) {
    SetAnchoredPosition(Vec2{p.x, p.y} - AnchorReference(parentRect(), anchorMin_, anchorMax_, pivot_));
    z_ = p.z;
}

void LayoutRect::SetLocalX(float x) {
    Vec3 p = localPosition();
    p.x = x;
    SetLocalPosition(p);
}

void LayoutRect::SetLocalY(float y) {
    Vec3 p = localPosition();
    p.y = y;
    SetLocalPosition(p);
}

Affine2D LayoutRect::localToParent() const {
    Vec3 p = localPosition();
    return Affine2D::TRS({p.x, p.y}, rotation_, {scale_.x, scale_.y});
}

Affine2D LayoutRect::localToWorld() const {
    Affine2D m = localToParent();
    // Each ancestor is multiplied on the left, so a point passes through the nearest parent first.
    for (LayoutRect* p = parent(); p; p = p->parent()) m = p->localToParent() * m;
    return m;
}

Vec3 LayoutRect::position() const {
    Vec2 w = localToWorld().Apply({0, 0});
    float z = z_;
    for (LayoutRect* p = parent(); p; p = p->parent()) z += p->z_;
    return {w.x, w.y, z};
}

void LayoutRect::SetPosition(Vec3 world) {
    // The parent's inverse is used, not this object's, because the local position is in the
    // parent's coordinates.
    Affine2D toParent = parent() ? parent()->worldToLocal() : Affine2D{};
    Vec2 local = toParent.Apply({world.x, world.y});
    float z = world.z;
    for (LayoutRect* p = parent(); p; p = p->parent()) z -= p->z_;
    SetLocalPosition({local.x, local.y, z});
}

Vec2 LayoutRect::lossyScale() const {
    Vec2 s{scale_.x, scale_.y};
    for (LayoutRect* p = parent(); p; p = p->parent()) s = s * Vec2{p->scale_.x, p->scale_.y};
    return s;
}

std::array<Vec2, 4> LayoutRect::worldCorners() const {
    Rect r = rect();
    Affine2D m = localToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

Rect LayoutRect::worldRect() const {
    auto c = worldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // Rotation or a negative scale can make any corner the outermost, so all four are compared.
    for (auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::size_t LayoutRect::siblingIndex() const { return owner_->siblingIndex(); }
void LayoutRect::SetSiblingIndex(std::size_t index) { owner_->SetSiblingIndex(index); }
// The cast gives the largest index there is, which relies on SetSiblingIndex clamping it to the
// last place.
void LayoutRect::SetAsLastSibling() { owner_->SetSiblingIndex(static_cast<std::size_t>(-1)); }
void LayoutRect::SetAsFirstSibling() { owner_->SetSiblingIndex(0); }

}  // namespace engine
