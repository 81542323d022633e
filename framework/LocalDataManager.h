#pragma once
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "framework/LocalData.h"
#include "framework/SingleTon.h"
#include "framework/TypeName.h"
#include "services/savefile/SaveLibrary.h"

namespace Zel {

// Saved state outside the preferences store. The game keeps everything in the global save file
// "GlobleData/GlobleData": read once by init, then used in memory, and written back by
// SyncGlobleData (at every loss of focus), DelGlobleKey and FlushChanges. Per-name files,
// encrypted with the framework's save password, are offered beside it.
class LocalDataManager : public SingleTon<LocalDataManager> {
public:
    using SaveSettings = services::savefile::SaveSettings;

    LocalDataManager();

    // The running app's save-file library (its storage folder is the data folder); without an
    // app, one of the manager's own.
    services::savefile::SaveLibrary& Library();
    // The per-name files' password (a setting; the same for every run so files stay readable).
    void SetFilePassword(std::string password) { filePassword = std::move(password); }

    // Opens the save files; start-up calls it once, before any screen exists.
    void init(std::vector<std::string> names = {});

    template <class T>
    void SaveGlobleData(const std::string& key, const T& value) {
        globleFile.Set(key, value);
        globleChanged_ = true;
    }
    // The default when the key is missing (or holds another type); nothing is written.
    template <class T>
    T ReadGlobleData(const std::string& key, const T& defaultValue) {
        return globleFile.Get(key, defaultValue);
    }
    // Writes the in-memory global file to storage; false when that fails (logged once until a
    // write works again, and told to the app's SaveHealth). The changes stay for the next try.
    bool SyncGlobleData();
    // Syncs the global file when a value was saved since the last sync; the launcher calls it
    // every second, since a killed process never sees the loss of focus.
    bool FlushChanges();
    void DelGlobleKey(const std::string& key);

    // The name as given when it has a "." after its first character, else with the library's extension.
    static std::string ToFileName(const std::string& name);
    // Storage, AES with the save password, unless the launcher's debug switch is on.
    SaveSettings CreateFileSettings() const;

    template <class T>
    void SaveData(const T& value, const std::string& name) {
        Library().Save(KeyOf(value), value, Named(fileSettings, name));
    }
    template <class T>
    void saveDataToFile(const T& value, const std::string& name) {
        Library().Save(KeyOf(value), value, Named(CreateFileSettings(), name));
    }
    // From the cached file, else from storage (then cached), else the default; never fails.
    template <class T>
    T ReadData(const std::string& key, const std::string& name, std::optional<T> defaultValue = std::nullopt) {
        const std::string file = ToFileName(name);
        engine::Log::Info("read:" + file);
        const T fallback = defaultValue ? *defaultValue : T{};
        try {
            return Library().Load<T>(key, Named(fileSettings, name));
        } catch (const std::exception&) {
        }
        try {
            const SaveSettings stored = Named(CreateFileSettings(), name);
            T value = Library().Load<T>(key, fallback, stored);
            Library().CacheFile(stored);
            return value;
        } catch (const std::exception& e) {
            engine::Log::Error("read:" + file + " " + e.what());
            return fallback;
        }
    }
    void syncDataToFile(const std::string& name);
    void DelData(const std::string& name);
    void DelKey(const std::string& key, const std::string& name);
    bool FileExists(const std::string& name);

    // Binary record files "{data folder}/{name}{SaveNameID}.data", with the record's type inside;
    // false (logged) when the file could not be written.
    template <class T>
    bool SaveData111(const T& record, const std::string& name) {
        static_assert(std::is_base_of_v<LocalData, T>, "binary record files hold LocalData records");
        try {
            nlohmann::json document{{"type", TypeName<T>()},
                                    {"record", services::savefile::SaveCodec<T>::Write(record)}};
            WriteRecordFile(Library().StorageFolder() / (name + std::to_string(record.SaveNameID) + ".data"),
                            nlohmann::json::to_cbor(document));
            return true;
        } catch (const std::exception& e) {
            engine::Log::Info("Write:" + std::string(e.what()));
            return false;
        }
    }
    // The record in "{data folder}/{fileName}", or nothing when there is none, it cannot be read
    // or it holds another type.
    template <class T>
    std::optional<T> ReadData11(const std::string& fileName) {
        try {
            auto bytes = ReadRecordFile(Library().StorageFolder() / fileName);
            if (!bytes) return std::nullopt;
            const nlohmann::json document = nlohmann::json::from_cbor(*bytes);
            if (document.at("type").get<std::string>() != TypeName<T>()) return std::nullopt;
            return services::savefile::SaveCodec<T>::Read(document.at("record"), fileName);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    SaveSettings fileSettings;
    SaveSettings globleSettings;
    services::savefile::SaveFile globleFile;
    std::string globleFileName;
    std::string filePassword;
    bool isInit = false;

private:
    void OpenGlobleFile();
    static void WriteRecordFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> ReadRecordFile(const std::filesystem::path& path);
    static SaveSettings Named(SaveSettings settings, const std::string& name) {
        settings.file = ToFileName(name);
        return settings;
    }
    // A value's text form names its key; a record without one is keyed by its type's name.
    template <class T>
    static std::string KeyOf(const T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(value);
        else
            return TypeName<T>();
    }

    // How a write of the global file went: logged when it works again, told to the app's save health.
    void Written(const std::string& failure);

    std::unique_ptr<services::savefile::SaveLibrary> detached_;
    bool globleChanged_ = false;
    std::string writeFailure_;  // why the last write of the global file failed; empty when it worked
};

}  // namespace Zel
