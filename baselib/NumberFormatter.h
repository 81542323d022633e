#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Base::Str {

// Short texts for large numbers and byte sizes.
class NumberFormatter {
public:
    // exponents: increasing powers of ten; units[k] is the suffix of exponents[k]. Returns the
    // empty text for decimals < 0, minDigits < 1, or arrays that are empty or differ in length.
    static std::string BriefNumber(int64_t value, const std::vector<int>& exponents,
                                   const std::vector<std::string>& units, int minDigits, int decimals);

    static std::string ToBytesString(int32_t size);
    static std::string ToBytesString(int64_t size);
    static std::string ToBytesString(uint32_t size);
    static std::string ToBytesString(uint64_t size);

    static const std::vector<std::string>& ByteUnits();

private:
    static std::string BytesText(double v);
};

}  // namespace Vantor::Base::Str
