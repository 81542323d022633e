/*
 * Converts entries to and from a JSON document, sealed if asked, and keeps that document on disk
 * with a backup. Read tries the main file, then the backup, and reports through LoadResult which
 * one served or why neither did. Write encodes and seals in memory first, then hands the bytes to
 * the atomic writer, which asks ReadsBack whether the current file deserves to become the backup.
 * Decode is the shared judge of what counts as readable for both paths.
 */
#include "services/savefile/SaveStorage.h"

#include <fstream>

#include "engine/core/AtomicWrite.h"
#include "engine/core/RecoverableFile.h"

#include "services/ServiceLog.h"
#include "services/savefile/SaveCrypto.h"
#include "services/savefile/SaveValue.h"

namespace services::savefile {

namespace {

constexpr const char* kFormat = "vestro-save";
constexpr int kVersion = 1;

// Missing file: nullopt with an empty reason; unreadable: nullopt with the reason.
std::optional<std::string> ReadBytes(const std::filesystem::path& path, std::string& reason) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // Something else under the name, such as a folder, gets a reason, so callers do not take
        // it for a missing file.
        if (std::filesystem::exists(path, ec)) reason = "not a regular file";
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        reason = ec.message();
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > SaveStorage::kMaxFileBytes) {
        reason = "file too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot open";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // If fewer bytes arrive than the size promised, the padding zeros are dropped and Decode
    // judges what was really read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Readable means that Decode accepts it with this password, so a file sealed under another
// password does not count.
bool ReadsBack(const std::filesystem::path& path, const std::string& password) {
    std::string reason;
    auto bytes = ReadBytes(path, reason);
    if (!bytes) return false;
    try {
        SaveStorage::Decode(*bytes, password, path.string());
        return true;
    } catch (const SaveError&) {
        return false;
    }
}

// A damaged file is moved aside before anything can write to its name, so its bytes, often still
// partly readable, stay on the disk. A sealed file the password does not open stays where it is:
// the right password may still open it, and nothing writes over it.
std::string SetAsideUnlessSealed(const std::filesystem::path& path, bool sealed) {
    if (sealed) return "";
    std::string error;
    const auto aside = engine::SetDamagedFileAside(path, error);
    if (aside.empty()) return "; it could not be moved aside (" + error + ")";
    return "; moved to " + aside.string();
}

}  // namespace

std::filesystem::path StoredFile::BackupPath() const { return engine::BackupPathOf(path); }

std::filesystem::path StoredFile::TemporaryPath() const { return engine::TemporaryPathOf(path); }

std::string SaveStorage::Encode(const std::map<std::string, nlohmann::json>& entries) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, entry] : entries) values[key] = entry;
    nlohmann::json doc = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(values)}};
    // The replace handler substitutes invalid UTF-8 in strings; the default handler would throw
    // and the save would fail.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::map<std::string, nlohmann::json> SaveStorage::Decode(const std::string& bytes, const std::string& password,
                                                          const std::string& name) {
    // The bytes decide, not the settings: a plain file loads even when encryption is configured,
    // and a sealed one is opened even when it is not.
    std::string plain = SaveCrypto::LooksSealed(bytes) ? SaveCrypto::Open(bytes, password) : bytes;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(plain, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Thrown from the parser callback, so parsing stops at the limit instead of building
            // the deep tree first.
            if (depth > kMaxDepth) throw SaveError("nested too deeply");
            return true;
        });
    } catch (const SaveError&) {
        // Passed on unchanged, so the depth error is not reworded as invalid JSON below.
        throw;
    } catch (const std::exception& e) {
        throw SaveError(std::string("not valid JSON (") + e.what() + ")");
    }
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != kFormat) throw SaveError("not a save file");
    if (!doc.contains("entries") || !doc["entries"].is_object()) throw SaveError("save file has no entries");
    std::map<std::string, nlohmann::json> entries;
    for (auto& [key, entry] : doc["entries"].items()) {
        // SaveFile's typed reads index "type" and "value" without checking and take the type as a
        // string, so entries lacking them must not get through. One bad entry costs only itself.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() || !entry.contains("value")) {
            LogWarning("save file " + name + ": entry \"" + key + "\" is malformed; skipped");
            continue;
        }
        entries.emplace(key, std::move(entry));
    }
    return entries;
}

// Gives a result in every SaveError case instead of throwing: Loaded from the main file,
// FromBackup, Fresh when neither file exists, or Unreadable with a reason. Only Unreadable can set
// locked, which makes SaveFile::Sync refuse to write.
LoadResult SaveStorage::Read(const StoredFile& file) {
    LoadResult result;
    std::string mainReason;
    auto mainBytes = ReadBytes(file.path, mainReason);
    bool mainSealed = false, backupSealed = false;
    if (mainBytes) {
        mainSealed = SaveCrypto::LooksSealed(*mainBytes);
        try {
            result.entries = Decode(*mainBytes, file.password, file.path.string());
            result.status = LoadStatus::Loaded;
            return result;
        } catch (const SaveError& e) {
            mainReason = e.what();
        }
    }
    // An empty reason is the only sign of absence. A file of zero bytes does yield bytes, fails in
    // Decode and so counts as damaged.
    bool mainMissing = !mainBytes && mainReason.empty();
    if (!mainMissing) {
        const std::string aside = SetAsideUnlessSealed(file.path, mainSealed);
        LogError("save file " + file.path.string() + " is damaged (" + mainReason + ")" + aside +
                 "; reading its backup");
    }

    std::string backupReason;
    auto backupBytes = ReadBytes(file.BackupPath(), backupReason);
    if (backupBytes) {
        backupSealed = SaveCrypto::LooksSealed(*backupBytes);
        try {
            result.entries = Decode(*backupBytes, file.password, file.BackupPath().string());
            result.status = LoadStatus::FromBackup;
            // The backup opened with this password, so a sealed file that did not is damaged, and
            // the next write would replace it.
            if (!mainMissing && mainSealed)
                LogError("save file " + file.path.string() + " is damaged" + SetAsideUnlessSealed(file.path, false));
            LogWarning("save file " + file.path.string() + (mainMissing ? " is missing" : "") +
                       ": read from its backup");
            return result;
        } catch (const SaveError& e) {
            backupReason = e.what();
        }
    }
    // Fresh needs both files absent. A backup that exists but cannot be read must not pass for a
    // first run.
    if (mainMissing && !backupBytes && backupReason.empty()) {
        result.status = LoadStatus::Fresh;
        return result;
    }
    result.status = LoadStatus::Unreadable;
    // The main file's fault is reported when there is one, and the backup's only when the main
    // file is absent. Example: no main file and a sealed backup under another password gives
    // locked = true, so that backup is not written over.
    result.problem = mainMissing ? backupReason : mainReason;
    result.locked = mainMissing ? backupSealed : mainSealed;
    // Skipped when there is no backup at all; a sealed backup is logged but left in place.
    if (backupBytes || !backupReason.empty())
        LogError("save file backup " + file.BackupPath().string() + " is damaged (" + backupReason + ")" +
                 SetAsideUnlessSealed(file.BackupPath(), backupSealed));
    LogError("save file " + file.path.string() + " cannot be read (" + result.problem +
             ") and has no readable backup; starting empty");
    return result;
}

void SaveStorage::Write(const StoredFile& file, const std::map<std::string, nlohmann::json>& entries) {
    // Encoding and sealing finish before the disk is touched, so a failure in either leaves the
    // stored file as it was.
    std::string bytes = Encode(entries);
    // A count of zero or less selects the default instead of reaching Seal, which would refuse it.
    if (file.encrypt)
        bytes = SaveCrypto::Seal(bytes, file.password,
                                 file.iterations > 0 ? file.iterations : SaveCrypto::kDefaultIterations);

    engine::AtomicWriteOptions options;
    // A current file that does not read back is no good copy and leaves the older backup alone.
    options.keepBackup = true;
    // Capturing file by reference is enough, as options lives only for this call.
    options.isGoodCopy = [&file](const std::filesystem::path& current) { return ReadsBack(current, file.password); };
    // Set only when there is a hook, because calling an empty std::function throws.
    if (file.stageHook) {
        options.onStage = [&file](engine::AtomicWriteStage stage) {
            switch (stage) {
                case engine::AtomicWriteStage::TemporaryWritten: file.stageHook(WriteStage::TemporaryWritten); break;
                case engine::AtomicWriteStage::BackupKept: file.stageHook(WriteStage::BackupKept); break;
                case engine::AtomicWriteStage::Renamed: file.stageHook(WriteStage::Renamed); break;
            }
        };
    }
    try {
        const auto written = engine::WriteFileAtomically(file.path, bytes, options);
        // The new data is already written here, so a backup that could not be kept is a warning
        // and not a failed save.
        if (!written.backupProblem.empty())
            LogWarning("save file " + file.path.string() + ": backup not kept (" + written.backupProblem + ")");
    } catch (const engine::AtomicWriteError& e) {
        throw SaveError(e.what(), e.Cause());
    }
}

bool SaveStorage::Exists(const StoredFile& file) {
    std::error_code ec;
    // A backup alone counts as existing, because Read would load from it.
    return std::filesystem::exists(file.path, ec) || std::filesystem::exists(file.BackupPath(), ec);
}

void SaveStorage::Remove(const StoredFile& file) {
    std::error_code ec;
    std::filesystem::remove(file.path, ec);
    // The backup has to go too, or the next Read would bring the deleted file back. Errors are
    // ignored, and removing an absent file is not one.
    std::filesystem::remove(file.BackupPath(), ec);
    std::filesystem::remove(file.TemporaryPath(), ec);
}

}  // namespace services::savefile
