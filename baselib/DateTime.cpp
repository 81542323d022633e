/*
 * Represents a point in time as a count of 100-nanosecond ticks since 0001-01-01 together with a
 * kind: UTC, local or unspecified. Calendar fields are not stored but derived from the ticks
 * through std::chrono on each call. Public construction and arithmetic check the range before a
 * value is built, whereas zone conversions clamp to it. The kind steers the zone conversions and
 * the binary form, and date arithmetic carries it along unchanged.
 */
#include "baselib/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Vantor::Base {
namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = 719162;
constexpr int64_t kUnixEpochTicks = kEpochDays * TimeSpan::TicksPerDay;

// Gives 0 for 0001-01-01, because chrono counts from 1970 and the epoch shift is added. The caller
// must pass a valid date.
int64_t DaysFromCivil(int y, int m, int d) {
    chr::sys_days sd{chr::year{y} / chr::month{static_cast<unsigned>(m)} / chr::day{static_cast<unsigned>(d)}};
    return sd.time_since_epoch().count() + kEpochDays;
}

chr::year_month_day CivilFromTicks(int64_t ticks) {
    // Plain division finds the day only because ticks are never negative; the epoch shift is taken
    // off afterwards.
    chr::sys_days sd{chr::days{ticks / TimeSpan::TicksPerDay - kEpochDays}};
    return chr::year_month_day{sd};
}

void CheckTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("date-time out of range");
}

// Offset of local time from UTC, in seconds, at the given UTC instant.
long LocalOffsetAt(int64_t utcTicks) {
    // Seconds relative to 1970, negative for earlier instants.
    int64_t secs = utcTicks / TimeSpan::TicksPerSecond - kEpochDays * 86400;
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    // If the system cannot convert the instant, local time is treated as equal to UTC.
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // Year and month are tested before the day, so DaysInMonth is reached only with values it
    // accepts.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("date-time field out of range");
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    CheckTicks(ticks);
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
    auto ns = chr::duration_cast<chr::nanoseconds>(chr::system_clock::now().time_since_epoch()).count();
    // A tick is 100 nanoseconds, hence the division.
    return DateTime(kUnixEpochTicks + ns / 100, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

bool DateTime::IsLeapYear(int year) { return chr::year{year}.is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("year or month out of range");
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return static_cast<int>(CivilFromTicks(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks_).day())); }

DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    // One-based: January 1 gives 1 and December 31 gives 365 or 366.
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1;
}

// Removes the part of the day already elapsed and keeps the kind.
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // The limits are rearranged so that the test itself does not overflow, as adding first and
    // checking afterwards could.
    if ((ticks > 0 && ticks_ > MaxTicks - ticks) || (ticks < 0 && ticks_ < -ticks))
        throw std::out_of_range("date-time arithmetic out of range");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddDays(int64_t days) const {
    // Bounds the day count before multiplying, since a huge count would overflow before AddTicks
    // could test it.
    if (days > MaxTicks / TimeSpan::TicksPerDay || days < -MaxTicks / TimeSpan::TicksPerDay)
        throw std::out_of_range("date-time arithmetic out of range");
    return AddTicks(days * TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // Rounds to whole milliseconds, so finer fractions are lost: 0.76 minutes is 45600 ms exactly,
    // but 0.4 ms adds nothing.
    double ms = std::round(milliseconds);
    // Written as a negated <= so that NaN, for which every comparison is false, is refused too.
    // The test must precede the cast, which is undefined for values that do not fit.
    if (!(std::fabs(ms) <= static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond)))
        throw std::out_of_range("date-time arithmetic out of range");
    return AddTicks(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60000.0); }
DateTime DateTime::AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }

DateTime DateTime::ToLocalTime() const {
    // An unspecified kind is taken as UTC here, whereas ToUniversalTime takes it as local.
    if (kind_ == DateTimeKind::Local) return *this;
    int64_t t = ticks_ + static_cast<int64_t>(LocalOffsetAt(ticks_)) * TimeSpan::TicksPerSecond;
    // Near either end of the range the zone offset could leave it, so the result is clamped
    // instead of throwing.
    if (t < 0) t = 0;
    if (t > MaxTicks) t = MaxTicks;
    return DateTime(t, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The zone decides which instant this wall-clock time names (mktime resolves gaps and overlaps).
    std::tm tm{};
    // The tm structure counts years from 1900 and months from 0.
    tm.tm_year = Year() - 1900;
    tm.tm_mon = Month() - 1;
    tm.tm_mday = Day();
    tm.tm_hour = Hour();
    tm.tm_min = Minute();
    tm.tm_sec = Second();
    // A negative value makes mktime decide whether daylight saving time applies.
    tm.tm_isdst = -1;
    std::time_t t = mktime(&tm);
    int64_t wholeSecondTicks = ticks_ - ticks_ % TimeSpan::TicksPerSecond;
    int64_t localSecs = wholeSecondTicks / TimeSpan::TicksPerSecond - kEpochDays * 86400;
    // Local wall-clock seconds minus the real instant give the zone offset. At UTC+8, 1970-01-01
    // 08:00 has localSecs 28800 and t 0, so 28800 seconds are taken off.
    int64_t offset = localSecs - static_cast<int64_t>(t);
    // Subtracting from the full tick count keeps the fraction of a second that mktime cannot
    // carry.
    int64_t u = ticks_ - offset * TimeSpan::TicksPerSecond;
    if (u < 0) u = 0;
    if (u > MaxTicks) u = MaxTicks;
    return DateTime(u, DateTimeKind::Utc);
}

int64_t DateTime::ToBinary() const {
    // The top two bits hold the kind and the lower 62 the ticks. Local times are stored as UTC
    // ticks with flag 2, so they name the same instant when read in another zone.
    if (kind_ == DateTimeKind::Local)
        return static_cast<int64_t>(static_cast<uint64_t>(ToUniversalTime().ticks_) | (uint64_t{2} << 62));
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
}

DateTime DateTime::FromBinary(int64_t data) {
    auto bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
    // The 62-bit field can hold more than MaxTicks, so the value is checked before use.
    CheckTicks(ticks);
    switch (bits >> 62) {
        case 1: return DateTime(ticks, DateTimeKind::Utc);
        case 2:
        // Returns to local time with the zone rules of the reading machine, which may differ from
        // those of the writer.
        case 3: return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
        default: return DateTime(ticks, DateTimeKind::Unspecified);
    }
}

std::string DateTime::ToString(const std::string& pattern) const {
    auto ymd = CivilFromTicks(ticks_);
    int fields[128] = {};
    fields[static_cast<unsigned char>('y')] = static_cast<int>(ymd.year());
    fields[static_cast<unsigned char>('M')] = static_cast<int>(static_cast<unsigned>(ymd.month()));
    fields[static_cast<unsigned char>('d')] = static_cast<int>(static_cast<unsigned>(ymd.day()));
    fields[static_cast<unsigned char>('H')] = Hour();
    // On the 12-hour clock both 0 and 12 show as 12, and 13 shows as 1.
    fields[static_cast<unsigned char>('h')] = Hour() % 12 == 0 ? 12 : Hour() % 12;
    fields[static_cast<unsigned char>('m')] = Minute();
    fields[static_cast<unsigned char>('s')] = Second();
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // Only these ASCII letters index the fields table, which is why 128 slots are enough.
        // Other bytes, including those of UTF-8 text such as 年, are copied as they are.
        if (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's') {
            size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) ++run;
            std::string digits = std::to_string(fields[static_cast<unsigned char>(c)]);
            // The run length sets the minimum width, capped at two except for years. For March 5,
            // "M" gives 3 while "MM" and "MMM" give 03; "yy" shortens 2024 to 24.
            size_t width = c == 'y' ? (run == 2 ? 2 : run) : (run > 2 ? 2 : run);
            if (c == 'y' && run == 2) digits = std::to_string(fields[static_cast<unsigned char>('y')] % 100);
            // Only pads and never cuts, so a single "y" still prints the whole year.
            if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
            out += digits;
            i += run;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace Vantor::Base
