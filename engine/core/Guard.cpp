/*
 * Builds one line per caught callback exception, stores it with a running count under a mutex,
 * then sends it to the log.
 */
#include "engine/core/Guard.h"

#include <mutex>
#include "engine/core/CaughtExceptions.h"

namespace engine {

namespace {
std::mutex caughtMutex;
CallbackExceptions caught;
}  // namespace

void LogCallbackException(std::string_view where, std::string_view message) {
    std::string line(where);
    line += ": ";
    line += message;
    {
        std::lock_guard lock(caughtMutex);
        ++caught.count;
        caught.last = line;
    }
    // Logged after the lock is released, so a sink may call CaughtCallbackExceptions without
    // deadlock.
    Log::Error(line);
}

CallbackExceptions CaughtCallbackExceptions() {
    std::lock_guard lock(caughtMutex);
    return caught;
}

}  // namespace engine
