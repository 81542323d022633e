/*
 * Answers the game's calls to the Android side: permissions, media scans, links, the system
 * language and named messages. Requests, scans, ad switches, links and delivered messages each add
 * a record to lines_, while reading a permission or the language adds none. Permission state is
 * the storage setting plus the granted_ map, which agreed requests fill. A message goes straight
 * to its receiver in receivers_ or waits in waiting_ until SetReceiver delivers it, so sender and
 * receiver may start in either order.
 */
#include "services/android/AndroidSide.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "services/ServiceLog.h"

namespace services::android {

namespace {

// Indexed by enum value, so the order must match SystemLanguage exactly: ToString reads by index
// and ParseSystemLanguage casts the index back. ChineseSimplified is 40 and Unknown is 42, which
// makes kCount 43.
constexpr const char* kNames[] = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};
constexpr int kCount = static_cast<int>(sizeof kNames / sizeof kNames[0]);

std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so bytes from 0x80 up must pass
    // through unsigned char.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Only http and https go to the opener, and only as plain printable ASCII: a link with
// spaces or control characters is no link the game makes.
bool IsWebLink(const std::string& url) {
    std::string lower = Lower(url.substr(0, 8));
    bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!web || url.size() > 4096) return false;
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned they fail the second.
    return std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

}  // namespace

std::string ToString(SystemLanguage language) {
    int i = static_cast<int>(language);
    return i >= 0 && i < kCount ? kNames[i] : "Unknown";
}

std::optional<SystemLanguage> ParseSystemLanguage(const std::string& text) {
    for (int i = 0; i < kCount; ++i)
        if (text == kNames[i]) return static_cast<SystemLanguage>(i);
    // Two digits at most, so stoi can neither throw nor overflow. "7" and "07" both give Czech;
    // "43" is past the last member and gives nullopt.
    if (!text.empty() && text.size() <= 2 && std::all_of(text.begin(), text.end(), ::isdigit)) {
        int n = std::stoi(text);
        if (n < kCount) return static_cast<SystemLanguage>(n);
    }
    return std::nullopt;
}

SystemLanguage LanguageFromLocale(const std::string& locale) {
    // Drops the encoding and the modifier: "zh_CN.UTF-8" becomes "zh_CN". With neither present,
    // find_first_of returns npos and substr keeps the whole name.
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return SystemLanguage::English;
    std::string lang = Lower(name.substr(0, name.find_first_of("_-")));
    std::string region;
    // Either separator works, so "zh-Hans" gives the language "zh" and, once uppercased, the
    // region "HANS".
    if (auto cut = name.find_first_of("_-"); cut != std::string::npos) region = name.substr(cut + 1);
    for (auto& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (lang == "zh") {
        if (region == "CN" || region == "SG" || region == "HANS") return SystemLanguage::ChineseSimplified;
        if (region == "TW" || region == "HK" || region == "MO" || region == "HANT")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    // Built once, on the first call. Chinese is absent because it depends on the region and has
    // returned above. Several codes may share a language, such as the older "iw" beside "he".
    static const std::map<std::string, SystemLanguage> codes = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
        {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    };
    auto it = codes.find(lang);
    return it == codes.end() ? SystemLanguage::Unknown : it->second;
}

void AndroidSide::PlayingAds(bool playing) { lines_.Append({{"kind", "playingAds"}, {"playing", playing}}); }

bool AndroidSide::HasPermission(const std::string& permission) const {
    auto it = granted_.find(permission);
    // An entry from an agreed request wins over the storage setting, so turning that setting off
    // later does not take the grant back. Without an entry, only the storage permission can be
    // held.
    if (it != granted_.end()) return it->second;
    return permission == kStoragePermission && storageGranted_;
}

void AndroidSide::RequestPermission(const std::string& permission) {
    LogInfo("android: permission requested: " + permission);
    lines_.Append({{"kind", "permissionRequest"}, {"permission", permission}, {"answer", answerGrants_}});
    // A refusal stores nothing, so it leaves an earlier grant in place. The caller learns the
    // outcome by calling HasPermission afterwards.
    if (answerGrants_) granted_[permission] = true;
}

void AndroidSide::ScanFiles(const std::vector<std::string>& paths) {
    std::string joined;
    for (const auto& p : paths) joined += (joined.empty() ? "" : ", ") + p;
    LogInfo("android: media scanner: " + joined);
    lines_.Append({{"kind", "mediaScan"}, {"paths", paths}});
}

bool AndroidSide::OpenUrl(const std::string& url) {
    bool opened = false;
    // When either test fails, no opener runs and the link is only recorded, with opened false.
    if (linksOpen_ && IsWebLink(url)) {
        // SDL_OpenURL returns 0 on success, hence the comparison; a custom opener returns true
        // instead.
        opened = opener_ ? opener_(url) : SDL_OpenURL(url.c_str()) == 0;
        if (!opened) LogWarning("android: the link could not be opened: " + url);
    }
    LogInfo("android: link " + url + (opened ? " opened" : " recorded"));
    lines_.Append({{"kind", "openUrl"}, {"url", url}, {"opened", opened}});
    return opened;
}

// The store prefix is neither http nor https, so IsWebLink refuses it and this returns false even
// when links may open.
bool AndroidSide::OpenAppStore() { return OpenUrl(kStorePrefix + appId_); }

SystemLanguage AndroidSide::GetSystemLanguage() const {
    if (!languageOverride_.empty()) {
        // A parsed "Unknown" is a valid override and is returned as such; only text that does not
        // parse falls through to the locale.
        if (auto l = ParseSystemLanguage(languageOverride_)) return *l;
        LogWarning("android: unknown language \"" + languageOverride_ + "\" in the settings; using the locale");
    }
    // POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
    // Reached when all three variables are unset or empty; the empty name gives English.
    return LanguageFromLocale("");
}

void AndroidSide::SetReceiver(const std::string& name, std::function<void(const std::string&)> receiver) {
    // Stored before the waiting messages go out, because SendMessage looks the receiver up again
    // for each one.
    receivers_[name] = std::move(receiver);
    std::vector<std::pair<std::string, std::string>> due;
    // The messages are moved out of waiting_ before any is delivered, since a receiver may itself
    // call SendMessage or SetReceiver and change waiting_. If it removes itself midway, the rest
    // go back to waiting.
    std::erase_if(waiting_, [&](const auto& m) {
        if (m.first != name) return false;
        due.push_back(m);
        return true;
    });
    for (const auto& [n, value] : due) SendMessage(n, value);
}

void AndroidSide::RemoveReceiver(const std::string& name) { receivers_.erase(name); }

void AndroidSide::SendMessage(const std::string& name, const std::string& value) {
    auto it = receivers_.find(name);
    // An empty function counts as no receiver. A waiting message is not recorded yet; its record
    // is written on delivery, so it appears once.
    if (it == receivers_.end() || !it->second) {
        waiting_.emplace_back(name, value);
        return;
    }
    lines_.Append({{"kind", "message"}, {"name", name}, {"value", value}});
    auto receiver = it->second;  // the receiver may replace itself
    receiver(value);
}

}  // namespace services::android
