#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Base::Str {

// How substrings are matched. The culture forms match as their ordinal counterparts: texts are
// UTF-8 and no linguistic rules apply. Ignoring case folds ASCII letters only.
enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase
};

// Substring counting, replacing and cutting, and a regular-expression test.
class StringHelper {
public:
    static int32_t CountString(const std::string& text, const std::string& part, int& count,
                               StringComparison comparison = StringComparison::Ordinal);
    static int32_t ReplaceFirst(const std::string& text, const std::string& oldValue, const std::string& newValue,
                                std::string& result, StringComparison comparison = StringComparison::Ordinal);
    // A separator that is empty or does not occur leaves the text whole.
    static int32_t DelLastChar(const std::string& text, const std::string& separator, std::string& result);
    // A missing text (nullopt) and an empty one fail differently; a malformed pattern gives
    // ERR_BASE_STRING_PARAMETER_ERROR.
    static int32_t QuickValidate(const std::string& pattern, std::optional<std::string_view> text);

private:
    static size_t Find(const std::string& text, const std::string& part, StringComparison comparison);
};

}  // namespace Vantor::Base::Str
