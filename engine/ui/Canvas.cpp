/*
 * Reads the x scale alone, so it expects uniform scaling.
 */
#include "engine/ui/Canvas.h"

namespace engine {

float Canvas::ScaleFactor() const { return rect().lossyScale().x; }

}  // namespace engine
