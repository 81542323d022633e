#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Zel {

// An endless alpha pulse of an image, down to 0.35 and back.
class Beam : public engine::Component {
public:
    engine::Ref<engine::Image> beamImage;  // the image on this object when unset

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Zel
