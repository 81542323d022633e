#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "services/ServiceLog.h"
#include "services/savefile/SaveStorage.h"
#include "services/savefile/SaveValue.h"

namespace services::savefile {

// A save file held in memory: typed values by key. Reads and writes touch memory only; Sync()
// writes the whole file back to where it was opened from. Made by SaveLibrary::Open (or
// default-constructed, with nowhere to write).
class SaveFile {
public:
    SaveFile() = default;
    SaveFile(StoredFile where, LoadResult loaded)
        : where_(std::move(where)),
          entries_(std::move(loaded.entries)),
          status_(loaded.status),
          problem_(std::move(loaded.problem)),
          locked_(loaded.locked),
          stored_(true) {}

    template <Saveable T>
    void Set(const std::string& key, const T& value) {
        entries_[key] = nlohmann::json{{"type", SaveCodec<T>::kTag}, {"value", SaveCodec<T>::Write(value)}};
    }

    // The value under the key. Throws SaveError when the key is missing, or holds a value of
    // another type or one that does not fit T; an unreadable file says why it yields nothing.
    template <Saveable T>
    T Get(const std::string& key) const {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            if (status_ == LoadStatus::Unreadable) throw SaveError(problem_);
            throw SaveError("save file " + Name() + " has no key \"" + key + "\"");
        }
        return Decode<T>(key, it->second);
    }

    // The value under the key, or the default when the key is missing. A value that cannot be
    // read as T is reported in the log and gives the default too.
    template <Saveable T>
    T Get(const std::string& key, const T& defaultValue) const {
        auto it = entries_.find(key);
        if (it == entries_.end()) return defaultValue;
        try {
            return Decode<T>(key, it->second);
        } catch (const SaveError& e) {
            LogError(std::string(e.what()) + " in " + Name() + "; using the default");
            return defaultValue;
        }
    }

    bool HasKey(const std::string& key) const { return entries_.count(key) != 0; }
    bool DeleteKey(const std::string& key) { return entries_.erase(key) != 0; }
    void Clear() { entries_.clear(); }
    std::vector<std::string> Keys() const;
    std::size_t Count() const { return entries_.size(); }

    // Writes the file back where it came from. Throws SaveError when it has nowhere to go or
    // the write fails (the stored file is then untouched).
    void Sync() const;
    // As Sync, but a failure is written to the log and gives false.
    bool TrySync() const;

    LoadStatus Status() const { return status_; }
    // Opened from an encrypted file that the password did not open; Sync refuses to overwrite it.
    bool IsLocked() const { return locked_; }
    const std::string& Problem() const { return problem_; }
    bool IsStored() const { return stored_; }
    const StoredFile& Where() const { return where_; }
    void SetWhere(StoredFile where) {
        where_ = std::move(where);
        stored_ = true;
    }
    std::string Name() const { return stored_ ? where_.path.string() : "(memory)"; }

    const std::map<std::string, nlohmann::json>& Entries() const { return entries_; }

private:
    template <class T>
    T Decode(const std::string& key, const nlohmann::json& entry) const {
        const auto& tag = entry["type"];
        if (tag != SaveCodec<T>::kTag)
            throw SaveError("save value \"" + key + "\": holds a " + tag.get<std::string>() + ", not a " +
                            SaveCodec<T>::kTag);
        return SaveCodec<T>::Read(entry["value"], key);
    }

    StoredFile where_;
    std::map<std::string, nlohmann::json> entries_;
    LoadStatus status_ = LoadStatus::Fresh;
    std::string problem_;
    bool locked_ = false;
    bool stored_ = false;
};

}  // namespace services::savefile
