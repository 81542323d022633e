#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// The one-value position behind the snapping scroll views: dragged along one axis, carried
// on by inertia after release, snapped to whole values (carousels) or kept inside its range
// (grids), and moved by ScrollTo (animated, with an ease) or JumpTo (at once).
class SnapScroller : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    using EaseFn = std::function<float(float)>;
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Vertical;
    bool inertia = true;
    float decelerationRate = 0.03f;
    bool snap = false;  // settle on whole values after a drag
    float snapDuration = 0.3f;
    bool loop = false;          // positions wrap around the item count
    Ref<SceneObject> viewport;  // own object when unset
    Listeners<float> onValueChanged;

    float position() const { return position_; }
    bool dragging() const { return dragging_; }
    bool moving() const { return dragging_ || animating_ || velocity_ != 0; }

    void ScrollToPosition(float target, float duration, EaseFn ease = {}, std::function<void()> done = {});
    void JumpToPosition(float target);
    void StopMovement();

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;

protected:
    void OnUpdate() override;

    // How far the position moves per pixel of drag; positive values follow the finger.
    virtual float UnitsPerPixel() = 0;
    // Lowest and highest resting positions (ignored when looping).
    virtual float MinPosition() { return 0; }
    virtual float MaxPosition() = 0;
    virtual void OnPositionChanged() = 0;
    SceneObject* View() { return viewport.get() ? viewport.get() : &object(); }
    void SetPosition(float p);

private:
    float Along(Vec2 world);
    void StartSnap();

    float position_ = 0, velocity_ = 0;
    bool dragging_ = false, animating_ = false;
    float dragStartPointer_ = 0, dragStartPosition_ = 0, lastDragPosition_ = 0;
    float animFrom_ = 0, animTo_ = 0, animTime_ = 0, animDuration_ = 0;
    EaseFn animEase_;
    std::function<void()> animDone_;
};

}  // namespace engine
