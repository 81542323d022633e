#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Reading a file that keeps its previous good copy as "<name>.bak" (see WriteFileAtomically).
//
// A file that is damaged is moved aside as "<name>.damaged-<UTC time>" at once, before anything
// can write to its name, so the player's data is never overwritten: it stays on the disk for
// whoever wants to look at it, and it never becomes the next backup. Every step is reported with
// the paths involved; with neither the file nor its backup readable the report says the caller
// starts empty.
enum class RecoveredFrom {
    Nothing,  // neither the file nor its backup exists: a fresh start
    File,
    Backup,   // the file was missing or damaged
    Neither,  // both were damaged: the caller starts empty
};

struct RecoveredFile {
    RecoveredFrom from = RecoveredFrom::Nothing;
    std::filesystem::path setAside;  // where the damaged file went; empty when none was moved
};

// Checks the bytes read from `path`: empty when they are good (the caller keeps what it
// decoded), otherwise why they are not.
using RecoveryCheck = std::function<std::string(const std::string& bytes, const std::filesystem::path& path)>;
using RecoveryReport = std::function<void(const std::string& message)>;

// `what` names the file in the reports ("preferences"); files above maxBytes count as damaged.
RecoveredFile ReadWithBackup(const std::filesystem::path& file, std::uintmax_t maxBytes, const std::string& what,
                             const RecoveryCheck& check, const RecoveryReport& report);

// Moves a damaged file to "<name>.damaged-<UTC time>" (a number added should that name be
// taken); the new path, or empty with `error` set.
std::filesystem::path SetDamagedFileAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine
