#pragma once
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Zel {

// Sweeps a shine across an image every 3 s, on a fresh copy of the shine material each time
// the object is enabled.
class ShinyFx : public engine::Component {
public:
    static constexpr const char* kPosition = "_ShinyFX_Pos_1";

    std::shared_ptr<engine::Material> shinyMat;
    engine::Tween shineTween;
    engine::Ref<engine::Image> startImg;  // the image on this object when unset
    std::shared_ptr<engine::Material> shineMaterial;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Zel
