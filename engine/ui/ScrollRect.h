#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// Drags its content inside a viewport, along either axis, with inertia after release and
// an elastic (or hard) stop at the content's edges.
class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };
    Ref<SceneObject> content;
    Ref<SceneObject> viewport;  // own object when unset
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    Listeners<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // 0 at the left / bottom edge, 1 at the right / top edge.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    void StopMovement() { velocity_ = {}; }

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;

protected:
    void OnUpdate() override;

private:
    SceneObject* View();
    Rect ContentInView();        // content's bounds in the viewport's own coordinates
    Vec2 Overshoot(Vec2 delta);  // how far the content at this extra offset lies beyond its limits
    void SetContentPosition(Vec2 p);
    Vec2 PointerInView(Vec2 world);

    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_, velocity_, prevPosition_;
    std::string contentPath_, viewportPath_;
};

}  // namespace engine
