/*
 * Holds the references FaceSpaOverPanel works through; it has no behaviour beyond binding them,
 * and the panel tests the ones it uses for null.
 */
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "facespa/EmjioProgress.h"

// The face-spa result screen's template-made parts.
class FaceSpaOverComponent : public engine::Component {
public:
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okBUtton_txt;
    engine::Ref<engine::Text> coinCount_txt;
    engine::Ref<engine::SceneObject> Coin;
    engine::Ref<engine::CanvasGroup> buttonContentCG;
    engine::Ref<engine::Toggle> toggle;
    // The index pairs with the panel's score markers: 0 lights at 0.5, 1 at 0.7, 2 at 0.99.
    std::array<EmjioProgress, 3> emjioArray;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};
