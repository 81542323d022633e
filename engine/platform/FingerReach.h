#pragma once
// What the script runner and the monkey both need to know about where a finger lands.
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The middle of the object's rectangle on screen.
Vec2 Centre(const SceneObject& o);

// Whether a component on the covering object (an overlay with a hole) hands a tap on to `target`.
bool Forwards(const SceneObject& cover, const SceneObject& target);

}  // namespace engine
