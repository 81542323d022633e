/*
 * Holds the clip names that the sound manager turns into resource paths and the volumes it sets on
 * its music and effect sources. CARD and DIALOG are the names it loads by itself.
 */
#pragma once

namespace Zel {

// Clip names under "Sound/" and the two volumes of the sound manager.
class SoundPath {
public:
    // Can change while the game runs; the music source takes a new value at the next SetBgmVolume
    // or PlayBGM.
    static inline float VolumeMusic = 0.5f;
    static inline float VolumeEffect = 0.6f;

    // LoadAudioClip puts this in front of a name, so CARD is loaded as "Sound/Card".
    static constexpr const char* PATH_SOUND = "Sound/";
    static constexpr const char* BGM = "MenuBGM";
    static constexpr const char* DRESSBGM = "DressBGM";
    static constexpr const char* HEADPKFIND = "HeadPKFind";
    static constexpr const char* CARD = "Card";
    static constexpr const char* CLICK = "Clicked";
    static constexpr const char* DIALOG = "Dialog";
    static constexpr const char* JBWINNER = "JBWinner";
    static constexpr const char* PK = "PK";
    static constexpr const char* REWARDITEMFX = "RewardItemFx";
    static constexpr const char* TOPUP = "TopUp";
    static constexpr const char* studio_BGM = "studio_BGM";
    static constexpr const char* general_ProgressBar = "general_ProgressBar";
    static constexpr const char* studio_Acne = "studio_Acne";
    static constexpr const char* studio_Lip = "studio_Lip";
    static constexpr const char* studio_MaskShining = "studio_MaskShining";
    static constexpr const char* studio_ScoreAdding = "studio_ScoreAdding";
    static constexpr const char* studio_ShaveEyebrow = "studio_ShaveEyebrow";
    static constexpr const char* studio_UnLockItem = "studio_UnLockItem";
    static constexpr const char* studio_WashFace = "studio_WashFace";
};

}  // namespace Zel
