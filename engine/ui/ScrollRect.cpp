/*
 * Scrolls by moving the content's anchored position, both from drag events and once per update.
 * OnDrag derives a target from where the press began; OnUpdate measures the speed during the drag
 * and, after release, spends it as inertia or pulls the content back to its edge. Both use
 * Overshoot to find how far a move passes the limits, and both end in SetContentPosition, which
 * holds locked axes still and tells the listeners. Edges are compared in the viewport's own
 * coordinates.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {

// The template's paths are resolved on use, and tried again for as long as a reference is empty.
// OnUpdate calls this without content just for that lookup.
SceneObject* ScrollRect::View() {
    if (!viewport.get() && !viewportPath_.empty()) viewport = object().Find(viewportPath_);
    if (!content.get() && !contentPath_.empty()) content = object().Find(contentPath_);
    return viewport.get() ? viewport.get() : &object();
}

Vec2 ScrollRect::PointerInView(Vec2 world) { return View()->rect().worldToLocal().Apply(world); }

Rect ScrollRect::ContentInView() {
    SceneObject* c = content.get();
    if (!c) return {};
    const Affine2D toView = View()->rect().worldToLocal() * c->rect().localToWorld();
    const Rect r = c->rect().rect();
    // Two opposite corners are enough while the content is not turned relative to the viewport.
    // The min and fabs keep the size positive when a scale mirrors an axis.
    Vec2 a = toView.Apply(r.min()), b = toView.Apply(r.max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Subtracting the result from a move brings the content back to its limit. For a view from 0 to
// 400 and content 1000 wide, a left edge at 30 gives 30, and one at -650 puts the right edge at
// 350 and gives -50. A locked axis gives 0.
Vec2 ScrollRect::Overshoot(Vec2 delta) {
    Rect c = ContentInView();
    c.x += delta.x;
    c.y += delta.y;
    const Rect v = View()->rect().rect();
    Vec2 out;
    if (horizontal) {
        if (c.width <= v.width)
            out.x = c.x - v.x;  // short content rests at the left
        else if (c.x > v.x)
            out.x = c.x - v.x;
        else if (c.x + c.width < v.x + v.width)
            out.x = c.x + c.width - (v.x + v.width);
    }
    if (vertical) {
        const float cTop = c.y + c.height, vTop = v.y + v.height;
        if (c.height <= v.height)
            out.y = cTop - vTop;  // short content rests at the top
        else if (c.y > v.y)
            out.y = c.y - v.y;
        else if (cTop < vTop)
            out.y = cTop - vTop;
    }
    return out;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    SceneObject* c = content.get();
    if (!c) return;
    Vec2 cur = c->rect().anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Leaving here keeps listeners quiet while the content rests, although OnUpdate calls this
    // every frame.
    if (p == cur) return;
    c->rect().SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() {
    const Rect c = ContentInView(), v = View()->rect().rect();
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        // Content that fits has nothing to scroll, and its spare length could be zero in the
        // division below. Content of 1000 in a view of 400 with 150 hidden at the left gives 150 /
        // 600 = 0.25.
        if (cSize <= vSize) return 0.0f;
        return std::clamp((vMin - cMin) / (cSize - vSize), 0.0f, 1.0f);
    };
    return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    SceneObject* cObj = content.get();
    if (!cObj) return;
    const Rect c = ContentInView(), v = View()->rect().rect();
    Vec2 p = cObj->rect().anchoredPosition();
    // Reverses normalizedPosition: finds where the edge belongs and shifts by the difference from
    // where it is. With the view starting at 0, 600 to spare and n = 0.25, the edge belongs at
    // -150. A unit in the view is taken as a unit of anchored position.
    if (c.width > v.width) p.x += (v.x - n.x * (c.width - v.width)) - c.x;
    if (c.height > v.height) p.y += (v.y - n.y * (c.height - v.height)) - c.y;
    SetContentPosition(p);
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    if (!content.get() && contentPath_.empty()) return;
    View();
    dragging_ = true;
    velocity_ = {};
    // Taken from the press, so the movement made before the drag was recognised counts as well.
    pointerStart_ = PointerInView(e.pressPosition);
    contentStart_ = content.get() ? content->rect().anchoredPosition() : Vec2{};
    prevPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEvent& e) {
    if (!dragging_ || !content.get()) return;
    // Measured from the start of the drag rather than the last event, so the resistance past an
    // edge does not build up from event to event.
    Vec2 target = contentStart_ + (PointerInView(e.position) - pointerStart_);
    const Vec2 cur = content->rect().anchoredPosition();
    Vec2 over = Overshoot(target - cur);
    if (movementType == Movement::Clamped)
        target = target - over;
    else if (movementType == Movement::Elastic) {
        // Beyond the edge the content follows the finger less and less.
        const Vec2 size = View()->rect().size();
        auto rubber = [](float o, float s) {
            // The stretch approaches the view's size but does not reach it: a pull of 400 past the
            // edge of a 400 view moves the content about 142.
            return s <= 0 ? 0.0f : (1 - 1 / (std::fabs(o) * 0.55f / s + 1)) * s * (o < 0 ? -1.0f : 1.0f);
        };
        if (over.x != 0) target.x = target.x - over.x + rubber(over.x, size.x);
        if (over.y != 0) target.y = target.y - over.y + rubber(over.y, size.y);
    }
    SetContentPosition(target);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnUpdate() {
    SceneObject* c = content.get();
    if (!c) {
        View();
        return;
    }
    const float dt = App::Current().time().unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 pos = c->rect().anchoredPosition();
    if (dragging_) {
        const Vec2 v = (pos - prevPosition_) * (1 / dt);
        // Blends in the newest speed to even out jerky frames: a 0.02 s frame weighs 0.2, and one
        // of 0.1 s or more replaces the old speed.
        velocity_ = Lerp(velocity_, v, std::min(1.0f, dt * 10));
    } else {
        Vec2 over = Overshoot({});
        Vec2 next = pos;
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis ? next.y : next.x;
            float& v = axis ? velocity_.y : velocity_.x;
            const float o = axis ? over.y : over.x;
            if (movementType == Movement::Elastic && o != 0) {
                // Springs back to the edge in about `elasticity` seconds.
                const float k = std::min(1.0f, dt / std::max(0.01f, elasticity));
                p -= o * k;
                v = 0;
            } else if (inertia) {
                // Raising to the power of dt makes the slowdown the same at any frame rate. Speeds
                // below 1 are cut to 0, or the content would creep on.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == Movement::Clamped) next = next - Overshoot(next - pos);
        SetContentPosition(next);
    }
    prevPosition_ = c->rect().anchoredPosition();
}

void ScrollRect::ReadTemplate(const nlohmann::json& s, TemplateReader& reader) {
    horizontal = s.value("horizontal", horizontal);
    vertical = s.value("vertical", vertical);
    inertia = s.value("inertia", inertia);
    elasticity = s.value("elasticity", elasticity);
    decelerationRate = s.value("decelerationRate", decelerationRate);
    const std::string m = s.value("movementType", std::string("Elastic"));
    // An unknown name falls back to Elastic.
    movementType = m == "Clamped"        ? Movement::Clamped
                   : m == "Unrestricted" ? Movement::Unrestricted
                                         : Movement::Elastic;
    // {"ref": path} from the template's root, or a plain path below this object.
    if (s.contains("content")) {
        if (TemplateReader::IsRef(s["content"]))
            reader.BindRef(s["content"], content);
        else if (s["content"].is_string())
            contentPath_ = s["content"].get<std::string>();
    }
    if (s.contains("viewport")) {
        if (TemplateReader::IsRef(s["viewport"]))
            reader.BindRef(s["viewport"], viewport);
        else if (s["viewport"].is_string())
            viewportPath_ = s["viewport"].get<std::string>();
    }
}

}  // namespace engine
