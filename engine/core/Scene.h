#pragma once
// The scene: owns every object (a parent owns its children), finds them, and frees destroyed ones
// in the end-of-frame sweep.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayoutInput.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();  // frees every object, running OnDisable and OnDestroy
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new, active object at the end of `parent`'s children (null: top level), with a default rect.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject* Find(std::string_view path)
        const;  // by slash path from the top ("CanvasRoot/Canvas", "#N" as in SceneObject::Find), or null
    SceneObject* FindActive(
        std::string_view name) const;         // first object active in the hierarchy with that name, or null
    std::vector<SceneObject*> roots() const;  // top-level objects in order

    // Every T in the scene, depth first in sibling order.
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& c : root_->children_) c->CollectComponents<T>(out, includeInactive);
        return out;
    }
    // The first T in the scene, or null.
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto& c : root_->children_)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    void Destroy(SceneObject& object);         // freed with its children at the frame's end, never inside the call
    void Destroy(Component& component);        // removed at the frame's end
    void KeepAcrossLoad(SceneObject& object);  // a scene load leaves it (moved to the top level) in place
    // Marks every top-level object that is not kept; the next sweep frees them.
    void UnloadObjects();
    void SweepDestroyed();  // frees everything marked; the app calls this at the end of each frame

    Vec2 screenSize() const { return screen_; }  // the rectangle top-level objects lay out in
    void SetScreenSize(Vec2 size);

    // Frame steps, called by the app: OnStart of components not yet started, then OnUpdate.
    void RunStartAndUpdate();
    std::size_t objectCount() const;  // live objects, for tests and benchmarks

    // While a template copy is built, new components collect here instead of starting their life.
    std::vector<Component*>* deferredLife = nullptr;
    // Components whose settings the layout reads (LayoutInput), compared before each layout pass.
    void WatchLayoutInput(Component& component);
    const std::vector<LayoutInput*>& layoutInputs() const { return layoutInputs_; }
    // Every object's layout is dirty (the screen's size changed, or a pass is forced).
    void MarkAllLayoutDirty();

private:
    friend class SceneObject;
    friend class LayoutInput;
    void CollectFrame(SceneObject& o);
    std::vector<LayoutInput*> layoutInputs_;

    std::unique_ptr<SceneObject> root_;
    std::vector<Ref<SceneObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<Ref<SceneObject>> kept_;
    std::vector<Component*> toStart_, toUpdate_;
    Vec2 screen_{1080, 1920};
};

// Shortcuts on the running app's scene.
void Destroy(SceneObject& object);
void Destroy(SceneObject* object);  // null does nothing
void Destroy(Component& component);

}  // namespace engine
