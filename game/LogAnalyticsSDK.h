#pragma once
#include <functional>

#include "game/IAnalytics.h"

namespace services::analytics {
class LogAnalytics;
}

namespace Zel {

// The second analytics service behind the common interface. Nothing in the game creates it:
// that service only collects what it gathers by itself.
class LogAnalyticsSDK : public IAnalytics {
public:
    void InitAnalytics() override;
    void SetProperty(const std::string& name, const nlohmann::ordered_json& value, PropertyType type) override;
    void EventTrack(const std::string& name) override;
    void EventTrack(const std::string& name, const std::string& parameter, const std::string& value) override;

    static services::analytics::LogAnalytics& Service();
    // Starts the service's dependency check; a status other than all available leaves one error
    // line. The answer comes on the main thread at a later frame; `onAvailable` runs then when
    // everything resolved.
    static void CheckDependencies(std::function<void()> onAvailable);
};

}  // namespace Zel
