#pragma once
#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/SingleTon.h"
#include "game/PropertyType.h"

namespace services::analytics {
class ProductAnalytics;
}

namespace Zel {

// The wrapper of the product-analytics service that receives the game's events and user
// properties. Event names go out as "vorla_" plus the lower-cased name; nothing at all goes out
// while the table hub's analyzeCountry is off.
class EventAnalyticsSDK : public SingleTon<EventAnalyticsSDK> {
public:
    using Params = nlohmann::ordered_json;  // an object of parameter name to value

    void InitAnalytics();
    // The name is lower-cased and sent without a prefix.
    void SetProperty(const std::string& name, const nlohmann::ordered_json& value, PropertyType type);
    void EventTrack(const std::string& name);
    void EventTrack(const std::string& name, const std::string& key, const std::string& value);
    void EventTrack(const std::string& name, const std::string& key, int value);
    // The map's keys go out as they are.
    void EventTrack(const std::string& name, const Params& map);
    void TimeEvent(const std::string& name);

    // The running app's analytics service.
    static services::analytics::ProductAnalytics& Service();
    static std::string Lower(std::string text);
    static std::string EventName(const std::string& name) { return "vorla_" + Lower(name); }

    // The UTC clock behind the registration time; tests set their own.
    void SetClock(std::function<std::chrono::system_clock::time_point()> clock) { clock_ = std::move(clock); }

private:
    static bool Enabled();
    std::chrono::system_clock::time_point Now() const;

    std::function<std::chrono::system_clock::time_point()> clock_;
};

}  // namespace Zel
