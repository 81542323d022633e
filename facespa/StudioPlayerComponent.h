/*
 * Holds the references that ReadTemplate fills and StudioPlayerPanel then works through, from its
 * buttons to the countdown text.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StudioPlayerScrollView;

// The studio window's template-made parts.
class StudioPlayerComponent : public engine::Component {
public:
    // The panel cannot do without this one: building its schedule throws when it is null.
    engine::Ref<StudioPlayerScrollView> scrollView;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> preButton;
    engine::Ref<engine::Button> oKButton;
    engine::Ref<engine::Image> okImg;
    engine::Ref<engine::Text> okButtonText;
    engine::Ref<engine::Text> timetitleTxt;
    engine::Ref<engine::Text> TimeTxt;
    // Switched on and off together with TimeTxt, so both are visible only around a countdown.
    engine::Ref<engine::SceneObject> TitleBG;
    std::shared_ptr<engine::Material> gray;  // greys the OK button while the card is locked

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};
