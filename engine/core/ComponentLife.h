#pragma once
// Engine-internal: runs one life step of a component behind the exception boundary.
#include "engine/core/Component.h"

namespace engine {

struct ComponentLife {
    enum class Step { Create, Enable, Start, Update, Disable, Destroy };
    static void Run(Component& c, Step step);
    static void Created(Component& c);  // OnCreate, then OnEnable if due
    static void Refresh(Component& c);  // OnEnable / OnDisable to match the effective state
    static void Finish(Component& c);   // OnDisable if due, then OnDestroy
    static bool Started(Component& c) { return c.started_; }
};

}  // namespace engine
