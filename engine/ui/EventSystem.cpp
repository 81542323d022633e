/*
 * Queues pointer presses, moves and releases and, on each Process call, turns them into handler
 * calls on scene objects found by raycast. HandleDown picks the press, click and drag targets,
 * HandleMove updates the hover and decides when a press becomes a drag, and HandleUp ends the
 * gesture and clears the targets. The three share that gesture state, so input must be handled in
 * the order it came. Handlers are reached through Send, which allows for components that go away
 * while events are sent. The selection outlives the gesture that made it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// The first object from `o` upward with an enabled component of handler type H.
template <typename H>
SceneObject* FindHandlerObject(SceneObject* o) {
    // A disabled handler does not count, so the search goes on to the parents when it is the only
    // one on an object.
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

// Calls every enabled handler of type H on the object (guarded), stopping if it goes.
template <typename H, typename F>
void Send(SceneObject* o, F&& call) {
    if (!o) return;
    // Handlers are gathered before the first call, because a call may add or remove components and
    // upset a loop over the live list. Each is checked again just before its turn, so one that an
    // earlier handler switched off is skipped.
    std::vector<Ref<Component>> targets;
    for (auto& c : o->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Guard(c->typeName() + " pointer handler on " + c->object().path(), [&] { call(*dynamic_cast<H*>(c)); });
    }
}

// The first object from `o` upward that can be selected: one with a select handler or an
// interactable Selectable widget.
SceneObject* FindSelectable(SceneObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (dynamic_cast<SelectHandler*>(c.get())) return o;
            // A Selectable that is not interactable does not end the search; a parent can still be
            // selected instead.
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsInteractable()) return o;
        }
    return nullptr;
}

bool InsideMasks(const SceneObject& o, Vec2 p) {
    for (const SceneObject* a = &o; a; a = a->parent())
        if (auto* m = a->GetComponent<RectMask>(); m && m->enabled()) {
            // The point is tested in the mask's own space, so turned and scaled masks clip too.
            // The object's own mask counts as well as those above it.
            Vec2 local = a->rect().worldToLocal().Apply(p);
            if (!a->rect().rect().Contains(local)) return false;
        }
    return true;
}

// Every raycast target under the point, in draw order (the last is on top).
void Collect(SceneObject& o, Vec2 p, bool blocked, std::vector<SceneObject*>& hits) {
    if (!o.activeSelf()) return;
    // The flag is passed by value: it covers this object and its whole subtree but not its
    // siblings, and a group further down cannot lift it.
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) blocked = true;
    if (!blocked)
        if (auto* gr = o.GetComponent<Graphic>();
            gr && gr->enabled() && gr->raycastTarget && gr->Contains(p) && InsideMasks(o, p))
            hits.push_back(&o);
    // Children come after their parent and later siblings after earlier ones, which is what lets
    // Raycast take the last hit as the topmost.
    for (std::size_t i = 0, n = o.childCount(); i < n; ++i) Collect(*o.child(i), p, blocked, hits);
}

}  // namespace

EventSystem::EventSystem(App& app) : app_(app) {
    // Scales with the screen's density and never starts below 5 pixels: 160 dpi gives 10, 320 dpi
    // gives 20, and 60 dpi gives round(3.75) = 4, raised to 5.
    dragThreshold = std::max(5.0f, std::round(10.0f * app.dpi() / 160.0f));
    hook_ = app.AddHook(App::Hook::AfterInput, [this] { Process(); });
}

EventSystem::~EventSystem() = default;  // the app's hooks go with the app

void EventSystem::PointerDown(Vec2 p) { queue_.push_back({Kind::Down, p}); }
void EventSystem::PointerMove(Vec2 p) { queue_.push_back({Kind::Move, p}); }
void EventSystem::PointerUp(Vec2 p) { queue_.push_back({Kind::Up, p}); }

void EventSystem::Inject(const InputEvent& e) {
    // Flips y with the current screen height, so the queue holds y-up points whichever way they
    // came in.
    const Vec2 p = ScreenSpace::FromTopLeft({e.x, e.y}, static_cast<float>(app_.screenHeight()));
    switch (e.type) {
        case InputEvent::Type::PointerDown: PointerDown(p); break;
        case InputEvent::Type::PointerMove: PointerMove(p); break;
        case InputEvent::Type::PointerUp: PointerUp(p); break;
        default: break;
    }
}

SceneObject* EventSystem::Raycast(Vec2 p) {
    std::vector<SceneObject*> hits;
    for (SceneObject* r : app_.scene().roots()) Collect(*r, p, false, hits);
    return hits.empty() ? nullptr : hits.back();
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vec2 p) {
    std::vector<SceneObject*> hits;
    for (SceneObject* r : app_.scene().roots()) Collect(*r, p, false, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* old = selected_.get();
    if (old == object) return;
    // Stored before any event goes out, so handlers that ask for selected() see the new object,
    // and a nested call with the same object returns at once.
    selected_ = object;
    if (old) {
        SelectEvent ev{Ref<SceneObject>(old)};
        Send<DeselectHandler>(old, [&](auto& h) { h.OnDeselect(ev); });
    }
    // A deselect handler may have chosen another object already.
    if (object && selected_.get() == object) {
        SelectEvent ev{Ref<SceneObject>(object)};
        Send<SelectHandler>(object, [&](auto& h) { h.OnSelect(ev); });
    }
}

void EventSystem::Process() {
    // Cleared even when nothing is queued, so each flag lasts until the next Process. A press and
    // release handled in one call leave both flags true and PointerHeld false.
    wentDown_ = wentUp_ = false;
    if (SceneObject* s = selected_.get(); s && s->activeInHierarchy()) {
        SelectEvent ev{selected_};
        Send<UpdateSelectedHandler>(s, [&](auto& h) { h.OnUpdateSelected(ev); });
    }
    if (queue_.empty()) return;
    // Raycasts read the rectangles, so the layout is brought up to date before the first event is
    // placed.
    UiLayout::Run(app_.scene());
    while (!queue_.empty()) {
        Pending e = queue_.front();
        // Taken off before it is handled, so input queued by a handler joins the end and is still
        // handled in this loop.
        queue_.pop_front();
        switch (e.kind) {
            case Kind::Down: HandleDown(e.position); break;
            case Kind::Move: HandleMove(e.position); break;
            case Kind::Up: HandleUp(e.position); break;
        }
    }
}

PointerEvent EventSystem::MakeEvent(Vec2 p, SceneObject* hit) {
    PointerEvent ev;
    ev.position = p;
    // The delta runs from lastPosition_, which HandleMove advances only after its events are sent.
    ev.delta = p - lastPosition_;
    ev.pressPosition = pressPosition_;
    ev.hit = hit;
    // Falls back to the click target when no object took the press itself.
    ev.press = pressTarget_.get() ? pressTarget_ : clickTarget_;
    ev.dragging = dragging_;
    return ev;
}

void EventSystem::UpdateHover(Vec2 p) {
    SceneObject* hit = Raycast(p);
    std::vector<Ref<SceneObject>> now;
    // The whole parent chain counts as hovered. Moving from one child to its sibling sends an exit
    // to the first and an enter to the second, while their common parent hears nothing. With no
    // hit the chain is empty and everything hovered gets its exit.
    for (SceneObject* o = hit; o; o = o->parent()) now.emplace_back(o);
    PointerEvent ev = MakeEvent(p, hit);
    for (auto& old : hovered_)
        if (std::find(now.begin(), now.end(), old) == now.end())
            Send<PointerExitHandler>(old.get(), [&](auto& h) { h.OnPointerExit(ev); });
    for (auto& o : now)
        if (std::find(hovered_.begin(), hovered_.end(), o) == hovered_.end())
            Send<PointerEnterHandler>(o.get(), [&](auto& h) { h.OnPointerEnter(ev); });
    hovered_ = std::move(now);
}

void EventSystem::HandleDown(Vec2 p) {
    if (pressed_) return;  // one pointer only
    // Setting all three positions together makes the delta of the press event zero.
    position_ = lastPosition_ = pressPosition_ = p;
    pressed_ = held_ = wentDown_ = true;
    dragging_ = false;
    UpdateHover(p);
    // Cast again, because the hover handlers just called may have changed what lies under the
    // point.
    SceneObject* hit = Raycast(p);
    // Each target is searched for on its own, so a press on a button inside a list can press the
    // button and drag the list.
    pressTarget_ = FindHandlerObject<PointerDownHandler>(hit);
    clickTarget_ = FindHandlerObject<PointerClickHandler>(hit);
    SceneObject* drag = FindHandlerObject<DragHandler>(hit);
    if (!drag) drag = FindHandlerObject<BeginDragHandler>(hit);
    dragTarget_ = drag;
    PointerEvent ev = MakeEvent(p, hit);
    // Selection changes before the press is sent, so OnPointerDown handlers already see the new
    // selected object.
    SetSelected(FindSelectable(hit));
    Send<PointerDownHandler>(pressTarget_.get(), [&](auto& h) { h.OnPointerDown(ev); });
}

void EventSystem::HandleMove(Vec2 p) {
    position_ = p;
    UpdateHover(p);
    if (pressed_) {
        SceneObject* hit = Raycast(p);
        if (!dragging_ && dragTarget_.get()) {
            const Vec2 d = p - pressPosition_;
            // Must be strictly greater: at a threshold of 10, a move of exactly 10 pixels is still
            // a click. Once begun, the drag lasts until the release, even if the pointer comes
            // back, and the move that begins it also sends OnDrag.
            if (d.Length() > dragThreshold) {
                dragging_ = true;
                PointerEvent ev = MakeEvent(p, hit);
                // The drag starts from the press, so the first delta covers the whole way.
                Send<BeginDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnBeginDrag(ev); });
            }
        }
        if (dragging_) {
            PointerEvent ev = MakeEvent(p, hit);
            Send<DragHandler>(dragTarget_.get(), [&](auto& h) { h.OnDrag(ev); });
        }
    }
    lastPosition_ = p;
}

void EventSystem::HandleUp(Vec2 p) {
    if (!pressed_) return;
    // A release at a new place is first played as a move, so hover and drag catch up. A press at
    // (100, 100) released at (100, 160) with no move between becomes a drag at a threshold of 10,
    // not a click.
    if (!(p == position_)) HandleMove(p);
    position_ = p;
    pressed_ = held_ = false;
    wentUp_ = true;
    SceneObject* hit = Raycast(p);
    PointerEvent ev = MakeEvent(p, hit);
    // dragging_ is still set here, so the end-drag and pointer-up handlers can see in the event
    // that a drag took place. The release goes to the object that took the press, wherever the
    // pointer is now.
    if (dragging_) Send<EndDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnEndDrag(ev); });
    Send<PointerUpHandler>(pressTarget_.get(), [&](auto& h) { h.OnPointerUp(ev); });
    // A click needs the release over the object that took the press, and no drag.
    if (!dragging_ && clickTarget_.get() && FindHandlerObject<PointerClickHandler>(hit) == clickTarget_.get())
        Send<PointerClickHandler>(clickTarget_.get(), [&](auto& h) { h.OnPointerClick(ev); });
    dragging_ = false;
    // The targets are dropped only after the last event, since MakeEvent and the sends above read
    // them.
    pressTarget_.reset();
    clickTarget_.reset();
    dragTarget_.reset();
    lastPosition_ = p;
}

}  // namespace engine
