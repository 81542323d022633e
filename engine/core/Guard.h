#pragma once
// The exception boundary around every callback: a throw is logged as an error and the frame goes on.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Logs "<where>: <message>" as an error.
void LogCallbackException(std::string_view where, std::string_view message);

// Runs `f`; an exception it throws is logged with `where` and swallowed. Returns false when it threw.
template <typename F>
bool Guard(std::string_view where, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        LogCallbackException(where, e.what());
    } catch (...) {
        LogCallbackException(where, "unknown exception");
    }
    return false;
}

}  // namespace engine
