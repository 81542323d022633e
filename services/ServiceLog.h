#pragma once

#include <functional>
#include <string>

namespace services {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel level, const std::string& message)>;

// The services write their log lines here. By default they go to the engine's log; tests capture
// them with ScopedLogSink.
void Log(LogLevel level, const std::string& message);
inline void LogInfo(const std::string& message) { Log(LogLevel::Info, message); }
inline void LogWarning(const std::string& message) { Log(LogLevel::Warning, message); }
inline void LogError(const std::string& message) { Log(LogLevel::Error, message); }

// Replaces the sink; an empty sink restores the engine's log. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

// Points the log at a sink for the life of the object, then puts the previous one back.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink) : previous_(SetLogSink(std::move(sink))) {}
    ~ScopedLogSink() { SetLogSink(std::move(previous_)); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink previous_;
};

}  // namespace services
