#pragma once
#include "framework/IGame.h"

// The game's start sequence: turns the started framework into the running game. Keeps no state.
class ImpIGame : public Zel::IGame {
public:
    void InitGame() override;
};
