/*
 * Fires a button's click listeners repeatedly while it is held. A press starts the Hold routine,
 * which first counts up to the long-press threshold and then counts repeat intervals; release or
 * click goes through Release, which stops it and resets the counters.
 */
#include "framework/ButtonLongPress.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace Zel {

void ButtonLongPress::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    pressDurationTime = s.value("pressDurationTime", pressDurationTime);
    addDuration = s.value("addDuration", addDuration);
    if (auto it = s.find("mButton"); it != s.end()) reader.BindRef(*it, mButton);
}

void ButtonLongPress::OnCreate() {
    if (!mButton.get()) mButton = GetComponent<engine::Button>();
}

void ButtonLongPress::OnPointerDown(engine::PointerEvent&) {
    downTime = 0;
    isDown = true;
    addTime = 0;
    // An earlier routine is stopped first, since two would share the counters and speed up the
    // repeats.
    if (startCoroutine) StopRoutine(startCoroutine);
    startCoroutine = StartRoutine(Hold());
}

void ButtonLongPress::OnPointerUp(engine::PointerEvent&) { Release(); }
void ButtonLongPress::OnPointerClick(engine::PointerEvent&) { Release(); }

void ButtonLongPress::Release() {
    downTime = 0;
    isDown = false;
    isLongPress = false;
    addTime = 0;
    if (startCoroutine) StopRoutine(startCoroutine);
    startCoroutine = {};
}

engine::Routine ButtonLongPress::Hold() {
    while (isDown) {
        const float dt = engine::Time::Get().deltaTime();
        if (!isLongPress) {
            downTime += dt;
            if (downTime > pressDurationTime) isLongPress = true;
        } else {
            addTime += dt;
            if (addTime >= addDuration) {
                if (engine::Button* button = mButton.get()) button->onClick.Invoke();
                // Time past the interval is discarded. At 0.02 s a frame and the default 0.05, the
                // count reaches 0.06 on the third frame, so listeners run every 0.06 s.
                addTime = 0;
            }
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Zel
