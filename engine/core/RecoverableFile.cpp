#include "engine/core/RecoverableFile.h"

#include "engine/core/AtomicWrite.h"

#include <ctime>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

struct Attempt {
    bool missing = false;
    std::string problem;  // empty when the bytes were good
};

Attempt Try(const std::filesystem::path& path, std::uintmax_t maxBytes, const RecoveryCheck& check) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {true, {}};
    if (!std::filesystem::is_regular_file(path, ec)) return {false, "not a regular file"};
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return {false, ec.message()};
    if (size > maxBytes) return {false, "too large (" + std::to_string(size) + " bytes)"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, "cannot open"};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {false, "cannot read"};
    std::string problem = check(bytes, path);
    if (!problem.empty()) return {false, std::move(problem)};
    return {};
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// One line for a damaged file: why, and where it went.
std::string SetAside(const std::filesystem::path& path, const std::string& what, const std::string& problem,
                     std::filesystem::path& aside) {
    std::string error;
    aside = SetDamagedFileAside(path, error);
    std::string line = what + " " + path.string() + " is damaged (" + problem + ")";
    if (aside.empty()) return line + " and could not be moved aside (" + error + ")";
    return line + "; moved to " + aside.string();
}

}  // namespace

std::filesystem::path SetDamagedFileAside(const std::filesystem::path& file, std::string& error) {
    const std::string stamp = UtcStamp();
    for (int n = 1; n < 100; ++n) {
        auto aside = file;
        aside += ".damaged-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            error = ec.message();
            return {};
        }
        return aside;
    }
    error = "every name for it is taken";
    return {};
}

RecoveredFile ReadWithBackup(const std::filesystem::path& file, std::uintmax_t maxBytes, const std::string& what,
                             const RecoveryCheck& check, const RecoveryReport& report) {
    RecoveredFile result;
    const Attempt main = Try(file, maxBytes, check);
    if (!main.missing && main.problem.empty()) {
        result.from = RecoveredFrom::File;
        return result;
    }
    std::string damagedLine;
    if (!main.missing) damagedLine = SetAside(file, what, main.problem, result.setAside);

    const auto backup = BackupPathOf(file);
    const Attempt second = Try(backup, maxBytes, check);
    if (!second.missing && second.problem.empty()) {
        result.from = RecoveredFrom::Backup;
        report((main.missing ? what + " " + file.string() + " is missing" : damagedLine) + "; read from its backup " +
               backup.string());
        return result;
    }
    if (main.missing && second.missing) return result;  // a fresh start
    if (!damagedLine.empty()) report(damagedLine);
    if (!second.missing) {
        std::filesystem::path backupAside;
        report(SetAside(backup, what, second.problem, backupAside));
    }
    result.from = RecoveredFrom::Neither;
    report(what + " " + file.string() + " and its backup " + backup.string() + " cannot be read; starting empty");
    return result;
}

}  // namespace engine
