/*
 * Drives the sound manager through its public calls and reads the state of its audio sources
 * afterwards. Menu music changes by short fades, so those tests wait before they check, while the
 * screen music, effects and contest sound are checked right after the call. The fixture connects
 * the manager to the player's two switches and steps one frame first, because the starting volumes
 * are set in that frame.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "framework/SoundManager.h"
#include "framework/SoundPath.h"
#include "game/PlayerPrefsData.h"

using Zel::SoundManager;

namespace {

struct SoundFixture : ::testing::Test {
    widgettest::WidgetApp w;
    // Declared after the widget app, so the app exists by the time the manager is asked for.
    SoundManager& sound = *SoundManager::Instance();
    SoundFixture() {
        // As the game's start-up does: the switches are the player's preferences.
        SoundManager::SetSwitches(&PlayerPrefsData::Music, &PlayerPrefsData::Sound);
        w.Step();  // the first frame sets the two volumes
    }

    engine::AudioSource& Menu() { return *sound.activeBGM.get(); }
    // A source without a clip reads as an empty name, so the comparisons need no null check.
    static std::string ClipOf(engine::AudioSource& s) { return s.clip ? s.clip->Name() : std::string(); }
};

TEST_F(SoundFixture, SixSourcesAndTheTwoVolumesFromTheFirstFrame) {
    EXPECT_EQ(sound.object().FindComponents<engine::AudioSource>().size(), 6u);
    EXPECT_FLOAT_EQ(Menu().volume, 0.5f);
    EXPECT_FLOAT_EQ(sound.activeEffect->volume, 0.6f);
    EXPECT_FLOAT_EQ(sound.DressBGM->volume, 1.0f);
    EXPECT_FLOAT_EQ(sound.PK->volume, 1.0f);
}

TEST_F(SoundFixture, MenuMusicFadesBetweenClipsOnUnscaledTime) {
    w.app->time().SetTimeScale(0);  // the fades ignore the game's time scale
    sound.PlayBGM(Zel::SoundPath::BGM, true);
    EXPECT_EQ(ClipOf(Menu()), "MenuBGM");
    EXPECT_TRUE(Menu().loop);
    EXPECT_TRUE(Menu().isPlaying());
    EXPECT_FLOAT_EQ(Menu().volume, 0.5f);

    sound.PlayBGM(Zel::SoundPath::DRESSBGM, true);
    // After 0.06 s the old clip is still fading out. By 0.16 s the clip has been swapped and the
    // volume is back at 0.5.
    w.Step(3, 0.02f);
    EXPECT_EQ(ClipOf(Menu()), "MenuBGM");
    EXPECT_LT(Menu().volume, 0.5f);
    EXPECT_GT(Menu().volume, 0.0f);
    w.Step(5, 0.02f);
    EXPECT_EQ(ClipOf(Menu()), "DressBGM");
    EXPECT_FLOAT_EQ(Menu().volume, 0.5f);
    EXPECT_TRUE(Menu().isPlaying());
}

TEST_F(SoundFixture, PauseKeepsPlayingSilentlyAndResumeIsLouderThanPlay) {
    sound.PlayBGM(Zel::SoundPath::BGM, true);
    sound.PauseBGM();
    w.Wait(0.2f);
    EXPECT_FLOAT_EQ(Menu().volume, 0.0f);
    EXPECT_TRUE(Menu().isPlaying());

    sound.PlayBGM(Zel::SoundPath::BGM, true);  // the same clip: back to the music volume
    EXPECT_FLOAT_EQ(Menu().volume, 0.5f);
    EXPECT_TRUE(Menu().isPlaying());

    sound.PauseBGM();
    w.Wait(0.2f);
    // Resuming ends at full volume 1.0, whereas playing the clip again ends at the music volume
    // 0.5.
    sound.ResumeBGM();
    w.Wait(0.2f);
    EXPECT_FLOAT_EQ(Menu().volume, 1.0f);

    sound.StopBGM();
    // The stop is checked after the fade has had time to finish.
    w.Wait(0.2f);
    EXPECT_FALSE(Menu().isPlaying());
    EXPECT_EQ(ClipOf(Menu()), "MenuBGM");  // a stop keeps the clip
}

TEST_F(SoundFixture, ScreenMusicLoopsOnItsOwnSourceAndStops) {
    sound.PlayDressBGM(Zel::SoundPath::DRESSBGM);
    sound.PlayFaceSpaBGM(Zel::SoundPath::studio_BGM);
    EXPECT_EQ(ClipOf(*sound.DressBGM), "DressBGM");
    EXPECT_TRUE(sound.DressBGM->loop);
    EXPECT_EQ(ClipOf(*sound.FaceSpaBGM), "studio_BGM");
    w.Wait(3);  // longer than the clips: they loop
    EXPECT_TRUE(sound.DressBGM->isPlaying());
    EXPECT_TRUE(sound.FaceSpaBGM->isPlaying());
    sound.StopDressBGM();
    sound.StopFaceSpaBGM();
    EXPECT_FALSE(sound.DressBGM->isPlaying());
    EXPECT_FALSE(sound.FaceSpaBGM->isPlaying());
}

TEST_F(SoundFixture, EffectsOverlapAtTheEffectVolumeAndTheContestLoops) {
    sound.PlayEffect(Zel::SoundPath::CLICK);
    sound.PlayEffect(Zel::SoundPath::TOPUP);
    EXPECT_EQ(sound.activeEffect->oneShotsPlaying(), 2);
    EXPECT_FLOAT_EQ(sound.activeEffect->volume, 0.6f);
    EXPECT_FALSE(sound.activeEffect->loop);
    // The cache key is the clip's name with the "Sound/" folder in front.
    EXPECT_TRUE(sound.dic_Clips.count("Sound/Clicked"));

    sound.PlayPK(Zel::SoundPath::PK);
    EXPECT_TRUE(sound.PK->loop);
    w.Wait(2.5f);
    EXPECT_TRUE(sound.PK->isPlaying());
    sound.StopPK();
    EXPECT_FALSE(sound.PK->isPlaying());
}

TEST_F(SoundFixture, AtMostThreeCountedVoicesUntilOneEnds) {
    const float card = sound._Clip()->Length();
    ASSERT_GT(card, 0.1f);
    // Four requests, three voices: the last one is dropped and neither the counter nor the source
    // moves past 3.
    for (int i = 0; i < 4; ++i) sound.PlaySound();
    EXPECT_EQ(sound.voiceCount, 3);
    EXPECT_EQ(sound.audio->oneShotsPlaying(), 3);
    EXPECT_FLOAT_EQ(sound.audio->volume, 0.6f);
    sound.PlayDialogSound();  // shares the counter
    EXPECT_EQ(sound.voiceCount, 3);

    // Just past the clip's length, with a small margin for the frame steps, all three voices have
    // ended and given their places back.
    w.Wait(card + 0.05f);
    EXPECT_EQ(sound.voiceCount, 0);
    sound.PlayDialogSound();
    EXPECT_EQ(sound.voiceCount, 1);
}

TEST_F(SoundFixture, SwitchesOffSilenceTheirSoundsAndAreNotRemembered) {
    // Effects, the contest sound and the counted voices obey this switch. A refused voice must not
    // raise the counter, or it would hold a place with nothing playing to release it.
    PlayerPrefsData::Sound(false);
    sound.PlayBGM(Zel::SoundPath::BGM, true);
    sound.PlayEffect(Zel::SoundPath::CLICK);
    sound.PlayPK(Zel::SoundPath::PK);
    sound.PlaySound();
    EXPECT_TRUE(Menu().isPlaying());  // music follows its own switch
    EXPECT_EQ(sound.activeEffect->oneShotsPlaying(), 0);
    EXPECT_FALSE(sound.PK->isPlaying());
    EXPECT_EQ(sound.voiceCount, 0);

    PlayerPrefsData::Music(false);
    // The menu clip is stopped by hand here, so the checks below show whether the refused calls
    // start anything. The clip name stays "MenuBGM" because a refused play does not swap the clip
    // either.
    sound.StopBGM();
    w.Wait(0.2f);
    sound.PlayBGM(Zel::SoundPath::DRESSBGM, true);
    sound.PlayDressBGM(Zel::SoundPath::DRESSBGM);
    sound.PlayFaceSpaBGM(Zel::SoundPath::studio_BGM);
    sound.ResumeBGM();
    w.Wait(0.2f);
    EXPECT_EQ(ClipOf(Menu()), "MenuBGM");
    EXPECT_FALSE(Menu().isPlaying());
    EXPECT_FALSE(sound.DressBGM->isPlaying());
    EXPECT_FALSE(sound.FaceSpaBGM->isPlaying());

    // Switching on again starts nothing by itself: the settings screen asks for the music.
    PlayerPrefsData::Music(true);
    w.Wait(0.2f);
    EXPECT_FALSE(Menu().isPlaying());
    EXPECT_FALSE(sound.DressBGM->isPlaying());
}

TEST_F(SoundFixture, AMissingClipIsCachedAsNothingAndPlaysNothing) {
    engine::Log::Clear();
    EXPECT_EQ(sound.LoadAudioClip("NoSuchClip"), nullptr);
    // The failed load leaves an entry holding null, so a key found in the cache does not mean
    // there is a clip to play.
    EXPECT_TRUE(sound.dic_Clips.count("Sound/NoSuchClip"));
    sound.PlayEffect("NoSuchClip");
    EXPECT_EQ(sound.activeEffect->oneShotsPlaying(), 0);
}

}  // namespace
