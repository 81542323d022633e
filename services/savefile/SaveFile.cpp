/*
 * Lists the keys in sorted map order and hands the entries to SaveStorage for writing, with a
 * logging variant for callers that cannot handle a throw.
 */
#include "services/savefile/SaveFile.h"

namespace services::savefile {

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) keys.push_back(key);
    return keys;
}

void SaveFile::Sync() const {
    if (!stored_) throw SaveError("save file held in memory only has nowhere to be written");
    if (locked_)
        throw SaveError("save file " + Name() + " was not opened with its password; not overwritten (" + problem_ +
                        ")");
    SaveStorage::Write(where_, entries_);
}

// Only SaveError becomes false; other exceptions still reach the caller.
bool SaveFile::TrySync() const {
    try {
        Sync();
        return true;
    } catch (const SaveError& e) {
        LogError(std::string("save file not written: ") + e.what());
        return false;
    }
}

}  // namespace services::savefile
