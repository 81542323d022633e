/*
 * Flips a boolean on a tap, shows or hides the check graphic's object to match, and tells the
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) return;
    // State and graphic change before the listeners run, so a listener that reads isOn() gets the
    // new value.
    isOn_ = on;
    ShowState();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->object().SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ReadTemplate(const nlohmann::json& s, TemplateReader& reader) {
    Selectable::ReadTemplate(s, reader);
    // Set without telling listeners; OnStart later brings the graphic in line.
    isOn_ = s.value("isOn", isOn_);
    if (s.contains("graphic")) reader.BindRef(s["graphic"], graphic);
}

}  // namespace engine
