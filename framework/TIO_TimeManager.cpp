/*
 * Saves the present moment as text in MordaData and later measures the span from it to now. Both
 * getters go through SecondsSince, then convert to the asked unit; only the int one logs the two
 * moments and cuts the result.
 */
#include "framework/TIO_TimeManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "framework/MordaData.h"
#include "services/IsoTime.h"

namespace Zel {

namespace {

double InUnits(TimeType type, double seconds) {
    switch (type) {
        case TimeType::Hour: return seconds / 3600.0;
        case TimeType::Second: return seconds;
        // Minute comes here: 5400 s are 90 minutes, or 1.5 under Hour.
        default: return seconds / 60.0;
    }
}

}  // namespace

std::chrono::system_clock::time_point TIO_TimeManager::Now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

void TIO_TimeManager::SetOfflineTime(const std::string& key) {
    MordaData::Instance().SetString(key, services::FormatIso8601(Now()));
}

// Negative when the saved moment lies ahead of the clock, as after the clock was set back.
double TIO_TimeManager::SecondsSince(const std::string& key, bool log) {
    const auto now = Now();
    const std::string nowText = services::FormatIso8601(now);
    // A missing key reads as this same moment, so the span comes out at about zero.
    const std::string stored = MordaData::Instance().GetString(key, nowText);
    const auto saved = services::ParseIso8601(stored);
    if (!saved) {
        engine::Log::Warning("TIO_TimeManager: the time saved under \"" + key + "\" is unreadable (\"" + stored +
                             "\"); counted as no time away");
        return 0;
    }
    if (log) {
        engine::Log::Info(services::FormatIso8601(*saved));
        engine::Log::Info(nowText);
    }
    // In microseconds: a far date saved by hand must not overflow the clock's own ticks.
    return std::chrono::duration<double>(std::chrono::floor<std::chrono::microseconds>(now) - *saved).count();
}

int TIO_TimeManager::GetOfflineTimeToInt(TimeType type, const std::string& key) {
    // Cut before the range checks: 5400 s in hours is 1.5 and gives 1, and -90 s in minutes is
    // -1.5 and gives -1.
    const double units = std::trunc(InUnits(type, SecondsSince(key, true)));
    // Spans beyond an int (centuries of seconds) stop at its ends.
    if (units >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (units <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(units);
}

double TIO_TimeManager::GetOfflineTimeToDouble(TimeType type, const std::string& key) {
    return InUnits(type, SecondsSince(key, false));
}

}  // namespace Zel
