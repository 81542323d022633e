#pragma once

// The screen that owns the background music.
enum class GameScene {
    HomePanel = 0,
    Dresspanel = 1,
    FaceSpaPanel = 2,
};
