#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/JsonLines.h"

namespace engine {
class App;
}

namespace services::analytics {

// How a user property is applied: kept when already set, replaced, or added to.
enum class PropertyOp { SetOnce, Set, Add };

// Stand-in for the product-analytics service that receives the game's events, user properties
// and timed events. Every call appends one JSON line to its file (in the data folder) with the
// time, exactly as sent:
//
//   {"time":"...Z","kind":"event","name":"vorla_adimp","properties":{"adim_state":1,"adim_mode":"home"}}
//   {"time":"...Z","kind":"user","op":"add","properties":{"vorla_totalopencount":1}}
//   {"time":"...Z","kind":"timeEvent","name":"vorla_postexit"}
//   {"time":"...Z","kind":"event","name":"vorla_postexit","properties":{},"duration":12.5}
//
// It keeps this run's view of the user properties (after set-once, set and add) for tests.
class ProductAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kDeviceIdFileName = "device-id";
    using Properties = nlohmann::ordered_json;  // a JSON object of name to value

    ProductAnalytics() = default;  // memory only
    explicit ProductAnalytics(engine::App&) {}
    explicit ProductAnalytics(std::filesystem::path file) : lines_(std::move(file)) {}

    void SetFile(std::filesystem::path file) { lines_.SetFile(std::move(file)); }
    // The record file itself: its size limit, its retries and who hears how its writes went.
    JsonLines& Records() { return lines_; }
    // Where the device id is kept (the data folder's kDeviceIdFileName); none: it lasts one run.
    void SetDeviceIdFile(std::filesystem::path file) { deviceIdFile_ = std::move(file); }
    // The id the service reports for this install: 32 random hexadecimal digits, made on the
    // first ask and kept in the device-id file, so every later run reports the same one. A file
    // that holds no such id is replaced; one that cannot be written is logged, and the id then
    // lasts the run.
    const std::string& DeviceId();
    // Seconds of real time, for the durations of timed events; a steady clock by default.
    void SetSecondsClock(std::function<double()> clock) { seconds_ = std::move(clock); }
    void SetTimeClock(JsonLines::Clock clock) { lines_.SetClock(std::move(clock)); }

    // The service's automatic events (app start, app end, crash, install...) are recorded as on.
    void EnableAutoTrack(const std::vector<std::string>& kinds);

    // Properties must be a JSON object (null counts as none); anything else throws
    // std::invalid_argument. A pending timed event of the same name ends here.
    void Track(const std::string& name, const Properties& properties = Properties::object());
    void TimeEvent(const std::string& name);

    // Add takes numbers only; a property that is not a number is reported and not sent.
    void SetUserProperties(const Properties& properties, PropertyOp op);

    const nlohmann::ordered_json* UserProperty(const std::string& name) const;
    bool AutoTrackOn(const std::string& kind) const;
    std::vector<nlohmann::ordered_json> Lines() const { return lines_.Recent(); }
    const std::filesystem::path& File() const { return lines_.File(); }

private:
    double Now() const;

    JsonLines lines_;
    std::filesystem::path deviceIdFile_;
    std::string deviceId_;
    std::function<double()> seconds_;
    std::map<std::string, double> timed_;
    std::map<std::string, nlohmann::ordered_json> user_;
    std::vector<std::string> autoTrack_;
};

}  // namespace services::analytics
