/*
 * Turns an alignment name from a template into its enum value and throws on a name it doesn't
 * know.
 */
#include "engine/ui/UiJson.h"

#include <stdexcept>

namespace engine {

TextAlign ReadTextAlign(const std::string& name) {
    // Must keep the order of TextAlign, because the index is cast to it: "LowerLeft" is 6.
    static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (name == names[i]) return static_cast<TextAlign>(i);
    throw std::invalid_argument("unknown text alignment " + name);
}

}  // namespace engine
