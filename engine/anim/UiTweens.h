#pragma once
// Tween shorthands for the values of widgets, groups, materials and sounds, from the current
// value to the given one. Each tween targets the component (or material) it changes, so it
// stops silently when that goes and answers to KillTweens on it.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class Material;

Tween TweenColor(Graphic& target, Color to, float duration);
Tween TweenAlpha(Graphic& target, float to, float duration);
Tween TweenFill(Image& target, float to, float duration);
Tween TweenAlpha(CanvasGroup& target, float to, float duration);
Tween TweenFloat(Material& target, const std::string& property, float to, float duration);
Tween TweenVolume(AudioSource& target, float to, float duration);

}  // namespace engine
