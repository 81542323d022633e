#pragma once
#include "engine/core/SceneObject.h"
#include "game/RewardType.h"

class RewardCurrencyWindow;

// Builds one currency row of the reward window; keeps nothing.
class RewardCurrencyWindowItem {
public:
    RewardCurrencyWindowItem(engine::SceneObject& row, Zel::RewardType type, int amount, RewardCurrencyWindow& window);
};
