/*
 * Remembers its own object on creation, then on start rewinds that object's tweens before
 * launching an endless yoyo in y.
 */
#include "framework/TopToBottom.h"

#include "engine/anim/Tween.h"

namespace Zel {

void TopToBottom::OnCreate() { rect = &object(); }

void TopToBottom::OnStart() {
    engine::SceneObject* target = rect.get();
    if (!target) return;
    engine::KillTweens(*target, false);
    engine::RewindTweens(*target);
    engine::TweenAnchoredY(*target, -150, 0.7f).Loops(-1, engine::LoopMode::Yoyo);
}

}  // namespace Zel
