/*
 * Lights one score marker: the sound, the effect and the material change happen at once, then two
 * scale tweens run in turn.
 */
#include "facespa/EmjioProgress.h"

#include "engine/anim/Tween.h"
#include "framework/SoundManager.h"

void EmjioProgress::Light(float peak, float peakSeconds, float rest, float restSeconds) {
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayEffect("general_ProgressBar");
    mask = false;
    if (engine::SceneObject* effect = fx.get()) effect->SetActive(true);
    engine::Image* picture = img.get();
    if (!picture) return;
    picture->SetMaterial(nullptr);
    // The second tween starts after this call has returned, so the callback checks a Ref.
    engine::Ref<engine::SceneObject> face(&picture->object());
    engine::TweenScale(picture->object(), peak, peakSeconds).OnComplete([face, rest, restSeconds] {
        if (engine::SceneObject* o = face.get()) engine::TweenScale(*o, rest, restSeconds);
    });
}
