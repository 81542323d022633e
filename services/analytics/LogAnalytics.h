#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "services/JsonLines.h"

namespace engine {
class App;
}

namespace services::analytics {

// What the second analytics service's dependency check reports.
enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired, Other };

std::string ToString(DependencyStatus status);
// "available", "missing", "disabled", "update-required", "other"; nullopt for anything else.
std::optional<DependencyStatus> ParseDependencyStatus(const std::string& text);

// Stand-in for the second product-analytics service. Data collection is switched on, then an
// asynchronous dependency check answers the status it is configured with (available by
// default): the check runs on a worker thread and its answer is handed to the caller on the
// main thread, at the next frame of the app (or DeliverChecks()), since the engine's log and
// the game are not shared between threads. The service counts as started once its default
// instance is fetched. It records what it is asked to log, one JSON line each, in its own file:
//
//   {"time":"...Z","kind":"collection","enabled":true}
//   {"time":"...Z","kind":"dependencyCheck","status":"available"}
//   {"time":"...Z","kind":"instance"}
//   {"time":"...Z","kind":"event","name":"detail_insertad","parameters":{"insertscene":"level"}}
//
// Events logged while collection is off, or before the instance exists, are dropped.
class LogAnalytics : public engine::Object {
public:
    static constexpr const char* kFileName = "analytics-log.jsonl";

    LogAnalytics() = default;
    // The app's service: finished checks are answered at the start of each frame.
    explicit LogAnalytics(engine::App& app);
    explicit LogAnalytics(std::filesystem::path file) : lines_(std::move(file)) {}
    ~LogAnalytics();
    LogAnalytics(const LogAnalytics&) = delete;
    LogAnalytics& operator=(const LogAnalytics&) = delete;

    void SetFile(std::filesystem::path file) { lines_.SetFile(std::move(file)); }
    // The record file itself: its size limit, its retries and who hears how its writes went.
    JsonLines& Records() { return lines_; }
    void SetDependencyStatus(DependencyStatus status) { status_ = status; }

    void SetCollectionEnabled(bool enabled);
    // Runs the check on a worker thread; `done` gets the status on the main thread.
    void CheckDependencies(std::function<void(DependencyStatus)> done);
    // Calls `done` of every finished check; the app does it each frame.
    void DeliverChecks();
    // Waits for every started check to finish, then delivers them.
    void WaitForChecks();
    // Fetches the default instance, which starts the service.
    void FetchDefaultInstance();

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);

    bool Started() const { return started_; }
    bool CollectionEnabled() const { return collection_; }
    std::vector<nlohmann::ordered_json> Lines() const { return lines_.Recent(); }

private:
    void Record(nlohmann::ordered_json parameters, const std::string& name);

    JsonLines lines_;
    std::atomic<DependencyStatus> status_{DependencyStatus::Available};
    std::atomic<bool> collection_{false};
    std::atomic<bool> started_{false};
    std::mutex threadsMutex_;
    std::vector<std::thread> checks_;
    std::vector<std::pair<std::function<void(DependencyStatus)>, DependencyStatus>> finished_;
    engine::Connection focus_;  // ended with the service
};

}  // namespace services::analytics
