/*
 * Fills a cell of the chapter grid from its story row, shows or hides its lock, and passes clicks
 * to the grid's context. Cells are reused, so UpdateContent may come many times with different
 * ids. A ChapterUnLockAni event goes to UnLockAni in each listening cell, and a cell showing that
 * chapter hides its lock from a timer.
 */
#include "story/ChapterItem.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/Helper.h"
#include "framework/Utility.h"
#include "framework/WindowParts.h"
#include "game/PlayerPrefsData.h"
#include "records/StoryTables.h"
#include "story/LockAnimation.h"
#include "story/StoryEvent.h"

void ChapterItem::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    BaseItem::ReadTemplate(s, reader);
    auto bind = [&](const char* key, auto& slot) {
        if (auto it = s.find(key); it != s.end()) reader.BindRef(*it, slot);
    };
    bind("ChapterImg", ChapterImg);
    bind("ChapterIcon", ChapterIcon);
    bind("LockCanvasGroup", LockCanvasGroup);
    bind("unlock_DiamondTxt", unlock_DiamondTxt);
    bind("_SkeletonGraphic", _SkeletonGraphic);
}

void ChapterItem::Initialize() {
    // Forgets the last id, so the next UpdateContent fills the cell anew. addEvented keeps
    // repeated calls from adding the listener twice.
    chapterID = 0;
    if (!addEvented) {
        addEvented = true;
        Zel::EventCenter::AddListener(StoryEvent::ChapterUnLockAni, this, &ChapterItem::UnLockAni).Release();
    }
}

void ChapterItem::UpdateContent(const Zel::BaseItemData& item) {
    _itemData = item;
    // A repeated id skips the redraw, the lock included, so an unlock while the chapter stays on
    // show reaches the cell through UnLockAni.
    if (chapterID == item.ID()) return;
    chapterID = item.ID();
    chapterData = &Zel::CommonData::Instance().dic_StoryData.at(chapterID);
    const std::string group = "Chapter" + std::to_string(chapterData->story_id);
    ChapterImg->SetSprite(homeparts::GroupSprite(group, chapterData->chapter_panel));
    ChapterIcon->SetSprite(homeparts::GroupSprite(group, chapterData->chapter_number));
    unlock_DiamondTxt->SetText(std::to_string(chapterData->unlock_diamond));
    const bool open = PlayerPrefsData::ChapterUnLockState(chapterData->story_id, chapterData->flag) ||
                      chapterData->unlock_diamond == 0;
    if (open) unlock = true;
    // The lock follows the chapter shown, so a reused cell never shows a locked chapter as open.
    Zel::Helper::SetActive(*LockCanvasGroup, !open);
    if (button.get()) {
        // The old handler goes first; otherwise one click would be reported once for each time the
        // cell had been filled.
        button->onClick.RemoveAll();
        engine::Ref<ChapterItem> self(this);
        button->onClick
            .Add([self] {
                if (ChapterItem* cell = self.get()) cell->OnClick();
            })
            .Release();
    }
}

void ChapterItem::UnLockAni(int storyId, int flag) {
    if (!chapterData || chapterData->story_id != storyId || chapterData->flag != flag) return;
    if (LockAnimation* ani = _SkeletonGraphic.get()) ani->timeScale = 1;
    engine::Ref<ChapterItem> self(this);
    Utility::TimerSpawn(0, 10, 1.2f, [self] {
        if (ChapterItem* cell = self.get()) cell->HideLock();
    });
}

void ChapterItem::HideLock() {
    if (engine::CanvasGroup* lock = LockCanvasGroup.get()) Zel::Helper::SetActive(*lock, false);
}

// The id is read at the click, not when the handler was added. A cell without data, context or
// callback ignores the click.
void ChapterItem::OnClick() {
    if (_itemData && HasContext() && Context().OnCellClicked) Context().OnCellClicked(_itemData->ID());
}

void ChapterItem::OnDestroy() {
    // Must name the same event, object and method as the call in Initialize.
    Zel::EventCenter::RemoveListener(StoryEvent::ChapterUnLockAni, this, &ChapterItem::UnLockAni);
}
