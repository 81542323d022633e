/*
 * Takes a material and an image from the template settings, falls back to the image on the same
 * object, and on each enable puts a cloned material on that image and tweens its shine position.
 */
#include "framework/ShinyFx.h"

#include <nlohmann/json.hpp>

#include "engine/anim/UiTweens.h"
#include "engine/core/Template.h"
#include "engine/ui/UiAssets.h"

namespace Zel {

void ShinyFx::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("shinyMat"); it != s.end() && it->is_string())
        shinyMat = engine::UiAssets::LoadMaterial(it->get<std::string>());
    if (auto it = s.find("startImg"); it != s.end()) reader.BindRef(*it, startImg);
}

void ShinyFx::OnCreate() {
    if (!startImg.get()) startImg = GetComponent<engine::Image>();
}

void ShinyFx::OnEnable() {
    engine::Image* image = startImg.get();
    if (!image || !shinyMat) return;
    // The clone keeps the moving position out of shinyMat.
    image->SetMaterial(shinyMat->Clone());
    shineTween.Kill(false);
    shineMaterial = image->material();
    shineMaterial->SetFloat(kPosition, -1);
    engine::Material* material = shineMaterial.get();
    engine::Ref<engine::Material> ref(material);
    // 1.5 s of delay and 1.5 s of sweep from -1 to 1.3 make one 3 s round.
    shineTween = engine::TweenFloat(*material, kPosition, 1.3f, 1.5f).Delay(1.5f).AutoKill(false);
    shineTween.OnLoop([ref] {
        if (engine::Material* m = ref.get()) engine::RestartTweens(*m, true);
    });
}

}  // namespace Zel
