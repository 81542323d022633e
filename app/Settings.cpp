/*
 * Brings the services up from the options and the settings file, and at the end of the run tells
 * whether their data reached the disk. StartServices settles the data folder first, because the
 * default settings file, the saves and the record files are all placed in it, then loads the
 * settings and hands their values out. SaveHealth links start and end: failures of the folder, the
 * settings and the records are reported to it, and ExitCodeAfterQuit reads what is still failing.
 * ConnectLauncher stands apart because the launcher exists only once the start scene is built.
 */
#include "app/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/Options.h"
#include "baselib/CryptoKeySettings.h"
#include "baselib/NetHttpClient.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/Display.h"
#include "engine/ui/UiServices.h"
#include "framework/GameLanuch.h"
#include "framework/LanguageManager.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "game/AdsSettings.h"
#include "services/JsonLines.h"
#include "services/SaveHealth.h"
#include "services/ads/AdPlaceholder.h"
#include "services/ads/MediationService.h"
#include "services/analytics/LogAnalytics.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/android/AndroidSide.h"
#include "services/attribution/AttributionService.h"
#include "services/share/ShareSheet.h"

namespace app {

// main fills in dataDir for a headless run that names none, so from there the default folder is
// reached only by a run in a window.
std::filesystem::path DataFolder(const Options& options) {
    return options.dataDir.empty() ? services::DefaultDataFolder() : std::filesystem::path(options.dataDir);
}

namespace {

struct FolderProblem {
    std::string what;   // "cannot be reached" or "cannot be written"
    std::string cause;  // the system's reason; empty when the folder is fine
};

// Whether saves can land in the folder: it is made when missing, and a file is made in it and
// removed again, which finds what permissions alone do not (a read-only disk, another owner).
FolderProblem ProblemOf(const std::filesystem::path& folder) {
    // create_directories sets no error when the folder already exists, so an error here means that
    // it could not be made or reached.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {"cannot be reached", ec.message()};
    // The process id keeps two games that share a data folder from colliding on the same probe
    // file.
    const std::filesystem::path probe = folder / (".vestro-write-check-" + std::to_string(::getpid()));
    // O_EXCL makes open fail if the name is already there, so the unlink below can only remove a
    // file made here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return {"cannot be written", std::error_code(errno, std::generic_category()).message()};
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

// The stand-in services' record files, each in the data folder.
std::vector<services::JsonLines*> RecordFiles(engine::App& app) {
    // The size limit, the write observer and the retry in StartServices all walk this list, so a
    // record file added here gets all three.
    return {&app.Service<services::analytics::ProductAnalytics>().Records(),
            &app.Service<services::analytics::LogAnalytics>().Records(),
            &app.Service<services::attribution::AttributionService>().Records(),
            &app.Service<services::share::ShareSheet>().Records(),
            &app.Service<services::android::AndroidSide>().Records()};
}

}  // namespace

services::GameSettings& StartServices(engine::App& app, const Options& options) {
    const std::filesystem::path data = DataFolder(options);
    auto& health = app.Service<services::SaveHealth>();
    // An unusable folder does not stop the run: the game stays playable, and the problem is logged
    // and kept in SaveHealth. The test is on `cause`, which is the field that is empty for a good
    // folder.
    if (const FolderProblem problem = ProblemOf(data); !problem.cause.empty()) {
        engine::Log::Error("the data folder " + data.string() + " " + problem.what + " (" + problem.cause +
                           "): progress will not be saved");
        health.Alert(problem.cause);
    }
    const std::filesystem::path file = options.settingsFile.empty() ? data / services::GameSettings::kFileName
                                                                    : std::filesystem::path(options.settingsFile);

    // A reference to the app's own copy: the load below fills the object that others get from
    // app.Service, and the same object is returned to the caller.
    auto& settings = app.Service<services::GameSettings>();
    std::string settingsFailure;
    settings = services::GameSettings::LoadOrCreate(file, &settingsFailure);
    if (!settingsFailure.empty()) health.Alert(settingsFailure);
    // Set after the load, whose assignment replaces the whole object.
    settings.dataFolder = data;
    const bool desktop = !options.headless;

    // The launcher's scene values.
    Zel::GameLanuch::Register({settings.isDebug, settings.isGM,
                               settings.matchMode == "Horizontal" ? Zel::GameLanuch::MatchMode::Horizontal
                                                                  : Zel::GameLanuch::MatchMode::Vertical});

    // Saves and preferences live in the data folder.
    Zel::LocalDataManager::Instance().Library().SetStorageFolder(data);
    Zel::LocalDataManager::Instance().SetFilePassword(settings.savePassword);
    Zel::MordaData::Instance().UseStore(std::make_unique<engine::Preferences>(data / "prefs.json"));

    if (!settings.fontPath.empty()) app.Service<engine::UiServices>().SetFontPath(settings.fontPath);
    // MiB to bytes: 64 becomes 67,108,864. The cast comes before the shift so that the arithmetic
    // is done in size_t, not in a possibly narrower type.
    app.Service<engine::Display>().SetScaledPictureBudget(static_cast<std::size_t>(settings.scaledPicturesMiB) << 20);

    // The base library's keys: the shipped ones, replaced by those the settings name.
    Vantor::Base::Crypto::CryptoKeySettings keys;
    const std::string keyFile = app.config().resourcesRoot + "/Crypto/default-keys.json";
    // An unreadable file costs only a warning, since the settings may still supply the keys.
    if (!Vantor::Base::Crypto::CryptoKeySettings::LoadFile(keyFile, keys))
        engine::Log::Warning("cannot read the default crypto keys " + keyFile);
    // Each key is replaced on its own, so the settings may name just one; an empty entry keeps
    // what the file gave.
    if (!settings.crypto.desKey.empty()) keys.desKey = settings.crypto.desKey;
    if (!settings.crypto.rsaPrivateKey.empty()) keys.rsaPrivateKey = settings.crypto.rsaPrivateKey;
    if (!settings.crypto.rsaPublicKey.empty()) keys.rsaPublicKey = settings.crypto.rsaPublicKey;
    // Applied after the replacements, because keys changed in this local object later would not be
    // handed on.
    keys.Apply();
    NetHttpClient::SetMaxBodyBytes(static_cast<std::size_t>(settings.http.maxBodyBytes));
    NetHttpClient::SetDefaultTimeouts(settings.http.connectTimeoutMs, settings.http.timeoutMs);

    // Ads: the player closes them in the desktop game; a headless run watches them to the end.
    auto& ads = app.Service<services::ads::MediationService>();
    // A copy, so that the settings still say "auto" after the outcome has been worked out for this
    // run.
    services::ads::AdSimulation simulation = settings.ads.simulation;
    if (settings.ads.outcome == "auto")
        simulation.outcome = desktop ? services::ads::AdOutcome::Manual : services::ads::AdOutcome::Watch;
    else
        simulation.outcome = services::ads::ParseAdOutcome(settings.ads.outcome).value_or(simulation.outcome);
    ads.SetSimulation(simulation);
    ads.SetPresenter(std::make_unique<services::ads::AdPlaceholder>(app, ads));
    Zel::AdsSettings::Instance().Set(settings.ads.appKey, settings.ads.rewardedUnit, settings.ads.interstitialUnit,
                                     settings.ads.bannerUnit);

    auto& product = app.Service<services::analytics::ProductAnalytics>();
    product.SetFile(data / services::analytics::ProductAnalytics::kFileName);
    product.SetDeviceIdFile(data / services::analytics::ProductAnalytics::kDeviceIdFileName);
    auto& second = app.Service<services::analytics::LogAnalytics>();
    second.SetFile(data / services::analytics::LogAnalytics::kFileName);
    // An unknown status text counts as Available.
    second.SetDependencyStatus(services::analytics::ParseDependencyStatus(settings.analytics.dependencyStatus)
                                   .value_or(services::analytics::DependencyStatus::Available));
    auto& attribution = app.Service<services::attribution::AttributionService>();
    attribution.SetFile(data / services::attribution::AttributionService::kFileName);
    app.Service<services::share::ShareSheet>().SetFile(data / services::share::ShareSheet::kFileName);
    auto& android = app.Service<services::android::AndroidSide>();
    android.SetFile(data / services::android::AndroidSide::kFileName);
    for (services::JsonLines* records : RecordFiles(app)) {
        records->SetMaxFileBytes(static_cast<std::uintmax_t>(settings.records.maxFileBytes));
        // `health` is itself a reference to the app's service, so the capture stays valid after
        // this function returns. Only the file name is reported, without its folder.
        records->SetWriteObserver([&health](const std::filesystem::path& written, const std::string& failure) {
            health.Report(written.filename().string(), failure);
        });
    }
    // The retry is not told which file failed, so it flushes them all. It holds the app by
    // reference and must not be called after the app is gone.
    health.AddRetry([&app] {
        for (services::JsonLines* records : RecordFiles(app)) records->Flush();
    });
    // The attribution service starts by itself, outside the game's code.
    attribution.Start(settings.android.appId);

    android.SetAppId(settings.android.appId);
    android.SetApiLevel(settings.android.apiLevel);
    android.SetStoragePermission(settings.android.storagePermission);
    android.SetPermissionAnswer(settings.android.permissionAnswer);
    android.SetLinksOpen(desktop);
    android.SetLanguageOverride(settings.language);
    // The source is handed to a static function but refers to this app's Android service, so it
    // must not be asked once that app is destroyed.
    Zel::LanguageManager::SetSystemLanguageSource([&android] { return android.GetSystemLanguage(); });
    // Waits for the launcher's receiver (ConnectLauncher).
    if (!settings.android.splashAdEcpm.empty()) android.SendMessage("GetSplashAdEcpm", settings.android.splashAdEcpm);
    return settings;
}

// With nothing failing the code passes through untouched. Otherwise all failures go into one line,
// in the form "progress not saved: a (x), b (y)".
int ExitCodeAfterQuit(engine::App& app, bool headless, int code) {
    const auto failing = app.Service<services::SaveHealth>().Failing();
    if (failing.empty()) return code;
    std::string line = "progress not saved:";
    for (std::size_t i = 0; i < failing.size(); ++i)
        line += (i ? ", " : " ") + failing[i].what + " (" + failing[i].cause + ")";
    engine::Log::Error(line);
    // Only a headless run that would exit 0 changes, to 3. A code of 1 stays 1, so an earlier
    // failure is not hidden, and a run in a window keeps its code.
    return headless && code == 0 ? kExitNotSaved : code;
}

void ConnectLauncher(engine::App& app) {
    // The launcher is looked up for each message rather than captured, so a launcher that has gone
    // since leads to a warning instead of a dangling pointer.
    app.Service<services::android::AndroidSide>().SetReceiver("GetSplashAdEcpm", [](const std::string& value) {
        if (auto* launcher = Zel::GameLanuch::_instance.get())
            launcher->GetSplashAdEcpm(value);
        else
            engine::Log::Warning("GetSplashAdEcpm: no launcher to receive it");
    });
}

}  // namespace app
