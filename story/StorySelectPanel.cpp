/*
 * Fills a grid with one cell per story and leads on to that story's chapters or back home. The
 * chosen story travels through GameManager's _StoryData, which is written before the chapter panel
 * opens. Listeners are added in OnInit and Inited, and Destroy removes the language listener
 * again.
 */
#include "story/StorySelectPanel.h"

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
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/WindowParts.h"
#include "game/AdsController.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuidePanel.h"
#include "home/HomePanel.h"
#include "story/ChapterSelectPanel.h"

namespace {
constexpr const char* kPanel = "StorySelectPanel";
}

void StorySelectPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::StorySelectPanel;
    cacheType = Zel::CacheType::Cache;
    panelOrder = Zel::PanelOrder::Canvas;
    // Release gives up the returned connection, so the matching RemoveListener in Destroy is what
    // ends the listening.
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &StorySelectPanel::InitText).Release();
}

void StorySelectPanel::Inited() {
    PanelBase::Inited();
    engine::SceneObject& root = *panelTransform;
    _Component.BackHomeButton = &homeparts::NeedComponent<engine::Button>(root, "BackHomeButton", kPanel);
    _Component.LevelItemParent = root.Find("LevelContent/Viewport/Content");
    _Component.GridviewTr = &root.Require("LevelContent", kPanel);
    gridView = _Component.GridviewTr->GetComponent<Zel::BaseGridView>();
    if (!gridView.get()) throw std::runtime_error(std::string(kPanel) + ": \"LevelContent\" has no grid view");
    // The click handlers hold a Ref and test it, so a click that arrives after the panel is gone
    // does nothing.
    engine::Ref<StorySelectPanel> self(this);
    _Component.BackHomeButton->onClick
        .Add([self] {
            if (StorySelectPanel* p = self.get()) p->OnBackHome();
        })
        .Release();
    InitGrid();
    // There may be no ads instance, hence the null test here and in OnBackHome.
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) ads->HideBanner();
}

void StorySelectPanel::InitGrid() {
    gridView->object().SetActive(true);
    std::vector<Zel::BaseItemData> items;
    // The dictionary key becomes the item's id.
    for (const auto& entry : Zel::CommonData::Instance().dic_Chapter_storyData) items.emplace_back(entry.first);
    // The contents go in first, because the selection and the jump both refer to cell 0.
    gridView->UpdateContents(items);
    gridView->UpdateSelection(0);
    gridView->JumpTo(0, Zel::CellAlignment::Middle);
    engine::Ref<StorySelectPanel> self(this);
    gridView->OnCellClicked([self](int id) {
        if (StorySelectPanel* p = self.get()) p->OnStoryClick(id);
    });
    if (!PlayerPrefsData::Guide_Story_Completed()) Zel::PanelController::Instance().Open<GuidePanel>();
}

void StorySelectPanel::OnStoryClick(int storyId) {
    // storyId must be a key of the dictionary; at throws for an unknown one, before any panel is
    // opened or closed.
    GameManager::Instance()->_StoryData = Zel::CommonData::Instance().dic_Chapter_storyData.at(storyId);
    Zel::PanelController::Instance().Open<ChapterSelectPanel>();
    Zel::PanelController::Instance().Close(kPanel);
}

void StorySelectPanel::OnBackHome() {
    Zel::PanelController::Instance().Open<HomePanel>();
    Zel::PanelController::Instance().Close(kPanel);
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) ads->PlayInsertAds(nullptr, true, "story");
}

void StorySelectPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    // Read before the base class tears the panel down, while gridView can still be followed to its
    // template.
    const engine::Template* cells = gridView.get() ? gridView->cellPrefab : nullptr;
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &StorySelectPanel::InitText);
    // The grid view makes its own cells, so there is a pool only if something else took from it.
    Zel::PoolManager::DeactivatePoolIfAny(cells);
}
