/*
 * Queues records as lines of JSON and writes the whole queue to the file in one batch; lines that
 * did not get out stay queued for the next attempt. Append and Flush both go through WriteAndTell,
 * which writes under the lock and packs the outcome into an Attempt. Attempt::Tell runs after the
 * lock is released, so a log sink or observer may call back into the object without deadlock.
 */
#include "services/JsonLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "services/IsoTime.h"
#include "services/ServiceLog.h"

namespace services {

namespace {

std::string Cause(int error) { return std::error_code(error, std::generic_category()).message(); }

long SystemWrite(int fd, const char* data, std::size_t size) { return static_cast<long>(::write(fd, data, size)); }

// Cuts the file back to just after its last newline. Returns why that failed, or ""; `dropped`
// gets the number of bytes cut.
std::string CutToLastNewline(int fd, std::uintmax_t& dropped) {
    dropped = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Cause(errno);
    const off_t size = st.st_size;
    if (size == 0) return {};
    char last = 0;
    if (::pread(fd, &last, 1, size - 1) != 1) return Cause(errno);
    if (last == '\n') return {};
    // Stays 0 when no newline turns up, so a file that holds nothing but one torn line is emptied.
    off_t keep = 0;
    std::vector<char> chunk(4096);
    // Searches backwards in chunks, so a long file costs only the reads needed to reach its last
    // newline. The final byte is left out because it was just seen not to be one.
    for (off_t end = size - 1; end > 0;) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(chunk.size()));
        const ssize_t n = ::pread(fd, chunk.data(), static_cast<std::size_t>(end - start), start);
        if (n <= 0) return n < 0 ? Cause(errno) : "the file ended while it was read";
        auto at = std::find(std::make_reverse_iterator(chunk.begin() + n), chunk.rend(), '\n');
        if (at != chunk.rend()) {
            // The distance to rend counts the bytes up to and including the newline. In the six
            // bytes {}\n{"a the newline is the third, so keep is 3 and 3 bytes are dropped.
            keep = start + static_cast<off_t>(chunk.rend() - at);
            break;
        }
        end = start;
    }
    if (::ftruncate(fd, keep) != 0) return Cause(errno);
    dropped = static_cast<std::uintmax_t>(size - keep);
    return {};
}

}  // namespace

JsonLines::JsonLines(std::filesystem::path file) { SetFile(std::move(file)); }

std::filesystem::path JsonLines::RotatedPathOf(const std::filesystem::path& file) {
    auto p = file;
    p += ".1";
    return p;
}

void JsonLines::SetFile(std::filesystem::path file) {
    std::string mended;
    {
        std::lock_guard lock(mutex_);
        file_ = std::move(file);
        // Lines still waiting were meant for the former file and are not carried over to the new
        // one; recent_ is left as it is.
        kept_.clear();
        failing_ = tornTail_ = false;
        if (file_.empty()) return;
        const int fd = ::open(file_.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return;  // none yet, or not writable: the first append tells
        std::uintmax_t dropped = 0;
        if (CutToLastNewline(fd, dropped).empty() && dropped > 0)
            mended = file_.string() + ": dropped a torn last line (" + std::to_string(dropped) +
                     " bytes) that an interrupted run left";
        ::close(fd);
    }
    // Logged after the block above has released the lock, since a sink is free to use this object.
    if (!mended.empty()) LogWarning(mended);
}

void JsonLines::SetMaxFileBytes(std::uintmax_t bytes) {
    std::lock_guard lock(mutex_);
    maxFileBytes_ = bytes;
}

void JsonLines::SetWriteObserver(WriteObserver observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void JsonLines::SetWriter(Writer writer) {
    std::lock_guard lock(mutex_);
    writer_ = std::move(writer);
}

std::string JsonLines::WriteKept() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Opened for reading too, because CutToLastNewline looks for the newline through this
    // descriptor. O_APPEND puts writes at the end of the file even after a cut has moved it.
    int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return Cause(errno);
    // Closes the descriptor on the early returns. The reason is built from errno before the call,
    // so close cannot overwrite it.
    auto fail = [&fd](const std::string& why) {
        ::close(fd);
        return why;
    };
    if (tornTail_) {
        std::uintmax_t dropped = 0;
        if (auto why = CutToLastNewline(fd, dropped); !why.empty()) return fail(why);
        tornTail_ = false;
    }
    std::string batch;
    for (const std::string& line : kept_) batch += line;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(Cause(errno));
    auto size = static_cast<std::uintmax_t>(st.st_size);
    // An empty file is never rotated, so a batch larger than the limit still gets written. With a
    // limit of 100, a size of 90 and a batch of 20, the file moves aside because 110 is over.
    if (maxFileBytes_ > 0 && size > 0 && size + batch.size() > maxFileBytes_) {
        // Moved aside whole; should that fail, the file goes on growing rather than lose lines.
        if (::rename(file_.c_str(), RotatedPathOf(file_).c_str()) == 0) {
            ::close(fd);
            fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (fd < 0) return Cause(errno);
            size = 0;
        }
    }
    const Writer& write = writer_ ? writer_ : Writer(SystemWrite);
    std::size_t done = 0;
    int error = 0;
    while (done < batch.size()) {
        const long n = write(fd, batch.data() + done, batch.size() - done);
        // A signal that interrupts the write is no failure; the same bytes are offered again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    std::size_t whole = done;
    if (done < batch.size()) {
        // Finds the end of the last line that went out whole. For the batch aa\nbbb\n with 5 bytes
        // done, the newline at index 2 makes whole 3: the file is cut after "aa" and "bbb" stays
        // queued. The test for 0 keeps done - 1 from wrapping around.
        const std::size_t newline = done == 0 ? std::string::npos : batch.rfind('\n', done - 1);
        whole = newline == std::string::npos ? 0 : newline + 1;
        // A cut that fails now is made before the next write, so no line is ever glued to a torn one.
        if (whole < done && ::ftruncate(fd, static_cast<off_t>(size + whole)) != 0) tornTail_ = true;
    }
    ::close(fd);
    // Only lines that lie fully within the first whole bytes leave the queue, so a line that was
    // cut off is written again from its start.
    for (std::size_t taken = 0; !kept_.empty() && taken + kept_.front().size() <= whole;) {
        taken += kept_.front().size();
        kept_.pop_front();
    }
    if (done < batch.size()) return error ? Cause(error) : "the disk took no more bytes";
    return {};
}

std::pair<LogLevel, std::string> JsonLines::Told(const std::string& failure) {
    std::pair<LogLevel, std::string> line{LogLevel::Info, ""};
    // One line when a failure begins and one when it ends, not one for every line of the streak.
    if (!failure.empty() && !failing_) line = {LogLevel::Error, "cannot append to " + file_.string() + ": " + failure};
    if (failure.empty() && failing_) line = {LogLevel::Info, file_.string() + " is written again"};
    // Updated last, because both tests above compare the new outcome with the one before. The
    // outcomes fail, fail, success log an error, nothing, then an info line.
    failing_ = !failure.empty();
    return line;
}

JsonLines::Attempt JsonLines::WriteAndTell() {
    Attempt attempt;
    attempt.failure = WriteKept();
    attempt.log = Told(attempt.failure);
    // Observer and path are copied while the lock is held, so Tell does not read members that
    // another thread may be replacing.
    attempt.observer = observer_;
    attempt.file = file_;
    return attempt;
}

bool JsonLines::Attempt::Tell() const {
    if (!log.second.empty()) Log(log.first, log.second);
    if (observer) observer(file, failure);
    return failure.empty();
}

nlohmann::ordered_json JsonLines::Append(nlohmann::ordered_json object) {
    Attempt attempt;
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
        if (file_.empty()) return object;
        // JSON escapes line breaks inside strings, so the added newline is the only one in the
        // line and the cut-back can rely on it. Invalid UTF-8 is replaced instead of making dump
        // throw.
        kept_.push_back(object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
        while (kept_.size() > kKeptLines) kept_.pop_front();
        attempt = WriteAndTell();
    }
    attempt.Tell();
    return object;
}

bool JsonLines::Flush() {
    Attempt attempt;
    {
        std::lock_guard lock(mutex_);
        // With nothing waiting the file is not touched and the observer is not told.
        if (kept_.empty()) return true;
        attempt = WriteAndTell();
    }
    return attempt.Tell();
}

std::size_t JsonLines::Unwritten() const {
    std::lock_guard lock(mutex_);
    return kept_.size();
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
