/*
 * Holds the helpers the contest windows share: showing and hiding by scale, filling a league row,
 * and entering the dress-up screen. FillRow does the drawing for any row, and FillPlayerRow feeds
 * it the player's data, so both kinds of row look alike. EnterDressUp is the shared way out of
 * these windows and leaves the chosen scene type and theme in the game manager before the next
 * screen opens.
 */
#include "contests/RankingParts.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/PanelController.h"
#include "framework/WindowParts.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "game/ThemeAndPractiseData.h"
#include "records/RankingNPCData.h"

namespace rankingparts {

void ShowByScale(engine::SceneObject& o, bool shown) { o.rect().SetLocalScale(shown ? 1.0f : 0.0f); }

bool ShownByScale(const engine::SceneObject& o) { return o.rect().localScale().x != 0; }

std::string Format(int textId, const std::string& arg) {
    std::string text = homeparts::LanguageText(textId);
    // Replaces the first "{0}" only, 3 being the length of that mark. A text without it comes back
    // unchanged and the argument is dropped.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, arg);
    return text;
}

const char* MedalName(int slot) {
    switch (slot) {
        case 0: return "first";
        case 1: return "second";
        case 2: return "third";
        default: return "";
    }
}

std::string PlayerName() { return Zel::CommonData::Instance().GlobalTable.at("playerName").paraml; }

void FillRow(engine::SceneObject& rowObject, const RankingNPCData& row, const std::string& name, const char* scorePath,
             const char* window) {
    using homeparts::NeedComponent;
    engine::Text& number = NeedComponent<engine::Text>(rowObject, "rankCountText", window);
    engine::Image& medal = NeedComponent<engine::Image>(rowObject, "rankImg", window);
    // Medal and number exclude each other. Both are set on every call because a list cell is used
    // again for other slots, and a medal left from slot 2 must vanish when the cell shows slot 3.
    const bool medalled = row.rankIndex >= 0 && row.rankIndex < 3;
    ShowByScale(number.object(), !medalled);
    ShowByScale(medal.object(), medalled);
    if (medalled)
        medal.SetSprite(homeparts::GroupSprite(Zel::AssetsDataPath::RankingAndEvent, MedalName(row.rankIndex)));
    // Slots count from 0 and places from 1, so slot 3 reads as 4.
    number.SetText(std::to_string(row.rankIndex + 1));
    NeedComponent<engine::Image>(rowObject, "headImg", window)
        .SetSprite(homeparts::GroupSprite(Zel::AssetsDataPath::ProfileAB, std::to_string(row.headId)));
    NeedComponent<engine::Text>(rowObject, "nameText", window).SetText(name);
    NeedComponent<engine::Text>(rowObject, scorePath, window).SetText(std::to_string(row.rankingScore));
    NeedComponent<engine::Text>(rowObject, "diamondText", window).SetText(std::to_string(row.diamond));
}

void FillPlayerRow(engine::SceneObject& rowObject, const char* scorePath, const char* window) {
    // A copy on purpose: the profile picture is replaced for display only and the stored league
    // row keeps its own headId.
    RankingNPCData player = ThemeAndPractiseData::instance().playerRankingData;
    player.headId = PlayerPrefsData::CurrentHeadImg();
    FillRow(rowObject, player, PlayerName(), scorePath, window);
}

void EnterDressUp(DressSceneType type, int themeId, std::initializer_list<const char*> closing) {
    Zel::PanelController& panels = Zel::PanelController::Instance();
    // Checked before anything is stored or closed, so a refusal leaves the game as it was.
    if (!Zel::PanelController::IsRegistered("DressPanel")) {
        engine::Log::Warning("the screen DressPanel is missing");
        return;
    }
    if (GameManager* game = GameManager::Instance()) {
        // Set before Open, so the choice is already in place when the dress-up screen starts.
        game->dressSceneType = type;
        game->themeID = themeId;
    }
    for (const char* name : closing) panels.Close(name);
    panels.Open("DressPanel");
}

}  // namespace rankingparts
