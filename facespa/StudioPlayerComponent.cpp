/*
 * Binds the studio window's parts from its template settings; a missing key leaves its reference
 * unset, so code that uses a part has to test it first.
 */
#include "facespa/StudioPlayerComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/ui/UiAssets.h"
#include "facespa/StudioPlayerScrollView.h"

void StudioPlayerComponent::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    auto bind = [&](const char* key, auto& slot) {
        if (auto it = s.find(key); it != s.end()) reader.BindRef(*it, slot);
    };
    bind("scrollView", scrollView);
    bind("backButton", backButton);
    bind("nextButton", nextButton);
    bind("preButton", preButton);
    bind("oKButton", oKButton);
    bind("okImg", okImg);
    bind("okButtonText", okButtonText);
    bind("timetitleTxt", timetitleTxt);
    bind("TimeTxt", TimeTxt);
    bind("TitleBG", TitleBG);
    // Without a string here the material stays null, and a locked OK image then looks like an
    // enabled one.
    if (auto it = s.find("gray"); it != s.end() && it->is_string())
        gray = engine::UiAssets::LoadMaterial(it->get<std::string>());
}
