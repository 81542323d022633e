/*
 * Plays the touch ripple in a running game and reads its images frame by frame. Each test writes
 * an effect layout into the run's resources, calls Init, which builds the effect under the tips
 * canvas, and then sends touches through the event system. Init has to follow the write, and the
 * fixture releases the shared effect before and after each test so that none inherits another's.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PanelTestSupport.h"
#include "engine/ui/EventSystem.h"
#include "framework/ClickEffect.h"

using Zel::ClickEffect;

namespace {

// Returns an empty string when the file cannot be opened, which then shows as a failure in the
// test that uses it.
std::string ShippedEffect() {
    std::ifstream in(std::string(VESTRO_RESOURCES_DIR) + "/Effect/clickPtc.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ClickEffectFixture : ::testing::Test {
    paneltest::GameRun run;
    // Released, not just dropped: a dropped effect would leave its click listener on the bus.
    static void Release() {
        // Instance() would create an effect if there were none, so its existence is asked first.
        if (ClickEffect::HasInstance()) ClickEffect::Instance().OnRelease();
    }
    ClickEffectFixture() { Release(); }
    ~ClickEffectFixture() override { Release(); }
    void Touch(engine::Vec2 at) {
        auto& events = run.app->Service<engine::EventSystem>();
        events.PointerDown(at);
        // One frame passes between down and up, so each touch adds a sixtieth of a second to the
        // play before Frames starts counting.
        run.Step(1, 1 / 60.f);
        events.PointerUp(at);
    }
    // Rounds to the nearest frame: 0.3 s is 18 frames. A plain cast would drop a frame whenever
    // the product lands just below a whole number.
    void Frames(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f), 1 / 60.f); }
};

TEST_F(ClickEffectFixture, ATouchPlaysTheRippleInRealTimeAndANewTouchCutsTheOldPlayShort) {
    run.Write("Effect/clickPtc", ShippedEffect());
    ClickEffect& fx = ClickEffect::Instance();
    fx.Init();
    ASSERT_TRUE(fx.effectRoot);
    EXPECT_TRUE(fx.effectRoot->IsChildOf(*run.app->scene().Find("CanvasRoot/CanvasTips")));
    ASSERT_EQ(fx.sparkImages.size(), 6u);
    // The parking place lies one screen height along both axes, which is past the right edge of a
    // portrait screen.
    const float h = static_cast<float>(run.app->screenHeight());
    EXPECT_EQ(fx.effectRoot->rect().position(), (engine::Vec3{h, h, 0}));  // parked out of view

    run.app->time().SetTimeScale(0);  // plays at full speed all the same
    Touch({300, 400});
    EXPECT_EQ(fx.effectRoot->rect().position(), (engine::Vec3{300, 400, 0}));
    Frames(0.3f);
    for (auto& spark : fx.sparkImages) EXPECT_GT(spark->object().rect().localPosition().xy().Length(), 20);

    Touch({700, 900});
    EXPECT_EQ(fx.effectRoot->rect().position(), (engine::Vec3{700, 900, 0}));
    // The second play is now 37 frames old, about 0.62 s, while the first would be at 56 frames,
    // about 0.93 s. Full alphas here show that the first play's tweens were stopped and not left
    // to fade the images of the second.
    Frames(0.6f);  // the first play's fades would have begun by now
    EXPECT_FLOAT_EQ(fx.burstImage1->color.a, 0.5f);
    EXPECT_FLOAT_EQ(fx.burstImage2->color.a, 1.0f);
    for (auto& spark : fx.sparkImages) {
        EXPECT_FLOAT_EQ(spark->color.a, 1.0f);
        const float d = spark->object().rect().localPosition().xy().Length();
        EXPECT_GT(d, 100);
        EXPECT_LT(d, 250);
    }
    Frames(0.7f);
    EXPECT_NEAR(fx.burstImage1->color.a, 0.0f, 1e-4);
    EXPECT_NEAR(fx.burstImage2->color.a, 0.0f, 1e-4);
    EXPECT_NEAR(fx.burstImage1->object().rect().localScale().x, 1.0f, 1e-4);
    for (auto& spark : fx.sparkImages) EXPECT_NEAR(spark->color.a, 0.0f, 1e-4);
}

TEST_F(ClickEffectFixture, TwoChildrenMeanBurstsOnlyAndReleaseEndsTheListening) {
    // The first two children are the bursts and further ones are sparks, so this layout leaves the
    // spark list empty.
    run.Write("Effect/clickPtc", R"({"name": "clickPtc", "children": [
        {"name": "img_1", "components": [{"type": "Image", "raycastTarget": false}]},
        {"name": "img_2", "components": [{"type": "Image", "raycastTarget": false}]}]})");
    ClickEffect::Instance().Init();
    ClickEffect& fx = ClickEffect::Instance();
    EXPECT_TRUE(fx.sparkImages.empty());
    // Copied before the release, because fx refers to the instance that OnRelease removes and must
    // not be used after it.
    engine::Ref<engine::SceneObject> root = fx.effectRoot;
    Touch({500, 500});
    Frames(1.2f);
    EXPECT_NEAR(fx.burstImage1->color.a, 0.0f, 1e-4);

    fx.OnRelease();
    EXPECT_FALSE(ClickEffect::HasInstance());
    Touch({100, 100});
    Frames(0.2f);
    ASSERT_TRUE(root);  // the effect stays in the scene, no longer played
    // Still at the earlier touch: a listener left behind would have moved it to (100, 100).
    EXPECT_EQ(root->rect().position(), (engine::Vec3{500, 500, 0}));
}

TEST_F(ClickEffectFixture, ADroppedEffectStopsListeningSoLaterTouchesAreSafe) {
    run.Write("Effect/clickPtc", ShippedEffect());
    ClickEffect::Instance().Init();
    engine::Ref<engine::SceneObject> root = ClickEffect::Instance().effectRoot;
    ClickEffect::Reset();  // dropped without its release, as a new run does
    Touch({300, 400});
    Frames(0.2f);
    ASSERT_TRUE(root);
    const float h = static_cast<float>(run.app->screenHeight());
    EXPECT_EQ(root->rect().position(), (engine::Vec3{h, h, 0}));  // nothing played
}

}  // namespace
