#pragma once

// Registers the game's start-up class, its screens and the components its templates name. The
// app calls it once before the start scene is built; a second call changes nothing.
void RegisterGameTypes();
