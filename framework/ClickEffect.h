#pragma once
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/SingleTon.h"

namespace Zel {

// A touch ripple on the top canvas layer: two bursts grow and sparks fly out from every new
// touch, fading within about a second. Off until Init; nothing in the game calls Init.
class ClickEffect : public SingleTon<ClickEffect> {
public:
    static constexpr const char* kTemplate = "Effect/clickPtc";

    engine::Ref<engine::SceneObject> effectRoot;
    engine::Ref<engine::Image> burstImage1;
    engine::Ref<engine::Image> burstImage2;
    std::vector<engine::Ref<engine::Image>> sparkImages;
    engine::Camera uiCamera;
    engine::RoutineHandle playRoutine;

    void Init();
    void InsClickPtc(engine::SceneObject& parent);
    void PlayAtPointer();
    void SetActive(bool on);
    // Ends the singleton (this object goes with it) and the listening; the effect stays in the scene.
    void OnRelease();

private:
    struct Parts {
        engine::Ref<engine::SceneObject> root;
        engine::Ref<engine::Image> burst1, burst2;
        std::vector<engine::Ref<engine::Image>> sparks;
    };
    // Works on copies of the handles, so a play outlives the singleton safely.
    static engine::Routine PlayRoutine(Parts parts);

    engine::Connection mouseDown_;  // a dropped effect leaves the bus with it
};

}  // namespace Zel
