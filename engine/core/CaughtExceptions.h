#pragma once
// What the exception boundary around callbacks (Guard.h) has caught so far in this process.
#include <cstddef>
#include <string>

namespace engine {

// Callback exceptions logged so far, and the last one's line. The monkey fails on a new one,
// since the frame loop never sees them.
struct CallbackExceptions {
    std::size_t count = 0;
    std::string last;
};
CallbackExceptions CaughtCallbackExceptions();

}  // namespace engine
