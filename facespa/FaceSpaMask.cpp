/*
 * Paints a picture's alpha mask along the path of a dragged tool and reports when the canvas says
 * its goal is reached. OnStart prepares the material, the canvas and the mask texture;
 * CanOperation then switches painting on and names the tool to follow. While the pointer is held,
 * OnUpdate hands the tool's screen point to the canvas, which calls back into Stamp. The first
 * stamp of a stroke starts a timed check, and each subclass's getTransparentPercent decides what
 * completion does.
 */
#include "facespa/FaceSpaMask.h"

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSpace.h"
#include "facespa/FaceSpaStepType.h"
#include "framework/EventCenter.h"
#include "game/GameManager.h"

namespace {
// Delay between completion tests, which run on a timer instead of with every stamp.
constexpr float kCheckInterval = 0.5f;
}

void FaceSpaMask::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (s.contains("M_Img") && engine::TemplateReader::IsRef(s["M_Img"])) reader.BindRef(s["M_Img"], M_Img);
    if (s.contains("shadow") && engine::TemplateReader::IsRef(s["shadow"])) reader.BindRef(s["shadow"], shadow);
    if (s.contains("brushSize")) canvas.brushSize = s["brushSize"].get<int>();
    if (s.contains("rate")) canvas.rate = s["rate"].get<int>();
}

void FaceSpaMask::OnStart() {
    if (!M_Img) M_Img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    engine::Image* img = M_Img.get();
    if (!img) return;
    // Stays off until CanOperation sets it; OnUpdate paints only while it is on.
    img->raycastTarget = false;
    auto shared = GameManager::Instance()->MakeUpMat();
    // The mask needs a material of its own, since SetAlphaMask on the shared one would affect
    // every picture drawn with it.
    Mat = shared ? shared->Clone() : std::make_shared<engine::Material>("MakeUpMask");
    img->SetMaterial(Mat);
    const auto& sprite = img->sprite();
    uiTex = sourceTex = sprite ? sprite->GetTexture() : nullptr;
    texWidth = sourceTex ? sourceTex->Width() : 0;
    texHeight = sourceTex ? sourceTex->Height() : 0;
    std::vector<std::uint8_t> alpha(static_cast<size_t>(texWidth) * texHeight);
    if (sourceTex) {
        const engine::Color32* px = sourceTex->Data();
        for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = px[i].a;
    }
    // Only the mask's alpha is ever read, so the source's colours are not copied into it.
    canvas.Setup(texWidth, texHeight, std::move(alpha), Is0To1);
    maskTex = canvas.Mask();
    maskTex->Upload();
    Mat->SetAlphaMask(engine::Material::kMask, maskTex);
    isStartEraser = false;
    isEndEraser = false;
}

// Switching off keeps the last toolRect; IsStart alone is enough to stop the painting.
void FaceSpaMask::CanOperation(bool on, engine::LayoutRect* tool) {
    if (engine::Image* img = M_Img.get()) img->raycastTarget = on;
    IsStart = on;
    if (on) toolRect = engine::Ref<engine::SceneObject>(tool ? &tool->object() : nullptr);
}

void FaceSpaMask::OnUpdate() {
    engine::App* app = engine::App::TryCurrent();
    if (IsStart && app) {
        const auto& pointer = app->Service<engine::EventSystem>();
        const engine::Vec2 at = pointer.PointerPosition();
        if (pointer.PointerWentDownThisFrame()) canvas.lastPoint = at;
        if (pointer.PointerHeld()) {
            // A drag can begin after the press, so IsStart may have been off in the frame the
            // pointer went down. The first held frame then sets the stroke's starting point.
            if (!strokeHeld) {
                canvas.lastPoint = at;
                strokeHeld = true;
            }
            engine::Image* img = M_Img.get();
            engine::SceneObject* tool = toolRect.get();
            if (img && img->raycastTarget && tool) {
                // The offset is in reference (canvas) units, whatever the screen's size.
                OnDrag(engine::ScreenSpace::PointFrom(*tool, offsetPos.xy()));
            }
        }
        if (pointer.PointerWentUpThisFrame()) {
            strokeHeld = false;
            canvas.lastPoint = {-10000, -10000};
            // Every release while painting is on fires eraserEndEvent, so that event marks the end
            // of a stroke as well as completion.
            CancleInvoke(false);
        }
    }
    // However many discs this frame stamped, the picture takes their rectangle once.
    if (maskTex && !maskTex->PendingUpload().Empty()) maskTex->Upload();
}

void FaceSpaMask::OnDrag(engine::Vec2 point) {
    if (isEndEraser) return;
    canvas.OnDrag(point, [this](engine::Vec2 p) { Stamp(p); });
}

// The result is measured from the picture's centre. A mask 200 pixels wide shown 100 units wide
// turns a local x of 30 into 60. A zero width or height skips its division.
engine::Vec2 FaceSpaMask::ScreenToMask(engine::Vec2 screenPoint) {
    engine::Image* img = M_Img.get();
    if (!img) return {};
    const engine::Vec3 world = engine::Camera::ScreenToWorld(screenPoint);
    const engine::Rect r = img->rect().rect();
    engine::Vec2 local = img->rect().worldToLocal().Apply(world.xy()) - r.center();
    // At native size one local unit is one mask pixel; a resized picture maps proportionally.
    if (r.width > 0) local.x *= texWidth / r.width;
    if (r.height > 0) local.y *= texHeight / r.height;
    return local;
}

void FaceSpaMask::Stamp(engine::Vec2 screenPoint) {
    if (!M_Img || texWidth <= 0 || texHeight <= 0) return;
    if (!canvas.Stamp(ScreenToMask(screenPoint))) return;
    // CancleInvoke clears this flag on release, so the start event fires once per stroke, at its
    // first accepted stamp.
    if (!isStartEraser) {
        isStartEraser = true;
        StartCheck();
        if (eraserStartEvent) eraserStartEvent();
    }
}

void FaceSpaMask::StartCheck() {
    // Cancels a pending check first, so two timer chains never run side by side.
    StopCheck();
    if (!engine::App::TryCurrent()) return;
    checking_ = true;
    check_ = engine::Invoke(*this, 0, [this] { CheckTick(); });  // the first check at the next timer step
}

void FaceSpaMask::CheckTick() {
    // This timer has fired, so its handle is dropped before StopCheck could try to cancel it.
    check_ = {};
    if (!checking_) return;
    getTransparentPercent();
    // Tested again because getTransparentPercent calls StopCheck on completion, which must end the
    // chain.
    if (checking_) check_ = engine::Invoke(*this, kCheckInterval, [this] { CheckTick(); });
}

void FaceSpaMask::StopCheck() {
    checking_ = false;
    if (check_ && engine::App::TryCurrent()) engine::CancelInvoke(check_);
    check_ = {};
}

void FaceSpaMask::CancleInvoke(bool) {
    isStartEraser = false;
    StopCheck();
    if (eraserEndEvent) eraserEndEvent();
}

void FaceSpaMask::OnPointerUp(engine::PointerEvent&) {
    if (!isEndEraser) canvas.hasLastPoint = false;
}

// True once per completion: setting isEndEraser makes later calls return false, so the completion
// events are not repeated.
bool FaceSpaMask::Completes() {
    if (isEndEraser || !canvas.Reached()) return false;
    isEndEraser = true;
    return true;
}

void FaceSpaMask::HideImage() {
    if (engine::Image* img = M_Img.get()) img->SetEnabled(false);
}

void FaceSpaMask::getTransparentPercent() {
    if (!Completes()) return;
    HideImage();
    StopCheck();
    if (eraserEndEvent) eraserEndEvent();
}

void Lip_FaceSpaMask::OnStart() {
    offsetPos = {-40, 60, 0};
    FaceSpaMask::OnStart();
}

// Unlike the base version this leaves the picture visible, so the painted lips stay on show.
void Lip_FaceSpaMask::getTransparentPercent() {
    if (!Completes()) return;
    StopCheck();
    Zel::EventCenter::BroadcastAs<>(FaceSpaStepType::Lip_Complete);
    if (eraserEndEvent) eraserEndEvent();
}

void Lip_FaceSpaMask::ReStartState() {
    canvas.ReStart();
    // Without this OnDrag would ignore new strokes and Completes could not report again.
    isEndEraser = false;
    if (!maskTex) return;
    maskTex->Upload();
    if (Mat) Mat->SetAlphaMask(engine::Material::kMask, maskTex);
}

void EyeBrow_FaceSpaMask::OnStart() {
    offsetPos = {-40, 140, 0};
    // Must be set before the base OnStart, which passes it to the canvas.
    Is0To1 = false;
    FaceSpaMask::OnStart();
}

void EyeBrow_FaceSpaMask::getTransparentPercent() {
    if (!Completes()) return;
    HideImage();
    StopCheck();
    Zel::EventCenter::BroadcastAs<>(FaceSpaStepType::EyeBrow_Complete);
    if (eraserEndEvent) eraserEndEvent();
}

void Mask_FaceSpaMask::OnStart() {
    offsetPos = {-75, 140, 0};
    // Looked up here as well, because the base OnStart would find the picture only after it had to
    // be shown.
    if (!M_Img) M_Img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (engine::Image* img = M_Img.get()) {
        img->object().SetActive(true);
        img->SetEnabled(true);
    }
    Is0To1 = true;
    FaceSpaMask::OnStart();
}

void Mask_FaceSpaMask::getTransparentPercent() {
    if (!Completes()) return;
    StopCheck();
    Zel::EventCenter::BroadcastAs<>(FaceSpaStepType::Mask_Complete);
    if (eraserEndEvent) eraserEndEvent();
}

void Acne_FaceSpaMask::OnStart() {
    offsetPos = {-50, 150, 0};
    Is0To1 = false;
    FaceSpaMask::OnStart();
}

void Acne_FaceSpaMask::getTransparentPercent() {
    if (!Completes()) return;
    HideImage();
    StopCheck();
    // Passes the mask itself, so a listener can tell which one was finished.
    Zel::EventCenter::BroadcastAs<Acne_FaceSpaMask*>(FaceSpaStepType::Acne_CompleteOne, this);
    if (eraserEndEvent) eraserEndEvent();
}
