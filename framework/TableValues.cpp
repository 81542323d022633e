/*
 * Reads whole numbers strictly, and lists of them by cutting at each '#' and giving every piece to
 * the same reader.
 */
#include "framework/TableValues.h"

#include <charconv>

namespace Zel {

std::optional<int> ReadWholeNumber(std::string_view text) {
    const std::size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
    // Refuses an empty text and a lone '-'.
    if (text.size() == digits) return std::nullopt;
    for (std::size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits that do not fit an int, such as 2147483648, end here.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> ReadIdList(std::string_view text) {
    std::vector<int> values;
    for (;;) {
        const std::size_t hash = text.find('#');
        // Without a '#' this takes the rest; "2000#" leaves an empty rest, which refuses the whole
        // list.
        const std::optional<int> value = ReadWholeNumber(text.substr(0, hash));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (hash == std::string_view::npos) return values;
        text.remove_prefix(hash + 1);
    }
}

}  // namespace Zel
