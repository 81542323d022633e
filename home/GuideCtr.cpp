/*
 * Turns calls from the screens into tutorial steps on the event bus, after testing saved tutorial
 * flags and, for dress-up, what the player has already done. Where a dress-up hook tests the
 * preview button, that test comes first and outranks the tests for a dress or a lipstick. Some
 * hooks hand over to another when the player is ahead of or behind their own step. Steps leave at
 * once through Raise, or through RaiseLater, which needs an open overlay.
 */
#include "home/GuideCtr.h"

#include "engine/anim/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "framework/EventCenter.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/Guide.h"
#include "records/GameEventType.h"
#include "records/WardrobeRecords.h"

namespace {

bool InGuide() { return PlayerPrefsData::IsGuide(); }
// The story tutorial has no flag for running: it counts as running until its completion is saved.
bool InStory() { return !PlayerPrefsData::Guide_Story_Completed(); }

}  // namespace

void GuideCtr::Raise(GuideType step) { Zel::EventCenter::Broadcast(GuideType::GuideStep, step); }

// The tween serves as a plain timer: its setter is empty, and only its duration and its end
// matter. If several overlays are alive, the last one found carries it.
void GuideCtr::RaiseLater(GuideType step, float seconds) {
    Guide* overlay = nullptr;
    for (Guide* g : engine::App::Current().scene().FindComponents<Guide>(true))
        if (!g->destroyed()) overlay = g;  // not one that is closing this frame
    if (!overlay) return;
    engine::Ref<Guide> bound(overlay);
    engine::Tween::Float(0, 5, seconds, [](float) {}).Target(*overlay).OnComplete([bound, step] {
        // The overlay may have closed during the wait, so it is tested again before the step goes
        // out.
        if (Guide* g = bound.get(); g && !g->destroyed()) Raise(step);
    });
}

void GuideCtr::GUide_SetCountryAndTheme() {
    if (!InGuide()) return;
    if (GameManager* gm = GameManager::Instance()) {
        gm->CountryID = 0;
        gm->themeID = 102;
    }
}

int GuideCtr::Guide_SetDefaultClothCount() { return InGuide() ? 1 : 2; }

void GuideCtr::Guide_HomeButton() {
    if (InGuide()) Raise(GuideType::HomeStartButton);
}

void GuideCtr::Guide_MatchButton() {
    if (InGuide()) Raise(GuideType::MatchStartButton);
}

void GuideCtr::Guide_DressClosetButton() {
    if (InGuide()) Raise(GuideType::ClosetClassify);
}

// With a dress already worn, the call moves on to make-up: isPreviewShow false, isClickDressitem
// true and isClickLipItemTuMo false end in ToMakeUpButton after 0.1 s.
void GuideCtr::Guide_DressFirstItemButton() {
    if (!InGuide()) return;
    if (isPreviewShow) return Raise(GuideType::ToPreviewButton);
    if (isClickDressitem) return Guide_ToMakeUpButton();
    RaiseLater(GuideType::DressItem, 0.1f);
}

void GuideCtr::Guide_ToMakeUpButton() {
    if (!InGuide()) return;
    if (isPreviewShow) return Raise(GuideType::ToPreviewButton);
    // This cannot loop, since Guide_ToDressUpButton raises its step and calls no other hook that
    // leads back here.
    if (!isClickDressitem) return Guide_ToDressUpButton();
    if (isClickLipItemTuMo) return Guide_HideGuideFx();
    RaiseLater(GuideType::ToMakeUpButton, 0.1f);
}

// Leaves the glow alone while the preview button shows; Guide_HideGuideFxAnyWhere hides it
// regardless.
void GuideCtr::Guide_HideGuideFx() {
    if (InGuide() && !isPreviewShow) Zel::EventCenter::Broadcast(GuideType::GuideHideFx);
}

void GuideCtr::Guide_ToDressUpButton() {
    if (!InGuide()) return;
    if (isPreviewShow) return Raise(GuideType::ToPreviewButton);
    if (!isClickDressitem) Raise(GuideType::ToDressUpButton);
}

void GuideCtr::Guide_ToClassifyCLoset() {
    if (!InGuide()) return;
    if (GameManager* gm = GameManager::Instance())
        Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(gm->currentBigtype, ClassifyType::closet);
}

void GuideCtr::Guide_MakeUpBigMenuLip() {
    if (!InGuide()) return;
    if (isPreviewShow) return Raise(GuideType::ToPreviewButton);
    if (!isClickDressitem) return Guide_ToDressUpButton();
    if (!isClickLipItem) RaiseLater(GuideType::LipBigMenuItem, 0.1f);
}

void GuideCtr::Guide_HideGuideFxAnyWhere() {
    if (InGuide()) Zel::EventCenter::Broadcast(GuideType::GuideHideFx);
}

// Unlike Guide_MakeUpBigMenuLip, this does not send the player back for a dress: without one, and
// with no preview button, it raises nothing.
void GuideCtr::Guide_MakeUpItemFirstButton() {
    if (!InGuide()) return;
    if (isPreviewShow) return Raise(GuideType::ToPreviewButton);
    if (isClickDressitem && !isClickLipItem) RaiseLater(GuideType::MakeUpLipItem, 0.1f);
}

void GuideCtr::Guide_MakeUpItemClick() {
    if (!InGuide()) return;
    if (isPreviewShow) return Raise(GuideType::ToPreviewButton);
    // A worn dress is enough to move on to the preview step, even before isPreviewShow is set.
    if (isClickDressitem) return RaiseLater(GuideType::ToPreviewButton, 0.1f);
    Raise(GuideType::ToDressUpButton);
}

void GuideCtr::Guide_DressItemClick() {
    if (InGuide() && isPreviewShow) Raise(GuideType::ToPreviewButton);
}

void GuideCtr::Guide_LipDragAni() {
    if (!InGuide()) return;
    if (isPreviewShow) {
        // The finger keeps looping while the focus moves on to the preview button.
        if (!isClickLipItemTuMo) Raise(GuideType::LipDragAni);
        return Raise(GuideType::ToPreviewButton);
    }
    if (!isClickDressitem) return;
    // The drag step arrives 0.15 s after the hide below, so the hide does not cancel what the step
    // shows.
    RaiseLater(GuideType::LipDragAni, 0.15f);
    Zel::EventCenter::Broadcast(GuideType::GuideHideFx);
}

void GuideCtr::Guide_LipTuMoToolOnPointerDown() {
    if (!InGuide()) return;
    // Set before the broadcasts, so that a listener reading the flag already finds the painting
    // done.
    isClickLipItemTuMo = true;
    Zel::EventCenter::Broadcast(GuideType::GuideLipOnMouseDown);
    if (isPreviewShow) Raise(GuideType::ToPreviewButton);
}

// Goes by the dress alone, not by isPreviewShow, and stays silent once the player has come back to
// editing.
void GuideCtr::Guide_ToPreview() {
    if (InGuide() && isClickDressitem && !isBackFromSubmitPanel) Raise(GuideType::ToPreviewButton);
}

void GuideCtr::Guide_DressBigMenuItemButton() {
    if (!InGuide()) return;
    if (isPreviewShow) return Raise(GuideType::ToPreviewButton);
    if (!isClickDressitem) Raise(GuideType::DressBigMenuItem);
}

void GuideCtr::Guide_SubmitButton() {
    if (InGuide()) Raise(GuideType::SubmitButton);
}

void GuideCtr::Guide_ShowGoHomePanel() {
    if (InGuide()) Raise(GuideType::BackHomeButton);
}

// The callers of these three test the tutorial and their own flags.
void GuideCtr::Guide_SendPost() { Raise(GuideType::SendPost); }
void GuideCtr::Guide_HomePostButton() { Raise(GuideType::HomePostButton); }
void GuideCtr::Guide_EndOver() { Raise(GuideType::GuideEnd); }

int GuideCtr::Guide_Player_Score() { return 82; }

// Marks the dress-up steps as done but leaves isPreviewShow as it is. With isBackFromSubmitPanel
// set, Guide_ToPreview stays silent until Guid_Reset.
void GuideCtr::Guide_Complete() {
    if (!InGuide()) return;
    isBackFromSubmitPanel = isClickDressitem = isClickLipItem = isClickLipItemTuMo = true;
    Raise(GuideType::ToPreviewButton);
}

void GuideCtr::Guid_Reset() {
    if (!InGuide()) return;
    isClickDressitem = isClickLipItem = isClickLipItemTuMo = isPreviewShow = isBackFromSubmitPanel = false;
}

// Raises on each call until the studio tutorial is saved as completed, which this hook does not do
// itself.
void GuideCtr::Guide_Studio_end() {
    if (!PlayerPrefsData::Guide_Studio_Completed()) Raise(GuideType::studio_end);
}

void GuideCtr::Guide_story_LevelSelect() {
    if (InStory()) Raise(GuideType::story_Guide_LevelSelect);
}

void GuideCtr::Guide_story_ChapterSelect() {
    if (InStory()) Raise(GuideType::story_Guide_ChapterSelect);
}

void GuideCtr::Guide_story_ClickPlot() {
    if (InStory()) Raise(GuideType::story_Guide_ClickPlot);
}

void GuideCtr::Guide_story_End() {
    if (!InStory()) return;
    Raise(GuideType::story_Guide_End);
    // Once this is saved InStory turns false, and the story hooks, this one included, go quiet.
    PlayerPrefsData::Guide_Story_Completed(true);
}
