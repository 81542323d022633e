/*
 * Switches the game's texts to the language set on this button, by refilling the shared text table
 * and then announcing the change.
 */
#include "game/GMLanguageSelect.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "framework/ButtonBase.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/TableManager.h"
#include "records/EnumName.h"

void GMLanguageSelect::ReadTemplate(const nlohmann::json& s, engine::TemplateReader&) {
    // The template gives the language as a number. It must be a language entry, since the same
    // enum also holds the event key UpdateMutiLanguage.
    language = static_cast<MutiLanguageType>(s.value("language", static_cast<int>(language)));
}

void GMLanguageSelect::OnCreate() {
    if (auto* button = GetComponent<Zel::ButtonBase>()) {
        engine::Ref<GMLanguageSelect> self(this);
        button->onClick
            .Add([self] {
                if (GMLanguageSelect* s = self.get()) s->SetONClick();
            })
            .Release();
    }
}

void GMLanguageSelect::SetONClick() {
    auto& texts = Zel::CommonData::Instance().LanguageData;
    texts.Clear();
    Zel::TableManager::Instance().LoadTable("Table/" + std::string(EnumName(language)), texts);
    // Broadcast last, so that listeners read the new texts.
    Zel::EventCenter::Broadcast(MutiLanguageType::UpdateMutiLanguage);
}
