#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Zel {

// Enlarges a background uniformly, once, so that it covers its frame; never shrinks it.
class AdaptiveBG : public engine::Component {
public:
    engine::Ref<engine::SceneObject> BGParent;  // the frame; this object's parent when unset
    engine::Ref<engine::SceneObject> BGRect;    // the background; this object when unset

    void FitToParent();
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
    void OnStart() override { FitToParent(); }
};

}  // namespace Zel
