/*
 * Turns changes in a component's state into its lifecycle callbacks. ComponentLife compares the
 * state a component should have with the last one it was told of, and calls OnEnable or OnDisable
 * only when they differ. Every callback goes through Run, which logs exceptions instead of passing
 * them on. Routines are handed to the current app.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/anim/RoutineRunner.h"
#include "engine/core/App.h"
#include "engine/core/ComponentLife.h"
#include "engine/core/Guard.h"

namespace engine {

Component::~Component() = default;

LayoutRect& Component::rect() const { return owner_->rect(); }

// A component also counts as destroyed once its object is, even if its own flag is unset.
bool Component::destroyed() const { return destroyed_ || (owner_ && owner_->destroyed()); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && !destroyed() && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) owner_->MarkLayoutDirty();
    ComponentLife::Refresh(*this);
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : mangled;
    // The demangler allocates its result with malloc, so it is freed here; free accepts the null
    // left by a failure.
    std::free(readable);
    return out;
}

void Component::ReadTemplate(const nlohmann::json&, TemplateReader&) {}

RoutineHandle Component::StartRoutine(Routine routine) {
    return App::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { App::Current().routines().Stop(handle); }

void Component::StopAllRoutines() { App::Current().routines().StopAll(*this); }

namespace {
const char* StepName(ComponentLife::Step s) {
    switch (s) {
        case ComponentLife::Step::Create: return "OnCreate";
        case ComponentLife::Step::Enable: return "OnEnable";
        case ComponentLife::Step::Start: return "OnStart";
        case ComponentLife::Step::Update: return "OnUpdate";
        case ComponentLife::Step::Disable: return "OnDisable";
        case ComponentLife::Step::Destroy: return "OnDestroy";
    }
    return "";
}
}  // namespace

void ComponentLife::Run(Component& c, Step step) {
    try {
        switch (step) {
            case Step::Create: c.OnCreate(); break;
            case Step::Enable: c.OnEnable(); break;
            case Step::Start: c.OnStart(); break;
            case Step::Update: c.OnUpdate(); break;
            case Step::Disable: c.OnDisable(); break;
            case Step::Destroy: c.OnDestroy(); break;
        }
    } catch (const std::exception& e) {
        LogCallbackException(c.typeName() + "." + StepName(step) + " on " + c.object().path(), e.what());
    } catch (...) {
        LogCallbackException(c.typeName() + "." + StepName(step) + " on " + c.object().path(), "unknown exception");
    }
}

void ComponentLife::Created(Component& c) {
    // Set before OnCreate, because Refresh ignores components that are not created. A SetEnabled
    // inside OnCreate therefore takes effect at once, and the Refresh below then finds nothing
    // new.
    c.created_ = true;
    Run(c, Step::Create);
    Refresh(c);
}

void ComponentLife::Refresh(Component& c) {
    if (!c.created_) return;
    bool want = c.enabled_ && !c.destroyed() && c.owner_->activeInHierarchy();
    if (want == c.enableSent_) return;
    // Recorded before the callback runs, so an OnEnable that calls SetEnabled(false) gets its
    // OnDisable straight away, nested inside it.
    c.enableSent_ = want;
    Run(c, want ? Step::Enable : Step::Disable);
}

void ComponentLife::Finish(Component& c) {
    if (!c.created_) return;
    // OnDisable is sent only to a component whose last notice was OnEnable, so the two stay
    // paired.
    if (c.enableSent_) {
        c.enableSent_ = false;
        Run(c, Step::Disable);
    }
    // Cleared before OnDestroy, so a second Finish or a Refresh from inside it does nothing.
    c.created_ = false;
    Run(c, Step::Destroy);
}

}  // namespace engine
