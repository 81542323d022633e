#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class SceneObject;

// A value between a minimum and a maximum, set by pressing or dragging along it; its fill
// rectangle grows from the left and its handle follows.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<SceneObject> fillRect;
    Ref<SceneObject> handleRect;
    Listeners<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;

protected:
    void OnStart() override { ShowValue(); }

private:
    void SetFromPointer(Vec2 p);
    void ShowValue();
    float value_ = 0;
};

}  // namespace engine
