/*
 * Stores typed key-value settings in memory and mirrors them to a JSON file. Loading replaces the
 * whole map with what the file holds, checking the size, nesting, header and each entry on the
 * way; setters and deletions touch only the map and raise dirty_. Nothing reaches the disk until
 * Save, which serialises the full map and swaps the file in one step. Without a file the object
 * works as a memory-only store. Problems go to the sink if one was given, otherwise to the log.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

constexpr const char* kFormat = "vestro-prefs";
constexpr int kVersion = 1;
// Deeper nesting than this is never written by us; refusing it keeps a hostile file from
// exhausting the stack while it is parsed or freed.
constexpr int kMaxDepth = 16;

// Accepts whole JSON numbers that fit an int and refuses the rest: 3000000000 is out of range, and
// 3.0 is a float to the parser.
std::optional<int> AsInt(const nlohmann::json& j) {
    // Tested first because is_number_integer is also true for unsigned numbers, and reading a huge
    // one as int64 would turn it negative before the range check.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

// Whole JSON numbers pass too, so 2 reads as 2.0f.
std::optional<float> AsFloat(const nlohmann::json& j) {
    // JSON has no numbers for these, so they are written as text.
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (!j.is_number()) return std::nullopt;
    double v = j.get<double>();
    // Checked while still a double, since casting a value beyond the float range, such as 1e39, is
    // undefined behaviour.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

// write may take only part of the data, so the loop moves on by what was accepted: 4 of 10 bytes
// leaves 6 for the next call.
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before anything was written; try again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Temporary file, flush to the disk, rename over the old file, then flush the folder so the
// rename itself survives a power cut.
bool WriteAtomically(const std::filesystem::path& path, const std::string& data, std::string& error) {
    // A failure to create folders is not checked here; it shows up as the open error below.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    // Placed beside the target so the rename stays within one file system, where it replaces the
    // old file atomically.
    tmp += ".tmp";
    // O_TRUNC empties a temporary file left by an interrupted save; mode 0600 lets only the owner
    // read or write a newly created one.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::string("cannot create ") + tmp.string() + ": " + std::strerror(errno);
        return false;
    }
    // The data must be on the disk before the rename, or a power cut could leave the new name
    // pointing at incomplete contents.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // Kept now because close may overwrite errno before the message is built.
    int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        error = std::string("cannot write ") + tmp.string() + ": " + std::strerror(savedErrno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = std::string("cannot rename ") + tmp.string() + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // A bare file name has no parent part, so its folder is the current one.
    std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The folder flush is best effort: the new file is already in place, so failing to open the
    // folder does not fail the save.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace

PlayerPrefs::PlayerPrefs() = default;

// Loads in the body, once sink_ is set, so problems met while loading reach the caller's sink. The
// result is dropped; the sink or the log is the only sign of trouble here.
PlayerPrefs::PlayerPrefs(std::filesystem::path file, ProblemSink sink)
    : file_(std::move(file)), sink_(std::move(sink)) {
    LoadFrom(*file_);
}

void PlayerPrefs::Report(const std::string& message) const {
    if (sink_)
        sink_(message);
    else
        Log::Error("PlayerPrefs: " + message);
}

// Empties the map before anything can fail, so every early return leaves no old values behind.
// Returns true only when nothing had to be refused or skipped.
bool PlayerPrefs::LoadFrom(const std::filesystem::path& path) {
    values_.clear();
    dirty_ = false;
    std::error_code ec;
    // No file yet is a normal first start, not a problem.
    if (!std::filesystem::exists(path, ec)) return true;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Report("cannot read preferences " + path.string() + ": " + ec.message());
        return false;
    }
    // Checked before reading, so an oversized file is never pulled into memory.
    if (size > kMaxFileBytes) {
        Report("preferences " + path.string() + " are too large (" + std::to_string(size) +
               " bytes); starting empty");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        Report("cannot read preferences " + path.string());
        return false;
    }

    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // The throw leaves the parser at the first level that is too deep and lands in the
            // catch below.
            if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
            return true;
        });
    } catch (const std::exception& e) {
        Report("preferences " + path.string() + " are damaged (" + e.what() + "); starting empty");
        return false;
    }
    if (!doc.is_object() || doc.value("format", "") != kFormat || !doc.contains("values") ||
        !doc["values"].is_object()) {
        Report("preferences " + path.string() + " are not a preferences file; starting empty");
        return false;
    }

    bool clean = true;
    for (auto& [key, entry] : doc["values"].items()) {
        // Stays empty for an unknown type, a missing field or a value that does not fit its type,
        // and all of these are skipped alike.
        std::optional<Value> value;
        if (entry.is_object() && entry.contains("type") && entry.contains("value") &&
            entry["type"].is_string()) {
            const auto& type = entry["type"].get_ref<const std::string&>();
            const auto& v = entry["value"];
            if (type == "int") {
                if (auto i = AsInt(v)) value = *i;
            } else if (type == "float") {
                if (auto f = AsFloat(v)) value = *f;
            } else if (type == "string") {
                if (v.is_string()) value = v.get<std::string>();
            }
        }
        if (value) {
            values_[key] = std::move(*value);
        } else {
            // One bad entry does not cost the others: they are kept, and the false result tells
            // the caller that something was lost.
            clean = false;
            Report("preference \"" + key + "\" in " + path.string() + " is not readable; skipped");
        }
    }
    return clean;
}

// Tags each value with its type, because JSON alone would not tell the int 2 from the float 2 on
// the next load. The dump substitutes a replacement character for bytes that are not UTF-8, where
// the default setting would throw.
std::string PlayerPrefs::Serialise() const {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        nlohmann::json entry;
        if (auto* i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (auto* f = std::get_if<float>(&value)) {
            nlohmann::json v;
            if (std::isnan(*f))
                v = "nan";
            else if (std::isinf(*f))
                v = *f > 0 ? "inf" : "-inf";
            else
                v = static_cast<double>(*f);  // through double, so it reads back bit for bit
            entry = {{"type", "float"}, {"value", std::move(v)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        values[key] = std::move(entry);
    }
    nlohmann::json doc = {{"format", kFormat}, {"version", kVersion}, {"values", std::move(values)}};
    // Texts the game stores may hold bytes that are not UTF-8; keep them rather than fail the save.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The stored type must match exactly: a key set through SetFloat gives defaultValue here, with no
// conversion.
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

// Overwrites whatever the key held, even a value of another type, and marks a change even when the
// value is the same.
void PlayerPrefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_ = true;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

bool PlayerPrefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    // Deleting a key that is not there leaves nothing to save.
    if (values_.erase(key) != 0) dirty_ = true;
}

void PlayerPrefs::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

// Writes whether or not dirty_ is set. After a failure dirty_ keeps its state, so pending changes
// still show as unsaved.
bool PlayerPrefs::Save() {
    // With no file there is nowhere to write, so the save counts as done.
    if (!file_) {
        dirty_ = false;
        return true;
    }
    std::string error;
    if (!WriteAtomically(*file_, Serialise(), error)) {
        Report("preferences not saved: " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

// Switches to another file and takes over its contents; unsaved values are dropped, not carried
// across.
bool PlayerPrefs::Open(std::filesystem::path file) {
    file_ = std::move(file);
    return LoadFrom(*file_);
}

// Discards unsaved changes in favour of the file; without a file the values stay as they are.
bool PlayerPrefs::Reload() {
    if (!file_) return true;
    return LoadFrom(*file_);
}

}  // namespace engine
