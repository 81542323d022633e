#pragma once
#include <array>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "home/GuideType.h"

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
    // The tutorial's offsets and the glow's scale are in scene units of this many canvas units.
    static constexpr float kSceneUnit = 192;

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
    float SceneUnitPixels() const;
    void CloseOverlay();

    int tipTextId_ = 0;  // the language row the tip shows, 0 before any
    std::array<engine::Connection, 4> listeners_;
};
