#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// One emoji marker of a score bar: dimmed by its template's material until the score reaches it.
struct EmjioProgress {
    engine::Ref<engine::Image> img;
    bool mask = true;  // not lit yet
    engine::Ref<engine::SceneObject> fx;

    // Lights the marker once: the bar's sound, its effect, the material off, and a pop of the
    // picture to `peak` scale, settling at `rest`.
    void Light(float peak, float peakSeconds, float rest, float restSeconds);
};
