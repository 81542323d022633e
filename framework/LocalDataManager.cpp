#include "framework/LocalDataManager.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/AtomicWrite.h"
#include "engine/core/Log.h"
#include "framework/GameLanuch.h"
#include "services/SaveHealth.h"

namespace Zel {

namespace {

// Record files are small; anything bigger is not one of ours.
constexpr std::uintmax_t kMaxRecordFileBytes = 16u * 1024u * 1024u;

}  // namespace

// Written atomically, keeping the previous record as "<name>.bak", so a crash never leaves half a
// record and a bad write never loses the last good one.
void LocalDataManager::WriteRecordFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    engine::AtomicWriteOptions options;
    options.keepBackup = true;
    const auto written = engine::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), options);
    if (!written.backupProblem.empty())
        engine::Log::Warning("record file " + path.string() + ": backup not kept (" + written.backupProblem + ")");
}

std::optional<std::vector<std::uint8_t>> LocalDataManager::ReadRecordFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxRecordFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

// The framework's default save password, the same as the settings file's default.
constexpr const char* kDefaultFilePassword = "qvmrk";

}  // namespace

LocalDataManager::LocalDataManager()
    : globleSettings(SaveSettings::Stored()),
      globleFileName("GlobleData/GlobleData"),
      filePassword(kDefaultFilePassword) {}

services::savefile::SaveLibrary& LocalDataManager::Library() {
    if (engine::App* app = engine::App::TryCurrent()) return app->Service<services::savefile::SaveLibrary>();
    if (!detached_) detached_ = std::make_unique<services::savefile::SaveLibrary>();
    return *detached_;
}

std::string LocalDataManager::ToFileName(const std::string& name) {
    if (name.find('.', 1) != std::string::npos) return name;
    return name + services::savefile::SaveLibrary::kExtension;
}

LocalDataManager::SaveSettings LocalDataManager::CreateFileSettings() const {
    SaveSettings settings = SaveSettings::Stored();
    const GameLanuch* launcher = GameLanuch::_instance.get();
    if (!(launcher && launcher->isDebug)) {
        settings.encryption = services::savefile::SaveEncryption::Aes;
        settings.password = filePassword;
    }
    return settings;
}

void LocalDataManager::init(std::vector<std::string> names) {
    fileSettings = CreateFileSettings();
    fileSettings.location = services::savefile::SaveLocation::MemoryCache;
    OpenGlobleFile();
    names.push_back(globleFileName);
    // Each file is cached once with the plain settings at the end; a file that cannot be read
    // here is only logged, the game goes on with what it has.
    auto cache = [this](const SaveSettings& settings) {
        try {
            Library().CacheFile(settings);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("save file cache: ") + e.what());
        }
    };
    for (std::size_t i = 0; i < names.size(); ++i)
        cache(Named(i == 0 ? SaveSettings::Stored() : CreateFileSettings(), names[i]));
    for (const auto& name : names) cache(Named(SaveSettings::Stored(), name));
    isInit = true;
}

void LocalDataManager::OpenGlobleFile() {
    // Nothing writes the library's default file, so the id is written into the global file at
    // every start; that write also creates the global file on a first start.
    const SaveSettings stored = Named(globleSettings, globleFileName);
    int id = 0;
    try {
        id = Library().Load<int>("globleDataId", 0, globleSettings);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("save file id: ") + e.what());
    }
    if (id != 111) {
        std::string failure;
        try {
            Library().Save<int>("globleDataId", 111, stored);
        } catch (const services::savefile::SaveError& e) {
            engine::Log::Error(std::string("save file id: ") + e.what());
            failure = e.Cause();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("save file id: ") + e.what());
            failure = e.what();
        }
        Written(failure);
    }
    globleFile = Library().Open(stored);
}

void LocalDataManager::Written(const std::string& failure) {
    if (failure.empty() && !writeFailure_.empty())
        engine::Log::Info("save file " + ToFileName(globleFileName) + " written again");
    writeFailure_ = failure;
    if (engine::App* app = engine::App::TryCurrent())
        app->Service<services::SaveHealth>().Report(ToFileName(globleFileName), failure);
}

bool LocalDataManager::SyncGlobleData() {
    // Before init the in-memory file belongs nowhere, and writing it would lose the stored one.
    if (!globleFile.IsStored()) return false;
    std::string failure;
    try {
        globleFile.Sync();
    } catch (const services::savefile::SaveError& e) {
        // Once a streak: a full disk would otherwise be logged at every flush.
        if (writeFailure_.empty()) engine::Log::Error(std::string("save file not written: ") + e.what());
        failure = e.Cause();
    }
    Written(failure);
    if (!failure.empty()) return false;
    globleChanged_ = false;
    return true;
}

bool LocalDataManager::FlushChanges() { return !globleChanged_ || SyncGlobleData(); }

void LocalDataManager::DelGlobleKey(const std::string& key) {
    globleFile.DeleteKey(key);
    SyncGlobleData();
}

void LocalDataManager::syncDataToFile(const std::string& name) {
    Library().SetDefaultFileName(ToFileName(name));
    SaveSettings settings = CreateFileSettings();
    try {
        Library().StoreCachedFile(settings);
    } catch (const std::exception& e) {
        engine::Log::Error("save file " + ToFileName(name) + " not written: " + e.what());
    }
}

void LocalDataManager::DelData(const std::string& name) {
    SaveSettings cached = Named(fileSettings, name);
    if (Library().IsCached(cached)) Library().DeleteFile(cached);
    SaveSettings stored = Named(CreateFileSettings(), name);
    if (Library().FileExists(stored)) Library().DeleteFile(stored);
}

void LocalDataManager::DelKey(const std::string& key, const std::string& name) {
    Library().DeleteKey(key, Named(fileSettings, name));
    syncDataToFile(name);
}

bool LocalDataManager::FileExists(const std::string& name) {
    return Library().IsCached(Named(fileSettings, name)) || Library().FileExists(Named(CreateFileSettings(), name));
}

}  // namespace Zel
