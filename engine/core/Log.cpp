/*
 * Passes each line through one route: echo to stderr, append to a bounded in-memory list, then
 * hand to every registered sink. Queries scan only the kept lines, so a line that was cleared or
 * pushed out no longer counts. All of it shares one process-wide state.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <map>

namespace engine {
namespace {

// The log is shared by every layer, even code that runs before or without an App.
struct LogState {
    std::deque<LogEntry> entries;
    // Ordered by token, so sinks receive a line in the order they were added.
    std::map<int, std::function<void(const LogEntry&)>> sinks;
    int nextToken = 1;
    bool echo = true;
};

// Built on first use, so logging works during static initialisation too.
LogState& State() {
    static LogState state;
    return state;
}

constexpr std::size_t kKeptLines = 20000;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    LogEntry entry{level, std::string(text)};
    if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), entry.text.c_str());
    s.entries.push_back(entry);
    // One line comes in per call, so dropping one from the front is enough to hold the limit.
    if (s.entries.size() > kKeptLines) s.entries.pop_front();
    // Looping over a copy keeps the iteration valid when a sink adds or removes sinks; one removed
    // during this loop still gets the current line.
    auto sinks = s.sinks;  // a sink may remove itself
    for (auto& [token, sink] : sinks) {
        try {
            sink(entry);
        } catch (...) {
            // A broken sink must not take the log down with it.
        }
    }
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

std::vector<LogEntry> Log::Entries() {
    auto& e = State().entries;
    return {e.begin(), e.end()};
}

void Log::Clear() { State().entries.clear(); }

bool Log::Contains(std::string_view part, LogLevel level) {
    for (auto& e : State().entries)
        if (e.level == level && e.text.find(part) != std::string::npos) return true;
    return false;
}

bool Log::Contains(std::string_view part) {
    for (auto& e : State().entries)
        if (e.text.find(part) != std::string::npos) return true;
    return false;
}

std::size_t Log::Count(LogLevel level) {
    std::size_t n = 0;
    for (auto& e : State().entries) n += e.level == level;
    return n;
}

void Log::SetEcho(bool on) { State().echo = on; }

// Tokens count up from 1 and are not reused after removal.
int Log::AddSink(std::function<void(const LogEntry&)> sink) {
    auto& s = State();
    int token = s.nextToken++;
    s.sinks[token] = std::move(sink);
    return token;
}

// An unknown or already removed token does nothing.
void Log::RemoveSink(int token) { State().sinks.erase(token); }

}  // namespace engine
