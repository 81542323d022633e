#pragma once
#include "records/EnumName.h"

// The bus's own header sits above records/; a repeated declaration of its template is enough here.
namespace Zel {
template <auto Key>
struct EventArgs;
}
enum class BigEquipType;
enum class ClassifyType;
struct GameItemBase;
class LittleItem;

// Event-bus keys of the dress-up screen, its cells, the dolls and the contest screens. Every key
// carries one fixed argument list, declared below, so the bus's keyed forms
// (`AddListener<GameEventType::...>`, `Broadcast<GameEventType::...>`) refuse any other at
// compile time.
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

#define GAME_EVENT(key, ...)                    \
    template <>                                 \
    struct Zel::EventArgs<GameEventType::key> { \
        using type = void(__VA_ARGS__);         \
    };
GAME_EVENT(SetCurrentHeadImg)
GAME_EVENT(SelectCurrentHeadImg, int)
GAME_EVENT(Trophy)
GAME_EVENT(MakeUpContentAni, bool)
GAME_EVENT(SwitchMakeUpTool, BigEquipType)
GAME_EVENT(PlayCount)
GAME_EVENT(PreViewState)
GAME_EVENT(PKMask)
GAME_EVENT(PlayEffectScore)
GAME_EVENT(GameResult, bool)
GAME_EVENT(HomeContentShowAni)
GAME_EVENT(LipstickTool, GameItemBase)
GAME_EVENT(Rate)
GAME_EVENT(AFRateClickStar, int)
GAME_EVENT(PlayThemeGameOver, float)
GAME_EVENT(PlayPractiseGameOver, float)
GAME_EVENT(ShowUnLockPanel, bool, LittleItem*)
GAME_EVENT(CloseUnLockPanel)
GAME_EVENT(ClassifyItem, BigEquipType, ClassifyType)
GAME_EVENT(DynamicClassify, BigEquipType, ClassifyType, LittleItem*)
GAME_EVENT(BetButtonOnClick)
#undef GAME_EVENT
