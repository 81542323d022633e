#pragma once
#include <compare>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zel {

// A whole number of any size, kept as its canonical decimal text. The preferences store holds
// it as that text, so parsing and printing are all it needs to do.
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(long long value)
        : digits_(std::to_string(value < 0 ? -(value + 1) + 1ULL : value)), negative_(value < 0) {}

    // Optional sign, then decimal digits; anything else is refused.
    static BigInteger Parse(std::string_view text) {
        BigInteger result;
        std::string_view body = text;
        bool negative = false;
        if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
            negative = body.front() == '-';
            body.remove_prefix(1);
        }
        if (body.empty()) throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
        for (char c : body)
            if (c < '0' || c > '9') throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
        auto first = body.find_first_not_of('0');
        result.digits_ = first == std::string_view::npos ? "0" : std::string(body.substr(first));
        result.negative_ = negative && result.digits_ != "0";
        return result;
    }

    std::string ToString() const { return negative_ ? "-" + digits_ : digits_; }

    bool operator==(const BigInteger&) const = default;
    std::strong_ordering operator<=>(const BigInteger& other) const {
        if (negative_ != other.negative_) return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
        auto magnitude = digits_.size() != other.digits_.size() ? digits_.size() <=> other.digits_.size()
                                                                : digits_.compare(other.digits_) <=> 0;
        return negative_ ? 0 <=> magnitude : magnitude;
    }

private:
    std::string digits_ = "0";
    bool negative_ = false;
};

}  // namespace Zel
