#pragma once
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "records/ContestTables.h"

namespace engine {
class SceneObject;
}

// One practice theme of the practice window: its picture and name, and either its way in or,
// while the trophies do not reach it, a mask with the trophies it needs.
class PractiseBanner : public engine::Object {
public:
    PractiseBanner(engine::SceneObject& transform, int index);

    engine::Ref<engine::SceneObject> transform;
    int index = 0;
    const ThemeData* data = nullptr;

    // Starts the practice, or past the practice limit asks the window for its limit dialog.
    void ClickEnter();

private:
    engine::Connection enter_;
};
