#pragma once
#include <sstream>

#include "engine/core/Ref.h"
#include "framework/BaseGridView.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class LockAnimation;

// A story book of the story grid: cover, title and price, or a coming-soon label; the progress
// bar counts the finished chapters.
class StoryLevelItem : public Zel::BaseItem {
public:
    engine::Ref<engine::Text> titleName;
    engine::Ref<engine::Image> levelIcon;
    engine::Ref<engine::CanvasGroup> LockContent_CG;
    engine::Ref<LockAnimation> _SkeletonGraphic;
    engine::Ref<engine::Text> diamondCountTxt;
    engine::Ref<engine::CanvasGroup> ComingSoon_CG;
    engine::Ref<engine::Text> ComingSoonTxt;
    engine::Ref<engine::CanvasGroup> SliderProgress_CG;
    engine::Ref<engine::Image> slider_progress;
    engine::Ref<engine::Text> progressTxt;
    int story_ID = 0;
    int chapterCount = 0;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
    void OnStart() override;
    void Initialize() override;
    void UpdateContent(const Zel::BaseItemData& item) override;
    void UpdateProgress();
    void OnClick();

private:
    std::ostringstream text_;
};
