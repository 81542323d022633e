#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class MakeUpMask;

// One painted category's entry in the tool column: its tool and its masks on the doll, oldest first.
class MakeUpToolsItemState {
public:
    MakeUpToolsItemState() = default;
    explicit MakeUpToolsItemState(engine::SceneObject* tool) : toolsitem(tool) {}

    engine::Ref<engine::SceneObject> toolsitem;
    std::vector<engine::Ref<MakeUpMask>> listItem;
};
