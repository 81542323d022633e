#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// "2026-12-30T06:01:02.345Z": UTC with milliseconds.
std::string FormatIso8601(std::chrono::system_clock::time_point time);
// Accepts "YYYY-MM-DDTHH:MM:SS" with optional fractional seconds and an optional "Z" or
// "+HH:MM"/"-HH:MM" offset (none means UTC); a space may stand for the "T".
std::optional<std::chrono::system_clock::time_point> ParseIso8601(std::string_view text);

}  // namespace services
