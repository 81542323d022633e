#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facespa/EmjioProgress.h"

// The face-spa screen's template-made parts.
class FaceSpaComponent : public engine::Component {
public:
    engine::Ref<engine::SceneObject> BG_Rect;
    engine::Ref<engine::Image> player_Body;
    engine::Ref<engine::Image> player_Head;  // where the tutorial finger points
    engine::Ref<engine::Image> slider_Img;   // the score bar
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Image> next_Arrow;     // on the pages before the last
    engine::Ref<engine::Image> next_ToMakeUp;  // on the last page
    engine::Ref<engine::Text> nextButtonTxt;
    engine::Ref<engine::Button> BackButton;
    std::array<EmjioProgress, 3> _EmjioProgresses;  // a third, two thirds, the whole
    engine::Ref<engine::SceneObject> itemContent;   // one page
    engine::Ref<engine::SceneObject> viewPort;      // the strip of pages
    engine::Ref<engine::SceneObject> faceSpaStarFx;
    engine::Ref<engine::SceneObject> studio_guide_finger;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};
