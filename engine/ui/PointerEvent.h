#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// One pointer event as handlers receive it. Positions are screen pixels with y up, the same
// space as world rectangles.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;              // movement since the previous pointer event
    Vec2 pressPosition;      // where the pointer went down
    Ref<SceneObject> hit;    // the topmost raycast target under the pointer, if any
    Ref<SceneObject> press;  // the object that took the press
    bool dragging = false;
    bool used = false;  // a handler may mark the event as dealt with
};

// Components take pointer events by deriving from these. An event goes to the first object
// from the hit object up to the top that has a handler for it.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

// A component that covers other objects and hands a tap on itself on to one of them (an overlay
// with a hole, say). Scripted taps ask it before calling an object covered.
struct ClickForwarder {
    virtual ~ClickForwarder() = default;
    virtual bool ForwardsClickTo(const SceneObject& object) const = 0;
};

// The selection: one object at a time, set by a press on a selectable (an object with a select
// handler or a Selectable widget) and cleared by a press anywhere else.
struct SelectEvent {
    Ref<SceneObject> selected;  // the object being selected, deselected or updated
    bool used = false;
};
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(SelectEvent& e) = 0;
};
struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(SelectEvent& e) = 0;
};
// Sent to the selected object once a frame, at the input step.
struct UpdateSelectedHandler {
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(SelectEvent& e) = 0;
};

}  // namespace engine
