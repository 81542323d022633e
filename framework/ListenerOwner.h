#pragma once
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Zel {

// Tells the event bus whether a listener's owner still lives. Plain objects are trusted to
// remove their own listeners; scene components get a weak handle (see the specialisation).
template <class C, class = void>
struct ListenerOwner {
    static std::function<bool()> Watch(C*) { return {}; }
};

// Engine objects (components, scene objects) are watched through a generation-checked handle,
// so a listener whose owner has been freed is skipped and pruned instead of called.
template <class C>
struct ListenerOwner<C, std::enable_if_t<std::is_base_of_v<engine::Object, C>>> {
    static std::function<bool()> Watch(C* owner) {
        engine::Ref<engine::Object> ref(static_cast<engine::Object*>(owner));
        return [ref] { return ref.get() != nullptr; };
    }
};

}  // namespace Zel
