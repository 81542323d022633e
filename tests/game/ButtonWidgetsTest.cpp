/*
 * Drives the button components through simulated touches and checks the scale they leave, the
 * listeners they call and the sounds they start. A press or release goes in through the widget
 * app, stepped frames let the tweens and hold timers run, and the results are read from the
 * object's scale, a click counter and the sound manager's effect source. The click sound and the
 * listeners are checked apart, because a repeating long press calls listeners without the sound.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/platform/AudioSource.h"
#include "framework/ButtonBase.h"
#include "framework/ButtonBigAni.h"
#include "framework/ButtonLongPress.h"
#include "framework/SoundManager.h"

namespace {

struct ButtonFixture : ::testing::Test {
    widgettest::WidgetApp w;
    // Built from w, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    engine::SceneObject& buttonObject = w.Box("Button", {0, 0}, {300, 120});

    Zel::ButtonBase& MakeButton(float restingScale = 1) {
        buttonObject.AddComponent<engine::Image>();
        buttonObject.rect().SetLocalScale(restingScale);
        return buttonObject.AddComponent<Zel::ButtonBase>();
    }
    float ScaleX() const { return buttonObject.rect().localScale().x; }
    // Counts the click sounds still playing, not the clicks so far: it falls back to 0 when the
    // sounds end, so a test that expects silence has to wait for earlier ones first.
    int Clicks() { return Zel::SoundManager::Instance()->activeEffect->oneShotsPlaying(); }
};

TEST_F(ButtonFixture, PressSquashesAndReleaseSpringsBackOnUnscaledTimeWithTheClickSound) {
    // The squash is relative to the resting scale: 1.0 goes to 0.95 and 0.8 to 0.76. A button that
    // squashed to a fixed 0.95 would pass the first round and fail the second.
    for (float resting : {1.0f, 0.8f}) {
        SCOPED_TRACE(resting);
        widgettest::WidgetApp local;
        engine::SceneObject& o = local.Box("Button", {0, 0}, {300, 120});
        o.AddComponent<engine::Image>();
        o.rect().SetLocalScale(resting);
        Zel::ButtonBase& button = o.AddComponent<Zel::ButtonBase>();
        int clicks = 0;
        auto counting = button.onClick.Add([&] { ++clicks; });
        local.app->time().SetTimeScale(0);

        local.PressOn(o);
        local.Wait(0.15f);
        EXPECT_NEAR(o.rect().localScale().x, resting * 0.95f, 1e-4);
        EXPECT_NEAR(o.rect().localScale().y, resting * 0.95f, 1e-4);
        local.ReleaseOn(o);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(Zel::SoundManager::Instance()->activeEffect->oneShotsPlaying(), 1);
        local.Wait(0.45f);
        EXPECT_NEAR(o.rect().localScale().x, resting, 1e-4);
    }
}

TEST_F(ButtonFixture, AQuickTapSpringsBackFromWhereverTheSquashWas) {
    MakeButton();
    w.PressOn(buttonObject);
    w.Step();
    // One frame into the press the squash is still under way, so the release has to start from a
    // scale strictly between 0.95 and 1.
    const float mid = ScaleX();
    EXPECT_LT(mid, 1.0f);
    EXPECT_GT(mid, 0.95f);
    w.ReleaseOn(buttonObject);
    EXPECT_EQ(engine::CountTweens(buttonObject), 1);  // the squash was killed
    w.Wait(0.5f);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4);
}

TEST_F(ButtonFixture, ADisabledButtonDoesNothing) {
    Zel::ButtonBase& button = MakeButton();
    button.interactable = false;
    int clicks = 0;
    auto counting = button.onClick.Add([&] { ++clicks; });
    w.PressOn(buttonObject);
    w.Wait(0.2f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    w.ReleaseOn(buttonObject);
    w.Wait(0.2f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(ButtonFixture, ALongPressRepeatsItsButtonsListenersAtItsInterval) {
    Zel::ButtonBase& button = MakeButton();
    auto& hold = buttonObject.AddComponent<Zel::ButtonLongPress>();
    int clicks = 0;
    auto counting = button.onClick.Add([&] { ++clicks; });

    // Released before the hold time: never repeats; the release is a normal click.
    w.PressOn(buttonObject);
    // Eight frames of 0.05 s, short of the hold time, which is passed only after 0.5 s.
    w.Wait(0.4f, 0.05f);
    w.ReleaseOn(buttonObject);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hold.isDown);
    w.Wait(1, 0.05f);
    EXPECT_EQ(clicks, 1);

    // At 20 frames a second, once repeating it fires on every frame, without the click sound.
    clicks = 0;
    w.Wait(1);  // let the earlier click sound end
    w.PressOn(buttonObject);
    w.Wait(0.5f, 0.05f);
    EXPECT_EQ(clicks, 0);
    w.Step(1, 0.05f);  // past the hold time: repeating begins
    EXPECT_TRUE(hold.isLongPress);
    // The frame that passed the hold time may already have clicked, so repeats are counted from
    // here: ten frames must add exactly ten.
    const int before = clicks;
    w.Step(10, 0.05f);
    EXPECT_EQ(clicks - before, 10);
    EXPECT_EQ(Clicks(), 0);
    w.events().PointerUp(w.CentreOf(buttonObject));
    w.Step(1, 0.05f);
    // Read one frame after the release, which leaves room for a last click in that frame; from
    // then on the count must stand still.
    const int atRelease = clicks;
    w.Step(10, 0.05f);
    EXPECT_EQ(clicks, atRelease);
    EXPECT_FALSE(hold.isLongPress);
}

TEST_F(ButtonFixture, BigAniBreathesForEverAndEndsWithItsObject) {
    engine::SceneObject& pulsed = w.Box("Glow", {0, 300}, {100, 100});
    auto& ani = buttonObject.AddComponent<Zel::ButtonBigAni>();
    // The component sits on the button but scales another object, which is set after the component
    // is added and before the first frame.
    ani.m_rect = &pulsed;
    w.Step();
    w.Wait(1);
    EXPECT_NEAR(pulsed.rect().localScale().x, 1.2f, 0.02f);
    w.Wait(1);
    EXPECT_NEAR(pulsed.rect().localScale().x, 1.0f, 0.02f);
    w.Wait(1);
    EXPECT_NEAR(pulsed.rect().localScale().x, 1.2f, 0.02f);

    // The pulse outlives nothing it writes into.
    engine::Destroy(pulsed);
    w.Step(3);
    EXPECT_EQ(w.app->tweens().count(), 0u);
}

}  // namespace
