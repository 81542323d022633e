#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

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
};
