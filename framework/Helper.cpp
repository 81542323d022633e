/*
 * Day checks rest on date texts in the preferences store. IsNewDay with a key reads the stored
 * text and the clock, then leaves parsing and comparing to the overload that takes a given day.
 * Asking does not use up the day: the answer stays true until SetNewDay stores the current date.
 */
#include "framework/Helper.h"

#include <charconv>
#include <tuple>

#include "engine/ui/CanvasGroup.h"
#include "framework/MordaData.h"

namespace Zel {

namespace {
std::tm LocalTime(std::time_t when) {
    std::tm out{};
    localtime_r(&when, &out);
    return out;
}

// Checking each character first keeps out the minus sign that from_chars would accept; on failure
// `out` is left unchanged.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    if (text.size() < at + digits) return false;
    for (std::size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + at, text.data() + at + digits, out);
    return true;
}
}  // namespace

void Helper::SetActive(engine::CanvasGroup& group, bool show) {
    group.blocksRaycasts = show;
    group.interactable = true;
    group.alpha = show ? 1.0f : 0.0f;
}

std::string Helper::LocalDateTimeText(std::time_t when) {
    std::tm local = LocalTime(when);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    return buf;
}

std::optional<std::tm> Helper::ParseLocalDateTime(std::string_view text) {
    std::tm out{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // ReadNumber has vouched for four characters only, so the length test must precede text[4] and
    // text[7].
    if (!ReadNumber(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !ReadNumber(text, 5, 2, month) ||
        text[7] != '-' || !ReadNumber(text, 8, 2, day))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    // A bare date reads as midnight, and anything after the nineteenth character is ignored.
    if (text.size() > 10) {
        if (text[10] != 'T' || !ReadNumber(text, 11, 2, hour) || text.size() < 19 || text[13] != ':' ||
            !ReadNumber(text, 14, 2, minute) || text[16] != ':' || !ReadNumber(text, 17, 2, second))
            return std::nullopt;
        if (hour > 23 || minute > 59 || second > 60) return std::nullopt;
    }
    // std::tm counts years from 1900 and months from 0, so 2024-03-05 becomes 124, 2, 5.
    out.tm_year = year - 1900;
    out.tm_mon = month - 1;
    out.tm_mday = day;
    out.tm_hour = hour;
    out.tm_min = minute;
    out.tm_sec = second;
    return out;
}

bool Helper::IsNewDay(std::string_view stored, const std::tm& today) {
    auto date = ParseLocalDateTime(stored);
    if (!date) return true;
    // The time of day is left out: 23:59:59 yesterday is already a new day, while a stored date
    // later than today is not.
    return std::tie(date->tm_year, date->tm_mon, date->tm_mday) < std::tie(today.tm_year, today.tm_mon, today.tm_mday);
}

bool Helper::IsNewDay(const std::string& key) {
    MordaData& prefs = MordaData::Instance();
    const std::time_t now = std::time(nullptr);
    if (!prefs.HasKey(key)) {
        prefs.SetString(key, LocalDateTimeText(now - 24 * 60 * 60));
        return true;
    }
    return IsNewDay(prefs.GetString(key), LocalTime(now));
}

void Helper::SetNewDay(const std::string& key) {
    MordaData::Instance().SetString(key, LocalDateTimeText(std::time(nullptr)));
}

}  // namespace Zel
