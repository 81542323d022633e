/*
 * Works out one scale factor from the sizes of frame and background, using references that
 * OnCreate fills in where the template left them unset.
 */
#include "framework/AdaptiveBG.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"

namespace Zel {

void AdaptiveBG::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("BGParent"); it != s.end()) reader.BindRef(*it, BGParent);
    if (auto it = s.find("BGRect"); it != s.end()) reader.BindRef(*it, BGRect);
}

void AdaptiveBG::OnCreate() {
    if (!BGParent.get()) BGParent = object().parent();
    if (!BGRect.get()) BGRect = &object();
}

void AdaptiveBG::FitToParent() {
    engine::SceneObject* frame = BGParent.get();
    engine::SceneObject* bg = BGRect.get();
    if (!frame || !bg) return;
    const engine::Vec2 outer = frame->rect().size();
    const engine::Vec2 inner = bg->rect().size();
    // Guards the divisions below against a zero size.
    if (inner.x <= 0 || inner.y <= 0) return;
    const float a = outer.x / inner.x, c = outer.y / inner.y;
    // A 1200x800 frame over a 1000x500 background gives 1.2 and 1.6; the larger covers both sides.
    // A 1200x400 frame exceeds only the width, so 1.2 is used.
    float s;
    if (outer.x >= inner.x && outer.y >= inner.y)
        s = std::max(a, c);
    else if (outer.x < inner.x && outer.y < inner.y)
        return;
    else if (outer.x >= inner.x)
        s = a;
    else
        s = c;
    bg->rect().SetLocalScale(s);
}

}  // namespace Zel
