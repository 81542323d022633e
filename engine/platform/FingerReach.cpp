/*
 * Finds the middle of an object's world rectangle, and tells whether a covering object passes
 * clicks on to a given target.
 */
#include "engine/platform/FingerReach.h"

#include "engine/ui/PointerEvent.h"

namespace engine {

Vec2 Centre(const SceneObject& o) {
    auto c = o.rect().worldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

bool Forwards(const SceneObject& cover, const SceneObject& target) {
    // A forwarder that is switched off or inactive does not count.
    for (auto& c : cover.components())
        if (auto* f = dynamic_cast<const ClickForwarder*>(c.get());
            f && c->isActiveAndEnabled() && f->ForwardsClickTo(target))
            return true;
    return false;
}

}  // namespace engine
