#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// "2026-12-30T06:01:02.345Z": UTC with milliseconds.
std::string FormatIso8601(std::chrono::system_clock::time_point time);
// A parsed date. The system clock's own ticks only reach the year 2262 here, so parsed dates are
// held in microseconds, which reach far past the supported range.
using IsoTimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
// The supported range, in whole seconds: 1970-01-01T00:00:00Z to 9999-12-31T23:59:59Z.
inline constexpr std::chrono::sys_seconds kIsoEarliest{std::chrono::seconds{0}};
inline constexpr std::chrono::sys_seconds kIsoLatest{std::chrono::seconds{253402300799}};

// Accepts "YYYY-MM-DDTHH:MM:SS" with optional fractional seconds and an optional "Z" or
// "+HH:MM"/"-HH:MM" offset (none means UTC); a space may stand for the "T". A date outside the
// supported range is refused like any unreadable one.
std::optional<IsoTimePoint> ParseIso8601(std::string_view text);
// The parsed date on the system clock, or nothing when that clock cannot hold it.
std::optional<std::chrono::system_clock::time_point> OnSystemClock(IsoTimePoint time);
std::string FormatIso8601(IsoTimePoint time);

}  // namespace services
