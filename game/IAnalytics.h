/*
 * Declares what an analytics wrapper must implement: starting its service, setting a property from
 * a JSON value, and tracking an event either bare or with one text parameter.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "game/PropertyType.h"

namespace Zel {

// The common face of the analytics service wrappers.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void InitAnalytics() = 0;
    virtual void SetProperty(const std::string& name, const nlohmann::ordered_json& value, PropertyType type) = 0;
    virtual void EventTrack(const std::string& name) = 0;
    virtual void EventTrack(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

}  // namespace Zel
