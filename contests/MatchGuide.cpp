/*
 * While the tutorial runs, these hooks force the first contest's country and theme and announce
 * the start button as a guide step; otherwise they do nothing.
 */
#include "contests/MatchGuide.h"

#include "framework/EventCenter.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideType.h"

namespace MatchGuide {

void GUide_SetCountryAndTheme() {
    if (!PlayerPrefsData::IsGuide()) return;
    // Without a game manager the choice is skipped.
    if (GameManager* gm = GameManager::Instance()) {
        gm->CountryID = 0;
        gm->themeID = 102;
    }
}

void Guide_MatchButton() {
    if (PlayerPrefsData::IsGuide()) Zel::EventCenter::Broadcast(GuideType::GuideStep, GuideType::MatchStartButton);
}

}  // namespace MatchGuide
