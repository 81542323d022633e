#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "records/TrophyRoad.h"

namespace engine {
class Template;
}

// Lays the trophy road out on the home screen once, when the screen has judged the road: one
// pooled dot per row on a sine path, the scroll content sized to hold them, scrolled so that
// the next row to reach is in view.
class HomeRoadPoint : public engine::Component {
public:
    const engine::Template* dotItem = nullptr;
    engine::Ref<engine::SceneObject> parent_Content;
    engine::Ref<engine::SceneObject> Content;
    float space = 145;
    float oriY = 900;
    float dotCount = 50;
    float offsetX = 300;
    int cycle = 90;
    int cycleBase = 90;
    int PI_2 = 6;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

    // The road as it stands: extra height beyond the screen, from the last layout.
    float extra = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Layout();
    engine::LayoutRect& SpawnDot(const TrophyRoad& row);
};
