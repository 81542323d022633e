#pragma once
// What the theme, practice and ranking windows share: hiding by scale, the league row's parts,
// format texts and the way into the dress-up screen.
#include <initializer_list>
#include <string>

#include "records/DressSceneType.h"

namespace engine {
class SceneObject;
}
struct RankingNPCData;

namespace rankingparts {

// Hidden parts stay active and are scaled to 0; shown ones are scaled back to 1.
void ShowByScale(engine::SceneObject& o, bool shown);
bool ShownByScale(const engine::SceneObject& o);

// A language text with its "{0}" filled in.
std::string Format(int textId, const std::string& arg);

// "first", "second" and "third" for slots 0 to 2, else empty.
const char* MedalName(int slot);

// Fills a league row's "rankCountText" (or the medal "rankImg" near the top), "headImg",
// "nameText", `scorePath` and "diamondText" from `row`, shown under `name`.
void FillRow(engine::SceneObject& rowObject, const RankingNPCData& row, const std::string& name, const char* scorePath,
             const char* window);
// The player's own row: their league row, profile picture and the global "playerName".
void FillPlayerRow(engine::SceneObject& rowObject, const char* scorePath, const char* window);
std::string PlayerName();

// Starts a theme contest or a practice: sets the scene type and theme, closes `closing` in that
// order and opens the dress-up screen. Without a dress-up screen it only logs, so the player is
// not left on a closed home screen.
void EnterDressUp(DressSceneType type, int themeId, std::initializer_list<const char*> closing);

}  // namespace rankingparts
