/*
 * Holds what drawn widgets share: the hit test in the widget's own space, the corners for drawing
 * on a y-down screen, and the reading of common template settings.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/UiJson.h"

namespace engine {

void Graphic::ForEachPicture(const std::function<void(const Texture&)>& visit) const {
    if (!material_) return;
    for (const auto& [name, tex] : material_->Textures())
        if (tex) visit(*tex);
}

bool Graphic::Contains(Vec2 world) const {
    // A graphic scaled to nothing (itself or through a parent) covers no point; its inverse
    // would be the identity and catch taps where it is not drawn.
    const Affine2D m = rect().localToWorld();
    // A zero determinant means the area has collapsed: a scale of (0, 1) gives 0 * 1 - 0 * 0 = 0.
    if (m.a * m.d - m.b * m.c == 0) return false;
    Vec2 p = m.Inverse().Apply(world);
    Rect r = rect().rect();
    return r.Contains(p);
}

void Graphic::ScreenQuadOf(const Rect& local, float screenHeight, ScreenPoint out[4]) const {
    const Affine2D m = rect().localToWorld();
    const Vec2 corners[4] = {{local.x, local.y + local.height},
                             {local.x + local.width, local.y + local.height},
                             {local.x + local.width, local.y},
                             {local.x, local.y}};
    for (int i = 0; i < 4; ++i) {
        Vec2 w = m.Apply(corners[i]);
        // World y runs up and screen y runs down: on a screen 1080 high, y = 1000 becomes 80.
        out[i] = {w.x, screenHeight - w.y};
    }
}

void Graphic::ScreenQuad(float screenHeight, ScreenPoint out[4]) const {
    ScreenQuadOf(rect().rect(), screenHeight, out);
}

void Graphic::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    // Keys missing from the template leave the present values as they are.
    if (s.contains("color")) color = ReadColor(s["color"]);
    raycastTarget = s.value("raycastTarget", raycastTarget);
}

}  // namespace engine
