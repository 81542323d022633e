/*
 * Plays a collect effect: construction records the images under the root with their positions, and
 * Play resets the arrival count and runs Launch as a routine on the shared launcher. Launch resets
 * one image at a time and hands it to FlyOne, which sends it along a curve to the target and
 * counts its landing. images, itemTransforms and startPositions are parallel, so one index must
 * mean the same item in all three. launchCount decides both how many images fly and which arrival
 * counts as the last.
 */
#include "game/CollectFx.h"

#include <memory>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Random.h"
#include "framework/GameLanuch.h"
#include "framework/Utility.h"
#include "game/BezierPath.h"

CollectFx::CollectFx(engine::SceneObject& root, engine::SceneObject& flyTarget_, std::function<void()> onEachArrived_,
                     std::function<void()> onAllArrived_, int sampleCount_, float height_, float controlFactor_)
    : transform(&root),
      controlFactor(controlFactor_),
      height(height_),
      sampleCount(sampleCount_),
      flyTarget(&flyTarget_),
      onAllArrived(std::move(onAllArrived_)),
      onEachArrived(std::move(onEachArrived_)) {
    CollectChildren();
}

// Launch uses this object's members after each wait, so the routine has to stop before they go.
// The launcher may already be gone, hence the null check.
CollectFx::~CollectFx() {
    if (Zel::GameLanuch* host = Zel::GameLanuch::_instance.get()) host->StopRoutine(launch_);
}

// Calling it again takes wherever the images stand at that moment as their new starts, and sets
// launchCount back to all of them, undoing an earlier HideChild.
void CollectFx::CollectChildren() {
    images.clear();
    itemTransforms.clear();
    startPositions.clear();
    engine::SceneObject* root = transform.get();
    if (!root) return;
    for (engine::Image* image : root->FindComponents<engine::Image>(false)) {
        images.emplace_back(image);
        itemTransforms.emplace_back(&image->object());
        startPositions.push_back(image->object().rect().position());
        image->object().rect().SetLocalScale(scale);
    }
    launchCount = static_cast<int>(images.size());
}

void CollectFx::PlayFx() { arrivedCount = 0; }

void CollectFx::Play() {
    PlayFx();
    if (Zel::GameLanuch* host = Zel::GameLanuch::_instance.get()) {
        host->StopRoutine(launch_);
        launch_ = host->StartRoutine(Launch());
    }
}

// Limits a launch to the first n images. With 10 images, n = 3 sets launchCount to 3 and hides
// indexes 3 to 8; n >= 10 launches all and hides nothing; a negative n launches none.
void CollectFx::HideChild(int n) {
    const int count = static_cast<int>(images.size());
    if (n >= count) {
        launchCount = count;
        return;
    }
    launchCount = n;
    // The last image is left as it is, as the effect has always done.
    for (int i = n < 0 ? 0 : n; i < count - 1; ++i) {
        if (engine::Image* image = images[static_cast<std::size_t>(i)].get()) {
            image->color = hiddenColor;
            image->object().rect().SetLocalScale(scale);
        }
    }
}

engine::Routine CollectFx::Launch() {
    for (int k = 0; k < launchCount && k < static_cast<int>(images.size()); ++k) {
        engine::Image* image = images[static_cast<std::size_t>(k)].get();
        engine::SceneObject* object = itemTransforms[static_cast<std::size_t>(k)].get();
        if (image && object) {
            object->rect().SetLocalScale(scale);
            image->color = hiddenColor;
            // Must come before FlyOne, which reads the curve's start from the object's current
            // position.
            object->rect().SetPosition(startPositions[static_cast<std::size_t>(k)]);
            engine::TweenAlpha(*image, 1, 0.5f).Ease(engine::Ease::OutCubic);
            // The delay keeps the image at the larger scale while it fades in; it shrinks to 1
            // during the second half of its one-second flight.
            engine::TweenScale(*object, 1.0f, 0.5f).Delay(0.5f).Ease(engine::Ease::OutCubic);
            FlyOne(*object, *image);
        }
        co_await engine::WaitSeconds(engine::Random::Get().Range(0.0f, 0.1f));
    }
}

void CollectFx::TimerSpawn(float from, float to, float duration, std::function<void()> callback) {
    Utility::TimerSpawn(from, to, duration, std::move(callback));
}

void CollectFx::FlyOne(engine::SceneObject& object, engine::Image& image) {
    engine::SceneObject* target = flyTarget.get();
    if (!target) return;
    const engine::Vec3 p0 = object.rect().position();
    const engine::Vec3 p2 = target->rect().position();
    // Between (0, 0, 0) and (10, 0, 0), factor 0.3 and height 3 put the control point 3 along and
    // 3 up.
    auto points = BezierPath::Sample(p0, BezierPath::Control(p0, p2, controlFactor, height), p2, sampleCount);
    engine::Ref<engine::Image> shown(&image);
    engine::Ref<engine::SceneObject> flying(&object);
    // The arrival count lives in the effect: an arrival after the effect is gone reports nothing.
    const engine::Ref<CollectFx> self(this);
    BezierPath::Follow(object, std::move(points), 1.0f, 10).OnComplete([self, shown, flying] {
        CollectFx* fx = self.get();
        if (!fx) return;
        if (engine::Image* i = shown.get()) i->color = fx->hiddenColor;
        if (engine::SceneObject* o = flying.get()) o->rect().SetLocalScale(fx->scale);
        ++fx->arrivedCount;
        if (fx->arrivedCount >= fx->launchCount && fx->onAllArrived) fx->onAllArrived();
    });
    TimerSpawn(0, 5, 0.85f, [self] {
        if (CollectFx* fx = self.get(); fx && fx->onEachArrived) fx->onEachArrived();
    });
}
