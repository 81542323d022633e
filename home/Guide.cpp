#include "home/Guide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoleMask.h"
#include "home/GuideConfig.h"

Guide::Guide() = default;
Guide::~Guide() = default;

void Guide::OnCreate() {
    maskImage = GetComponent<engine::Image>();
    if (engine::Image* mask = maskImage.get()) {
        Material = mask->material() ? mask->material()->Clone()
                                    : std::make_shared<engine::Material>(engine::HoleMask::kShader);
        mask->SetMaterial(Material);
    }
    // The template copy is not on its layer yet, so the layer is found by name.
    if (engine::SceneObject* windows = object().scene().FindActive("CanvasWindows"))
        Canvas = windows->GetComponentInParent<engine::Canvas>();
    config_ = std::make_unique<GuideConfig>(object(), *this);
}

void Guide::OnStart() {
    object().rect().SetAsLastSibling();
    FillScreen();
    object().SetActive(true);
    started = true;
    if (config_) config_->Start();
}

void Guide::OnUpdate() {
    if (started && config_) config_->OnUpdate();
    // The hole follows its target like the glow does: a grid may lay its first cell out only
    // after the step was shown (the story book's first step comes on the overlay's first frame).
    if (started) PlaceHole();
}

void Guide::OnDestroy() {
    if (config_) config_->RemoveListener();
}

engine::Vec2 Guide::ToCanvas(engine::Vec2 world) const {
    const engine::Canvas* canvas = Canvas.get();
    return canvas ? canvas->rect().worldToLocal().Apply(world) : world;
}

void Guide::FocusOn(engine::Image& focus, Shape focusShape, std::function<void()> onTap) {
    target = &focus;
    action = std::move(onTap);
    shape = focusShape;
    if (Material) Material->SetFloat("_MaskType", static_cast<float>(static_cast<int>(shape)));
    if (shape != Shape::Rect) FillScreen();
    PlaceHole();
}

void Guide::PlaceHole() {
    engine::Image* focus = target.get();
    if (!focus || !Material) return;
    const auto c = focus->rect().worldCorners();  // bottom-left, top-left, top-right, bottom-right
    const engine::Vec2 centre{c[0].x + (c[3].x - c[0].x) * 0.5f, c[0].y + (c[1].y - c[0].y) * 0.5f};
    const engine::Vec2 local = ToCanvas(centre);
    Material->SetVector("_Center", {local.x, local.y, 0, 0});
    // The hole opens only over a target a player can see: a screen opened over it (the matching
    // screen over the home screen's start button) or its fading out closes the hole meanwhile.
    const float open = shape == Shape::Rect ? 1.0f : 0.0f;
    Material->SetFloat("_MaskType", Shows(focus->object(), centre) ? open : static_cast<float>(Shape::Null));
}

namespace {
// Whether a touchable object draws something there: a clear catcher over a target hides nothing.
bool Opaque(const engine::SceneObject& o) {
    const engine::Graphic* g = o.GetComponent<engine::Graphic>();
    float alpha = g && g->enabled() ? g->color.a : 0;
    for (const engine::SceneObject* p = &o; p && alpha > 0; p = p->parent())
        if (const auto* group = p->GetComponent<engine::CanvasGroup>(); group && group->enabled())
            alpha *= group->alpha;
    return alpha > 0.1f;
}
}  // namespace

bool Guide::Shows(const engine::SceneObject& goal, engine::Vec2 at) const {
    for (engine::SceneObject* hit : engine::App::Current().Service<engine::EventSystem>().RaycastAll(at)) {
        if (hit->IsChildOf(object())) continue;  // the overlay's own mask, finger and glow
        if (hit->IsChildOf(goal)) return true;
        if (Opaque(*hit)) return false;
    }
    return false;
}

void Guide::FocusOn(engine::Image& focus, Shape focusShape) {
    FocusOn(focus, focusShape, {});
    if (focusShape != Shape::Rect || !Material) return;
    const engine::Canvas* canvas = Canvas.get();
    if (!canvas) return;
    const engine::MaterialVector centre = Material->GetVector("_Center");
    const auto corners = canvas->rect().worldCorners();
    auto distance = [&](int corner) {
        const engine::Vec2 p = ToCanvas(corners[static_cast<std::size_t>(corner)]);
        return std::hypot(p.x - centre.x, p.y - centre.y);
    };
    Material->SetFloat("_SliderX", std::max(distance(0), distance(2)));
    Material->SetFloat("_SliderY", std::max(distance(1), distance(3)));
}

void Guide::FillScreen() {
    if (!Material) return;
    Material->SetFloat("_MaskType", 0);
    Material->SetFloat("_Silder", 0);
}

void Guide::SetGuideMIngRaycast(bool on) {
    if (engine::Image* mask = maskImage.get()) mask->raycastTarget = on;
}

void Guide::OnPointerClick(engine::PointerEvent& e) {
    engine::Image* mask = maskImage.get();
    if (!mask || !mask->raycastTarget || !target.get()) return;
    PassEvent<engine::PointerClickHandler>(e, &engine::PointerClickHandler::OnPointerClick);
}

bool Guide::DeliverTo(engine::SceneObject& goal, engine::PointerEvent& e,
                      const std::function<void(engine::Component&)>& call) {
    engine::Ref<engine::SceneObject> goalRef(&goal);
    for (engine::SceneObject* hit : engine::App::Current().Service<engine::EventSystem>().RaycastAll(e.position)) {
        if (hit == e.hit.get() || hit != &goal) continue;
        std::vector<engine::Ref<engine::Component>> handlers;
        for (auto& c : goal.components()) handlers.emplace_back(c.get());
        for (auto& ref : handlers)
            if (engine::Component* c = ref.get(); c && c->isActiveAndEnabled())
                engine::Guard(c->typeName() + " on " + goal.path() + " through the tutorial mask", [&] { call(*c); });
        // The action may show the next step, which replaces the stored one.
        if (auto next = action) next();
        return true;
    }
    return false;
}

bool Guide::ForwardsClickTo(const engine::SceneObject& o) const {
    const engine::Image* mask = maskImage.get();
    const engine::Image* focus = target.get();
    return mask && mask->raycastTarget && focus && &focus->object() == &o;
}
