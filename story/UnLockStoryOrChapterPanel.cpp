/*
 * Sells a chapter for diamonds. OnShow keeps the chapter's row and shows its price; OnConfirm
 * closes the dialog, charges the price, announces the unlock to listeners and stores it.
 */
#include "story/UnLockStoryOrChapterPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameData.h"
#include "framework/PanelController.h"
#include "framework/Utility.h"
#include "framework/WindowParts.h"
#include "game/AnalyticsMgr.h"
#include "game/PlayerPrefsData.h"
#include "records/StoryTables.h"
#include "story/StoryEvent.h"

namespace {
constexpr const char* kPanel = "UnLockStoryOrChapterPanel";
}  // namespace

UnLockStoryOrChapterPanel::UnLockStoryOrChapterPanel()
    : UnLockDialog(kPanel, Zel::AssetsDataPath::UnLockStoryOrChapterPanel) {}

void UnLockStoryOrChapterPanel::OnInit() {
    UnLockDialog::OnInit();
    // Registered through the base class pointer because InitText belongs to UnLockDialog. Destroy
    // must pass the same pointer type and method to match this listener.
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, static_cast<UnLockDialog*>(this),
                                  &UnLockDialog::InitText)
        .Release();
}

void UnLockStoryOrChapterPanel::Inited() {
    UnLockDialog::Inited();
    // Both button connections are released, so the handlers test a Ref instead of relying on being
    // disconnected.
    engine::Ref<UnLockStoryOrChapterPanel> self(this);
    cancelButton->onClick
        .Add([self] {
            if (auto* p = self.get()) p->OnCancel();
        })
        .Release();
    confirmButton->onClick
        .Add([self] {
            if (auto* p = self.get()) p->OnConfirm();
        })
        .Release();
}

void UnLockStoryOrChapterPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    // Only a chapter row is accepted; anything else is refused as a bad cast.
    chapterRow = std::any_cast<StoryData*>(para.at(0));
    ShowPrice(chapterRow->unlock_diamond, 10140);
}

void UnLockStoryOrChapterPanel::OnConfirm() {
    // Copied to a local so that nothing below reads a member after the close. Without a row the
    // confirm does nothing and the dialog stays open.
    const StoryData* row = chapterRow;
    if (!row) return;
    // Closes before the balance is checked, so a player who is short of diamonds sees the tip with
    // the dialog already gone.
    Zel::PanelController::Instance().Close(kPanel);
    Zel::GameData& data = Zel::GameData::Instance();
    // The balance may have changed since the chapter was touched; never let it go below zero.
    if (data.Diamond() < row->unlock_diamond) {
        Utility::Tip(10141);
        return;
    }
    // Reached only when the balance covers the price, for example 50 - 20 = 30. The event and the
    // saved unlock below use the same story_id and flag.
    data.Diamond(data.Diamond() - row->unlock_diamond);
    AnalyticsMgr::Instance().CunsumeDiamond("unlockchapter", row->unlock_diamond);
    Zel::EventCenter::Broadcast(StoryEvent::ChapterUnLockAni, row->story_id, row->flag);
    PlayerPrefsData::SetChapterUnlock(row->story_id, row->flag);
}

void UnLockStoryOrChapterPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, static_cast<UnLockDialog*>(this),
                                     &UnLockDialog::InitText);
}
