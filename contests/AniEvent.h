#pragma once
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

// Sits beside the versus animation and answers its events.
class AniEvent : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Home and matching screens close; the dress-up screen opens underneath.
    void Event();
    void CloseVSPanel();
    void PlayDressBGM() {}

    void OnAnimationEvent(std::string_view function) override;
};
