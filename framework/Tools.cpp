#include "framework/Tools.h"

#include <cstdio>
#include <iostream>

namespace Zel {

namespace {
std::string D2(long long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", value);
    return buf;
}
}  // namespace

std::string Tools::GetTimeToHMS(int seconds, TimeFormat format) {
    long long total = seconds < 0 ? 0 : seconds;
    long long s = total % 60, m = (total / 60) % 60, h = total / 3600;
    switch (format) {
        case TimeFormat::HMS: return D2(h) + ":" + D2(m) + ":" + D2(s);
        case TimeFormat::H: return D2(h);
        case TimeFormat::HM: return D2(h) + ":" + D2(m);
        case TimeFormat::MS:
        default: return D2(m) + ":" + D2(s);
    }
}

void Tools::Print(const std::string& message) { std::clog << message << '\n'; }

}  // namespace Zel
