/*
 * Wires the screen's fields to the objects named in a template's settings, each JSON key being
 * spelled like the field it fills.
 */
#include "facespa/FaceSpaComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"

void FaceSpaComponent::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    // A missing key leaves its slot as it was, so the other parts still bind.
    auto bind = [&](const nlohmann::json& from, const char* key, auto& slot) {
        if (auto it = from.find(key); it != from.end()) reader.BindRef(*it, slot);
    };
    bind(s, "BG_Rect", BG_Rect);
    bind(s, "player_Body", player_Body);
    bind(s, "player_Head", player_Head);
    bind(s, "slider_Img", slider_Img);
    bind(s, "nextButton", nextButton);
    bind(s, "next_Arrow", next_Arrow);
    bind(s, "next_ToMakeUp", next_ToMakeUp);
    bind(s, "nextButtonTxt", nextButtonTxt);
    bind(s, "BackButton", BackButton);
    bind(s, "itemContent", itemContent);
    bind(s, "viewPort", viewPort);
    bind(s, "faceSpaStarFx", faceSpaStarFx);
    bind(s, "studio_guide_finger", studio_guide_finger);
    // Stops at the shorter list: two template entries leave the third marker unbound, and a fourth
    // entry is ignored.
    if (auto it = s.find("_EmjioProgresses"); it != s.end() && it->is_array())
        for (std::size_t i = 0; i < _EmjioProgresses.size() && i < it->size(); ++i) {
            bind((*it)[i], "img", _EmjioProgresses[i].img);
            bind((*it)[i], "fx", _EmjioProgresses[i].fx);
        }
}
