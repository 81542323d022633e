#pragma once

struct GameConst {
    static constexpr int ALLID = 999;  // an item offered in every theme
    static constexpr float DressBottomOut = -210.0f;
    static constexpr float DressBottomIn = 120.0f;
    static constexpr int TrophyCountEnd = 432;
};
