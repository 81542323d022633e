#pragma once

namespace Zel {

// How a user property is applied: set once (a later value does not replace the first), set, or
// added to the stored number.
enum class PropertyType {
    Once = 0,
    Replace = 1,
    Add = 2,
};

}  // namespace Zel
