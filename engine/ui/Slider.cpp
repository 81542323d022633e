/*
 * Turns presses and drags into a value within the limits. Pointer events pass through
 * SetFromPointer to SetValue, which stores the value, moves the fill and handle, and then
 * notifies. ReadTemplate sets the value without showing or notifying; OnStart shows it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {

float Slider::normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float v, bool notify) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so a drag that stays within one whole step notifies
    // nobody.
    if (v == value_) return;
    value_ = v;
    ShowValue();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::ShowValue() {
    const float t = normalizedValue();
    if (SceneObject* f = fillRect.get()) {
        // The anchors carry the value: at t = 0.25 the fill covers the left quarter of its parent.
        // The zero size delta and position keep it flush with them.
        f->rect().SetAnchors({0, 0}, {t, 1});
        f->rect().SetSizeDelta({0, 0});
        f->rect().SetAnchoredPosition({0, 0});
    }
    if (SceneObject* h = handleRect.get()) {
        h->rect().SetAnchors({t, 0}, {t, 1});
        h->rect().SetAnchoredPosition({0, 0});
    }
}

void Slider::SetFromPointer(Vec2 p) {
    if (!IsInteractable()) return;
    const Vec2 local = rect().worldToLocal().Apply(p);
    const Rect r = rect().rect();
    if (r.width <= 0) return;
    // The pointer's share of the width picks the value: in a rectangle from -100 to 100, a local x
    // of -50 gives 0.25, which is 2 in a range of 0 to 8.
    SetValue(minValue + (maxValue - minValue) * std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEvent& e) { SetFromPointer(e.position); }
void Slider::OnDrag(PointerEvent& e) { SetFromPointer(e.position); }

void Slider::ReadTemplate(const nlohmann::json& s, TemplateReader& reader) {
    Selectable::ReadTemplate(s, reader);
    minValue = s.value("minValue", minValue);
    maxValue = s.value("maxValue", maxValue);
    wholeNumbers = s.value("wholeNumbers", wholeNumbers);
    value_ = std::clamp(s.value("value", value_), minValue, maxValue);
    if (s.contains("fillRect")) reader.BindRef(s["fillRect"], fillRect);
    if (s.contains("handleRect")) reader.BindRef(s["handleRect"], handleRect);
}

}  // namespace engine
