#pragma once
#include <functional>

namespace Zel {

// Tells the event bus whether a listener's owner still lives. Plain objects are trusted to
// remove their own listeners; scene components get a weak handle (see the specialisation).
template <class C, class = void>
struct ListenerOwner {
    static std::function<bool()> Watch(C*) { return {}; }
};

}  // namespace Zel
