#pragma once
#include <functional>

#include "framework/SingleTon.h"
#include "services/android/AndroidSide.h"

namespace Zel {

// The platform's system-language numbers (the app's platform side speaks them); row `number + 1`
// of "Table/default_language" names the language's text table.
using SystemLanguage = services::android::SystemLanguage;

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
