#include "baselib/NumberFormatter.h"

#include <cmath>
#include <cstdio>

namespace Vantor::Base::Str {
namespace {

double PowerOfTen(int exponent) {
    double p = 1.0;
    for (int i = 0; i < exponent; ++i) p *= 10.0;
    for (int i = 0; i > exponent; --i) p /= 10.0;
    return p;
}

// At most three significant digits, written like the general number format: trailing zeros
// dropped and an exponent only when the digits cannot show the magnitude.
std::string ThreeDigits(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3g", v);
    std::string s(buf);
    for (auto& c : s)
        if (c == 'e') c = 'E';
    return s;
}

}  // namespace

const std::vector<std::string>& NumberFormatter::ByteUnits() {
    static const std::vector<std::string> units = {"B", "KB", "MB", "GB", "TB", "PB"};
    return units;
}

std::string NumberFormatter::BriefNumber(int64_t value, const std::vector<int>& exponents,
                                         const std::vector<std::string>& units, int minDigits, int decimals) {
    if (decimals < 0 || minDigits < 1 || exponents.empty() || units.empty() || exponents.size() != units.size())
        return "";
    double v = static_cast<double>(value);
    size_t k = 0;
    int step = exponents[0];
    for (;;) {
        double scale = PowerOfTen(step);
        if (v < scale) break;
        double q = v / scale;
        // Halves go to the even neighbour (the default rounding mode).
        double rounded = std::nearbyint(q);
        char digits[64];
        std::snprintf(digits, sizeof digits, "%.0f", rounded);
        if (static_cast<int>(std::string(digits).size()) < minDigits) break;
        v = q;
        ++k;
        if (k >= exponents.size()) break;
        step = exponents[k] - exponents[k - 1];
    }
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string text(buf);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    if (k >= 1) text += units[k - 1];
    return text;
}

std::string NumberFormatter::BytesText(double v) {
    size_t k = 0;
    const size_t last = ByteUnits().size() - 1;
    // A value that rounds to 1000 at three digits moves up a unit too, rather than printing 1E+03.
    while (k < last && (v >= 1000 || (v > 0 && ThreeDigits(v).find('E') != std::string::npos))) {
        v /= 1024;
        ++k;
    }
    std::string text;
    if (v > 1000 || (k == last && v >= 999.5)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", v >= 999.5 && v < 1000 ? 1000.0 : std::trunc(v));
        text = buf;
    } else {
        text = ThreeDigits(v);
    }
    return text + ByteUnits()[k];
}

std::string NumberFormatter::ToBytesString(int32_t size) { return BytesText(static_cast<double>(size)); }
std::string NumberFormatter::ToBytesString(int64_t size) { return BytesText(static_cast<double>(size)); }
std::string NumberFormatter::ToBytesString(uint32_t size) { return BytesText(static_cast<double>(size)); }
std::string NumberFormatter::ToBytesString(uint64_t size) { return BytesText(static_cast<double>(size)); }

}  // namespace Vantor::Base::Str
