/*
 * Sends log lines to a replaceable sink, or to the engine's log while the sink is empty.
 */
#include "services/ServiceLog.h"

#include "engine/core/Log.h"

#include <mutex>

namespace services {

namespace {

// Worker threads (the analytics dependency check) may log, so the sink is guarded.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& CurrentSink() {
    // Built at first use, so logging works even from the constructors of other static objects.
    static LogSink sink;
    return sink;
}

}  // namespace

void Log(LogLevel level, const std::string& message) {
    LogSink sink;
    {
        std::lock_guard lock(SinkMutex());
        // Copied so the sink runs with the mutex free; one that logs or swaps sinks itself would
        // otherwise deadlock.
        sink = CurrentSink();
    }
    if (sink)
        sink(level, message);
    else
        engine::Log::Write(level == LogLevel::Info      ? engine::LogLevel::Info
                           : level == LogLevel::Warning ? engine::LogLevel::Warning
                                                        : engine::LogLevel::Error,
                           message);
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace services
