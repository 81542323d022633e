#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// One emoji marker of a score bar: dimmed by its template's material until the score reaches it.
struct EmjioProgress {
    engine::Ref<engine::Image> img;
    bool mask = true;  // not lit yet
    engine::Ref<engine::SceneObject> fx;
};
