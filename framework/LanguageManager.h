#pragma once
#include <functional>

#include "framework/SingleTon.h"

namespace Zel {

// The platform's system-language numbers; row `number + 1` of "Table/default_language" names
// the language's text table.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English = 10,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian = 20,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian = 30,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified = 40,
    ChineseTraditional,
    Unknown,
};

// Loads the text table of the device's language into CommonData::LanguageData, once, at start-up.
class LanguageManager : public SingleTon<LanguageManager> {
public:
    // The second start-up listener, after the tables.
    void Init();

    // Where the device's language comes from (the app's platform side); Unknown until one is set.
    static void SetSystemLanguageSource(std::function<SystemLanguage()> source);
    static SystemLanguage CurrentSystemLanguage();
};

}  // namespace Zel
