#pragma once
#include <string>
#include <vector>

// What the story player needs of one chapter's script, read by playing it through on the story
// runtime along every choice. Each fault is one sentence; an empty list means the chapter plays.
//
// - The script loads; it calls only "ShowPlayer" (int), "Name", "Icon" and "DefaultScene" (text).
// - Every tag and portrait is "<group>_<name>", as the player finds its sprite group that way, and
//   a line's tags are in the picture group of the portrait that speaks it (in 9004 with either
//   partner the player may have chosen).
// - Chapter 9004 declares "ManName" and "ManImage".
// - Marker lines appear only in the chapters that handle them: "(Dress up)" in 9002 to 9004,
//   "(Change the Scene)" and "(Pemrose go home)" in 9004; on every way through, 9002 and 9003
//   reach "(Dress up)", 9003 offers "John" and "Peter" before it, and 9004 meets
//   "(Change the Scene)", "(Dress up)" and "(Pemrose go home)" in that order.
// - The script can reach its end.
namespace StoryScriptChecks {

std::vector<std::string> Chapter(const std::string& scriptText, int flag);

}  // namespace StoryScriptChecks
