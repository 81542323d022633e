/*
 * Scrolls a list through a single number, its position, with whole numbers as the places to snap
 * to. A drag sets the position directly; after release OnUpdate runs the remaining speed down, and
 * StartSnap then eases to the resting place. In OnUpdate a running animation comes before
 * dragging, and dragging before inertia. Moves go through SetPosition, which calls
 * OnPositionChanged ahead of the listeners.
 */
#include "engine/ui/SnapScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
float OutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}
}  // namespace

float SnapScroller::Along(Vec2 world) {
    Vec2 local = View()->rect().worldToLocal().Apply(world);
    // Up the screen is down the list, so vertical drags count downward.
    return axis == Axis::Horizontal ? local.x : -local.y;
}

void SnapScroller::SetPosition(float p) {
    if (p == position_) return;
    position_ = p;
    OnPositionChanged();
    onValueChanged.Invoke(p);
}

void SnapScroller::ScrollToPosition(float target, float duration, EaseFn ease, std::function<void()> done) {
    velocity_ = 0;
    // Finishing at once here also keeps a zero duration out of the division in OnUpdate.
    if (duration <= 0) {
        animating_ = false;
        SetPosition(target);
        if (done) Guard("scroll done", done);
        return;
    }
    animating_ = true;
    animFrom_ = position_;
    animTo_ = target;
    animTime_ = 0;
    animDuration_ = duration;
    animEase_ = ease ? std::move(ease) : EaseFn(OutCubic);
    animDone_ = std::move(done);
}

void SnapScroller::JumpToPosition(float target) {
    StopMovement();
    // As a scroll would end: a jump never leaves blank space before the first or after the last item.
    if (!loop) target = std::clamp(target, MinPosition(), std::max(MinPosition(), MaxPosition()));
    SetPosition(target);
}

void SnapScroller::StopMovement() {
    velocity_ = 0;
    animating_ = false;
}

void SnapScroller::OnBeginDrag(PointerEvent& e) {
    // Without this, OnUpdate would go on animating and overwrite what the drag sets.
    StopMovement();
    dragging_ = true;
    dragStartPointer_ = Along(e.pressPosition);
    dragStartPosition_ = position_;
    lastDragPosition_ = position_;
}

void SnapScroller::OnDrag(PointerEvent& e) {
    if (!dragging_) return;
    // The list follows the pointer, so the position runs against it: at 0.01 units per pixel, a
    // move of 100 pixels takes position 3 to 2.
    float target = dragStartPosition_ - (Along(e.position) - dragStartPointer_) * UnitsPerPixel();
    if (!loop) {
        // Past the ends the list follows the finger at half speed.
        const float lo = MinPosition(), hi = std::max(lo, MaxPosition());
        if (target < lo) target = lo - (lo - target) * 0.5f;
        if (target > hi) target = hi + (target - hi) * 0.5f;
    }
    SetPosition(target);
}

void SnapScroller::OnEndDrag(PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = 0;
    // Any speed left is for OnUpdate to run down, and it starts the snap itself.
    if (velocity_ == 0) StartSnap();
}

void SnapScroller::StartSnap() {
    float target = position_;
    if (snap) target = std::round(position_);
    // Clamping comes after rounding, so a limit between whole numbers wins: 4.6 rounds to 5 but
    // rests at 4.5 when that is the maximum.
    if (!loop) target = std::clamp(target, MinPosition(), std::max(MinPosition(), MaxPosition()));
    if (target != position_) ScrollToPosition(target, snapDuration);
}

void SnapScroller::OnUpdate() {
    const float dt = App::Current().time().unscaledDeltaTime();
    if (dt <= 0) return;
    if (animating_) {
        animTime_ += dt;
        const float t = std::min(1.0f, animTime_ / animDuration_);
        SetPosition(animFrom_ + (animTo_ - animFrom_) * animEase_(t));
        if (t >= 1) {
            // The flag is cleared and the callback moved out before it runs, so it can start
            // another scroll without that being undone here.
            animating_ = false;
            if (auto done = std::move(animDone_)) Guard("scroll done", done);
        }
        return;
    }
    if (dragging_) {
        const float v = (position_ - lastDragPosition_) / dt;
        velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
        lastDragPosition_ = position_;
        return;
    }
    if (velocity_ != 0) {
        velocity_ *= std::pow(decelerationRate, dt);
        float next = position_ + velocity_ * dt;
        const bool outside = !loop && (next < MinPosition() || next > std::max(MinPosition(), MaxPosition()));
        // Slow enough (or past an end): settle.
        const float slow = snap ? 0.5f : std::fabs(UnitsPerPixel()) * 10;
        if (std::fabs(velocity_) < slow || outside) {
            velocity_ = 0;
            if (outside) next = std::clamp(next, MinPosition(), std::max(MinPosition(), MaxPosition()));
            SetPosition(next);
            StartSnap();
            return;
        }
        SetPosition(next);
    }
}

}  // namespace engine
