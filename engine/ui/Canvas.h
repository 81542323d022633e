#pragma once
#include "engine/core/Component.h"

namespace engine {

// The root of a drawn tree of widgets. Everything under it draws in sibling order; a
// canvas's scale factor is how many screen pixels one of its units covers.
class Canvas : public Component {
public:
    float ScaleFactor() const;
};

}  // namespace engine
