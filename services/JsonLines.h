#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "services/ServiceLog.h"

namespace services {

// An append-only file of JSON lines, one object per line, each stamped with the UTC time under
// "time". The most recent lines are also kept in memory for tests and the developer tools.
//
// Every line lands whole or not at all: lines go out in one write, and a write the disk cuts
// short is cut back to its last newline. Lines a failure kept back are written ahead of the next
// one (or by Flush). A last line torn by an interrupted run is dropped when the file is set. A
// file that would grow past its size limit is first moved aside as "<name>.1", replacing the
// older one.
class JsonLines {
public:
    static constexpr std::size_t kKeptLines = 1000;
    static constexpr std::uintmax_t kDefaultMaxFileBytes = 8u * 1024u * 1024u;
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // Told after every attempt to write the file: empty when it worked, else why it did not.
    using WriteObserver = std::function<void(const std::filesystem::path& file, const std::string& failure)>;
    // The system's write(2), replaceable for tests of a disk that fills up.
    using Writer = std::function<long(int fd, const char* data, std::size_t size)>;

    JsonLines() = default;  // memory only until a file is set
    explicit JsonLines(std::filesystem::path file);

    void SetFile(std::filesystem::path file);
    const std::filesystem::path& File() const { return file_; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetMaxFileBytes(std::uintmax_t bytes);  // 0: no limit
    void SetWriteObserver(WriteObserver observer);
    void SetWriter(Writer writer);

    // "<name>.1" beside a record file: the lines before its last rotation.
    static std::filesystem::path RotatedPathOf(const std::filesystem::path& file);

    // Adds "time" (when the object has none) and appends the line; returns the line as written.
    nlohmann::ordered_json Append(nlohmann::ordered_json object);
    // Writes the lines a failure kept back; true when none is left.
    bool Flush();
    std::size_t Unwritten() const;

    std::vector<nlohmann::ordered_json> Recent() const;
    void ClearRecent();

private:
    // Both run with the lock held; they return why the file could not be written, or "".
    std::string WriteKept();
    std::string MendTail(int fd, bool tellLog);
    // The log line that the outcome of a write calls for, if any.
    std::pair<LogLevel, std::string> Told(const std::string& failure);
    // A write of the kept lines, and what is to be told of it once the lock is released.
    struct Attempt {
        std::string failure;
        std::pair<LogLevel, std::string> log;
        WriteObserver observer;
        std::filesystem::path file;
        bool Tell() const;  // true when the write worked
    };
    Attempt WriteAndTell();

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    Clock clock_;
    Writer writer_;
    WriteObserver observer_;
    std::uintmax_t maxFileBytes_ = kDefaultMaxFileBytes;
    std::deque<nlohmann::ordered_json> recent_;
    std::deque<std::string> kept_;  // lines not written yet, each with its newline
    bool failing_ = false;
    bool tornTail_ = false;  // a cut-back that failed left part of a line at the end
};

}  // namespace services
