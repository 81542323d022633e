/*
 * Passes events and user properties to the analytics service after adjusting their names. Every
 * sending method first asks Enabled and returns without touching the service when it says no. The
 * switch is read afresh on each call, so the tables that set it have to be loaded before
 * InitAnalytics, which does not retry by itself.
 */
#include "game/EventAnalyticsSDK.h"

#include <algorithm>
#include <cctype>

#include "engine/core/App.h"
#include "framework/CommonData.h"
#include "services/IsoTime.h"
#include "services/analytics/ProductAnalytics.h"

namespace Zel {

namespace analytics = services::analytics;

analytics::ProductAnalytics& EventAnalyticsSDK::Service() {
    return engine::App::Current().Service<analytics::ProductAnalytics>();
}

std::string EventAnalyticsSDK::Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EventAnalyticsSDK::Enabled() { return CommonData::Instance().analyzeCountry; }

std::chrono::system_clock::time_point EventAnalyticsSDK::Now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

void EventAnalyticsSDK::InitAnalytics() {
    if (!Enabled()) return;
    Service().EnableAutoTrack({"app_start", "app_end", "crash", "install"});
    // Sent as Once, so that later launches do not replace the first registration time.
    SetProperty("vorla_registime", services::FormatIso8601(Now()), PropertyType::Once);
}

void EventAnalyticsSDK::SetProperty(const std::string& name, const nlohmann::ordered_json& value, PropertyType type) {
    if (!Enabled()) return;
    Params properties = Params::object();
    properties[Lower(name)] = value;
    // Any type other than Once and Replace is sent as Add.
    const auto op = type == PropertyType::Once      ? analytics::PropertyOp::SetOnce
                    : type == PropertyType::Replace ? analytics::PropertyOp::Set
                                                    : analytics::PropertyOp::Add;
    Service().SetUserProperties(properties, op);
}

void EventAnalyticsSDK::EventTrack(const std::string& name) {
    if (!Enabled()) return;
    Service().Track(EventName(name));
}

void EventAnalyticsSDK::EventTrack(const std::string& name, const std::string& key, const std::string& value) {
    if (!Enabled()) return;
    // EventTrack("Level_End", "Theme", "Beach") sends vorla_level_end with theme set to Beach; the
    // value keeps its case.
    Params properties = Params::object();
    properties[Lower(key)] = value;
    Service().Track(EventName(name), properties);
}

void EventAnalyticsSDK::EventTrack(const std::string& name, const std::string& key, int value) {
    if (!Enabled()) return;
    Params properties = Params::object();
    properties[Lower(key)] = value;
    Service().Track(EventName(name), properties);
}

void EventAnalyticsSDK::EventTrack(const std::string& name, const Params& map) {
    if (!Enabled()) return;
    Service().Track(EventName(name), map);
}

void EventAnalyticsSDK::TimeEvent(const std::string& name) {
    if (!Enabled()) return;
    // Uses the same name mapping as EventTrack, so one name given to both means the same event.
    Service().TimeEvent(EventName(name));
}

}  // namespace Zel
