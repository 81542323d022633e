#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file that could not be written; the file it was to replace is then untouched.
class AtomicWriteError : public std::runtime_error {
public:
    explicit AtomicWriteError(const std::string& what, int error = 0) : std::runtime_error(what), error_(error) {}
    int error() const { return error_; }  // the errno behind it; 0 when there was none
    // The system's reason alone ("No space left on device"), else the whole message.
    std::string Cause() const;

private:
    int error_;
};

// The steps of a write, reported to a hook so a test can stop the process between them.
enum class AtomicWriteStage { TemporaryWritten, BackupKept, Renamed };

struct AtomicWriteOptions {
    // Keep the file being replaced as "<name>.bak". With a check, only a file that passes it is
    // kept: a damaged file is no good copy and leaves the older backup alone.
    bool keepBackup = false;
    std::function<bool(const std::filesystem::path&)> isGoodCopy;
    // Create the file's missing folders; off, a missing folder fails the write.
    bool createFolders = true;
    std::function<void(AtomicWriteStage)> onStage;
};

struct AtomicWriteResult {
    std::string backupProblem;  // why the backup was not kept; empty when it was (or not asked)
};

// "<name>.bak" and "<name>.tmp" beside a file.
std::filesystem::path BackupPathOf(const std::filesystem::path& file);
std::filesystem::path TemporaryPathOf(const std::filesystem::path& file);

// Writes the bytes to "<name>.tmp" (readable by the player alone), flushes it to the disk, keeps
// the current file as the backup when asked, renames the temporary file over the current one and
// flushes the folder so the rename itself survives a power cut. At every moment a whole file is
// on the disk. Throws AtomicWriteError, leaving no temporary file behind.
AtomicWriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                      const AtomicWriteOptions& options = {});

}  // namespace engine
