#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/ComponentLife.h"
#include "engine/core/Log.h"

namespace engine {

Scene::Scene() : root_(new SceneObject(*this, "")) { root_->sceneRoot_ = true; }

Scene::~Scene() {
    // Run the last life steps while every object still exists, then free the tree. The objects
    // kept across loads go last, as after a scene load, so the scene's own objects can still use
    // the managers kept there.
    std::erase_if(kept_, [](auto& r) { return !r; });
    std::vector<Component*> all, kept;
    for (auto* o : roots()) {
        const bool keep = std::any_of(kept_.begin(), kept_.end(), [o](auto& r) { return r.get() == o; });
        o->CollectComponents<Component>(keep ? kept : all, true);
    }
    all.insert(all.end(), kept.begin(), kept.end());
    for (auto* c : all) {
        ComponentLife::Finish(*c);
        c->destroyed_ = true;  // what is freed later in this teardown no longer finds it alive
    }
    root_.reset();
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    SceneObject* at = parent ? parent : root_.get();
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *obj;
    obj->parent_ = at;
    at->children_.push_back(std::move(obj));
    ref.MarkLayoutDirty();
    return ref;
}

void Scene::SetScreenSize(Vec2 size) {
    if (size.x == screen_.x && size.y == screen_.y) return;
    screen_ = size;
    MarkAllLayoutDirty();
}

void Scene::MarkAllLayoutDirty() {
    std::vector<SceneObject*> stack{root_.get()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->layoutDirty_ = o->layoutBelow_ = true;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
}

void Scene::WatchLayoutInput(Component& component) {
    auto* input = dynamic_cast<LayoutInput*>(&component);
    if (!input || input->scene_) return;
    input->scene_ = this;
    input->component_ = &component;
    input->slot_ = layoutInputs_.size();
    layoutInputs_.push_back(input);
}

LayoutInput::~LayoutInput() {
    if (!scene_) return;
    auto& list = scene_->layoutInputs_;
    list[slot_] = list.back();
    list[slot_]->slot_ = slot_;
    list.pop_back();
}

SceneObject* Scene::Find(std::string_view path) const { return root_->Find(path); }

namespace {
SceneObject* FindActiveIn(const SceneObject& o, std::string_view name) {
    for (auto* c : o.children()) {
        if (!c->activeSelf() || c->destroyed()) continue;
        if (c->name() == name) return c;
        if (auto* hit = FindActiveIn(*c, name)) return hit;
    }
    return nullptr;
}
}  // namespace

SceneObject* Scene::FindActive(std::string_view name) const { return FindActiveIn(*root_, name); }

std::vector<SceneObject*> Scene::roots() const { return root_->children(); }

std::size_t Scene::objectCount() const {
    std::size_t n = 0;
    std::vector<const SceneObject*> stack{root_.get()};
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        n += o != root_.get();
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    return n;
}

void Scene::Destroy(SceneObject& object) {
    if (object.sceneRoot_ || object.markedForDestroy_) return;
    object.markedForDestroy_ = true;
    pendingObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    if (component.owner_) component.owner_->MarkLayoutDirty();
    pendingComponents_.emplace_back(&component);
}

void Scene::KeepAcrossLoad(SceneObject& object) {
    if (object.parent()) {
        Log::Warning("KeepAcrossLoad: " + object.path() + " moved to the top level");
        object.SetParent(nullptr, true);
    }
    for (auto& k : kept_)
        if (k.get() == &object) return;
    kept_.emplace_back(&object);
}

void Scene::UnloadObjects() {
    std::erase_if(kept_, [](auto& r) { return !r; });
    for (auto* o : roots()) {
        bool keep = std::any_of(kept_.begin(), kept_.end(), [o](auto& r) { return r.get() == o; });
        if (!keep) Destroy(*o);
    }
}

void Scene::SweepDestroyed() {
    // OnDestroy may destroy more; each pass frees what the last one marked. Bounded so that a
    // component that re-creates and destroys objects forever cannot hang the frame.
    for (int pass = 0; pass < 16 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++pass) {
        auto objects = std::move(pendingObjects_);
        auto comps = std::move(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c || c->owner_->markedForDestroy_) continue;
            ComponentLife::Finish(*c);
        }
        for (auto& r : objects) {
            SceneObject* o = r.get();
            if (!o) continue;
            std::vector<Component*> all;
            o->CollectComponents<Component>(all, true);
            for (auto* c : all) ComponentLife::Finish(*c);
        }
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        for (auto& r : objects) {
            SceneObject* o = r.get();
            if (!o || !o->parent_) continue;
            o->parent_->MarkLayoutDirty();
            auto& sibs = o->parent_->children_;
            auto it = std::find_if(sibs.begin(), sibs.end(), [o](auto& p) { return p.get() == o; });
            if (it != sibs.end()) sibs.erase(it);
        }
    }
}

void Scene::CollectFrame(SceneObject& o) {
    for (auto& c : o.children_) {
        SceneObject& k = *c;
        if (!k.active_ || k.markedForDestroy_) continue;
        for (auto& comp : k.components_) {
            Component* p = comp.get();
            if (!p->created_ || !p->enabled_ || p->destroyed_) continue;
            if (!p->started_) toStart_.push_back(p);
            toUpdate_.push_back(p);
        }
        CollectFrame(k);
    }
}

void Scene::RunStartAndUpdate() {
    toStart_.clear();
    toUpdate_.clear();
    CollectFrame(*root_);
    // Objects are freed only by the sweep, so these pointers hold for the whole step; each call is
    // still checked, since an earlier one may have disabled, deactivated or destroyed the next.
    for (auto* c : toStart_) {
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        ComponentLife::Run(*c, ComponentLife::Step::Start);
    }
    for (auto* c : toUpdate_) {
        if (!c->started_ || !c->isActiveAndEnabled()) continue;
        ComponentLife::Run(*c, ComponentLife::Step::Update);
    }
}

void Destroy(SceneObject& object) { object.scene().Destroy(object); }
void Destroy(SceneObject* object) {
    if (object) object->scene().Destroy(*object);
}
void Destroy(Component& component) { component.object().scene().Destroy(component); }

}  // namespace engine
