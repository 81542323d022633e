/*
 * Turns settings into a full path and a StoredFile, then works either on storage or on the cache.
 * Storage operations open the file anew each time, and a change is followed by Sync. Cache
 * operations look up cache_ by the resolved path, so they depend on the current storage folder and
 * default file name. The two meet only in CacheFile, which reads storage into the cache, and
 * StoreCachedFile, which writes it back.
 */
#include "services/savefile/SaveLibrary.h"

#include "services/savefile/SaveCrypto.h"

#include <stdlib.h>

namespace services::savefile {

SaveLibrary::SaveLibrary(std::filesystem::path storageFolder)
    : folder_(std::move(storageFolder)), iterations_(SaveCrypto::kDefaultIterations) {}

// If the temporary folder cannot be made, the folder stays at "." from the delegated constructor.
SaveLibrary::SaveLibrary(engine::App&) : SaveLibrary(std::filesystem::path(".")) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vestro-saves-XXXXXX").string();
    // mkdtemp replaces the X characters in pattern in place, so pattern holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    // Copies of the library share this pointer, so the folder is deleted when the last one lets
    // go. Errors are swallowed because this can run inside a destructor.
    scratch_ = std::shared_ptr<const std::filesystem::path>(new std::filesystem::path(pattern), [](const auto* path) {
        std::error_code ignored;
        std::filesystem::remove_all(*path, ignored);
        delete path;
    });
}

void SaveLibrary::SetStorageFolder(std::filesystem::path folder) {
    // Deletes the private folder with its files unless a copy of the library still holds it.
    scratch_.reset();
    folder_ = std::move(folder);
}

void SaveLibrary::SetKeyDerivationIterations(int iterations) {
    if (iterations < 1 || iterations > SaveCrypto::kMaxIterations)
        throw SaveError("key derivation iterations out of range: " + std::to_string(iterations));
    iterations_ = iterations;
}

std::filesystem::path SaveLibrary::Resolve(const SaveSettings& settings) const {
    const std::string& name = settings.file.empty() ? defaultFile_ : settings.file;
    std::filesystem::path rel(name);
    // An embedded null character would end the name early in system calls, so the file used would
    // differ from the one checked.
    if (name.empty() || name.find('\0') != std::string::npos || rel.is_absolute() || rel.has_root_path())
        throw SaveError("save file name \"" + name + "\" is not a relative name");
    // Compares whole path parts: "a/../b" is refused although it would stay inside, while "a..b"
    // is accepted.
    for (const auto& part : rel)
        if (part == "..") throw SaveError("save file name \"" + name + "\" leaves the storage folder");
    if (!rel.has_filename()) throw SaveError("save file name \"" + name + "\" names a folder");
    return folder_ / rel;
}

StoredFile SaveLibrary::Describe(const SaveSettings& settings) const {
    StoredFile f;
    f.path = Resolve(settings);
    f.encrypt = settings.encryption == SaveEncryption::Aes;
    // Caught here, before storage is touched. A password given without encryption is still passed
    // on, since reading goes by the file's bytes and may need it.
    if (f.encrypt && settings.password.empty())
        throw SaveError("save file \"" + f.path.string() + "\" is set to be encrypted but has no password");
    f.password = settings.password;
    f.iterations = iterations_;
    f.stageHook = hook_;
    return f;
}

SaveFile SaveLibrary::Open(const SaveSettings& settings) {
    StoredFile where = Describe(settings);
    LoadResult loaded = SaveStorage::Read(where);
    return SaveFile(std::move(where), std::move(loaded));
}

SaveFile& SaveLibrary::Cached(const SaveSettings& settings) {
    auto path = Resolve(settings);
    auto it = cache_.find(path.string());
    if (it == cache_.end()) throw SaveError("save file " + path.string() + " is not in the memory cache");
    return it->second;
}

// A new cached file starts empty and does not read storage. Storing it later replaces the whole
// stored file, so call CacheFile first when existing keys must be kept.
SaveFile& SaveLibrary::CachedOrNew(const SaveSettings& settings) {
    auto path = Resolve(settings);
    auto it = cache_.find(path.string());
    if (it != cache_.end()) return it->second;
    SaveFile fresh;
    fresh.SetWhere(Describe(settings));
    return cache_.emplace(path.string(), std::move(fresh)).first->second;
}

bool SaveLibrary::KeyExists(const std::string& key, const SaveSettings& settings) {
    if (settings.location == SaveLocation::MemoryCache) {
        auto it = cache_.find(Resolve(settings).string());
        // A file that is not cached simply has no keys here, whereas Cached throws for it.
        return it != cache_.end() && it->second.HasKey(key);
    }
    return Open(settings).HasKey(key);
}

bool SaveLibrary::FileExists(const SaveSettings& settings) {
    if (settings.location == SaveLocation::MemoryCache) return IsCached(settings);
    return SaveStorage::Exists(Describe(settings));
}

void SaveLibrary::DeleteKey(const std::string& key, const SaveSettings& settings) {
    if (settings.location == SaveLocation::MemoryCache) {
        auto it = cache_.find(Resolve(settings).string());
        if (it != cache_.end()) it->second.DeleteKey(key);
        return;
    }
    SaveFile file = Open(settings);
    // Deleting an absent key writes nothing, so it neither creates the file nor replaces its
    // backup.
    if (file.DeleteKey(key)) file.Sync();
}

void SaveLibrary::DeleteFile(const SaveSettings& settings) {
    if (settings.location == SaveLocation::MemoryCache) {
        cache_.erase(Resolve(settings).string());
        return;
    }
    SaveStorage::Remove(Describe(settings));
}

std::vector<std::string> SaveLibrary::Keys(const SaveSettings& settings) {
    if (settings.location == SaveLocation::MemoryCache) {
        auto it = cache_.find(Resolve(settings).string());
        return it == cache_.end() ? std::vector<std::string>{} : it->second.Keys();
    }
    return Open(settings).Keys();
}

void SaveLibrary::CacheFile(const SaveSettings& settings) {
    SaveFile file = Open(settings);
    // std::move is only a cast, so the path is read into its own string before insert_or_assign
    // moves the file.
    cache_.insert_or_assign(file.Where().path.string(), std::move(file));
}

void SaveLibrary::StoreCachedFile(const SaveSettings& settings) {
    SaveFile& file = Cached(settings);
    // The settings given now decide the encryption of what is written.
    StoredFile where = Describe(settings);
    // Tested before SetWhere, so a refused store leaves the cached copy's destination and password
    // as they were.
    if (file.IsLocked()) {
        file.Sync();  // throws: a file the password did not open is never overwritten
    }
    file.SetWhere(std::move(where));
    file.Sync();
}

bool SaveLibrary::IsCached(const SaveSettings& settings) const { return cache_.count(Resolve(settings).string()) != 0; }

}  // namespace services::savefile
