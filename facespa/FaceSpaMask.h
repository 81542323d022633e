#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Invoke.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/AlphaMask.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/PointerEvent.h"
#include "facespa/FaceSpaMaskCanvas.h"

// A treated area of the face-spa customer (lip colour, stray brow hairs, the face mask, one acne
// spot), shown through an 8-bit mask. While a tool of its step is dragged the mask follows the
// tool's tip each frame and stamps discs on the way; from the first stamp inside the picture a
// check twice a second compares the changed pixels with the shape's, and the mask completes
// within `rate` pixels. Apply mode (lips, face mask) reveals the picture, erase mode (brows,
// acne) takes it away. The picture must show its whole texture, pivot at the centre.
class FaceSpaMask : public engine::Component, public engine::PointerUpHandler {
public:
    engine::Ref<engine::SceneObject> toolRect;  // the dragged tool whose tip paints
    bool isStartEraser = false;                 // the completion check runs
    bool isEndEraser = false;                   // complete: nothing more is painted
    std::function<void()> eraserStartEvent, eraserEndEvent;
    std::shared_ptr<engine::Texture> uiTex;
    engine::Ref<engine::Image> M_Img;
    engine::Vec3 offsetPos;  // brush offset from the tool, in reference pixels
    std::shared_ptr<engine::Texture> sourceTex;
    std::shared_ptr<engine::AlphaMask> maskTex;
    int texWidth = 0, texHeight = 0;
    FaceSpaMaskCanvas canvas;  // counts (`colorA`, `_targetColor`), brush and stroke
    std::shared_ptr<engine::Material> Mat;
    bool Is0To1 = true;
    bool IsStart = true;  // the per-frame step runs
    bool strokeHeld = false;
    engine::Ref<engine::Image> shadow;  // the hint the customer blinks over the area

    // The set-up, before the first frame: each kind sets its offset and mode first.
    void OnStart() override;
    // Painting on (the image takes touches and follows the tool's rect) or off.
    void CanOperation(bool on, engine::LayoutRect* tool);
    // The completion check, run by the repeating timer.
    virtual void getTransparentPercent();
    // Stops the completion check (the finger was lifted).
    void CancleInvoke(bool unused = false);
    // One brush point in screen pixels.
    void OnDrag(engine::Vec2 point);
    static std::vector<engine::Vec2> Beizier(engine::Vec2 control, engine::Vec2 start, engine::Vec2 end, int steps) {
        return FaceSpaMaskCanvas::Beizier(control, start, end, steps);
    }
    // One disc at a screen point.
    void Stamp(engine::Vec2 screenPoint);
    void OnPointerUp(engine::PointerEvent& e) override;

    // The check's timer is pending.
    bool CheckRunning() const { return checking_; }
    // Mask pixels from the picture's centre (y up) of a screen point.
    engine::Vec2 ScreenToMask(engine::Vec2 screenPoint);

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnUpdate() override;
    // The base completion when the counts are close enough; false when not complete now.
    bool Completes();
    void StopCheck();
    void HideImage();

private:
    void StartCheck();
    void CheckTick();
    bool checking_ = false;
    engine::InvokeHandle check_;
};

// Lip colour laid on by a lip tool; one per lip tool.
class Lip_FaceSpaMask : public FaceSpaMask {
public:
    void OnStart() override;
    void getTransparentPercent() override;
    // Clears what was painted (another lip tool is now in use).
    void ReStartState();
};

// Stray brow hairs trimmed away.
class EyeBrow_FaceSpaMask : public FaceSpaMask {
public:
    void OnStart() override;
    void getTransparentPercent() override;
};

// The face mask spread on.
class Mask_FaceSpaMask : public FaceSpaMask {
public:
    void OnStart() override;
    void getTransparentPercent() override;
};

// One acne spot dabbed away.
class Acne_FaceSpaMask : public FaceSpaMask {
public:
    void OnStart() override;
    void getTransparentPercent() override;
};
