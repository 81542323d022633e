#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"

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

}  // namespace engine
