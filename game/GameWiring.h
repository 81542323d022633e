#pragma once

// What the game-wide folder gives the app at start-up and takes back between runs.
namespace game {

// Registers the components and panels of this folder that templates and panels name; a second
// call changes nothing.
void RegisterTypes();
// Gives the table hub the checks of the tables this folder reads (part of RegisterTypes).
void RegisterLoadChecks();
// Drops this folder's process-long managers, so the next app starts as a first run would.
void ForgetManagers();

}  // namespace game
