#pragma once
#include "engine/Button.h"
#include "engine/Ref.h"

namespace engine {

class Graphic;

// An on/off switch: a tap flips it; its check graphic shows while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    Listeners<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; listeners hear only a change, and only when notify is true.
    void SetIsOn(bool on, bool notify = true);

    void OnPointerClick(PointerEvent& e) override;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;

protected:
    void OnStart() override { ShowState(); }

private:
    void ShowState();
    bool isOn_ = true;
};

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
