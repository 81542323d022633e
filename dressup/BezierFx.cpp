/*
 * Plays one flight along a sampled curve: the item is hidden on construction, PlayFx shows and
 * launches it, and a timer started at the end of the path runs the callback.
 */
#include "dressup/BezierFx.h"

#include <utility>

#include "framework/Utility.h"
#include "game/BezierPath.h"

BezierFx::BezierFx(engine::SceneObject& item_, engine::SceneObject& flyTarget_, float timeValue_,
                   std::function<void()> onComplete_)
    : item(&item_), flyTarget(&flyTarget_), timeValue(timeValue_), onComplete(std::move(onComplete_)) {
    // A virtual call in a constructor reaches this class's own Init, even when a derived class
    // overrides it.
    Init(item_);
}

void BezierFx::Init(engine::SceneObject& transform) { transform.SetActive(false); }

void BezierFx::PlayFx() {
    if (disabled) return;
    engine::SceneObject* flying = item.get();
    if (!flying) return;
    flying->SetActive(true);
    Fly(*flying);
}

void BezierFx::SetActive(bool value) {
    if (engine::SceneObject* o = item.get()) o->SetActive(value);
    disabled = !value;
}

void BezierFx::Fly(engine::SceneObject& flying) {
    engine::SceneObject* target = flyTarget.get();
    if (!target) return;
    const engine::Vec3 p0 = flying.rect().position();
    // Both ends are read once at launch, so a target that moves later is not followed.
    const engine::Vec3 p2 = target->rect().position();
    const engine::Vec3 p1 = BezierPath::Control(p0, p2, controlFactor, height);
    auto points = BezierPath::Sample(p0, p1, p2, sampleCount);
    // The callback may outlive this object (the screen drops its flights when it closes).
    std::function<void()> done = onComplete;
    BezierPath::Follow(flying, std::move(points), timeValue * 0.5f, 10).Delay(0.4f).OnComplete([done] {
        Utility::TimerSpawn(0, 10, 0.3f, [done] {
            // Calling an empty std::function would throw, hence the test.
            if (done) done();
        });
    });
}
