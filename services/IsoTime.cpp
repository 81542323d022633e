/*
 * Turns points in time into ISO 8601 text and back. Formatting floors to the millisecond and
 * prints UTC. Parsing checks the fixed 19-character head by position, then reads an optional
 * fraction and offset, and refuses anything left over. Parsed dates stay in microseconds until
 * OnSystemClock moves them to the clock's own ticks, which may fail.
 */
#include "services/IsoTime.h"

#include <cctype>
#include <cstdio>

namespace services {

using namespace std::chrono;

std::string FormatIso8601(std::chrono::system_clock::time_point time) {
    return FormatIso8601(floor<microseconds>(time));
}

std::string FormatIso8601(IsoTimePoint time) {
    // Flooring, unlike a cast that cuts toward zero, keeps the time of day from going negative
    // before 1970: -1 ms falls on the day before, as 23:59:59.999.
    auto ms = floor<milliseconds>(time);
    auto day = floor<days>(ms);
    year_month_day ymd{day};
    hh_mm_ss<milliseconds> hms{ms - day};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()), static_cast<int>(hms.subseconds().count()));
    return buf;
}

namespace {

bool Digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
    if (at + n > s.size()) return false;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
    }
    // Written only once all n characters proved to be digits, so a refused field leaves the
    // caller's value alone.
    out = v;
    return true;
}

}  // namespace

std::optional<IsoTimePoint> ParseIso8601(std::string_view s) {
    int y, mo, d, h, mi, sec;
    // The length test comes ahead of the first direct index, so s[4] to s[16] are in range.
    if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || (s[10] != 'T' && s[10] != 't' && s[10] != ' ') || !Digits(s, 11, 2, h) || s[13] != ':' ||
        !Digits(s, 14, 2, mi) || s[16] != ':' || !Digits(s, 17, 2, sec))
        return std::nullopt;
    std::size_t at = 19;
    long long micros = 0;
    if (at < s.size() && (s[at] == '.' || s[at] == ',')) {
        ++at;
        std::size_t start = at;
        // Weight of the first fractional digit in microseconds: ".345" adds 300000 + 40000 + 5000
        // = 345000. By the seventh digit it has reached 0, so digits seven to nine are accepted
        // but cut off.
        long long scale = 100000;
        while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) {
            micros += (s[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start || at - start > 9) return std::nullopt;
    }
    int offsetMinutes = 0;
    if (at < s.size()) {
        if ((s[at] == 'Z' || s[at] == 'z') && at + 1 == s.size()) {
            ++at;
        } else if (s[at] == '+' || s[at] == '-') {
            int oh, om;
            if (!Digits(s, at + 1, 2, oh) || at + 6 != s.size() || s[at + 3] != ':' || !Digits(s, at + 4, 2, om) ||
                oh > 23 || om > 59)
                return std::nullopt;
            // Minutes ahead of UTC, subtracted below: "+05:30" gives 330, so 12:00 becomes 06:30
            // UTC.
            offsetMinutes = (oh * 60 + om) * (s[at] == '-' ? -1 : 1);
            at += 6;
        } else {
            return std::nullopt;
        }
    }
    if (at != s.size()) return std::nullopt;
    // 60 seconds is a leap second; it folds into the next minute.
    if (h > 23 || mi > 59 || sec > 60) return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return std::nullopt;
    // Whole seconds first: a four-digit year always fits, and the range check cannot overflow.
    const sys_seconds whole = sys_days{ymd} + hours{h} + minutes{mi} + seconds{sec} - minutes{offsetMinutes};
    if (whole < kIsoEarliest || whole > kIsoLatest) return std::nullopt;
    return IsoTimePoint{whole} + microseconds{micros};
}

std::optional<std::chrono::system_clock::time_point> OnSystemClock(IsoTimePoint time) {
    using Ticks = system_clock::duration;
    // The cast truncates, so a time within the limit converts back to ticks without overflow.
    constexpr auto kLimit = duration_cast<microseconds>(Ticks::max());
    if (time.time_since_epoch() > kLimit || time.time_since_epoch() < -kLimit) return std::nullopt;
    return time_point_cast<Ticks>(time);
}

}  // namespace services
