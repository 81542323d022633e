/*
 * Draws one cell of the league list from the slot number the grid hands it. Initialize finds the
 * widgets and sets the one label that is the same for every row; UpdateContent then runs for each
 * slot the cell is given and overwrites the rest. It reads the league and the player's place
 * afresh each time, so a cell updated after the player has moved shows the new order.
 */
#include "contests/RankingItem.h"

#include <string>

#include "contests/RankingParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/WindowParts.h"
#include "game/ThemeAndPractiseData.h"

namespace {

constexpr const char* kCell = "RankingItem";

// Slots count from 0, so the three special panels belong to places 1 to 3.
const char* Background(int slot) {
    switch (slot) {
        case 0: return "first_panel";
        case 1: return "second_panel";
        case 2: return "third_panel";
        default: return "other_panel";
    }
}

}  // namespace

void RankingItem::Initialize() {
    BaseItem::Initialize();
    using homeparts::NeedComponent;
    engine::SceneObject& cell = object();
    bgImage = &NeedComponent<engine::Image>(cell, "bgImage", kCell);
    rankImg = &NeedComponent<engine::Image>(cell, "rankImg", kCell);
    headImg = &NeedComponent<engine::Image>(cell, "headImg", kCell);
    rankCountText = &NeedComponent<engine::Text>(cell, "rankCountText", kCell);
    nameText = &NeedComponent<engine::Text>(cell, "nameText", kCell);
    scoreCountText = &NeedComponent<engine::Text>(cell, "scoreCountText", kCell);
    diamondText = &NeedComponent<engine::Text>(cell, "diamondText", kCell);
    NeedComponent<engine::Text>(cell, "scoreText", kCell).SetText(homeparts::LanguageText(10121));
}

void RankingItem::UpdateContent(const Zel::BaseItemData& item) {
    BaseItem::UpdateContent(item);
    ThemeAndPractiseData& league = ThemeAndPractiseData::instance();
    // Takes a copy of the row, so the cell does not follow later changes to the league until it is
    // updated again. A slot outside the league throws here.
    data = league.NPCDataList.at(static_cast<std::size_t>(item.ID()));
    bgImage->SetSprite(homeparts::GroupSprite(Zel::AssetsDataPath::RankingAndEvent, Background(data.rankIndex)));
    // While the player holds this slot the cell shows the player, never the league row under them.
    if (data.rankIndex == league.playerRankingData.rankIndex) {
        rankingparts::FillPlayerRow(object(), "scoreCountText", kCell);
        return;
    }
    // League rows store a name id instead of a name; an id missing from the table makes at()
    // throw.
    rankingparts::FillRow(object(), data, Zel::CommonData::Instance().dic_PlayerNameData.at(data.nameId).Name,
                          "scoreCountText", kCell);
}
