#pragma once
#include <array>
#include <string_view>

// Key enums of the event bus name their members in messages. Each one gets a free function
// `EnumName(E)` in its own namespace, found by argument-dependent lookup; this macro writes it
// for enums whose members count up from 0.
#define ZEL_ENUM_NAMES(Enum, ...)                                                                   \
    inline std::string_view EnumName(Enum value) {                                                  \
        static constexpr std::array<std::string_view, std::size({__VA_ARGS__})> names{__VA_ARGS__}; \
        auto i = static_cast<std::size_t>(value);                                                   \
        return i < names.size() ? names[i] : std::string_view{"?"};                                 \
    }
