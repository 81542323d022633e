/*
 * Numbers the tutorial steps and bus keys and turns each into a name for messages. The numbers are
 * sparse and out of order, so names come from a switch and not from an array indexed by value.
 */
#pragma once
#include <string_view>

// Tutorial steps and the tutorial's own keys on the event bus. Most members are steps of the
// overlay; GuideStep carries a step, the others carry nothing. 300 has two names.
enum class GuideType : int {
    // The order of the lines is not the order of the numbers: ClosetClassify is 20 but stands
    // between 2 and 3, and 14 is not used. Do not work out a following step by adding 1.
    HomeStartButton = 1,
    MatchStartButton = 2,
    ClosetClassify = 20,
    DressItem = 3,
    ToMakeUpButton = 4,
    LipBigMenuItem = 5,
    MakeUpLipItem = 6,
    LipDragAni = 7,
    ToPreviewButton = 8,
    SubmitButton = 9,
    BackHomeButton = 10,
    SendPost = 11,
    HomePostButton = 12,
    DressBigMenuItem = 13,
    ToDressUpButton = 15,
    // Not the highest number: the studio and story steps lie above it, so `<= GuideEnd` does not
    // cover all steps.
    GuideEnd = 16,
    GuideLipOnMouseDown = 300,
    studio_Confirm = 40,
    studio_end = 41,
    studio_finger = 42,
    story_Guide_LevelSelect = 60,
    story_Guide_ChapterSelect = 61,
    story_Guide_ClickPlot = 62,
    story_Guide_End = 63,
    GuideStep = 100,
    GuideHideFx = 200,
    // Equal to GuideLipOnMouseDown in every comparison, so code that receives 300 cannot tell
    // which of the two names the sender used.
    GUide_GoldAndDiamondEnable = 300,
};

// The values do not count up from 0, so the names are listed one by one; 300 answers with its
// first name.
inline std::string_view EnumName(GuideType type) {
    // Without a default label, compilers that check enum switches can warn when a new member has
    // no case.
    switch (type) {
        case GuideType::HomeStartButton: return "HomeStartButton";
        case GuideType::MatchStartButton: return "MatchStartButton";
        case GuideType::ClosetClassify: return "ClosetClassify";
        case GuideType::DressItem: return "DressItem";
        case GuideType::ToMakeUpButton: return "ToMakeUpButton";
        case GuideType::LipBigMenuItem: return "LipBigMenuItem";
        case GuideType::MakeUpLipItem: return "MakeUpLipItem";
        case GuideType::LipDragAni: return "LipDragAni";
        case GuideType::ToPreviewButton: return "ToPreviewButton";
        case GuideType::SubmitButton: return "SubmitButton";
        case GuideType::BackHomeButton: return "BackHomeButton";
        case GuideType::SendPost: return "SendPost";
        case GuideType::HomePostButton: return "HomePostButton";
        case GuideType::DressBigMenuItem: return "DressBigMenuItem";
        case GuideType::ToDressUpButton: return "ToDressUpButton";
        case GuideType::GuideEnd: return "GuideEnd";
        // Serves both names of 300. A second case for GUide_GoldAndDiamondEnable would repeat the
        // value and fail to compile.
        case GuideType::GuideLipOnMouseDown: return "GuideLipOnMouseDown";
        case GuideType::studio_Confirm: return "studio_Confirm";
        case GuideType::studio_end: return "studio_end";
        case GuideType::studio_finger: return "studio_finger";
        case GuideType::story_Guide_LevelSelect: return "story_Guide_LevelSelect";
        case GuideType::story_Guide_ChapterSelect: return "story_Guide_ChapterSelect";
        case GuideType::story_Guide_ClickPlot: return "story_Guide_ClickPlot";
        case GuideType::story_Guide_End: return "story_Guide_End";
        case GuideType::GuideStep: return "GuideStep";
        case GuideType::GuideHideFx: return "GuideHideFx";
    }
    // Reached by numbers cast to the enum that match no member, such as 14.
    return "?";
}
