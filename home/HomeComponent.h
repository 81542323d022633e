#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// The home screen's template-made parts that the screen drives or keeps: the tabs' lock, choice
// and badge pictures and their attention effects.
class HomeComponent : public engine::Component {
public:
    engine::Ref<engine::Image> studio_select;
    engine::Ref<engine::Image> studio_Lock;
    engine::Ref<engine::Image> studio_red;
    engine::Ref<engine::SceneObject> StudioGuideFx;
    engine::Ref<engine::SceneObject> StoryGuideFx;
    engine::Ref<engine::Image> story_select;
    engine::Ref<engine::Image> story_Lock;
    engine::Ref<engine::Image> story_red;
    engine::Ref<engine::Image> event_select;
    engine::Ref<engine::Image> event_Lock;
    engine::Ref<engine::Image> practice_select;
    engine::Ref<engine::Image> practice_Lock;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};
