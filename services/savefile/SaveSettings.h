#pragma once

#include <string>

namespace services::savefile {

enum class SaveLocation { Storage, MemoryCache };
enum class SaveEncryption { None, Aes };

// Where a file lives and how it is encrypted. An empty file name means the library's default
// file. Names are relative to the library's storage folder and may hold sub-folders.
struct SaveSettings {
    std::string file;
    SaveLocation location = SaveLocation::Storage;
    SaveEncryption encryption = SaveEncryption::None;
    std::string password;

    static SaveSettings Stored(std::string file = {}) {
        SaveSettings s;
        s.file = std::move(file);
        return s;
    }
    static SaveSettings Encrypted(std::string file, std::string password) {
        SaveSettings s;
        s.file = std::move(file);
        s.encryption = SaveEncryption::Aes;
        s.password = std::move(password);
        return s;
    }
    SaveSettings& InCache() {
        location = SaveLocation::MemoryCache;
        return *this;
    }
};

}  // namespace services::savefile
