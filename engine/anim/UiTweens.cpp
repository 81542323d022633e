/*
 * Builds tweens over one value of an object by handing Tween::Value a getter, a setter, the end
 * value and the duration. Nothing here reads the current value; that happens when the getter is
 * called. The object also goes in as the target, which ties the tween to its life.
 */
#include "engine/anim/UiTweens.h"

#include "engine/platform/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// The tween library checks the target before every call, so plain pointers are safe here.
Tween TweenColor(Graphic& t, Color to, float d) {
    Graphic* g = &t;
    return Tween::Value<Color>(
        t, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, to, d);
}

Tween TweenAlpha(Graphic& t, float to, float d) {
    // Writes the alpha channel alone, whereas TweenColor writes all four, so when both run on one
    // Graphic the later write decides the alpha.
    Graphic* g = &t;
    return Tween::Value<float>(
        t, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, to, d);
}

Tween TweenFill(Image& t, float to, float d) {
    Image* i = &t;
    return Tween::Value<float>(
        t, [i] { return i->fillAmount; }, [i](const float& v) { i->fillAmount = v; }, to, d);
}

Tween TweenAlpha(CanvasGroup& t, float to, float d) {
    CanvasGroup* g = &t;
    return Tween::Value<float>(
        t, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, to, d);
}

Tween TweenFloat(Material& t, const std::string& property, float to, float d) {
    Material* m = &t;
    // Both lambdas copy the name, since the caller's string may be gone when they run.
    return Tween::Value<float>(
        t, [m, property] { return m->GetFloat(property); }, [m, property](const float& v) { m->SetFloat(property, v); },
        to, d);
}

Tween TweenVolume(AudioSource& t, float to, float d) {
    AudioSource* s = &t;
    return Tween::Value<float>(
        t, [s] { return s->volume; }, [s](const float& v) { s->volume = v; }, to, d);
}

}  // namespace engine
