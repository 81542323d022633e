#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ComponentLife.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// "#N": the N-th child counted from 0, for lists whose cells share one name.
bool ChildIndex(std::string_view part, std::size_t& index) {
    if (part.size() < 2 || part[0] != '#') return false;
    index = 0;
    for (char ch : part.substr(1)) {
        if (ch < '0' || ch > '9' || index > 100000) return false;
        index = index * 10 + static_cast<std::size_t>(ch - '0');
    }
    return true;
}
}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), rect_(*this) {}

SceneObject::~SceneObject() {
    // Children go first so that no component outlives the object it sits on.
    children_.clear();
    components_.clear();
}

std::string SceneObject::path() const {
    std::string out = name_;
    for (SceneObject* p = parent(); p; p = p->parent()) out = p->name_ + "/" + out;
    return out;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o && !o->sceneRoot_; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

bool SceneObject::destroyed() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->markedForDestroy_) return true;
    return false;
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    MarkLayoutDirty();
    RefreshEnabledStates();
}

void SceneObject::MarkLayoutDirty() {
    layoutDirty_ = true;
    if (parent_) parent_->layoutDirty_ = true;
    // Up to the top, always: a pass clears these top-down, so a set flag says nothing of those above.
    for (SceneObject* o = this; o; o = o->parent_) o->layoutBelow_ = true;
}

namespace {
bool Stretches(const LayoutRect& r) { return r.anchorMin().x != r.anchorMax().x || r.anchorMin().y != r.anchorMax().y; }
}  // namespace

void SceneObject::MarkLayoutSizeDirty() {
    MarkLayoutDirty();
    std::vector<SceneObject*> stack;
    for (auto& c : children_)
        if (Stretches(c->rect_)) stack.push_back(c.get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->layoutDirty_ = o->layoutBelow_ = true;
        for (auto& c : o->children_)
            if (Stretches(c->rect_)) stack.push_back(c.get());
    }
}

void SceneObject::RefreshEnabledStates() {
    // Snapshot: an OnEnable may add components or children.
    std::vector<Ref<Component>> comps;
    std::vector<Ref<SceneObject>> kids;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& k : children_) kids.emplace_back(k.get());
    for (auto& r : comps)
        if (auto* c = r.get()) ComponentLife::Refresh(*c);
    for (auto& r : kids)
        if (auto* k = r.get()) k->RefreshEnabledStates();
}

SceneObject* SceneObject::parent() const { return parent_ && !parent_->sceneRoot_ ? parent_ : nullptr; }

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        if (std::size_t index = 0; ChildIndex(part, index)) {
            for (auto& c : at->children_)
                if (!c->markedForDestroy_ && index-- == 0) {
                    next = c.get();
                    break;
                }
        } else {
            for (auto& c : at->children_)
                if (c->name_ == part && !c->markedForDestroy_) {
                    next = c.get();
                    break;
                }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

SceneObject& SceneObject::Require(std::string_view path, std::string_view owner) const {
    if (SceneObject* found = Find(path)) return *found;
    throw std::runtime_error(std::string(owner) + ": no \"" + std::string(path) + "\" in the template");
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::size_t SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& sibs = parent_->children_;
    for (std::size_t i = 0; i < sibs.size(); ++i)
        if (sibs[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& sibs = parent_->children_;
    std::size_t from = siblingIndex();
    index = std::min(index, sibs.size() - 1);
    if (from == index) return;
    auto self = std::move(sibs[from]);
    sibs.erase(sibs.begin() + static_cast<std::ptrdiff_t>(from));
    sibs.insert(sibs.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    MarkLayoutDirty();
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    SceneObject* target = newParent ? newParent : scene_->root_.get();
    if (target == parent_) {
        SetSiblingIndex(static_cast<std::size_t>(-1));
        return;
    }
    if (target->IsChildOf(*this)) {
        Log::Error("SetParent: " + path() + " cannot move under its own descendant " + target->path());
        return;
    }
    if (&target->scene() != scene_ || sceneRoot_) {
        Log::Error("SetParent: " + path() + " cannot move to another scene");
        return;
    }
    Vec3 worldPos;
    float worldRot = 0;
    Vec2 worldScale;
    if (keepWorldPosition) {
        worldPos = rect_.position();
        worldScale = rect_.lossyScale();
        for (const SceneObject* o = this; o && !o->sceneRoot_; o = o->parent_) worldRot += o->rect_.rotation_;
    }
    MarkLayoutDirty();  // the old parent's group
    auto& sibs = parent_->children_;
    auto it = std::find_if(sibs.begin(), sibs.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    sibs.erase(it);
    target->children_.push_back(std::move(self));
    parent_ = target;
    MarkLayoutSizeDirty();
    if (keepWorldPosition) {
        float parentRot = 0;
        for (const SceneObject* o = parent_; o && !o->sceneRoot_; o = o->parent_) parentRot += o->rect_.rotation_;
        rect_.rotation_ = worldRot - parentRot;
        Vec2 ps = this->parent() ? this->parent()->rect_.lossyScale() : Vec2{1, 1};
        rect_.scale_.x = ps.x != 0 ? worldScale.x / ps.x : worldScale.x;
        rect_.scale_.y = ps.y != 0 ? worldScale.y / ps.y : worldScale.y;
        rect_.SetPosition(worldPos);
    }
    RefreshEnabledStates();
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    scene_->WatchLayoutInput(c);
    MarkLayoutDirty();
    if (scene_->deferredLife)
        scene_->deferredLife->push_back(&c);
    else
        ComponentLife::Created(c);
    return c;
}

}  // namespace engine
