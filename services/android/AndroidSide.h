#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/JsonLines.h"

namespace engine {
class App;
}

namespace services::android {

// The platform's system-language numbers, in its order.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

std::string ToString(SystemLanguage language);
// A member name ("ChineseSimplified") or its number ("40"); nullopt for anything else.
std::optional<SystemLanguage> ParseSystemLanguage(const std::string& text);
// A POSIX locale name such as "zh_CN.UTF-8" or "en_US": zh with CN or SG is ChineseSimplified,
// with TW, HK or MO ChineseTraditional, alone Chinese; "C", "POSIX" and "" are English; a
// language we do not know is Unknown.
SystemLanguage LanguageFromLocale(const std::string& locale);

// The app's Android side, with desktop behaviour:
// - the API level and the storage permission come from the settings (default: granted);
//   a permission request is recorded and, when the settings say the player agrees, grants
//   the permission for later calls (a request never waits for the answer);
// - the media scanner, permission requests, the full-screen-ad switch and links are recorded
//   in the log and, one JSON line each, in its file in the data folder;
// - links open through SDL's own URL opener in the desktop game, for http and https only; every
//   other scheme (the store link) and every link of a headless run is only recorded;
// - the system language comes from the settings' override, or else from the locale;
// - inbound named messages (from the Android code to the launcher) go to the receiver
//   registered for their name, and wait for it when none is registered yet.
class AndroidSide {
public:
    static constexpr const char* kFileName = "android.jsonl";
    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kStorePrefix = "market://details?id=";

    AndroidSide() = default;
    explicit AndroidSide(engine::App&) {}
    explicit AndroidSide(std::filesystem::path file) : lines_(std::move(file)) {}

    // --- settings ---
    void SetFile(std::filesystem::path file) { lines_.SetFile(std::move(file)); }
    // The record file itself: its size limit, its retries and who hears how its writes went.
    JsonLines& Records() { return lines_; }
    void SetAppId(std::string appId) { appId_ = std::move(appId); }
    const std::string& AppId() const { return appId_; }
    void SetApiLevel(int level) { apiLevel_ = level; }
    void SetStoragePermission(bool granted) { storageGranted_ = granted; }
    void SetPermissionAnswer(bool grants) { answerGrants_ = grants; }
    // True in the desktop game; false (the default) in a headless run.
    void SetLinksOpen(bool open) { linksOpen_ = open; }
    // Empty: from the locale.
    void SetLanguageOverride(std::string language) { languageOverride_ = std::move(language); }
    // How links are opened; SDL's URL opener by default (tests put a recorder here).
    void SetUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

    // --- the app's class named after the app id ---
    int GetAndroidVersion() const { return apiLevel_; }
    void PlayingAds(bool playing);  // a full-screen ad starts (true) or ends (false)

    // --- permissions ---
    bool HasPermission(const std::string& permission) const;
    void RequestPermission(const std::string& permission);

    // --- the tool class and the system ---
    void ScanFiles(const std::vector<std::string>& paths);
    // True when the link was handed to the URL opener and it succeeded.
    bool OpenUrl(const std::string& url);
    bool OpenAppStore();
    SystemLanguage GetSystemLanguage() const;

    // --- inbound messages ---
    // One receiver per name; a later one replaces it. Messages that waited are delivered now.
    void SetReceiver(const std::string& name, std::function<void(const std::string&)> receiver);
    void RemoveReceiver(const std::string& name);
    void SendMessage(const std::string& name, const std::string& value);

    std::vector<nlohmann::ordered_json> Lines() const { return lines_.Recent(); }

private:
    JsonLines lines_;
    std::string appId_ = "com.quellmark.vestro";
    int apiLevel_ = 33;
    bool storageGranted_ = true;
    bool answerGrants_ = true;
    bool linksOpen_ = false;
    std::string languageOverride_;
    std::function<bool(const std::string&)> opener_;
    std::map<std::string, bool> granted_;
    std::map<std::string, std::function<void(const std::string&)>> receivers_;
    std::vector<std::pair<std::string, std::string>> waiting_;
};

}  // namespace services::android
