/*
 * Fills the dress-up screen's component from its template settings. ReadTemplate looks up each
 * field under a key spelled exactly like the field; Bind passes object references to the reader
 * and LoadSprite turns sprite paths into sprites, and both leave a slot as it was when the key is
 * missing or its value is of the wrong kind.
 */
#include "dressup/DressPanelComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/ui/UiAssets.h"

namespace {

template <typename T>
void Bind(const nlohmann::json& s, engine::TemplateReader& reader, const char* key, engine::Ref<T>& slot) {
    if (s.contains(key) && engine::TemplateReader::IsRef(s[key])) reader.BindRef(s[key], slot);
}

void LoadSprite(const nlohmann::json& s, const char* key, std::shared_ptr<engine::Sprite>& slot) {
    if (s.contains(key) && s[key].is_string()) slot = engine::UiAssets::LoadSprite(s[key].get<std::string>());
}

}  // namespace

void DressPanelComponent::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
// The stringized member name is the JSON key, so renaming a member also changes the key its
// template must use: unlockTitle is read from "unlockTitle", and a mismatch leaves the reference
// unset without an error.
#define VESTRO_BIND(field) Bind(s, reader, #field, field)
    VESTRO_BIND(unlockPanel_CG);
    VESTRO_BIND(unlockTitle);
    VESTRO_BIND(watch_ad_txt);
    VESTRO_BIND(coin_txt);
    VESTRO_BIND(watchAdsButton);
    VESTRO_BIND(coinButton);
    VESTRO_BIND(closeButton);
    VESTRO_BIND(ConfirmMaskPanel);
    VESTRO_BIND(confirmPanel_CG);
    VESTRO_BIND(confirm_title);
    VESTRO_BIND(confirmTxt);
    VESTRO_BIND(cancleButton_txt);
    VESTRO_BIND(watchads_Button_txt);
    VESTRO_BIND(cancleButton);
    VESTRO_BIND(confirm_watchadsButton);
    VESTRO_BIND(adsUnLockTxt);
    VESTRO_BIND(CoinUnLockTxt);
    VESTRO_BIND(bottomParent);
    VESTRO_BIND(bottomContent);
    VESTRO_BIND(storeButton);
    VESTRO_BIND(closetButton);
    VESTRO_BIND(storeButtonSelected);
    VESTRO_BIND(closetButtonSelected);
    VESTRO_BIND(storeButtonTxt);
    VESTRO_BIND(closetButtonTxt);
    VESTRO_BIND(line_store);
    VESTRO_BIND(line_close);
    VESTRO_BIND(BetButton);
    VESTRO_BIND(BetButtonRect);
    VESTRO_BIND(betButtonCG);
    VESTRO_BIND(betTxt);
    VESTRO_BIND(submitButtonRect);
#undef VESTRO_BIND
    LoadSprite(s, "selectSprite", selectSprite);
    LoadSprite(s, "unselectSprite", unselectSprite);
}
