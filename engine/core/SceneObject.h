#pragma once
// A scene object: name, active flag, parent, ordered children, components and its layout rectangle.
// Objects are made by Scene::Create (or Instantiate) and freed only by the end-of-frame sweep.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRect.h"

namespace engine {

class Scene;
struct UiLayout;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string path() const;  // slash path from the top of the scene, for messages

    bool activeSelf() const { return active_; }  // own flag
    bool activeInHierarchy() const;              // own flag and every ancestor's
    void SetActive(bool active);                 // runs OnEnable / OnDisable where the effective state changes

    SceneObject* parent() const;  // null for a top-level object
    // Moves under `parent` (null: top level), appended as the last child. With keepWorldPosition the
    // object stays where it was on screen; otherwise its local values are kept.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const;  // null when out of range
    std::vector<SceneObject*> children() const;   // in sibling order
    // Descendant by slash path of child names, or null. A segment "#N" is the N-th child (from 0,
    // in sibling order), whatever its name.
    SceneObject* Find(std::string_view path) const;
    // Find for a child the template must have: a missing one throws, naming `owner` and the path,
    // so a broken template fails where it is read instead of on a null later.
    SceneObject& Require(std::string_view path, std::string_view owner) const;
    bool IsChildOf(const SceneObject& ancestor) const;  // true for ancestor itself too
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);  // clamped to the last place

    LayoutRect& rect() { return rect_; }
    const LayoutRect& rect() const { return rect_; }
    Scene& scene() const { return *scene_; }
    bool destroyed() const override;  // this object or an ancestor waits for the end-of-frame sweep

    // Adds a component; OnCreate runs at once, then OnEnable when the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AttachComponent(std::unique_ptr<Component> component);

    // The first component of type T on this object, or null.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // The first T on this object or a descendant (depth first, sibling order), or null.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeSelf()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& c : children_)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // The first T on this object or an ancestor, or null.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Every T on this object and its descendants, depth first in sibling order.
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectComponents<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Something the layout pass reads changed here (a rect, a text, a child, the active flag): this
    // object's fitter and group and its parent's group run again in the next pass.
    void MarkLayoutDirty();
    // The same, for a change of size: the descendants whose anchors stretch with it too.
    void MarkLayoutSizeDirty();
    const nlohmann::json* templateNode() const {
        return templateNode_;
    }  // the template part it was built from, or null

    template <typename T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf()) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& c : children_) c->CollectComponents<T>(out, includeInactive);
    }

private:
    friend class Scene;
    friend class LayoutRect;
    friend struct TemplateBuilder;
    friend struct UiLayout;
    SceneObject(Scene& scene, std::string name);
    void RefreshEnabledStates();  // brings every component of the subtree in line with its effective state

    Scene* scene_;
    std::string name_;
    bool active_ = true;
    bool markedForDestroy_ = false;
    bool sceneRoot_ = false;
    bool layoutDirty_ = true;  // its own fitter, group or scaler has to run
    bool layoutBelow_ = true;  // it or a descendant is dirty
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LayoutRect rect_;
    std::shared_ptr<const nlohmann::json> templateDoc_;  // keeps templateNode_ alive
    const nlohmann::json* templateNode_ = nullptr;
};

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
