#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Zel {

// Bobs its object between its placed y and -150, for ever.
class TopToBottom : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rect;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Zel
