/*
 * Runs a one-shot opening on normalized time: each update advances a clock clamped to the
 * duration, and one function derives the sprite, shake, lift and fade from it. While the time
 * scale is 0 nothing is applied, so the lock rests as the template placed it.
 */
#include "story/LockAnimation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"

void LockAnimation::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("image"); it != s.end()) reader.BindRef(*it, image);
    if (auto it = s.find("frames"); it != s.end()) frames = it->get<std::vector<std::string>>();
    duration = s.value("duration", duration);
    timeScale = s.value("timeScale", timeScale);
}

void LockAnimation::OnCreate() {
    for (const std::string& path : frames) {
        auto sprite = engine::UiAssets::LoadSprite(path);
        sprites_.push_back(sprite ? sprite : engine::Sprite::Missing(path));
    }
    // The rest height is read once because Apply adds the lift to it on every frame; adding to the
    // current height would accumulate.
    restY_ = object().rect().anchoredPosition().y;
}

void LockAnimation::OnUpdate() {
    if (timeScale == 0 || time_ >= duration) return;
    time_ = std::min(duration, time_ + engine::Time::Get().deltaTime() * timeScale);
    Apply();
}

void LockAnimation::Apply() {
    const float t = duration > 0 ? time_ / duration : 1;
    if (engine::Image* img = image.get(); img && !sprites_.empty()) {
        // The sprites fill the first half: with 4 of them, t = 0.25 gives index 2, and from t =
        // 0.5 on the index is held at 3.
        const size_t frame =
            std::min(sprites_.size() - 1, static_cast<size_t>(t * 2 * static_cast<float>(sprites_.size())));
        img->SetSprite(sprites_[frame]);
    }
    auto& rect = object().rect();
    const float shake = t < 0.3f ? std::sin(t * 60.f) * 8.f * (1 - t / 0.3f) : 0.f;
    rect.SetRotation(shake);
    const float lift = t > 0.5f ? (t - 0.5f) * 2 : 0;
    auto pos = rect.anchoredPosition();
    pos.y = restY_ + lift * 60.f;
    rect.SetAnchoredPosition(pos);
    if (engine::Image* img = image.get()) img->SetAlpha(1 - lift);
}
