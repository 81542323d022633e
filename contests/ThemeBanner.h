#pragma once
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "records/ContestTables.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// One of the ranking window's three theme slots: a theme contest with the time left in the
// theme period, or an empty slot (id -1) under its mask, with no countdown and no way in.
class ThemeBanner : public engine::Object {
public:
    ThemeBanner(engine::SceneObject& transform, int id);

    engine::Ref<engine::SceneObject> transform;
    int id = -1;
    const Theme_match* data = nullptr;
    engine::Ref<engine::Text> timeText;

    void ClickEnter();
    void RefreshCountdown();

private:
    engine::Connection enter_;
};
