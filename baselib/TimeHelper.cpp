#include "baselib/TimeHelper.h"

#include "baselib/CErrCode.h"

#include <stdexcept>

namespace Vantor::Base::TimeAPI {
namespace {

using Vantor::Base::ErrCode::CErrCode;

const DateTime kUnixEpochUtc{1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc};

const char* const kDatePatterns[] = {
    "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd", "yyyy年MM月dd日", "MM-dd", "MM/dd", "MM月dd日", "yyyy-MM",
    "yyyy/MM",    "yyyy年MM月"};

bool IsUnset(const DateTime& d) { return d.Ticks() == 0; }

}  // namespace

DateTime TimeHelper::ConvertTimeStampToTime(double seconds) { return kUnixEpochUtc.AddSeconds(seconds).ToLocalTime(); }

double TimeHelper::ConvertTimeToTimestamp(const DateTime& date) {
    DateTime utc = date.Kind() == DateTimeKind::Utc ? date : date.ToUniversalTime();
    return (utc - kUnixEpochUtc).TotalSeconds();
}

int32_t TimeHelper::DateDiff(const DateTime& a, const DateTime& b, TimeSpan& difference) {
    difference = TimeSpan();
    if (IsUnset(a) || IsUnset(b)) return CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR;
    difference = (a - b).Duration();
    return CErrCode::ERR_CommonSuccess;
}

int32_t TimeHelper::FormatDate(const DateTime& date, int style, std::string& text) {
    text.clear();
    if (style < 0 || style > 9 || IsUnset(date)) return CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR;
    text = date.ToString(kDatePatterns[style]);
    return CErrCode::ERR_CommonSuccess;
}

std::string TimeHelper::FormatTime(const DateTime& date) { return date.ToString("yyyy-MM-dd HH:mm:ss"); }

std::string TimeHelper::FormatTime(double value) {
    return FormatTime(DateTime::FromBinary(static_cast<int64_t>(value)));
}

int32_t TimeHelper::GetFormatDate(DateTime date, char separator, std::string& text) {
    if (IsUnset(date)) date = DateTime::Now();
    const std::string sep(1, separator);
    text = date.ToString("yyyy" + sep + "MM" + sep + "dd");
    return CErrCode::ERR_CommonSuccess;
}

int32_t TimeHelper::GetFormatTime(DateTime date, char separator, std::string& text) {
    if (IsUnset(date)) date = DateTime::Now();
    const std::string sep(1, separator);
    text = date.ToString("hh" + sep + "mm" + sep + "ss");
    return CErrCode::ERR_CommonSuccess;
}

int32_t TimeHelper::GetMonthLastDate(int year, int month, int& day) {
    day = 0;
    if (year < 1 || year > 9999 || month < 1 || month > 12) return CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR;
    try {
        day = DateTime::DaysInMonth(year, month);
    } catch (const std::exception&) {
        day = -1;
        return CErrCode::ERR_BASE_TIMEDATE_EXCEPTION;
    }
    return CErrCode::ERR_CommonSuccess;
}

int32_t TimeHelper::TimeDiff(const DateTime& from, const DateTime& to, std::string& text) {
    TimeSpan d = to - from;
    if (d.Days() >= 1)
        text = std::to_string(d.Days()) + "日";
    else if (d.Hours() >= 1)  // one whole hour already shows as hours
        text = std::to_string(d.Hours()) + "小时前";
    else
        text = std::to_string(d.Minutes()) + "分钟前";
    return CErrCode::ERR_CommonSuccess;
}

}  // namespace Vantor::Base::TimeAPI
