#include "baselib/StringHelper.h"

#include "baselib/CErrCode.h"

#include <regex>

namespace Vantor::Base::Str {
namespace {

using Vantor::Base::ErrCode::CErrCode;

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IgnoresCase(StringComparison c) {
    return c == StringComparison::CurrentCultureIgnoreCase || c == StringComparison::InvariantCultureIgnoreCase ||
           c == StringComparison::OrdinalIgnoreCase;
}

}  // namespace

size_t StringHelper::Find(const std::string& text, const std::string& part, StringComparison comparison) {
    if (!IgnoresCase(comparison)) return text.find(part);
    if (part.size() > text.size()) return std::string::npos;
    for (size_t i = 0; i + part.size() <= text.size(); ++i) {
        size_t j = 0;
        while (j < part.size() && FoldAscii(text[i + j]) == FoldAscii(part[j])) ++j;
        if (j == part.size()) return i;
    }
    return std::string::npos;
}

int32_t StringHelper::ReplaceFirst(const std::string& text, const std::string& oldValue, const std::string& newValue,
                                   std::string& result, StringComparison comparison) {
    if (text.empty()) {
        result.clear();
        return CErrCode::ERR_BASE_STRING_INPUT_ERROR;
    }
    result = text;
    if (oldValue.empty()) return CErrCode::ERR_BASE_STRING_OLDVALUE_ERROR;
    if (oldValue.size() > text.size()) return CErrCode::ERR_BASE_STRING_OLDVALUE_LENGTH_ERROR;
    size_t at = Find(text, oldValue, comparison);
    if (at == std::string::npos) return CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR;
    result = text.substr(0, at) + newValue + text.substr(at + oldValue.size());
    return CErrCode::ERR_CommonSuccess;
}

int32_t StringHelper::CountString(const std::string& text, const std::string& part, int& count,
                                  StringComparison comparison) {
    count = 0;
    if (text.empty() || part.empty()) return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    std::string rest = text;
    // Removing an occurrence may join a new one from the text around it; that one counts too.
    while (Find(rest, part, comparison) != std::string::npos) {
        std::string next;
        ReplaceFirst(rest, part, "", next, comparison);
        rest = std::move(next);
        ++count;
        if (rest.empty()) break;
    }
    return CErrCode::ERR_CommonSuccess;
}

int32_t StringHelper::DelLastChar(const std::string& text, const std::string& separator, std::string& result) {
    if (text.empty()) {
        result.clear();
        return CErrCode::ERR_BASE_STRING_INPUT_ERROR;
    }
    size_t at = separator.empty() ? std::string::npos : text.rfind(separator);
    result = at == std::string::npos ? text : text.substr(0, at);
    return CErrCode::ERR_CommonSuccess;
}

int32_t StringHelper::QuickValidate(const std::string& pattern, std::optional<std::string_view> text) {
    if (!text) return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    if (text->empty()) return CErrCode::ERR_BASE_STRING_PARAMETER_LENGTH_ERROR;
    try {
        std::regex re(pattern, std::regex::ECMAScript);
        return std::regex_search(text->begin(), text->end(), re) ? CErrCode::ERR_CommonSuccess
                                                                 : CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR;
    } catch (const std::regex_error&) {
        return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    }
}

}  // namespace Vantor::Base::Str
