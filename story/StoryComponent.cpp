/*
 * Fills the story player's references from its template settings. Object references go through one
 * lookup helper, and the two cell templates are loaded separately because they are spawned later
 * rather than found in the scene.
 */
#include "story/StoryComponent.h"

#include <nlohmann/json.hpp>

void StoryComponent::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    auto bind = [&](const char* key, auto& slot) {
        // A key absent from the settings leaves its slot untouched, so it stays empty and its user
        // must cope with that.
        if (auto it = s.find(key); it != s.end()) reader.BindRef(*it, slot);
    };
// The field's name doubles as the settings key, so renaming a field also changes the key that
// templates must use.
#define VESTRO_BIND(field) bind(#field, field)
    VESTRO_BIND(leftPlayer);
    VESTRO_BIND(leftPlayerBody);
    VESTRO_BIND(leftPlayerHair);
    VESTRO_BIND(leftPlayerEmo);
    VESTRO_BIND(leftPlayerCloth);
    VESTRO_BIND(rightPlayer);
    VESTRO_BIND(rightPlayerBody);
    VESTRO_BIND(rightPlayerHair);
    VESTRO_BIND(rightPlayerEmo);
    VESTRO_BIND(rightPlayerCloth);
    VESTRO_BIND(StoryDialog);
    VESTRO_BIND(nameTxt);
    VESTRO_BIND(dialogContentTxt);
    VESTRO_BIND(NextButton);
    VESTRO_BIND(ChoiceContent);
    VESTRO_BIND(BG);
    VESTRO_BIND(backButton);
    VESTRO_BIND(DressBottomContent);
    VESTRO_BIND(NextDressButton);
    VESTRO_BIND(Dress);
    VESTRO_BIND(Dress_playerBody);
    VESTRO_BIND(Dress_playerHair);
    VESTRO_BIND(Dress_playerEmo);
    VESTRO_BIND(Dress_playerCloth);
#undef VESTRO_BIND
    if (auto it = s.find("ChoiceButton"); it != s.end()) ChoiceButton = reader.LoadTemplate(*it);
    if (auto it = s.find("plotDressItem"); it != s.end()) plotDressItem = reader.LoadTemplate(*it);
}
