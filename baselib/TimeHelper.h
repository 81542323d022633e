#pragma once
#include "baselib/DateTime.h"

#include <cstdint>
#include <string>

namespace Vantor::Base::TimeAPI {

// Unix time stamps, fixed date patterns and Chinese texts for time differences.
class TimeHelper {
public:
    // The local date-time of the instant `seconds` after 1970-01-01 00:00:00 UTC, with the
    // zone offset in force at that instant.
    static DateTime ConvertTimeStampToTime(double seconds);
    // Seconds from 1970-01-01 00:00:00 UTC to the instant the date names (a date that is not
    // marked UTC is read as local time, with the offset in force on that date).
    static double ConvertTimeToTimestamp(const DateTime& date);

    static int32_t DateDiff(const DateTime& a, const DateTime& b, TimeSpan& difference);
    // Styles 0 to 9: the date-only and month patterns with "-", "/" or 年月日, style 1 with the time.
    static int32_t FormatDate(const DateTime& date, int style, std::string& text);
    static std::string FormatTime(const DateTime& date);
    // The value is a date in its 64-bit binary form (DateTime::ToBinary).
    static std::string FormatTime(double value);
    static int32_t GetFormatDate(DateTime date, char separator, std::string& text);
    // Hours on the 12-hour clock without a marker.
    static int32_t GetFormatTime(DateTime date, char separator, std::string& text);
    static int32_t GetMonthLastDate(int year, int month, int& day);
    static int32_t TimeDiff(const DateTime& from, const DateTime& to, std::string& text);
};

}  // namespace Vantor::Base::TimeAPI
