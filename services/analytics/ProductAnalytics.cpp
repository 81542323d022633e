/*
 * Records events, timed events and user properties as JSON lines, and supplies an install id that
 * is kept in a file when one is set. TimeEvent stores a start time under the event's name, and the
 * next Track of that name turns it into a duration. SetUserProperties updates the in-memory view
 * in user_ and then writes the change as it was passed in.
 */
#include "services/analytics/ProductAnalytics.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/core/AtomicWrite.h"
#include "services/ServiceLog.h"

namespace services::analytics {

namespace {

// Gives back a reference, either to the caller's object or, for null, to a static empty one, so
// the result must not outlive the argument.
const nlohmann::ordered_json& CheckObject(const nlohmann::ordered_json& properties, const char* what) {
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
    if (properties.is_null()) return empty;
    if (!properties.is_object())
        throw std::invalid_argument(std::string("analytics ") + what + ": properties must be an object");
    return properties;
}

const char* OpName(PropertyOp op) {
    switch (op) {
        case PropertyOp::SetOnce: return "setOnce";
        case PropertyOp::Set: return "set";
        case PropertyOp::Add: return "add";
    }
    return "set";
}

constexpr std::size_t kDeviceIdDigits = 32;

bool IsDeviceId(const std::string& text) {
    return text.size() == kDeviceIdDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// An install's id is no game event: it comes from the system's entropy, not the seeded source
// that replays a run, so two installs never share one.
std::string NewDeviceId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    while (id.size() < kDeviceIdDigits) {
        // Each draw supplies 32 bits, lowest four first, so eight digits: four draws fill the id,
        // and bits ending in 0x1f add "f", then "1".
        const unsigned bits = entropy();
        for (int shift = 0; shift < 32 && id.size() < kDeviceIdDigits; shift += 4) id += kHex[(bits >> shift) & 0xF];
    }
    return id;
}

}  // namespace

// The id in memory wins, so setting another file after the first ask changes nothing in this run.
const std::string& ProductAnalytics::DeviceId() {
    if (!deviceId_.empty()) return deviceId_;
    if (deviceIdFile_.empty()) return deviceId_ = NewDeviceId();
    std::error_code ec;
    if (std::filesystem::exists(deviceIdFile_, ec)) {
        std::ifstream in(deviceIdFile_, std::ios::binary);
        std::string kept;
        std::getline(in, kept);
        // The whole first line must match: upper-case digits, a trailing space or a carriage
        // return make it no id.
        if (IsDeviceId(kept)) return deviceId_ = kept;
        LogWarning("analytics: " + deviceIdFile_.string() + " holds no device id; a new one replaces it");
    }
    deviceId_ = NewDeviceId();
    try {
        engine::WriteFileAtomically(deviceIdFile_, deviceId_ + "\n");
    } catch (const engine::AtomicWriteError& e) {
        LogError("analytics: cannot keep the device id in " + deviceIdFile_.string() + " (" + e.what() +
                 "); it lasts this run only");
    }
    return deviceId_;
}

double ProductAnalytics::Now() const {
    if (seconds_) return seconds_();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ProductAnalytics::EnableAutoTrack(const std::vector<std::string>& kinds) {
    for (const auto& k : kinds)
        if (std::find(autoTrack_.begin(), autoTrack_.end(), k) == autoTrack_.end()) autoTrack_.push_back(k);
    // The line lists the kinds as passed, repeats included, while autoTrack_ holds each once.
    lines_.Append({{"kind", "autoTrack"}, {"events", kinds}});
}

bool ProductAnalytics::AutoTrackOn(const std::string& kind) const {
    return std::find(autoTrack_.begin(), autoTrack_.end(), kind) != autoTrack_.end();
}

void ProductAnalytics::Track(const std::string& name, const Properties& properties) {
    // A wrong properties type throws here, before the pending timer is touched.
    nlohmann::ordered_json line = {{"kind", "event"}, {"name", name}, {"properties", CheckObject(properties, "event")}};
    auto timed = timed_.find(name);
    if (timed != timed_.end()) {
        // Started at 100.0 and tracked at 112.5 gives 12.5; a clock that went backwards gives 0.
        // The timer is then erased, so the next event of this name has no duration unless timed
        // again.
        line["duration"] = std::max(0.0, Now() - timed->second);
        timed_.erase(timed);
    }
    lines_.Append(std::move(line));
}

void ProductAnalytics::TimeEvent(const std::string& name) {
    // Timing a name that is already pending restarts it from now.
    timed_[name] = Now();
    lines_.Append({{"kind", "timeEvent"}, {"name", name}});
}

void ProductAnalytics::SetUserProperties(const Properties& properties, PropertyOp op) {
    const auto& props = CheckObject(properties, "user property");
    if (op == PropertyOp::Add) {
        // All values are checked before one is applied, so adding {"a":1,"b":"x"} changes neither
        // property and writes no line.
        for (const auto& [name, value] : props.items()) {
            if (!value.is_number()) {
                LogError("analytics: user property \"" + name + "\" added with a value that is not a number; not sent");
                return;
            }
        }
    }
    for (const auto& [name, value] : props.items()) {
        auto it = user_.find(name);
        if (op == PropertyOp::SetOnce) {
            if (it == user_.end()) user_.emplace(name, value);
        } else if (op == PropertyOp::Set || it == user_.end() || !it->second.is_number()) {
            user_[name] = value;
        } else if (it->second.is_number_integer() && value.is_number_integer()) {
            it->second = it->second.get<std::int64_t>() + value.get<std::int64_t>();
        } else {
            it->second = it->second.get<double>() + value.get<double>();
        }
    }
    // Holds the change, not the result: adding 1 to 4 writes 1. A set-once that kept the old value
    // is written too.
    lines_.Append({{"kind", "user"}, {"op", OpName(op)}, {"properties", props}});
}

// The pointer leads into user_, so later calls to SetUserProperties can change the value behind
// it.
const nlohmann::ordered_json* ProductAnalytics::UserProperty(const std::string& name) const {
    auto it = user_.find(name);
    return it == user_.end() ? nullptr : &it->second;
}

}  // namespace services::analytics
