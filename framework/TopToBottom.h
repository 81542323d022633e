#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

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
