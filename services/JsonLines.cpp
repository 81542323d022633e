#include "services/JsonLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "services/IsoTime.h"
#include "services/ServiceLog.h"

namespace services {

void JsonLines::SetFile(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    file_ = std::move(file);
    reportedFailure_ = false;
}

nlohmann::ordered_json JsonLines::Append(nlohmann::ordered_json object) {
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        if (!object.contains("time")) {
            auto now = clock_ ? clock_() : std::chrono::system_clock::now();
            // "time" first, so the lines read well.
            nlohmann::ordered_json stamped = {{"time", FormatIso8601(now)}};
            stamped.update(object);
            object = std::move(stamped);
        }
        recent_.push_back(object);
        while (recent_.size() > kKeptLines) recent_.pop_front();
        if (!file_.empty()) {
            std::string line = object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
            std::error_code ec;
            if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
            int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            bool ok = fd >= 0;
            if (ok) {
                // One write per line: with O_APPEND the line lands whole at the end.
                ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
                ::close(fd);
            }
            if (!ok && !reportedFailure_) {
                reportedFailure_ = true;
                failure = "cannot append to " + file_.string() + ": " + std::strerror(errno);
            }
        }
    }
    if (!failure.empty()) LogError(failure);
    return object;
}

std::vector<nlohmann::ordered_json> JsonLines::Recent() const {
    std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

void JsonLines::ClearRecent() {
    std::lock_guard lock(mutex_);
    recent_.clear();
}

}  // namespace services
