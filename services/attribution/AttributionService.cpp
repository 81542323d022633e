/*
 * Records the start and each event through lines_; events are recorded whether or not Start has
 * run.
 */
#include "services/attribution/AttributionService.h"

namespace services::attribution {

void AttributionService::Start(const std::string& appId) {
    started_ = true;
    lines_.Append({{"kind", "start"}, {"appId", appId}});
}

void AttributionService::TrackEvent(const std::string& name, const Values& values) {
    // Starts as an object so that an event without values is written as {}, not null.
    nlohmann::ordered_json v = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) v[key] = value;
    lines_.Append({{"kind", "event"}, {"name", name}, {"values", std::move(v)}});
}

}  // namespace services::attribution
