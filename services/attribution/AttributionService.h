#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/JsonLines.h"

namespace engine {
class App;
}

namespace services::attribution {

// Stand-in for the attribution service: its start and every in-app event it is sent go, one
// JSON line each with the time, to its own file in the data folder:
//
//   {"time":"...Z","kind":"start","appId":"com.example.app"}
//   {"time":"...Z","kind":"event","name":"LTV1_Lv.3","values":{"up":"1"}}
class AttributionService {
public:
    static constexpr const char* kFileName = "attribution.jsonl";
    using Values = std::map<std::string, std::string>;

    AttributionService() = default;
    explicit AttributionService(engine::App&) {}
    explicit AttributionService(std::filesystem::path file) : lines_(std::move(file)) {}

    void SetFile(std::filesystem::path file) { lines_.SetFile(std::move(file)); }
    // The record file itself: its size limit, its retries and who hears how its writes went.
    JsonLines& Records() { return lines_; }
    void SetTimeClock(JsonLines::Clock clock) { lines_.SetClock(std::move(clock)); }

    void Start(const std::string& appId);
    void TrackEvent(const std::string& name, const Values& values = {});

    bool Started() const { return started_; }
    std::vector<nlohmann::ordered_json> Lines() const { return lines_.Recent(); }

private:
    JsonLines lines_;
    bool started_ = false;
};

}  // namespace services::attribution
