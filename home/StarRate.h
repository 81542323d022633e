#pragma once
#include <memory>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One star of the rating card: a tap tells the card which star it was; an unlit star draws
// with the material its image had in the template.
class StarRate {
public:
    engine::Ref<engine::Button> starButton;
    engine::Ref<engine::SceneObject> transform;
    std::shared_ptr<engine::Material> dimMaterial;
    engine::Ref<engine::Image> starImage;
    int index = 0;  // 1-based

    StarRate(engine::SceneObject& star, int index);
    void OnStarClick();
    void SetStarShow(bool show);

private:
    engine::Connection click_;
};
