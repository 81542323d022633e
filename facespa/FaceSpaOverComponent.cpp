/*
 * Fills the result screen's references from its template settings, key by key; a key that is
 * absent leaves its slot as it was.
 */
#include "facespa/FaceSpaOverComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"

void FaceSpaOverComponent::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    auto bind = [&](const nlohmann::json& from, const char* key, auto& slot) {
        if (auto it = from.find(key); it != from.end()) reader.BindRef(*it, slot);
    };
    bind(s, "slider", slider);
    bind(s, "okButton", okButton);
    bind(s, "okBUtton_txt", okBUtton_txt);
    bind(s, "coinCount_txt", coinCount_txt);
    bind(s, "Coin", Coin);
    bind(s, "buttonContentCG", buttonContentCG);
    bind(s, "toggle", toggle);
    // A value that is not an array is skipped, and the shorter of the two lengths ends the loop,
    // so extra entries are ignored.
    if (auto it = s.find("emjioArray"); it != s.end() && it->is_array())
        for (std::size_t i = 0; i < emjioArray.size() && i < it->size(); ++i) {
            bind((*it)[i], "img", emjioArray[i].img);
            bind((*it)[i], "fx", emjioArray[i].fx);
        }
}
