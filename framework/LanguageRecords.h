#pragma once
#include <string>
#include <utility>
#include <vector>

#include "records/JsonBase.h"

namespace Zel {

// A row of "Table/default_language": `ID` is the system-language number plus 1, `jsonName` the
// name under "Table/" of that language's text table.
struct LanguageInfoJsonObject : JsonBase {
    std::string jsonName;

    static constexpr auto JsonFields() {
        return jsonmap::Fields(JsonBase::JsonFields(), jsonmap::Field{"jsonName", &LanguageInfoJsonObject::jsonName});
    }
};

// A row of a text table; `text` may hold placeholders such as {0} that the caller fills.
struct LanguageJsonObject : JsonBase {
    std::string text;

    static constexpr auto JsonFields() {
        return jsonmap::Fields(JsonBase::JsonFields(), jsonmap::Field{"text", &LanguageJsonObject::text});
    }
};

// Editor-made language configuration; kept for its shape, read by nothing.
struct MultiLanguageItem {
    std::string languageName;
    std::string languagePath;
    MultiLanguageItem(std::string path, std::string name)
        : languageName(std::move(name)), languagePath(std::move(path)) {}
};

struct MultilLanguage {
    std::string currentLanguage = "中文";
    std::string currentLanguagePath;
    std::vector<MultiLanguageItem> Config;
};

}  // namespace Zel
