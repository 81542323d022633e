#pragma once
#include "framework/SingleTon.h"
#include "records/GuideType.h"

// The tutorial's hooks. Screens call them at fixed points without asking whether a tutorial runs;
// each hook turns the call into a step for the overlay (GuideType::GuideStep), at once or after a
// short delay, or into one of the overlay's own keys. The flags record what the player already
// did in the dress-up screen during the first-run tutorial; nothing here is saved.
class GuideCtr : public Zel::SingleTon<GuideCtr> {
public:
    bool isClickDressitem = false;       // a dress has been worn
    bool isClickLipItem = false;         // a lipstick has been worn
    bool isClickLipItemTuMo = false;     // the lipstick was painted on, or another painted item worn
    bool isPreviewShow = false;          // the dress-up screen's preview button shows
    bool isBackFromSubmitPanel = false;  // the player came back from the preview to editing

    void GUide_SetCountryAndTheme();
    int Guide_SetDefaultClothCount();
    void Guide_HomeButton();
    void Guide_MatchButton();
    void Guide_DressClosetButton();
    void Guide_DressFirstItemButton();
    void Guide_ToMakeUpButton();
    void Guide_HideGuideFx();
    void Guide_ToDressUpButton();
    void Guide_ToClassifyCLoset();
    void Guide_MakeUpBigMenuLip();
    void Guide_HideGuideFxAnyWhere();
    void Guide_MakeUpItemFirstButton();
    void Guide_MakeUpItemClick();
    void Guide_DressItemClick();
    void Guide_LipDragAni();
    void Guide_LipTuMoToolOnPointerDown();
    void Guide_ToPreview();
    void Guide_DressBigMenuItemButton();
    void Guide_SubmitButton();
    void Guide_ShowGoHomePanel();
    void Guide_SendPost();
    void Guide_HomePostButton();
    void Guide_EndOver();
    int Guide_Player_Score();
    void Guide_Complete();
    void Guid_Reset();
    void Guide_Studio_end();
    void Guide_story_LevelSelect();
    void Guide_story_ChapterSelect();
    void Guide_story_ClickPlot();
    void Guide_story_End();

    // One broadcast of GuideStep with the step.
    static void Raise(GuideType step);
    // The same after `seconds`, on a timer that lives only as long as the overlay open now: with no
    // overlay open, or once it has closed, the step is lost.
    static void RaiseLater(GuideType step, float seconds);
};
