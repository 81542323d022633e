#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The chapter lock's opening: a frame animation that stands still while its time scale is 0 and
// plays once when it becomes 1 (the lock shakes, its shackle springs open, and it lifts away).
class LockAnimation : public engine::Component {
public:
    float timeScale = 0;
    float duration = 1.0f;
    engine::Ref<engine::Image> image;
    std::vector<std::string> frames;  // sprite paths, played evenly over the first half

    float Time() const { return time_; }
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Apply();
    float time_ = 0;
    float restY_ = 0;
    std::vector<std::shared_ptr<engine::Sprite>> sprites_;
};
