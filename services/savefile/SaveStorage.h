#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace services::savefile {

enum class LoadStatus {
    Fresh,       // neither the file nor its backup exists
    Loaded,      // read from the file
    FromBackup,  // the file was missing or damaged; its backup was read
    Unreadable,  // the file and its backup were damaged, or the password is wrong: no values
};

// The steps of a write, reported to a test hook so a test can stop the process between them.
enum class WriteStage { TemporaryWritten, BackupKept, Renamed };

// How one stored file is reached: its path, its encryption for writing, the password for
// reading an encrypted one.
struct StoredFile {
    std::filesystem::path path;
    bool encrypt = false;
    std::string password;
    int iterations = 0;  // 0: the crypto default
    std::function<void(WriteStage)> stageHook;

    std::filesystem::path BackupPath() const;
    std::filesystem::path TemporaryPath() const;
};

struct LoadResult {
    std::map<std::string, nlohmann::json> entries;
    LoadStatus status = LoadStatus::Fresh;
    std::string problem;  // why the file (or both) could not be read; empty when fine
    // Unreadable because the cipher refused it: most likely the wrong password. Such a file is
    // never overwritten, so the right password can still open it.
    bool locked = false;
};

// Reading and writing whole save files. A write goes to a temporary file that is flushed, then
// the current file (when it reads back) is kept as the backup, then the temporary file is renamed
// over it; at every moment a good copy is on the disk. A read falls back to the backup when the
// file is missing or damaged, and reports every fall-back in the log.
class SaveStorage {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;
    static constexpr int kMaxDepth = 64;

    static LoadResult Read(const StoredFile& file);
    // Throws SaveError when the file cannot be written; the previous file is then untouched.
    static void Write(const StoredFile& file, const std::map<std::string, nlohmann::json>& entries);
    static bool Exists(const StoredFile& file);
    static void Remove(const StoredFile& file);

    static std::string Encode(const std::map<std::string, nlohmann::json>& entries);
    // Throws SaveError with the reason when the bytes are not a save file.
    static std::map<std::string, nlohmann::json> Decode(const std::string& bytes, const std::string& password,
                                                        const std::string& name);
};

}  // namespace services::savefile
