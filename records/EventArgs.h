#pragma once

namespace Zel {

// A key's one argument list, for the event bus's keyed forms. Declared down here so the key
// enums can declare their lists without the bus's header, which sits above the records.
template <auto Key>
struct EventArgs;

}  // namespace Zel

// Declares KEY's argument list; used at global scope with the key's full name.
#define ZEL_EVENT_ARGS(key, ...)        \
    template <>                         \
    struct Zel::EventArgs<key> {        \
        using type = void(__VA_ARGS__); \
    };
