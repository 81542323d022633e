/*
 * Forwards events to the log analytics service of the current app. The wrapper holds no state:
 * each call fetches the service anew, so it needs a current app.
 */
#include "game/LogAnalyticsSDK.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "services/analytics/LogAnalytics.h"

namespace Zel {

namespace analytics = services::analytics;

analytics::LogAnalytics& LogAnalyticsSDK::Service() {
    return engine::App::Current().Service<analytics::LogAnalytics>();
}

void LogAnalyticsSDK::CheckDependencies(std::function<void()> onAvailable) {
    // The callback is moved into the lambda because the answer arrives after this function has
    // returned.
    Service().CheckDependencies([onAvailable = std::move(onAvailable)](analytics::DependencyStatus status) {
        if (status == analytics::DependencyStatus::Available) {
            // InitAnalytics passes an empty callback, and calling an empty std::function would
            // throw.
            if (onAvailable) onAvailable();
        } else {
            engine::Log::Error("Could not resolve all analytics dependencies: " + analytics::ToString(status));
        }
    });
}

void LogAnalyticsSDK::InitAnalytics() { CheckDependencies({}); }

// Properties are accepted and dropped; nothing reaches the service.
void LogAnalyticsSDK::SetProperty(const std::string&, const nlohmann::ordered_json&, PropertyType) {}

void LogAnalyticsSDK::EventTrack(const std::string& name) { Service().LogEvent(name); }

void LogAnalyticsSDK::EventTrack(const std::string& name, const std::string& parameter, const std::string& value) {
    Service().LogEvent(name, parameter, value);
}

}  // namespace Zel
