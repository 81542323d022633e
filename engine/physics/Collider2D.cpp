/*
 * Keeps a list of the switched-on colliders and, in each pass, compares the pairs that overlap now
 * with those of the pass before to find what was entered and left. Colliders join and leave the
 * list through OnEnable and OnDisable, by way of the current app's Contacts2D service. Both lists
 * hold plain pointers, so a collider has to be removed before it dies.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/ui/LayoutRect.h"

namespace engine {

namespace {
bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not touch: x 0 with
    // width 10 against x 10 fails on 10 < 10.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

Rect Collider2D::worldBounds() const { return rect().worldRect(); }

std::vector<Collider2D*> Collider2D::Touching() const {
    App* app = App::TryCurrent();
    return app ? app->Service<Contacts2D>().Touching(*this) : std::vector<Collider2D*>{};
}

void Collider2D::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    if (auto it = s.find("enabled"); it != s.end() && it->is_boolean()) SetEnabled(it->get<bool>());
}

void Collider2D::OnEnable() {
    if (App* app = App::TryCurrent()) app->Service<Contacts2D>().Add(*this);
}

void Collider2D::OnDisable() {
    if (App* app = App::TryCurrent()) app->Service<Contacts2D>().Remove(*this);
}

// Remove does nothing for a collider that is not listed, so this works whether or not OnDisable
// has run already.
void Collider2D::OnDestroy() { OnDisable(); }

Contacts2D::Contacts2D(App& app) : app_(app) {
    hook_ = app_.AddHook(App::Hook::AfterTweens, [this] { Update(); });
}

Contacts2D::~Contacts2D() { app_.RemoveHook(hook_); }

void Contacts2D::Add(Collider2D& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

void Contacts2D::Remove(Collider2D& c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&c](const auto& p) { return p.first == &c || p.second == &c; }),
                    contacts_.end());
}

void Contacts2D::Update() {
    // Pairs in the order of the scan (the earlier switched-on collider first), so the calls come
    // in the same order on every run.
    std::vector<std::pair<Collider2D*, Collider2D*>> now;
    std::vector<Rect> bounds;
    bounds.reserve(colliders_.size());
    // Bounds are read once per collider, with the same index as colliders_, so the pair scan does
    // not ask for them again.
    for (Collider2D* c : colliders_) bounds.push_back(c->worldBounds());
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        for (std::size_t j = i + 1; j < colliders_.size(); ++j)
            if (Overlap(bounds[i], bounds[j])) now.emplace_back(colliders_[i], colliders_[j]);
    // Pairs match only in the same order. That holds because colliders_ keeps its order, and a
    // collider that is taken out and added again has lost its old contacts.
    auto has = [](const auto& list, const auto& p) { return std::find(list.begin(), list.end(), p) != list.end(); };
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered, left;
    for (const auto& p : now)
        if (!has(contacts_, p)) entered.emplace_back(Ref<Collider2D>(p.first), Ref<Collider2D>(p.second));
    for (const auto& p : contacts_)
        if (!has(now, p)) left.emplace_back(Ref<Collider2D>(p.first), Ref<Collider2D>(p.second));
    // Stored before the callbacks run, so Touching gives the new state inside them, and a Remove
    // made by a callback edits this list instead of being overwritten.
    contacts_ = std::move(now);
    // A callback may switch colliders off or destroy them; each call checks both are still there.
    auto call = [](auto& pairs, auto member) {
        for (auto& [a, b] : pairs)
            for (int side = 0; side < 2; ++side) {
                Collider2D* self = side == 0 ? a.get() : b.get();
                Collider2D* other = side == 0 ? b.get() : a.get();
                if (!self || !other) break;
                auto& fn = self->*member;
                if (fn) {
                    // Calls a copy, because the callback may replace its own slot or destroy the
                    // collider that holds it while it is still running.
                    auto copy = fn;
                    copy(*other);
                }
            }
    };
    call(entered, &Collider2D::onContactEnter);
    call(left, &Collider2D::onContactExit);
}

std::vector<Collider2D*> Contacts2D::Touching(const Collider2D& c) const {
    std::vector<Collider2D*> out;
    for (const auto& [a, b] : contacts_) {
        // The collider can stand on either side of a pair, but never on both, since the scan pairs
        // only different entries.
        if (a == &c) out.push_back(b);
        if (b == &c) out.push_back(a);
    }
    return out;
}

}  // namespace engine
