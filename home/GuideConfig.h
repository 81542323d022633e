#pragma once
#include <array>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenSpace.h"
#include "records/GuideType.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class Guide;

// The overlay's steps: listens for them on the event bus and, per step, sets the mask's click
// setting, the tip, the finger and the glow, and focuses the mask on the step's target.
class GuideConfig : public engine::Object {
public:
    // The glow's template is sized in world units: this scale draws it in canvas units.
    static constexpr float kSceneUnit = engine::ScreenSpace::kCanvasUnitsPerWorldUnit;
    // How long a target may stay out of a finger's reach (sliding or popping in) before its step
    // counts as missing.
    static constexpr float kReachGrace = 2.0f;

    engine::Ref<engine::SceneObject> tip;
    Guide* guide;
    engine::Ref<engine::SceneObject> gameObject;
    engine::Ref<engine::SceneObject> transform;
    engine::Ref<engine::SceneObject> GuideFx;
    engine::Ref<engine::SceneObject> finger;
    engine::Ref<engine::SceneObject> fxRect;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Image> target;
    engine::Ref<engine::Button> rootButton;
    engine::Ref<engine::Image> nullImage;
    engine::Ref<engine::SceneObject> rectTransform;
    float halfScreenWidth = 0;
    bool scaleFx = true;
    bool checkTargetActive = false;

    // Finds the overlay's parts under `root` (throws when one is missing) and starts listening.
    GuideConfig(engine::SceneObject& root, Guide& owner);
    ~GuideConfig();
    GuideConfig(const GuideConfig&) = delete;
    GuideConfig& operator=(const GuideConfig&) = delete;

    // The first frame: the step the tutorials stand at, if any.
    void Start();
    void OnUpdate();
    void RemoveListener();

    void ShowStep(GuideType step);
    void ShowFx(bool on);
    void PlaceTip(float dx, float dy);
    void PlayLipFinger();
    void EndGuide();
    void HideFxAndTip();
    void HideTipAndFinger();
    // The tip's text again in the language now chosen.
    void InitText();

private:
    void CloseOverlay();
    // Why a finger cannot press the target on the screen now; empty when it can.
    std::string OutOfReach(const engine::Image& focus) const;
    // The step goes on without a target: logged, and the screen under the overlay is free.
    void Drop(const std::string& why);

    int tipTextId_ = 0;  // the language row the tip shows, 0 before any
    std::array<engine::Connection, 4> listeners_;
    GuideType step_ = GuideType{};  // the step shown last
    float outOfReachFor_ = 0;       // unscaled seconds the target has been out of reach
};
