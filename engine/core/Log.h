#pragma once
// The engine's log: three levels, echoed to stderr, and kept in memory so tests can read it.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);                   // information line
    static void Warning(std::string_view text);                // warning line
    static void Error(std::string_view text);                  // error line
    static void Write(LogLevel level, std::string_view text);  // line at any level

    static std::vector<LogEntry> Entries();                       // kept lines, oldest first
    static void Clear();                                          // forget the kept lines
    static bool Contains(std::string_view part, LogLevel level);  // some kept line at that level holds `part`
    static bool Contains(std::string_view part);                  // some kept line at any level holds `part`
    static std::size_t Count(LogLevel level);                     // number of kept lines at that level
    static void SetEcho(bool on);                                 // echo to stderr (on by default)
    // Extra receiver of every line (an in-game console, a file); returns a token for RemoveSink.
    static int AddSink(std::function<void(const LogEntry&)> sink);
    static void RemoveSink(int token);
};

}  // namespace engine
