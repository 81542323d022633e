#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/savefile/SaveFile.h"
#include "services/savefile/SaveSettings.h"

namespace engine {
class App;
}

namespace services::savefile {

// The save-file library: named files of typed values by key, in a storage folder or in a memory
// cache of files.
//
// Every operation takes SaveSettings saying which file (empty: the default file), where it lives
// (storage or memory cache) and how it is encrypted. Storage operations read the stored file and,
// for changes, write it straight back (atomically, keeping a backup). Memory-cache operations work
// on the cached copy, which CacheFile fills from storage and StoreCachedFile writes back.
//
//     SaveLibrary saves(dataFolder);
//     saves.Save("Gold", 120, SaveSettings::Stored("GlobleData/GlobleData.vsav"));
//     int gold = saves.Load("Gold", 0, SaveSettings::Stored("GlobleData/GlobleData.vsav"));
//
//     SaveFile file = saves.Open(SaveSettings::Stored("GlobleData/GlobleData.vsav"));
//     file.Set("Gold", 130);   // memory only
//     file.Sync();             // now on the disk
//
// Encrypted files use AES-256-GCM with a key derived from the settings' password; reading one
// with the wrong password gives no values and an error (Load throws, Load with a default logs it
// and gives the default). Reading never crashes on a damaged file: it is reported in the log and
// the backup, or else an empty file, is read instead.
class SaveLibrary {
public:
    // Our own extension for save files; names are used as given, so callers append it.
    static constexpr const char* kExtension = ".vsav";
    static constexpr const char* kDefaultFileName = "SaveFile.vsav";

    explicit SaveLibrary(std::filesystem::path storageFolder = ".");
    // The app's library (App::Service<SaveLibrary>()); the app points it at the data folder. Until
    // then it writes into a private temporary folder removed with it, so apps that never get a data
    // folder (tests, tools) neither share files nor litter the working folder.
    explicit SaveLibrary(engine::App&);

    void SetStorageFolder(std::filesystem::path folder);
    const std::filesystem::path& StorageFolder() const { return folder_; }
    void SetDefaultFileName(std::string name) { defaultFile_ = std::move(name); }
    const std::string& DefaultFileName() const { return defaultFile_; }
    // PBKDF2 rounds for files written from now on; files record their own count.
    void SetKeyDerivationIterations(int iterations);
    int KeyDerivationIterations() const { return iterations_; }
    // Called at each step of every write (tests stop the process between steps with it).
    void SetWriteStageHook(std::function<void(WriteStage)> hook) { hook_ = std::move(hook); }

    template <Saveable T>
    void Save(const std::string& key, const T& value, const SaveSettings& settings = {}) {
        if (settings.location == SaveLocation::MemoryCache) {
            CachedOrNew(settings).Set(key, value);
            return;
        }
        SaveFile file = Open(settings);
        file.Set(key, value);
        file.Sync();
    }

    // Throws SaveError when the key (or, for the memory cache, the file) is missing or the value
    // does not read as T.
    template <Saveable T>
    T Load(const std::string& key, const SaveSettings& settings = {}) {
        if (settings.location == SaveLocation::MemoryCache) return Cached(settings).Get<T>(key);
        return Open(settings).Get<T>(key);
    }

    // The default when the key or the file is missing or the value does not read as T.
    template <Saveable T>
    T Load(const std::string& key, const T& defaultValue, const SaveSettings& settings = {}) {
        if (settings.location == SaveLocation::MemoryCache) {
            auto it = cache_.find(Resolve(settings).string());
            return it == cache_.end() ? defaultValue : it->second.Get<T>(key, defaultValue);
        }
        return Open(settings).Get<T>(key, defaultValue);
    }

    bool KeyExists(const std::string& key, const SaveSettings& settings = {});
    bool FileExists(const SaveSettings& settings = {});
    void DeleteKey(const std::string& key, const SaveSettings& settings = {});
    void DeleteFile(const SaveSettings& settings = {});
    std::vector<std::string> Keys(const SaveSettings& settings = {});

    // The stored file read into memory (empty when there is none); storage settings are used
    // whatever location the settings name.
    SaveFile Open(const SaveSettings& settings = {});

    // Reads the stored file into the memory cache, replacing a cached copy.
    void CacheFile(const SaveSettings& settings = {});
    // Writes the cached copy to storage; throws SaveError when the file is not cached or the
    // write fails.
    void StoreCachedFile(const SaveSettings& settings = {});
    bool IsCached(const SaveSettings& settings = {}) const;
    void ClearCache() { cache_.clear(); }

    // The full path of the settings' file; throws SaveError for a name that is absolute or
    // leaves the storage folder.
    std::filesystem::path Resolve(const SaveSettings& settings) const;

private:
    StoredFile Describe(const SaveSettings& settings) const;
    SaveFile& Cached(const SaveSettings& settings);
    SaveFile& CachedOrNew(const SaveSettings& settings);

    std::filesystem::path folder_;
    std::shared_ptr<const std::filesystem::path> scratch_;  // the private folder, removed with its last holder
    std::string defaultFile_ = kDefaultFileName;
    int iterations_;
    std::function<void(WriteStage)> hook_;
    std::map<std::string, SaveFile> cache_;
};

}  // namespace services::savefile
