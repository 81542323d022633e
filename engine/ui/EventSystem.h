#pragma once
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/SdlInput.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class App;
class Component;
class Graphic;
class SceneObject;

// The one event system: turns the pointer (first touch or left mouse button) into enter, exit,
// down, up, click and drag events on the topmost raycast target in draw order that no canvas
// group blocks. Pointer input queues up and is handled at the input step of the next frame.
class EventSystem {
public:
    explicit EventSystem(App& app);
    ~EventSystem();

    // Pointer input in screen pixels, y up.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    // Pointer input from the SDL translation (y down), converted here.
    void Inject(const InputEvent& e);

    // A press that moves further than this (pixels) becomes a drag.
    float dragThreshold = 10;

    // Polled state for code that watches the pointer every frame.
    bool PointerWentDownThisFrame() const { return wentDown_; }
    bool PointerWentUpThisFrame() const { return wentUp_; }
    bool PointerHeld() const { return held_; }
    Vec2 PointerPosition() const { return position_; }
    Vec2 pressPosition() const { return pressPosition_; }  // where the last press went down

    // The selected object, or null; a press on a selectable selects it, any other press clears it.
    SceneObject* selected() const { return selected_.get(); }
    // Deselects the old object and selects the new one (null: nothing), each told by its event.
    void SetSelected(SceneObject* object);

    // The topmost raycast target at a point, or null.
    SceneObject* Raycast(Vec2 position);
    // Every raycast target at a point, topmost first.
    std::vector<SceneObject*> RaycastAll(Vec2 position);
    // Handles queued input now (the app does this at the input step).
    void Process();

private:
    enum class Kind { Down, Move, Up };
    struct Pending {
        Kind kind;
        Vec2 position;
    };
    void HandleDown(Vec2 p);
    void HandleMove(Vec2 p);
    void HandleUp(Vec2 p);
    void UpdateHover(Vec2 p);
    PointerEvent MakeEvent(Vec2 p, SceneObject* hit);

    App& app_;
    int hook_ = 0;
    std::deque<Pending> queue_;
    bool wentDown_ = false, wentUp_ = false, held_ = false;
    Vec2 position_, lastPosition_, pressPosition_;
    Ref<SceneObject> pressTarget_, clickTarget_, dragTarget_;
    bool dragging_ = false, pressed_ = false;
    std::vector<Ref<SceneObject>> hovered_;
    Ref<SceneObject> selected_;
};

}  // namespace engine
