/*
 * Stores typed key-value settings in memory and keeps them in a JSON file that has a backup copy.
 * LoadFrom passes file bytes to Decode, which also judges at save time whether the current file is
 * worth keeping as the backup. Setters and deletions change only the map and raise dirty_; Save
 * writes the whole map and lowers it on success. With no file set, everything stays in memory.
 */
#include "engine/core/Preferences.h"

#include "engine/core/AtomicWrite.h"
#include "engine/core/Log.h"
#include "engine/core/RecoverableFile.h"

#include <cmath>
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

// Gives nothing for fractions, text or numbers beyond the int range, so a bad entry is skipped
// instead of being cut down to a wrong value.
std::optional<int> AsInt(const nlohmann::json& j) {
    // The parser marks non-negative whole numbers as unsigned; the signed branch below is left
    // with the negative ones.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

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
    // The largest float is the limit: 1e39 is a valid double but is refused, since the cast would
    // be undefined.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

}  // namespace

Preferences::Preferences() = default;

// sink_ must be set before the load, which may report through it.
Preferences::Preferences(std::filesystem::path file, ProblemSink sink)
    : file_(std::move(file)), sink_(std::move(sink)) {
    LoadFrom(*file_);
}

void Preferences::Report(const std::string& message) const {
    if (sink_)
        sink_(message);
    else
        Log::Error("Preferences: " + message);
}

// Returns true only if the file was absent or read in full; a recovery from the backup returns
// false although values were loaded.
bool Preferences::LoadFrom(const std::filesystem::path& path) {
    values_.clear();
    dirty_ = false;
    bool clean = true;
    // Decoded into a local map, so values_ is filled only from a source that was accepted as a
    // whole.
    std::map<std::string, Value> read;
    const auto found = ReadWithBackup(
        path, kMaxFileBytes, "preferences",
        [&](const std::string& bytes, const std::filesystem::path& from) {
            // This callback may run for the file and again for its backup; resetting both keeps
            // entries and flags of a rejected first try out of the second.
            read.clear();
            clean = true;
            return Decode(bytes, from, read, clean);
        },
        [this](const std::string& message) { Report(message); });
    switch (found.from) {
        case RecoveredFrom::Nothing: return true;
        // Neither copy was usable; values_ stays empty from the clear above.
        case RecoveredFrom::Neither: return false;
        // The file was accepted, but clean is false if single entries were skipped.
        case RecoveredFrom::File: values_ = std::move(read); return clean;
        case RecoveredFrom::Backup:
            // The file itself is gone or set aside: the next save puts it back.
            values_ = std::move(read);
            // Marks the recovered values as unsaved, although no setter has run.
            dirty_ = true;
            return false;
    }
    return false;
}

// Returns the reason the text is refused, or an empty string when it is accepted. Unreadable
// entries do not refuse the text: they are left out and set clean to false. clean is never set to
// true here and values is not emptied, so the caller prepares both.
std::string Preferences::Decode(const std::string& text, const std::filesystem::path& path,
                                std::map<std::string, Value>& values, bool& clean, bool reportEntries) const {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // The exception ends the parse early, and its text becomes the returned reason.
            if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
            return true;
        });
    } catch (const std::exception& e) {
        return e.what();
    }
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != kFormat || !doc.contains("values") ||
        !doc["values"].is_object())
        return "not a preferences file";

    for (auto& [key, entry] : doc["values"].items()) {
        // Filled only when the type tag is known and the value fits it; otherwise the entry counts
        // as unreadable.
        std::optional<Value> value;
        if (entry.is_object() && entry.contains("type") && entry.contains("value") && entry["type"].is_string()) {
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
            values[key] = std::move(*value);
        } else {
            clean = false;
            // Save turns this off, since it only tests the old file and entries skipped there are
            // no news to the user.
            if (reportEntries) Report("preference \"" + key + "\" in " + path.string() + " is not readable; skipped");
        }
    }
    return {};
}

// The type tag lets Decode restore the same variant: a float 2 is written as a number but comes
// back as a float, not an int.
std::string Preferences::Serialise() const {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        nlohmann::json entry;
        if (auto* i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (auto* f = std::get_if<float>(&value)) {
            nlohmann::json v;
            // The texts chosen here must match those AsFloat accepts, or these values would be
            // skipped on the next load.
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

// An absent key and a key of another type both give defaultValue; an int is not built from a
// stored float or text.
int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

// The new value may change the key's type; after SetInt, GetString on the same key gives its
// default.
void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_ = true;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) != 0) dirty_ = true;
}

// Already empty means nothing changed, so dirty_ is left alone. The file keeps its entries until
// the next Save.
void Preferences::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

// Does not consult dirty_, so calling it always attempts a write when a file is set. Returns false
// only if the write throws AtomicWriteError; dirty_ then keeps its state for a later try.
bool Preferences::Save() {
    if (!file_) {
        dirty_ = false;
        return true;
    }
    AtomicWriteOptions options;
    options.keepBackup = true;
    // Only a file that reads as preferences is a good copy to keep.
    options.isGoodCopy = [this](const std::filesystem::path& current) {
        std::ifstream in(current, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::map<std::string, Value> ignored;
        bool clean = true;
        // Judges the file as a whole: a copy with some unreadable entries still counts as good,
        // while one that fails to parse or lacks the header does not.
        return !in.bad() && Decode(text, current, ignored, clean, false).empty();
    };
    try {
        const auto written = WriteFileAtomically(*file_, Serialise(), options);
        // A backup problem is only reported; the new file was written, so the save still succeeds.
        if (!written.backupProblem.empty()) Report("preferences backup not kept: " + written.backupProblem);
    } catch (const AtomicWriteError& e) {
        // Reported once a streak: a full disk would otherwise be told at every save.
        if (saveFailure_.empty()) Report(std::string("preferences not saved: ") + e.what());
        // Remembered until a save succeeds, which keeps the following failures quiet.
        saveFailure_ = e.Cause();
        return false;
    }
    // Ends the streak, so the next failure is reported again.
    saveFailure_.clear();
    dirty_ = false;
    return true;
}

// The new path stays set even when loading fails, so a later Save writes there.
bool Preferences::Open(std::filesystem::path file) {
    file_ = std::move(file);
    return LoadFrom(*file_);
}

// Replaces the map with the file's contents and drops unsaved changes; a memory-only store keeps
// its values and reports success.
bool Preferences::Reload() {
    if (!file_) return true;
    return LoadFrom(*file_);
}

}  // namespace engine
