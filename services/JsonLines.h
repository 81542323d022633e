#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace services {

// An append-only file of JSON lines, one object per line, each stamped with the UTC time under
// "time". Each line is written and flushed on its own, so a crash loses at most the line being
// written. The most recent lines are also kept in memory for tests and the developer tools.
class JsonLines {
public:
    static constexpr std::size_t kKeptLines = 1000;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    JsonLines() = default;  // memory only until a file is set
    explicit JsonLines(std::filesystem::path file) : file_(std::move(file)) {}

    void SetFile(std::filesystem::path file);
    const std::filesystem::path& File() const { return file_; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Adds "time" (when the object has none) and appends the line; returns the line as written.
    nlohmann::ordered_json Append(nlohmann::ordered_json object);

    std::vector<nlohmann::ordered_json> Recent() const;
    void ClearRecent();

private:
    mutable std::mutex mutex_;
    std::filesystem::path file_;
    Clock clock_;
    std::deque<nlohmann::ordered_json> recent_;
    bool reportedFailure_ = false;
};

}  // namespace services
