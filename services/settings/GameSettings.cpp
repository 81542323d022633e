/*
 * Loads the game's settings from a JSON file, or writes a file of defaults when there is none.
 * LoadOrCreate checks size, readability, nesting and the outer object, then passes the parsed JSON
 * to FromJson; a file that fails one of these checks is logged, left as it is on disk, and
 * answered with default settings. FromJson starts from a default-built GameSettings and runs one
 * Reader over each JSON object, so a bad value costs only its own field. ToJson is the writing
 * side and has to use the same key names and nesting as FromJson. DefaultDataFolder stands apart
 * and only works out a path.
 */
#include "services/settings/GameSettings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/AtomicWrite.h"
#include "services/ServiceLog.h"
#include "services/analytics/LogAnalytics.h"
#include "services/android/AndroidSide.h"

namespace services {

namespace {

// Applied twice: to the size the file system reports, and again to the bytes really read. A file
// of exactly 1048576 bytes still passes.
constexpr std::uintmax_t kMaxSettingsBytes = 1024 * 1024;

// The whole file into `text`; on a failure to open or read it, the reason (else empty), so that
// an unreadable file is reported as one and not as text that is not JSON.
std::string ReadWhole(const std::filesystem::path& file, std::string& text) {
    // The deleter closes the file on every return below; a unique_ptr does not call it for a null
    // pointer, so a failed open needs no special case.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) return std::strerror(errno);
    char buffer[16384];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, in.get())) {
        text.append(buffer, n);
        // The file may grow after the caller measured it, so the limit is checked again after each
        // block. The text can pass the limit by at most one buffer before the loop gives up.
        if (text.size() > kMaxSettingsBytes) return "it grew beyond " + std::to_string(kMaxSettingsBytes) + " bytes";
    }
    // fread returns 0 both at the end of the file and on an error, and only ferror tells them
    // apart. The message is built before the file is closed on return, so closing cannot change
    // errno first.
    if (std::ferror(in.get())) return std::strerror(errno);
    return {};
}

// Reads the known keys of one JSON object into fields, noting every problem.
class Reader {
public:
    // Keeps a reference to the object, not a copy, so the JSON must outlive the Reader. The path
    // is the prefix for names in messages and is empty at the top level.
    Reader(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {}
    // Unknown keys are found at the end of the Reader's life: whatever no Read or Object call
    // asked for is reported. A key newly added to the file format must therefore be read before
    // its Reader goes out of scope, or it is logged as unknown.
    ~Reader() {
        if (!object_.is_object()) return;
        for (const auto& [key, value] : object_.items())
            if (!seen_.count(key)) LogWarning("settings: unknown key \"" + Name(key) + "\" ignored");
    }

    void Read(const char* key, bool& field) {
        if (const auto* v = Find(key)) {
            if (v->is_boolean())
                field = v->get<bool>();
            else
                Bad(key, "true or false");
        }
    }
    // Both bounds are inclusive. A number written with a fraction, such as 5.0, is stored as
    // floating point and refused.
    void Read(const char* key, int& field, int lo = std::numeric_limits<int>::min(),
              int hi = std::numeric_limits<int>::max()) {
        if (const auto* v = Find(key)) {
            bool ok = false;
            // The unsigned case must come first, because is_number_integer is also true for
            // unsigned values, and a huge one would turn negative when read as signed.
            if (v->is_number_unsigned()) {
                auto u = v->get<std::uint64_t>();
                // The first comparison makes the casts after it lossless. With the default bounds,
                // 3000000000 passes it but exceeds 2147483647, so the field keeps its default.
                ok = u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) &&
                     static_cast<std::int64_t>(u) >= lo && static_cast<std::int64_t>(u) <= hi;
            } else if (v->is_number_integer()) {
                auto i = v->get<std::int64_t>();
                ok = i >= lo && i <= hi;
            }
            if (ok)
                field = static_cast<int>(v->get<std::int64_t>());
            else
                Bad(key, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        }
    }
    void Read(const char* key, float& field, float lo, float hi) {
        if (const auto* v = Find(key)) {
            // A value that is not a number becomes NaN, so the finite check below refuses wrong
            // types and wrong values in one place.
            double d = v->is_number() ? v->get<double>() : std::nan("");
            if (std::isfinite(d) && d >= lo && d <= hi)
                field = static_cast<float>(d);
            else
                Bad(key, "a number from " + Number(lo) + " to " + Number(hi));
        }
    }
    void Read(const char* key, std::string& field) {
        if (const auto* v = Find(key)) {
            if (v->is_string())
                field = v->get<std::string>();
            else
                Bad(key, "a text");
        }
    }
    // A text that must be one of a few words.
    template <class Check>
    void ReadChoice(const char* key, std::string& field, Check valid, const char* expected) {
        // Works on a copy, so a refused word never reaches the field: "Diagonal" for matchMode
        // lands in the copy, fails the check and is dropped. When the key is missing or not a
        // text, the copy still holds the default, and that is what gets checked.
        std::string value = field;
        Read(key, value);
        if (valid(value))
            field = value;
        else
            Bad(key, expected);
    }
    // Returns null both for a missing group and for one of the wrong type; only the second is
    // logged. The caller then skips the group and all its fields keep their defaults.
    const nlohmann::json* Object(const char* key) {
        const auto* v = Find(key);
        if (v && !v->is_object()) {
            Bad(key, "an object");
            return nullptr;
        }
        return v;
    }
    // The key "outcome" under the path "ads" is reported as "ads.outcome".
    std::string Name(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

private:
    const nlohmann::json* Find(const char* key) {
        // Noted before the lookup, so a key whose value is refused is reported once as bad and not
        // again as unknown.
        seen_.insert(key);
        if (!object_.is_object()) return nullptr;
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    // Only logs. The default survives because the callers leave the field unassigned.
    void Bad(const char* key, const std::string& expected) {
        LogError("settings: \"" + Name(key) + "\" must be " + expected + "; using its default");
    }
    // A stream prints 3600 where std::to_string would give 3600.000000.
    static std::string Number(float f) {
        std::ostringstream out;
        out << f;
        return out.str();
    }

    // Declared before path_ and seen_; all three are still alive while the destructor body
    // compares the object's keys with seen_.
    const nlohmann::json& object_;
    std::string path_;
    std::set<std::string> seen_;
};

}  // namespace

// The ordered JSON type keeps the keys in the order listed here, so the written file follows this
// layout instead of the alphabet. Each inner list of {text, value} pairs becomes an object; an
// element of another shape would turn its list into an array.
nlohmann::ordered_json GameSettings::ToJson() const {
    const auto& s = ads.simulation;
    return {
        {"isDebug", isDebug},
        {"isGM", isGM},
        {"matchMode", matchMode},
        {"language", language},
        {"fontPath", fontPath},
        {"picturesFolder", picturesFolder},
        {"savePassword", savePassword},
        {"scaledPicturesMiB", scaledPicturesMiB},
        {"ads",
         {{"appKey", ads.appKey},
          {"rewardedUnit", ads.rewardedUnit},
          {"interstitialUnit", ads.interstitialUnit},
          {"bannerUnit", ads.bannerUnit},
          {"outcome", ads.outcome},
          {"rewardedFill", s.rewardedFill},
          {"interstitialFill", s.interstitialFill},
          {"bannerFill", s.bannerFill},
          {"loadSeconds", s.loadSeconds},
          {"retrySeconds", s.retrySeconds},
          {"adSeconds", s.adSeconds},
          {"closeEarlyAfter", s.closeEarlyAfter},
          {"ecpm", s.ecpm}}},
        {"android",
         {{"appId", android.appId},
          {"storeId", android.storeId},
          {"apiLevel", android.apiLevel},
          {"storagePermission", android.storagePermission},
          {"permissionAnswer", android.permissionAnswer},
          {"splashAdEcpm", android.splashAdEcpm}}},
        {"analytics", {{"dependencyStatus", analytics.dependencyStatus}}},
        {"records", {{"maxFileBytes", records.maxFileBytes}}},
        {"crypto",
         {{"desKey", crypto.desKey}, {"rsaPrivateKey", crypto.rsaPrivateKey}, {"rsaPublicKey", crypto.rsaPublicKey}}},
    };
}

// Does not throw for wrong types or ranges, since each Read tests the type before converting. JSON
// that is not an object gives plain defaults, because every lookup then finds nothing. A group's
// Reader ends with its block, so its unknown keys are logged before those of the top level.
GameSettings GameSettings::FromJson(const nlohmann::json& json) {
    GameSettings g;
    Reader top(json, "");
    top.Read("isDebug", g.isDebug);
    top.Read("isGM", g.isGM);
    top.ReadChoice(
        "matchMode", g.matchMode, [](const std::string& v) { return v == "Vertical" || v == "Horizontal"; },
        "\"Vertical\" or \"Horizontal\"");
    top.ReadChoice(
        "language", g.language,
        [](const std::string& v) { return v.empty() || android::ParseSystemLanguage(v).has_value(); },
        "empty, a system-language name or its number");
    top.Read("fontPath", g.fontPath);
    top.Read("picturesFolder", g.picturesFolder);
    top.ReadChoice(
        "savePassword", g.savePassword, [](const std::string& v) { return !v.empty(); }, "a text that is not empty");
    top.Read("scaledPicturesMiB", g.scaledPicturesMiB, 0, 4096);

    if (const auto* a = top.Object("ads")) {
        Reader r(*a, "ads");
        auto& s = g.ads.simulation;
        r.Read("appKey", g.ads.appKey);
        r.Read("rewardedUnit", g.ads.rewardedUnit);
        r.Read("interstitialUnit", g.ads.interstitialUnit);
        r.Read("bannerUnit", g.ads.bannerUnit);
        r.ReadChoice(
            "outcome", g.ads.outcome,
            [](const std::string& v) { return v == "auto" || ads::ParseAdOutcome(v).has_value(); },
            "\"auto\", \"manual\", \"watch\" or \"close-early\"");
        r.Read("rewardedFill", s.rewardedFill);
        r.Read("interstitialFill", s.interstitialFill);
        r.Read("bannerFill", s.bannerFill);
        r.Read("loadSeconds", s.loadSeconds, 0.0f, 3600.0f);
        r.Read("retrySeconds", s.retrySeconds, 0.1f, 3600.0f);
        r.Read("adSeconds", s.adSeconds, 0.0f, 600.0f);
        r.Read("closeEarlyAfter", s.closeEarlyAfter, 0.0f, 600.0f);
        r.ReadChoice(
            "ecpm", s.ecpm,
            [](const std::string& v) {
                // strtod stops at the first character it cannot use, so the whole text must have
                // been consumed: "12.5" ends at the terminator, "12.5x" stops at the x and is
                // refused. The empty text is tested separately because there the end is reached
                // without any digits.
                char* end = nullptr;
                double d = std::strtod(v.c_str(), &end);
                return !v.empty() && end && *end == '\0' && std::isfinite(d) && d >= 0;
            },
            "a decimal number as text, such as \"12.5\"");
    }
    if (const auto* a = top.Object("android")) {
        Reader r(*a, "android");
        r.ReadChoice(
            "appId", g.android.appId, [](const std::string& v) { return !v.empty(); }, "a text that is not empty");
        r.Read("storeId", g.android.storeId);
        r.Read("apiLevel", g.android.apiLevel, 1, 1000);
        r.Read("storagePermission", g.android.storagePermission);
        r.Read("permissionAnswer", g.android.permissionAnswer);
        r.Read("splashAdEcpm", g.android.splashAdEcpm);
    }
    if (const auto* a = top.Object("analytics")) {
        Reader r(*a, "analytics");
        r.ReadChoice(
            "dependencyStatus", g.analytics.dependencyStatus,
            [](const std::string& v) { return analytics::ParseDependencyStatus(v).has_value(); },
            "\"available\", \"missing\", \"disabled\", \"update-required\" or \"other\"");
    }
    if (const auto* a = top.Object("records")) {
        Reader r(*a, "records");
        r.Read("maxFileBytes", g.records.maxFileBytes, 4096, 1024 * 1024 * 1024);
    }
    if (const auto* a = top.Object("crypto")) {
        Reader r(*a, "crypto");
        r.ReadChoice(
            "desKey", g.crypto.desKey,
            [](const std::string& v) {
                // The size counts bytes. Bytes above 0x7f fail whether char is signed or not: as
                // negative values they are below 0x20, as positive ones they are not below 0x7f.
                return v.empty() ||
                       (v.size() == 8 && std::all_of(v.begin(), v.end(), [](char c) { return c >= 0x20 && c < 0x7f; }));
            },
            "empty or 8 printable ASCII characters");
        r.Read("rsaPrivateKey", g.crypto.rsaPrivateKey);
        r.Read("rsaPublicKey", g.crypto.rsaPublicKey);
    }
    if (const auto* a = top.Object("http")) {
        Reader r(*a, "http");
        r.Read("maxBodyBytes", g.http.maxBodyBytes, 1, 1024 * 1024 * 1024);
        r.Read("connectTimeoutMs", g.http.connectTimeoutMs, 1, 600000);
        r.Read("timeoutMs", g.http.timeoutMs, 1, 3600000);
    }
    return g;
}

// The writeFailure pointer may be null. It is set only when writing the defaults fails, so a
// caller should pass an empty string and test it afterwards; read problems go to the log alone.
GameSettings GameSettings::LoadOrCreate(const std::filesystem::path& file, std::string* writeFailure) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        GameSettings defaults;
        try {
            // It holds the save password: the helper makes it readable by the player alone.
            engine::WriteFileAtomically(file, defaults.ToJson().dump(2) + "\n");
            LogInfo("settings: wrote the defaults to " + file.string());
        } catch (const engine::AtomicWriteError& e) {
            LogError("settings: cannot write " + file.string() + " (" + e.what() + "); using the defaults");
            if (writeFailure) *writeFailure = e.Cause();
        }
        return defaults;
    }
    // Measuring first refuses a large file before any of it is held in memory.
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        LogError("settings: cannot read " + file.string() + " (" + ec.message() + "); using the defaults");
        return {};
    }
    if (size > kMaxSettingsBytes) {
        LogError("settings: " + file.string() + " is too large; using the defaults");
        return {};
    }
    std::string text;
    if (std::string why = ReadWhole(file, text); !why.empty()) {
        LogError("settings: cannot read " + file.string() + " (" + why + "); using the defaults");
        return {};
    }
    nlohmann::json json;
    try {
        // The callback runs during parsing, so deep nesting stops the parse early. Its exception
        // is caught below together with syntax errors and logged the same way; returning true
        // keeps the value.
        json = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > 16) throw std::runtime_error("nested too deeply");
            return true;
        });
    } catch (const std::exception& e) {
        LogError("settings: " + file.string() + " is not valid JSON (" + e.what() + "); using the defaults");
        return {};
    }
    if (!json.is_object()) {
        LogError("settings: " + file.string() + " does not hold an object; using the defaults");
        return {};
    }
    return FromJson(json);
}

// Only builds the path and creates nothing. An empty or relative XDG_DATA_HOME is passed over;
// with HOME at /home/player the result is /home/player/.local/share/vestro. With neither usable,
// the folder depends on the directory the process was started in.
std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "vestro";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vestro";
    return std::filesystem::current_path() / "vestro-data";
}

}  // namespace services
