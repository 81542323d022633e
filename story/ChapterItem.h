#pragma once
#include "engine/core/Ref.h"
#include "framework/BaseGridView.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class LockAnimation;
struct StoryData;

// A chapter of the chapter grid: its picture and number, and a lock with the price while the
// chapter is neither free nor bought. The lock opens when the unlock dialog reports this chapter.
class ChapterItem : public Zel::BaseItem {
public:
    engine::Ref<engine::Image> ChapterImg;
    engine::Ref<engine::Image> ChapterIcon;
    engine::Ref<engine::CanvasGroup> LockCanvasGroup;
    engine::Ref<engine::Text> unlock_DiamondTxt;
    engine::Ref<LockAnimation> _SkeletonGraphic;
    int chapterID = 0;
    bool unlock = false;  // this cell has shown an open chapter
    bool addEvented = false;
    const StoryData* chapterData = nullptr;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
    void Initialize() override;
    void UpdateContent(const Zel::BaseItemData& item) override;
    void UnLockAni(int storyId, int flag);
    void HideLock();
    void OnClick();
    void OnDestroy() override;
};
