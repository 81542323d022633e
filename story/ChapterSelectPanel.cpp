/*
 * Shows the chapters in a grid and decides what a click on one does: start its story, offer to
 * unlock it, or show a tip. OnInit registers the language listener, Inited finds the scene parts
 * and fills the grid, and Destroy removes the listener. Pointers to rows in CommonData's
 * dictionary are handed to GameManager and the unlock dialog, so the rows have to stay in place
 * while those use them.
 */
#include "story/ChapterSelectPanel.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/AssetsDataPath.h"
#include "framework/BaseGridView.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameData.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/Utility.h"
#include "framework/WindowParts.h"
#include "game/AdsController.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"
#include "records/StoryTables.h"
#include "story/StorySelectPanel.h"
#include "story/UnLockStoryOrChapterPanel.h"

namespace {
constexpr const char* kPanel = "ChapterSelectPanel";
}

void ChapterSelectPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::ChapterSelectPanel;
    cacheType = Zel::CacheType::Cache;
    panelOrder = Zel::PanelOrder::Canvas;
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &ChapterSelectPanel::InitText).Release();
}

void ChapterSelectPanel::Inited() {
    PanelBase::Inited();
    engine::SceneObject& root = *panelTransform;
    _Component.BackButton = &homeparts::NeedComponent<engine::Button>(root, "BackButton", kPanel);
    _Component.LevelItemParent = root.Find("LevelContent/Viewport/Content");
    _Component.GridviewTr = &root.Require("LevelContent", kPanel);
    gridView = _Component.GridviewTr->GetComponent<Zel::BaseGridView>();
    if (!gridView.get()) throw std::runtime_error(std::string(kPanel) + ": \"LevelContent\" has no grid view");
    engine::Ref<ChapterSelectPanel> self(this);
    _Component.BackButton->onClick
        .Add([self] {
            if (ChapterSelectPanel* p = self.get()) p->OnBack();
        })
        .Release();
    InitGrid();
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) ads->HideBanner();
}

void ChapterSelectPanel::InitGrid() {
    gridView->object().SetActive(true);
    std::vector<Zel::BaseItemData> items;
    // Items carry only the row's ID. The cells and OnChapterClick look the row up in dic_StoryData
    // with at, which throws for an ID that is not there.
    for (const StoryData* row : GameManager::Instance()->_StoryData) items.emplace_back(row->ID);
    gridView->UpdateContents(items);
    gridView->UpdateSelection(0);
    gridView->JumpTo(0, Zel::CellAlignment::Middle);
    engine::Ref<ChapterSelectPanel> self(this);
    gridView->OnCellClicked([self](int id) {
        if (ChapterSelectPanel* p = self.get()) p->OnChapterClick(id);
    });
    GuideCtr::Instance().Guide_story_ChapterSelect();
}

// An open chapter starts whatever the player's diamonds. For a closed one, too few diamonds give
// tip 10141 before the predecessor is looked at, so tip 10142 appears only to a player who could
// pay. Nothing is charged here.
void ChapterSelectPanel::OnChapterClick(int rowId) {
    StoryData& row = Zel::CommonData::Instance().dic_StoryData.at(rowId);
    // Keep this in step with the test in ChapterItem::UpdateContent, or the lock shown and the
    // result of a click would differ.
    auto open = [&](const StoryData& r) {
        return PlayerPrefsData::ChapterUnLockState(r.story_id, r.flag) || r.unlock_diamond == 0;
    };
    if (open(row)) {
        // Set first, so the chosen row is in place when StoryPanel opens.
        GameManager::Instance()->chapterData = &row;
        Zel::PanelController& panels = Zel::PanelController::Instance();
        panels.Open("StoryPanel");
        panels.Close(kPanel);
        panels.Close("HomePanel");
        return;
    }
    if (Zel::GameData::Instance().Diamond() < row.unlock_diamond) {
        Utility::Tip(10141);
        return;
    }
    // A free predecessor counts as open as well as a bought one: a paid chapter after a free one
    // can always be bought.
    bool predecessorOpen = row.flag - 1 == 9001;
    // Flag 9002 has passed already, since 9002 - 1 is 9001, with or without a row for it. Flag
    // 9004 needs an open row of the same story with flag 9003; with no such row the answer stays
    // false.
    for (const auto& [id, other] : Zel::CommonData::Instance().dic_StoryData)
        if (other.story_id == row.story_id && other.flag == row.flag - 1) predecessorOpen |= open(other);
    if (predecessorOpen) {
        Zel::PanelController::Instance().Open<UnLockStoryOrChapterPanel>({&row});
    } else {
        Utility::Tip(10142);
    }
}

void ChapterSelectPanel::OnBack() {
    Zel::PanelController::Instance().Open<StorySelectPanel>();
    Zel::PanelController::Instance().Close(kPanel);
}

void ChapterSelectPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    // Taken before PanelBase::Destroy, after which the grid view may be gone and its cell template
    // out of reach.
    const engine::Template* cells = gridView.get() ? gridView->cellPrefab : nullptr;
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &ChapterSelectPanel::InitText);
    // The grid view makes its own cells, so there is a pool only if something else took from it.
    if (cells && Zel::PoolManager::FindPool(*cells)) Zel::PoolManager::DestroyPool(*cells);
}
