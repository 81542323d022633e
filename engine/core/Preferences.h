#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class App;

// The preferences store: small per-player values (ints, floats, texts) by key.
//
// A store made with a file path loads that file at once and writes it back on Save(); one made
// without a path lives in memory only (tests). Every key holds one value of one kind: setting a key
// with another kind replaces it, and reading it as a kind it does not hold gives the default.
// Save() writes atomically (a crash never leaves a half-written store behind) and keeps the
// previous good file as "<name>.bak".
//
// The file is outside input. A damaged file is moved aside as "<name>.damaged-<UTC time>" and the
// backup is read in its place; with neither readable the store starts empty. An entry of an
// unknown kind or a number outside its type is skipped. Each of these is reported through the
// problem sink.
class Preferences {
public:
    using ProblemSink = std::function<void(const std::string& message)>;

    // Files above this size are refused rather than read into memory.
    static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

    Preferences();
    explicit Preferences(std::filesystem::path file, ProblemSink sink = {});
    // The app's store (App::Service<Preferences>()): in memory until Open() gives it its file.
    explicit Preferences(App&) {}

    // Backs the store by a file from now on and loads it, dropping what was held; false (with a
    // problem reported) when the file was damaged, even when its backup could be read.
    bool Open(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store to its file; true when it reached the disk (always true in memory). A
    // failure keeps the changes for the next Save and is reported once until a save works.
    bool Save();
    // Why the last Save failed ("No space left on device"); empty when it worked.
    const std::string& saveFailure() const { return saveFailure_; }

    // Re-reads the file, dropping unsaved changes; false (with a problem reported) when it was
    // damaged. A missing file is a fresh, empty store.
    bool Reload();

    bool InMemory() const { return !file_.has_value(); }
    const std::optional<std::filesystem::path>& FilePath() const { return file_; }
    bool HasUnsavedChanges() const { return dirty_; }
    std::size_t Count() const { return values_.size(); }

    // Where problems (damaged file, failed write) are reported; the engine's log when none is set.
    void SetProblemSink(ProblemSink sink) { sink_ = std::move(sink); }

private:
    using Value = std::variant<int, float, std::string>;

    void Report(const std::string& message) const;
    bool LoadFrom(const std::filesystem::path& path);
    // The entries of a preferences file into `values` (unreadable ones skipped, `clean` cleared);
    // why the whole file is not one, or empty.
    std::string Decode(const std::string& text, const std::filesystem::path& path, std::map<std::string, Value>& values,
                       bool& clean, bool reportEntries = true) const;
    std::string Serialise() const;

    std::optional<std::filesystem::path> file_;
    std::map<std::string, Value> values_;
    ProblemSink sink_;
    bool dirty_ = false;
    std::string saveFailure_;
};

}  // namespace engine
