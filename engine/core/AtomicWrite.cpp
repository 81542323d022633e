#include "engine/core/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

AtomicWriteError Failure(const std::string& what, const std::filesystem::path& p, int error) {
    return AtomicWriteError(what + " " + p.string() + ": " + std::strerror(error), error);
}

// write() may take only part of the bytes, or be interrupted before taking any.
bool WriteAll(int fd, std::string_view bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The backup is a hard link to the current file (a copy where links are not allowed), made under
// a temporary name and renamed, so the current file stays in place until the new one replaces it.
std::string KeepBackup(const std::filesystem::path& file, const AtomicWriteOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    if (options.isGoodCopy && !options.isGoodCopy(file)) return {};
    const auto backup = BackupPathOf(file);
    auto staged = backup;
    staged += ".tmp";
    std::filesystem::remove(staged, ec);
    std::filesystem::create_hard_link(file, staged, ec);
    if (ec) {
        ec.clear();
        std::filesystem::copy_file(file, staged, std::filesystem::copy_options::overwrite_existing, ec);
    }
    if (!ec) std::filesystem::rename(staged, backup, ec);
    if (!ec) return {};
    std::error_code ignored;
    std::filesystem::remove(staged, ignored);
    return ec.message();
}

}  // namespace

std::string AtomicWriteError::Cause() const {
    return error_ ? std::error_code(error_, std::generic_category()).message() : std::string(what());
}

std::filesystem::path BackupPathOf(const std::filesystem::path& file) {
    auto p = file;
    p += ".bak";
    return p;
}

std::filesystem::path TemporaryPathOf(const std::filesystem::path& file) {
    auto p = file;
    p += ".tmp";
    return p;
}

AtomicWriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                      const AtomicWriteOptions& options) {
    if (options.createFolders && file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        // It fails so only where some part of the path is there but no folder (a file, a link to
        // nowhere): say that, not "File exists".
        if (ec == std::errc::file_exists) ec = std::make_error_code(std::errc::not_a_directory);
        if (ec)
            throw AtomicWriteError("cannot create folder " + file.parent_path().string() + ": " + ec.message(),
                                   ec.value());
    }
    const auto tmp = TemporaryPathOf(file);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw Failure("cannot create", tmp, errno);
    const bool written = WriteAll(fd, bytes);
    const bool flushed = written && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!flushed) {
        ::unlink(tmp.c_str());
        throw Failure(written ? "cannot flush" : "cannot write", tmp, error);
    }
    if (options.onStage) options.onStage(AtomicWriteStage::TemporaryWritten);

    AtomicWriteResult result;
    if (options.keepBackup) result.backupProblem = KeepBackup(file, options);
    if (options.onStage) options.onStage(AtomicWriteStage::BackupKept);

    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const AtomicWriteError failure = Failure("cannot rename", tmp, errno);
        ::unlink(tmp.c_str());
        throw failure;
    }
    SyncFolder(file);
    if (options.onStage) options.onStage(AtomicWriteStage::Renamed);
    return result;
}

}  // namespace engine
