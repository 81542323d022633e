/*
 * Sets up one strip cell from its plot row and handles its clicks. A locked cell opens the
 * purchase panel with itself as the argument, while an unlocked one is selected at once.
 * BuyCallBack records the purchase, unlocks the matching cells and then selects this one.
 * Selecting saves or shows the choice and broadcasts the event that reveals the story player's
 * next-dress button.
 */
#include "story/PlotDressItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/EventCenter.h"
#include "framework/PanelController.h"
#include "framework/WindowParts.h"
#include "game/PlayerPrefsData.h"
#include "records/StoryTables.h"
#include "story/StoryComponent.h"
#include "story/StoryEvent.h"
#include "story/StoryPanel.h"
#include "story/StorySprites.h"
#include "story/UnLockPlotDressItemPanel.h"

namespace {
engine::Image* ChildImage(engine::SceneObject& cell, const char* name) {
    engine::SceneObject* o = cell.Find(name);
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

bool Bought(int chooseImg) {
    const std::vector<int> bought = PlayerPrefsData::GetPlotDressUnLockItem();
    return std::find(bought.begin(), bought.end(), chooseImg) != bought.end();
}
}  // namespace

PlotDressItem::PlotDressItem(engine::SceneObject& cell, const PlotData& row, StoryComponent& storyComponent,
                             StoryPanel& storyPanel)
    : plotData(&row), component(&storyComponent), panel(&storyPanel) {
    selectedImg = ChildImage(cell, "Selected");
    IconImg = ChildImage(cell, "Icon");
    LockImg = ChildImage(cell, "Lock");
    if (selectedImg.get()) selectedImg->SetEnabled(false);
    button = cell.GetComponent<engine::Button>();
    IsLock = row.isLocked;
    // The cell comes from a pool, so listeners left by an earlier use are removed before this item
    // adds its own.
    if (button.get()) button->onClick.RemoveAll();
    if (LockImg.get()) LockImg->SetEnabled(IsLock);
    if (IconImg.get()) IconImg->SetSprite(homeparts::GroupSprite("plotitem", std::to_string(row.ChooseImg)));
    if (button.get()) click_ = button->onClick.Add([this] { OnClick(); });
    // A saved purchase overrides the row's isLocked.
    if (Bought(row.ChooseImg)) SetUnlocked();
}

void PlotDressItem::OnClick() {
    // A choice bought through another cell (or an earlier strip) is never offered for sale again.
    if (IsLock && Bought(plotData->ChooseImg)) SetUnlocked();
    if (IsLock) {
        Zel::PanelController::Instance().Open<UnLockPlotDressItemPanel>({this});
    } else {
        Select();
    }
}

void PlotDressItem::Select() {
    StoryPanel* story = panel.get();
    if (!story) return;
    // One mark at most may show, so the whole strip is cleared before this cell's own mark is
    // enabled further down.
    for (const auto& cell : story->chapter1List)
        if (cell && cell->selectedImg.get()) cell->selectedImg->SetEnabled(false);
    const int pick = plotData->ChooseImg;
    switch (plotData->FlagNumber) {
        case 9001: PlayerPrefsData::Chapter1DressOnClothID(pick); break;
        case 9002: PlayerPrefsData::Chapter2DressOnClothID(pick); break;
        case 9003: PlayerPrefsData::Chapter3DressOnClothID(pick); break;
        // Chapter 9004 has two strips. In the scene strip the pick changes the background and
        // returns early, so a scene id is neither saved as an outfit nor drawn on the doll.
        case 9004:
            if (story->chapter4ChangeBG) {
                if (StoryComponent* c = component.get()) c->BG->SetSprite(storysprites::Bundle(std::to_string(pick)));
                if (selectedImg.get()) selectedImg->SetEnabled(true);
                Zel::EventCenter::Broadcast(StoryEvent::PlotToDressBtn, true);
                return;
            }
            if (story->chapter4ToDress) PlayerPrefsData::Chapter4DressOnClothID(pick);
            break;
        default: break;
    }
    if (selectedImg.get()) selectedImg->SetEnabled(true);
    Zel::EventCenter::Broadcast(StoryEvent::PlotToDressBtn, true);
    if (StoryComponent* c = component.get()) {
        engine::Image& cloth = *c->Dress_playerCloth;
        cloth.SetSprite(storysprites::Bundle(std::to_string(pick)));
        cloth.SetEnabled(true);
        cloth.SetNativeSize();
    }
}

void PlotDressItem::SetUnlocked() {
    IsLock = false;
    if (LockImg.get()) LockImg->SetEnabled(false);
}

void PlotDressItem::BuyCallBack() {
    const int pick = plotData->ChooseImg;
    // An id that is already recorded is not stored a second time.
    if (!Bought(pick)) PlayerPrefsData::SetPlorDressUnLockItem(pick);
    // Every cell of this strip that offers the same choice opens with it.
    if (StoryPanel* story = panel.get())
        for (const auto& cell : story->chapter1List)
            if (cell && cell->plotData->ChooseImg == pick) cell->SetUnlocked();
    // Done again for this cell so that it unlocks even when the panel reference is empty.
    SetUnlocked();
    Select();
}
