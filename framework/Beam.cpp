#include "framework/Beam.h"

#include <nlohmann/json.hpp>

#include "engine/anim/UiTweens.h"
#include "engine/core/Template.h"

namespace Zel {

void Beam::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("beamImage"); it != s.end()) reader.BindRef(*it, beamImage);
}

void Beam::OnCreate() {
    if (!beamImage.get()) beamImage = GetComponent<engine::Image>();
}

void Beam::OnStart() {
    // The tween targets the image, so an image that goes first ends the pulse with it.
    if (engine::Image* image = beamImage.get()) engine::TweenAlpha(*image, 0.35f, 1).Loops(-1, engine::LoopMode::Yoyo);
}

}  // namespace Zel
