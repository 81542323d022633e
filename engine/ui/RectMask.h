#pragma once
#include "engine/core/Component.h"

namespace engine {

// A rectangle that clips the drawing and the touches of everything below it (scroll viewports).
class RectMask : public Component {};

}  // namespace engine
