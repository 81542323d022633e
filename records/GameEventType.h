/*
 * Gives each key of the dress-up and contest events three things: a number, a printable name and
 * an argument list. The three are matched by hand, so a new key needs an entry in the enum, in the
 * name list and among the ZEL_EVENT_ARGS lines.
 */
#pragma once
#include "records/EnumName.h"
#include "records/EventArgs.h"

// Forward declarations are enough because the lists below only form function types, which may name
// incomplete types even by value. Code that passes a GameItemBase still needs its full definition.
enum class BigEquipType;
enum class ClassifyType;
struct GameItemBase;
class LittleItem;

// Event-bus keys of the dress-up screen, its cells, the dolls and the contest screens. Every key
// carries one fixed argument list, declared below, so the bus's keyed forms
// (`AddListener<GameEventType::...>`, `Broadcast<GameEventType::...>`) refuse any other at
// compile time.
enum class GameEventType {
    // The numbers run from 0 without gaps because EnumName uses them as array indexes. Append new
    // keys at the end, or renumber and move the names with them.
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
// Names are matched by position: PKMask is 7 and reads names[7], the eighth entry. Swapping two
// entries still compiles but mislabels both keys. A value past the end, such as 21, gives "?".
ZEL_ENUM_NAMES(GameEventType, "SetCurrentHeadImg", "SelectCurrentHeadImg", "Trophy", "MakeUpContentAni",
               "SwitchMakeUpTool", "PlayCount", "PreViewState", "PKMask", "PlayEffectScore", "GameResult",
               "HomeContentShowAni", "LipstickTool", "Rate", "AFRateClickStar", "PlayThemeGameOver",
               "PlayPractiseGameOver", "ShowUnLockPanel", "CloseUnLockPanel", "ClassifyItem", "DynamicClassify",
               "BetButtonOnClick")

ZEL_EVENT_ARGS(GameEventType::SetCurrentHeadImg)
ZEL_EVENT_ARGS(GameEventType::SelectCurrentHeadImg, int)
ZEL_EVENT_ARGS(GameEventType::Trophy)
ZEL_EVENT_ARGS(GameEventType::MakeUpContentAni, bool)
ZEL_EVENT_ARGS(GameEventType::SwitchMakeUpTool, BigEquipType)
ZEL_EVENT_ARGS(GameEventType::PlayCount)
ZEL_EVENT_ARGS(GameEventType::PreViewState)
ZEL_EVENT_ARGS(GameEventType::PKMask)
ZEL_EVENT_ARGS(GameEventType::PlayEffectScore)
ZEL_EVENT_ARGS(GameEventType::GameResult, bool)
ZEL_EVENT_ARGS(GameEventType::HomeContentShowAni)
ZEL_EVENT_ARGS(GameEventType::LipstickTool, GameItemBase)
ZEL_EVENT_ARGS(GameEventType::Rate)
ZEL_EVENT_ARGS(GameEventType::AFRateClickStar, int)
ZEL_EVENT_ARGS(GameEventType::PlayThemeGameOver, float)
ZEL_EVENT_ARGS(GameEventType::PlayPractiseGameOver, float)
ZEL_EVENT_ARGS(GameEventType::ShowUnLockPanel, bool, LittleItem*)
ZEL_EVENT_ARGS(GameEventType::CloseUnLockPanel)
ZEL_EVENT_ARGS(GameEventType::ClassifyItem, BigEquipType, ClassifyType)
ZEL_EVENT_ARGS(GameEventType::DynamicClassify, BigEquipType, ClassifyType, LittleItem*)
ZEL_EVENT_ARGS(GameEventType::BetButtonOnClick)
