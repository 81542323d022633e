#include "services/ServiceLog.h"

#include <iostream>
#include <mutex>

namespace services {

namespace {

// Worker threads (the analytics dependency check) may log, so the sink is guarded.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& CurrentSink() {
    static LogSink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log(LogLevel level, const std::string& message) {
    LogSink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink)
        sink(level, message);
    else
        std::cerr << "[" << LevelName(level) << "] " << message << '\n';
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace services
