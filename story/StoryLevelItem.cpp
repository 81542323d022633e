/*
 * Fills a story's grid cell from its chapter rows and reports clicks to the grid. UpdateContent
 * runs whenever the grid hands the cell an item, but refills it just when the story id differs
 * from the one shown. A coming-soon story stops halfway, with no click listener and no progress;
 * others get both, and a click passes the story id to the grid context's callback.
 */
#include "story/StoryLevelItem.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonData.h"
#include "framework/Helper.h"
#include "framework/LoaderManager.h"
#include "framework/WindowParts.h"
#include "game/PlayerPrefsData.h"
#include "records/StoryTables.h"
#include "story/LockAnimation.h"

void StoryLevelItem::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    BaseItem::ReadTemplate(s, reader);
    auto bind = [&](const char* key, auto& slot) {
        if (auto it = s.find(key); it != s.end()) reader.BindRef(*it, slot);
    };
    bind("titleName", titleName);
    bind("levelIcon", levelIcon);
    bind("LockContent_CG", LockContent_CG);
    bind("_SkeletonGraphic", _SkeletonGraphic);
    bind("diamondCountTxt", diamondCountTxt);
    bind("ComingSoon_CG", ComingSoon_CG);
    bind("ComingSoonTxt", ComingSoonTxt);
    bind("SliderProgress_CG", SliderProgress_CG);
    bind("slider_progress", slider_progress);
    bind("progressTxt", progressTxt);
}

void StoryLevelItem::OnStart() {
    if (ComingSoonTxt.get()) ComingSoonTxt->SetText(homeparts::LanguageText(10059));
}

// Resetting the id makes the next UpdateContent refill the cell for any story whose id is not 0.
void StoryLevelItem::Initialize() { story_ID = 0; }

void StoryLevelItem::UpdateContent(const Zel::BaseItemData& item) {
    _itemData = item;
    if (story_ID == item.ID()) return;
    story_ID = item.ID();
    // The first chapter row stands for the whole story: its cover, title, price and coming-soon
    // flag are used.
    const StoryData& first = *Zel::CommonData::Instance().dic_Chapter_storyData.at(story_ID).at(0);
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    auto cover = loaders.loader ? loaders.loader->GetABAsset(first.story_panel) : nullptr;
    levelIcon->SetSprite(cover ? cover : engine::Sprite::Missing(first.story_panel));
    titleName->SetText(homeparts::LanguageText(first.story_name));
    diamondCountTxt->SetText(std::to_string(first.unlock_diamond));
    Zel::Helper::SetActive(*SliderProgress_CG, false);
    // Cells are reused for other stories, so the old listener goes before the coming-soon return;
    // otherwise such a cell would still be clickable.
    if (button.get()) button->onClick.RemoveAll();
    if (first.isComingSoonOrNot) {
        Zel::Helper::SetActive(*ComingSoon_CG, true);
        return;
    }
    Zel::Helper::SetActive(*ComingSoon_CG, false);
    if (button.get()) {
        // The listener holds a reference that is checked on each click, instead of a bare this,
        // because the connection is not kept in a member that would end with the cell.
        engine::Ref<StoryLevelItem> self(this);
        button->onClick
            .Add([self] {
                if (StoryLevelItem* cell = self.get()) cell->OnClick();
            })
            .Release();
    }
    Zel::Helper::SetActive(*SliderProgress_CG, true);
    UpdateProgress();
}

void StoryLevelItem::UpdateProgress() {
    const auto& rows = Zel::CommonData::Instance().dic_Chapter_storyData.at(story_ID);
    chapterCount = static_cast<int>(rows.size());
    int completed = 0;
    for (const StoryData* row : rows)
        completed += PlayerPrefsData::GetChapterComplete(row->story_id, row->flag) ? 1 : 0;
    // The stream is a member reused between refills, so its old text must be emptied first.
    text_.str("");
    text_ << completed << "/" << chapterCount;
    progressTxt->SetText(text_.str());
    // With 2 of 5 chapters complete the label reads 2/5 and the bar fills to 0.4; a story without
    // rows gives 0 instead of a division by zero.
    slider_progress->fillAmount =
        chapterCount > 0 ? static_cast<float>(completed) / static_cast<float>(chapterCount) : 0.f;
}

void StoryLevelItem::OnClick() {
    if (_itemData && HasContext() && Context().OnCellClicked) Context().OnCellClicked(_itemData->ID());
}
