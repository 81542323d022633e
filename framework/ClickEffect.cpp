/*
 * Plays a burst with flying sparks where the pointer goes down. Init builds the images once under
 * the canvas layer and then subscribes to the mouse-down event; while a launcher exists, each
 * event stops the running play and starts a new one as a routine on it. The images are reused, so
 * a play first resets what the last one left.
 */
#include "framework/ClickEffect.h"

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/EventSystem.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameLanuch.h"

namespace Zel {

void ClickEffect::Init() {
    engine::SceneObject* tips = engine::App::Current().scene().FindActive("CanvasTips");
    if (!tips) {
        engine::Log::Error("ClickEffect: no CanvasTips layer");
        return;
    }
    InsClickPtc(*tips);
    mouseDown_ = EventCenter::AddListener<FrameEventType::OnMouseClickDown>(this, &ClickEffect::PlayAtPointer);
}

void ClickEffect::InsClickPtc(engine::SceneObject& parent) {
    const engine::Template* tmpl = engine::Resources::Load<engine::Template>(kTemplate);
    engine::SceneObject* root = tmpl ? engine::Instantiate(*tmpl, &parent) : nullptr;
    if (!root) return;
    effectRoot = root;
    // Cleared first, so a child missing from the template leaves null here and not an image of an
    // earlier instance.
    burstImage1 = nullptr;
    burstImage2 = nullptr;
    if (auto* o = root->Find("img_1")) burstImage1 = o->GetComponent<engine::Image>();
    if (auto* o = root->Find("img_2")) burstImage2 = o->GetComponent<engine::Image>();
    sparkImages.clear();
    // Children from index 2 on are taken as sparks, so the template must keep the two bursts in
    // places 0 and 1: seven children give five sparks.
    for (std::size_t k = 2; k < root->childCount(); ++k)
        sparkImages.emplace_back(root->child(k)->GetComponent<engine::Image>());
    const float h = static_cast<float>(engine::App::Current().screenHeight());
    root->rect().SetPosition({h, h, 0});  // parked off the visible area
    uiCamera = engine::Camera{};
}

void ClickEffect::PlayAtPointer() {
    GameLanuch* launcher = GameLanuch::_instance.get();
    if (!launcher) return;
    // A play still waiting is stopped, or its late fades would dim images the new play has just
    // reset.
    if (playRoutine) launcher->StopRoutine(playRoutine);
    playRoutine = launcher->StartRoutine(PlayRoutine({effectRoot, burstImage1, burstImage2, sparkImages}));
}

void ClickEffect::SetActive(bool on) {
    if (engine::SceneObject* root = effectRoot.get()) root->SetActive(on);
}

void ClickEffect::OnRelease() {
    mouseDown_.Disconnect();
    SingleTon<ClickEffect>::Reset();  // frees this object: nothing may follow
}

engine::Routine ClickEffect::PlayRoutine(Parts parts) {
    engine::Image* burst1 = parts.burst1.get();
    engine::Image* burst2 = parts.burst2.get();
    engine::SceneObject* root = parts.root.get();
    if (!burst1 || !root) co_return;
    engine::App& app = engine::App::Current();
    for (engine::Image* b : {burst1, burst2}) {
        if (!b) continue;
        // Alpha tweens run on the image and scale or move tweens on its object, so both are
        // rewound, and before the start values are set below.
        engine::RewindTweens(*b);
        engine::RewindTweens(b->object());
    }
    const engine::Vec2 pointer = app.Service<engine::EventSystem>().PointerPosition();
    engine::Vec3 at = engine::Camera::ScreenToWorld(pointer);
    at.z = 0;
    root->rect().SetPosition(at);

    for (const auto& ref : parts.sparks) {
        engine::Image* spark = ref.get();
        if (!spark) continue;
        engine::SceneObject& o = spark->object();
        engine::RewindTweens(*spark);
        engine::RewindTweens(o);
        o.rect().SetLocalPosition({0, 0, 0});
        spark->color = engine::kWhite;
        const float s = app.random().Range(0.3f, 1.0f);
        o.rect().SetLocalScale({s, s, 1});
        // The spark's up vector turned by a whole angle about z.
        const float a = static_cast<float>(app.random().Range(0, 360)) + o.rect().rotation();
        const float rad = a * static_cast<float>(M_PI) / 180.0f;
        // 0 degrees gives (0, 1), up; 90 gives (-1, 0), left, so with d = 200 the spark travels to
        // local (-200, 0).
        const engine::Vec3 dir{-std::sin(rad), std::cos(rad), 0};
        const float d = static_cast<float>(app.random().Range(150, 250));
        engine::TweenLocalPosition(o, dir * d, 1.2f).Unscaled();
    }
    burst1->object().rect().SetPosition(root->rect().position());
    burst1->object().rect().SetLocalScale({0.5f, 0.5f, 0});
    burst1->color = {1, 1, 1, 0.5f};
    engine::TweenScale(burst1->object(), 1.0f, 1).Unscaled();
    if (burst2) {
        burst2->object().rect().SetLocalScale({0, 0, 0});
        burst2->color = engine::kWhite;
        engine::TweenScale(burst2->object(), 1.0f, 1).Unscaled();
    }

    // Bursts fade from 0.7 s to 1.0 s and sparks from 0.85 s to 1.0 s, so both vanish together
    // while the sparks are still on their 1.2 s path.
    co_await engine::WaitRealSeconds(0.7f);
    // Objects may be destroyed during a wait, so the handles are read again and the raw pointers
    // above are not reused.
    for (const auto& ref : {parts.burst1, parts.burst2})
        if (engine::Image* b = ref.get()) engine::TweenAlpha(*b, 0, 0.3f).Unscaled();
    co_await engine::WaitRealSeconds(0.15f);
    for (const auto& ref : parts.sparks)
        if (engine::Image* spark = ref.get()) engine::TweenAlpha(*spark, 0, 0.15f).Unscaled();
}

}  // namespace Zel
