#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "framework/SingleTon.h"
#include "records/EnumName.h"

namespace Zel {

enum class TimeType { Hour = 0, Minute = 1, Second = 2 };
ZEL_ENUM_NAMES(TimeType, "Hour", "Minute", "Second")

// How long ago a moment saved under a preference key was, e.g. the time spent offline.
// Moments are kept as ISO 8601 text in UTC, so a change of time zone or summer time does not
// shift them; a stored text that does not read as one counts as no time away.
class TIO_TimeManager : public SingleTon<TIO_TimeManager> {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    void SetOfflineTime(const std::string& key);
    // Whole units since the saved moment, cut toward zero; a missing key is saved as now.
    int GetOfflineTimeToInt(TimeType type, const std::string& key);
    double GetOfflineTimeToDouble(TimeType type, const std::string& key);

    // The device clock unless a test sets its own.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    std::chrono::system_clock::time_point Now() const;
    // Seconds from the saved moment to now; logs both when asked to.
    double SecondsSince(const std::string& key, bool log);

    Clock clock_;
};

}  // namespace Zel
