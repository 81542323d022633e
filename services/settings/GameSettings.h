#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "services/ads/MediationService.h"

namespace engine {
class App;
}

namespace services {

// The settings file ("settings.json" in the data folder, or the file --settings names): every
// value that the game and its stand-in services take as configuration. The README lists every
// key with its default. The app reads it at start and hands the values to the libraries through
// their own setters; the game reads the launcher's values from the app's copy
// (App::Service<GameSettings>()).
struct GameSettings {
    static constexpr const char* kFileName = "settings.json";

    // The launcher's scene values.
    bool isDebug = false;
    bool isGM = false;
    std::string matchMode = "Vertical";  // "Vertical" or "Horizontal"

    std::string language;                // empty: the system locale; else a system-language name or number
    std::string fontPath;                // empty: the font fontconfig finds
    std::string picturesFolder;          // saved screenshots; empty: ~/Pictures/screenshot/
    std::string savePassword = "qvmrk";  // the framework's per-name save files
    int scaledPicturesMiB = 64;          // the renderer's resampled copies of pictures

    struct Ads {
        std::string appKey = "6C3F0A9E1B7D4E2A8F5C0B3D9E6A1F47";
        std::string rewardedUnit = "A1B2C3D4E5F60718293A4B5C6D7E8F90";
        std::string interstitialUnit = "0F9E8D7C6B5A49382716F5E4D3C2B1A0";
        std::string bannerUnit = "5E4D3C2B1A0F9E8D7C6B5A4938271605";
        // "auto": the player closes ads in the desktop game, they play to the end when headless.
        std::string outcome = "auto";
        ads::AdSimulation simulation;
    } ads;

    struct Android {
        std::string appId = "com.quellmark.vestro";
        std::string storeId = "1480000000";  // the numeric store id the rating window passes
        int apiLevel = 33;
        bool storagePermission = true;
        bool permissionAnswer = true;  // a permission request is granted
        std::string splashAdEcpm;      // when set, sent once to the launcher as the splash-ad revenue
    } android;

    struct Analytics {
        std::string dependencyStatus = "available";
    } analytics;

    // The record files of the stand-in services (analytics.jsonl and the others).
    struct Records {
        // A file that a line would take past this size is moved aside as "<name>.1" first.
        int maxFileBytes = 8 * 1024 * 1024;
    } records;

    // The base library's DES key and RSA pair; empty: the keys shipped in
    // resources/Crypto/default-keys.json.
    struct Crypto {
        std::string desKey;
        std::string rsaPrivateKey;
        std::string rsaPublicKey;
    } crypto;

    // The base library's HTTP client: the largest response body it takes, and the timeouts of a
    // request that names none.
    struct Http {
        int maxBodyBytes = 16 * 1024 * 1024;
        int connectTimeoutMs = 10000;
        int timeoutMs = 60000;
    } http;

    // Not in the file: where saves, preferences and the services' records live.
    std::filesystem::path dataFolder;

    GameSettings() = default;
    explicit GameSettings(engine::App&) {}

    nlohmann::ordered_json ToJson() const;
    // Keys that are missing keep their defaults; a value of the wrong type or out of range keeps
    // its default and is logged, and so is a key we do not know.
    static GameSettings FromJson(const nlohmann::json& json);
    // Reads the file, or writes it with the defaults when there is none. A file that cannot be
    // read gives the defaults and a log line, and is left for the player to mend. Why the defaults
    // could not be written goes to `writeFailure`.
    static GameSettings LoadOrCreate(const std::filesystem::path& file, std::string* writeFailure = nullptr);
};

// $XDG_DATA_HOME/vestro, else ~/.local/share/vestro, else ./vestro-data.
std::filesystem::path DefaultDataFolder();

}  // namespace services
