/*
 * Picks the language list's row for the device's language and loads the text table it names. Init
 * needs CommonData's LanguageTable filled beforehand, and the source set before it runs, since the
 * language is read only then.
 */
#include "framework/LanguageManager.h"

#include "framework/CommonData.h"
#include "framework/TableManager.h"
#include "framework/TableTools.h"

namespace Zel {

namespace {
// The local static is built on first use, so setting a source works even during static
// initialisation.
std::function<SystemLanguage()>& Source() {
    static std::function<SystemLanguage()> source;
    return source;
}
}  // namespace

void LanguageManager::SetSystemLanguageSource(std::function<SystemLanguage()> source) { Source() = std::move(source); }

SystemLanguage LanguageManager::CurrentSystemLanguage() { return Source() ? Source()() : SystemLanguage::Unknown; }

void LanguageManager::Init() {
    CommonData& data = CommonData::Instance();
    int row = static_cast<int>(CurrentSystemLanguage()) + 1;
    const LanguageInfoJsonObject* info = data.LanguageTable.Find(row);
    if (!info) {
        // A language the list does not know reads as the unknown language's row.
        LogTableError("no language row " + std::to_string(row) + ", using the unknown language's");
        info = &data.LanguageTable.at(static_cast<int>(SystemLanguage::Unknown) + 1);
    }
    TableManager::Instance().LoadTable("Table/" + info->jsonName, data.LanguageData);
}

}  // namespace Zel
