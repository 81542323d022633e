#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// A reusable collect effect: the images under one root appear one after another where they
// stand, fly along curves to a target and report each arrival and the last one. Destroying it
// mid-flight ends its launch, and the flights still under way report nothing.
class CollectFx : public engine::Object {
public:
    CollectFx(engine::SceneObject& root, engine::SceneObject& flyTarget, std::function<void()> onEachArrived,
              std::function<void()> onAllArrived, int sampleCount = 15, float height = 3, float controlFactor = 0.3f);
    ~CollectFx() override;

    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Ref<engine::SceneObject>> itemTransforms;
    std::vector<engine::Vec3> startPositions;
    engine::Ref<engine::SceneObject> transform;
    float controlFactor = 0.3f;
    float height = 3;
    int sampleCount = 15;
    engine::Ref<engine::SceneObject> flyTarget;
    int launchCount = 0;
    float scale = 1.4f;
    engine::Color hiddenColor{1, 1, 1, 0};
    int arrivedCount = 0;
    std::function<void()> onAllArrived;
    std::function<void()> onEachArrived;

    void CollectChildren();
    void PlayFx();
    // PlayFx, then the launch on the launcher, which outlives any screen.
    void Play();
    void HideChild(int n);
    // Launches the images one by one; Play runs it on the launcher until the effect goes.
    engine::Routine Launch();
    static void TimerSpawn(float from, float to, float duration, std::function<void()> callback);

private:
    void FlyOne(engine::SceneObject& object, engine::Image& image);

    engine::RoutineHandle launch_;
};
