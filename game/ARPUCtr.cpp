/*
 * Keeps the first-day flag, the revenue sum and the first start time in the MordaData preferences,
 * with no copy in memory. InitArpu has to run before the day's reports, since it is what clears
 * the flag after a date change. AddEcpm does not look at the flag, so limiting the sum to the
 * first day is up to its caller.
 */
#include "game/ARPUCtr.h"

#include <charconv>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/MordaData.h"
#include "services/IsoTime.h"
#include "services/attribution/AttributionService.h"

namespace {
Zel::MordaData& Prefs() { return Zel::MordaData::Instance(); }
}  // namespace

std::chrono::system_clock::time_point ARPUCtr::Now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

bool ARPUCtr::isFirstDay() { return Prefs().GetBool("IsFirstDayArpu", true); }
void ARPUCtr::isFirstDay(bool) { Prefs().SetBool("IsFirstDayArpu", false); }
float ARPUCtr::ecpm() { return Prefs().GetFloat("Arpu", 0.0f); }
void ARPUCtr::ecpm(float value) { Prefs().SetFloat("Arpu", value); }
std::string ARPUCtr::ArpuTime() { return Prefs().GetString("ArpuTime", services::FormatIso8601(Now())); }

void ARPUCtr::InitArpu() {
    if (!isFirstDay()) return;
    const std::string stored = ArpuTime();
    const auto first = services::ParseIso8601(stored);
    if (!first) {
        // Without a readable first start there is no first day left to measure.
        engine::Log::Warning("ARPUCtr: unreadable ArpuTime \"" + stored + "\"; the first day is over");
        isFirstDay(false);
        return;
    }
    using std::chrono::days;
    using std::chrono::floor;
    // Compares UTC calendar dates, not elapsed hours: a first start at 23:59 is over at 00:01.
    if (floor<days>(Now()) != floor<days>(*first)) isFirstDay(false);
}

void ARPUCtr::Arpu() {
    if (!isFirstDay()) return;
    const int level = RevenueLevel();
    if (level <= 0) return;
    engine::App::Current().Service<services::attribution::AttributionService>().TrackEvent(
        "LTV1_Lv." + std::to_string(level), {{"up", "1"}});
}

int ARPUCtr::RevenueLevel() {
    // With ascending thresholds, the index of the first one above x is the number reached. A sum
    // of 250 gives x = 25; 30 at index 11 is the first above it, so the level is 11. From 400 up
    // it is 13.
    const float x = ecpm() / 10.0f;
    if (x < 1) return 0;
    for (std::size_t i = 0; i < levelThresholds.size(); ++i)
        if (static_cast<float>(levelThresholds[i]) > x) return static_cast<int>(i);
    return static_cast<int>(levelThresholds.size());
}

bool ARPUCtr::AddEcpm(std::string_view text, std::string_view source) {
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    const float sum = static_cast<float>(ecpm() + value);
    // The end check refuses trailing text such as "1.5x", and the finite checks refuse "inf",
    // "nan" and a sum too large for a float.
    if (error != std::errc() || end != last || !std::isfinite(value) || value < 0 || !std::isfinite(sum)) {
        engine::Log::Error(std::string(source) + ": not a revenue value: \"" + std::string(text) + "\"");
        return false;
    }
    ecpm(sum);
    return true;
}
