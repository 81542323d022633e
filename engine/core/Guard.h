#pragma once
// The exception boundary around every callback: a throw is logged as an error and the frame goes on.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Logs "<where>: <message>" as an error, and counts it.
void LogCallbackException(std::string_view where, std::string_view message);

// Callback exceptions logged so far in this process, and the last one's line; the monkey fails on
// a new one, since the frame loop never sees them.
struct CallbackExceptions {
    std::size_t count = 0;
    std::string last;
};
CallbackExceptions CaughtCallbackExceptions();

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
