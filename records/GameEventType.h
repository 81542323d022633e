#pragma once
#include "records/EnumName.h"

// Event-bus keys of the dress-up screen, its cells, the dolls and the contest screens. Each key
// always carries the same arguments:
//   SelectCurrentHeadImg: int head id          MakeUpContentAni: bool show
//   SwitchMakeUpTool: BigEquipType             GameResult: bool player won
//   LipstickTool: GameItemBase                 AFRateClickStar: int star
//   PlayThemeGameOver, PlayPractiseGameOver: float player total score
//   ShowUnLockPanel: bool show, LittleItem cell
//   ClassifyItem: BigEquipType, ClassifyType   DynamicClassify: BigEquipType, ClassifyType, LittleItem cell
//   every other key: no arguments
enum class GameEventType {
    SetCurrentHeadImg = 0,
    SelectCurrentHeadImg = 1,
    Trophy = 2,
    MakeUpContentAni = 3,
    SwitchMakeUpTool = 4,
    PlayCount = 5,
    PreViewState = 6,
    PKMask = 7,
    PlayEffectScore = 8,
    GameResult = 9,
    HomeContentShowAni = 10,
    LipstickTool = 11,
    Rate = 12,
    AFRateClickStar = 13,
    PlayThemeGameOver = 14,
    PlayPractiseGameOver = 15,
    ShowUnLockPanel = 16,
    CloseUnLockPanel = 17,
    ClassifyItem = 18,
    DynamicClassify = 19,
    BetButtonOnClick = 20,
};
ZEL_ENUM_NAMES(GameEventType, "SetCurrentHeadImg", "SelectCurrentHeadImg", "Trophy", "MakeUpContentAni",
               "SwitchMakeUpTool", "PlayCount", "PreViewState", "PKMask", "PlayEffectScore", "GameResult",
               "HomeContentShowAni", "LipstickTool", "Rate", "AFRateClickStar", "PlayThemeGameOver",
               "PlayPractiseGameOver", "ShowUnLockPanel", "CloseUnLockPanel", "ClassifyItem", "DynamicClassify",
               "BetButtonOnClick")
