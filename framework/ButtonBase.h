#pragma once
#include "engine/ui/Button.h"

namespace Zel {

// The game's button: squashes under the finger and springs back on unscaled time, and plays the
// click sound after its click listeners. A button that is not interactable does none of it.
class ButtonBase : public engine::Button {
public:
    float scale = 1;  // resting scale, the local scale's x when the component is made

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

protected:
    void OnCreate() override;
};

}  // namespace Zel
