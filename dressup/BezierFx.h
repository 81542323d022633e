#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Flies one object from where it stands to a target along a curve that bulges towards a control
// point, then calls back: the score hearts of the dress-up screen.
class BezierFx {
public:
    BezierFx(engine::SceneObject& item, engine::SceneObject& flyTarget, float timeValue,
             std::function<void()> onComplete);
    virtual ~BezierFx() = default;

    engine::Ref<engine::SceneObject> item;
    engine::Ref<engine::SceneObject> flyTarget;
    int sampleCount = 15;
    float controlFactor = 0.3f;
    float height = 1;
    float timeValue = 0;  // the path takes half of it
    std::function<void()> onComplete;
    bool disabled = false;

    // The flight waits hidden.
    virtual void Init(engine::SceneObject& transform);
    virtual void PlayFx();
    // Shows or hides the item; a hidden flight that has not started never starts.
    void SetActive(bool value);

private:
    void Fly(engine::SceneObject& flying);
};
