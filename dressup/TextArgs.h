#pragma once
#include <string>

#include "framework/CommonData.h"

// A language text with its "{0}" filled in; a missing text id reads as empty.
inline std::string TextWithArg(int id, const std::string& arg) {
    const auto* row = Zel::CommonData::Instance().LanguageData.Find(id);
    std::string text = row ? row->text : std::string();
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, arg);
    return text;
}
