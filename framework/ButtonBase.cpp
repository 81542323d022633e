/*
 * Animates a button's scale around the engine's own pointer handling and adds the click sound.
 * Press and release each kill the object's running tweens before starting their own, so two never
 * pull on the scale together.
 */
#include "framework/ButtonBase.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/SceneObject.h"
#include "framework/SoundManager.h"
#include "framework/SoundPath.h"

namespace Zel {

void ButtonBase::OnCreate() { scale = rect().localScale().x; }

void ButtonBase::OnPointerDown(engine::PointerEvent& e) {
    engine::Button::OnPointerDown(e);
    if (!IsInteractable()) return;
    engine::KillTweens(object());
    // With a resting scale of 1 the button shrinks to 0.95 in a tenth of a second.
    engine::TweenScale(object(), scale * 0.95f, 0.1f).Ease(engine::Ease::OutCubic).Unscaled();
}

void ButtonBase::OnPointerUp(engine::PointerEvent& e) {
    engine::Button::OnPointerUp(e);
    if (!IsInteractable()) return;
    engine::KillTweens(object());
    engine::TweenScale(object(), scale, 0.4f).Ease(engine::Ease::OutElastic).Unscaled();
}

void ButtonBase::OnPointerClick(engine::PointerEvent& e) {
    if (!IsInteractable()) return;
    // Listeners run before the sound, which is skipped when no SoundManager exists.
    engine::Button::OnPointerClick(e);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundPath::CLICK);
}

}  // namespace Zel
