/*
 * Reads the pulse settings, falls back to its own object as target and starts one endless scale
 * tween.
 */
#include "framework/ButtonBigAni.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Template.h"

namespace Zel {

void ButtonBigAni::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    // This is an absolute scale, not a factor: from 1 the default grows to 1.2 over one duration,
    // then returns over another.
    scale = s.value("scale", scale);
    duration = s.value("duration", duration);
    if (auto it = s.find("m_rect"); it != s.end()) reader.BindRef(*it, m_rect);
}

void ButtonBigAni::OnCreate() {
    if (!m_rect.get()) m_rect = &object();
}

void ButtonBigAni::OnStart() {
    // Targeted, so a pulsed object that goes first ends its pulse.
    if (engine::SceneObject* target = m_rect.get())
        engine::TweenScale(*target, engine::Vec3{scale, scale, scale}, duration).Loops(-1, engine::LoopMode::Yoyo);
}

}  // namespace Zel
