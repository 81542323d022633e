#pragma once
// Base of every component. Life: OnCreate when added (for a template copy, once the whole copy is
// built), OnEnable, OnStart before the first OnUpdate, OnUpdate each frame while active, OnDisable,
// OnDestroy. Every step runs behind the exception boundary.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Routine.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class LayoutRect;
class TemplateReader;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& object() const { return *owner_; }  // the object this component is on
    LayoutRect& rect() const;                        // the object's layout rectangle
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);    // runs OnEnable / OnDisable where the effective state changes
    bool isActiveAndEnabled() const;  // enabled, on an active object, not waiting for destruction
    bool destroyed() const override;  // it or its object waits for the end-of-frame sweep
    std::string typeName() const;     // readable class name, for messages

    template <typename T>
    T* GetComponent() const;  // a sibling component of type T, or null

    // Runs `routine` at once up to its first wait; it then resumes in the frame's routine step
    // until it ends, is stopped, or this component goes or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);  // a stopped routine never resumes
    void StopAllRoutines();                  // every routine hosted here

    // Reads this component's settings from its object in a template; {"ref": ...} fields are bound
    // through `reader`. The default reads nothing.
    virtual void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend struct ComponentLife;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;     // OnCreate has run
    bool enableSent_ = false;  // OnEnable ran with no OnDisable since
    bool started_ = false;
    bool destroyed_ = false;  // marked for the sweep
};

}  // namespace engine

// Including this header alone gives the whole object model.
#include "engine/core/SceneObject.h"
