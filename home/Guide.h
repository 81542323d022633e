#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class Canvas;
class Material;
}  // namespace engine

class GuideConfig;

// The tutorial overlay on the root of the tutorial panel's template: a darkened screen with a
// hole over the current step's target. While the mask takes clicks, a tap reaches the target
// alone and then runs the step's action; every other tap is swallowed.
class Guide : public engine::Component, public engine::PointerClickHandler, public engine::ClickForwarder {
public:
    enum class Shape { Circle = 0, Rect = 1, Null = 2 };

    engine::Ref<engine::Canvas> Canvas;  // of the windows layer; the hole's coordinates
    Shape shape = Shape::Circle;
    engine::Ref<engine::Image> target;
    std::shared_ptr<engine::Material> Material;  // the mask's own copy
    std::function<void()> action;
    bool started = false;
    engine::Ref<engine::Image> maskImage;

    void FocusOn(engine::Image& focus, Shape focusShape, std::function<void()> onTap);
    // Keeps no action; a rectangle also gets its extent.
    void FocusOn(engine::Image& focus, Shape focusShape);
    void FillScreen();
    void PlaceHole();  // centres the hole on the target where it is now
    void SetGuideMIngRaycast(bool on);

    void OnPointerClick(engine::PointerEvent& e) override;
    // Delivers the event to the target's own handlers of type H, when the target is under the
    // pointer beneath the mask.
    template <class H>
    bool PassEvent(engine::PointerEvent& e, void (H::*handler)(engine::PointerEvent&));

    bool ForwardsClickTo(const engine::SceneObject& object) const override;
    GuideConfig* config() const { return config_.get(); }

    Guide();
    ~Guide() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Vec2 ToCanvas(engine::Vec2 world) const;
    // Whether `goal` is the topmost touchable thing drawn at `at`, the overlay aside.
    bool Shows(const engine::SceneObject& goal, engine::Vec2 at) const;
    bool DeliverTo(engine::SceneObject& goal, engine::PointerEvent& e,
                   const std::function<void(engine::Component&)>& call);

    std::unique_ptr<GuideConfig> config_;
};

template <class H>
bool Guide::PassEvent(engine::PointerEvent& e, void (H::*handler)(engine::PointerEvent&)) {
    engine::Image* goal = target.get();
    if (!goal) return false;
    return DeliverTo(goal->object(), e, [&](engine::Component& c) {
        if (auto* h = dynamic_cast<H*>(&c)) (h->*handler)(e);
    });
}
