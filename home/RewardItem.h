#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "records/TrophyRoad.h"

// One cell of the reward window: shows the picture of one reward id by the reward's kind.
class RewardItem {
public:
    engine::Ref<engine::SceneObject> transform;
    ThroyRewardType throyRewardType;
    int ID;
    engine::Ref<engine::Image> icon;

    RewardItem(engine::SceneObject& cell, ThroyRewardType type, int id);
    void ShowIcon();
};
