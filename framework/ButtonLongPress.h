#pragma once
#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"

namespace Zel {

// Turns a held button into a repeating one: past `pressDurationTime` of game time its click
// listeners run every `addDuration`, at most once a frame, without the click sound.
class ButtonLongPress : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerClickHandler {
public:
    engine::Ref<engine::Button> mButton;  // the button on this object when unset
    float pressDurationTime = 0.5f;
    bool isDown = false;
    bool isLongPress = false;
    float downTime = 0;
    engine::RoutineHandle startCoroutine;
    float addTime = 0;
    float addDuration = 0.05f;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;

private:
    engine::Routine Hold();
    void Release();
};

}  // namespace Zel
