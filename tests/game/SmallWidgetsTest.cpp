/*
 * Runs small decorative components in a bare widget app and checks them at chosen moments of
 * simulated time. Each test builds its boxes, adds the component, steps or waits, then reads the
 * position, alpha, material or touch target that results. The waits within a test add up, so
 * inserting or changing one shifts every later expectation.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/render/Material.h"
#include "framework/AdaptiveBG.h"
#include "framework/Beam.h"
#include "framework/ShinyFx.h"
#include "framework/TopToBottom.h"
#include "framework/UIParticle.h"

namespace {

TEST(AdaptiveBG, CoversTheFrameWithoutEverShrinking) {
    struct Case {
        engine::Vec2 frame, background;
        float scale;
    };
    // The expected scale is the largest of frame width over background width, frame height over
    // background height, and 1. In the first case 1080 / 1000 = 1.08 beats 1920 / 2000 = 0.96.
    const Case cases[] = {
        {{1080, 1920}, {1000, 2000}, 1.08f},  // wider frame, shorter background: the width decides
        {{720, 1280}, {1080, 1920}, 1.0f},    // already covers: left alone
        {{1200, 2400}, {1000, 2000}, 1.2f},   // both larger: the larger factor
        {{1000, 2200}, {1080, 2000}, 1.1f},   // taller frame only: the height decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        widgettest::WidgetApp w;
        engine::SceneObject& frame = w.Box("Frame", {0, 0}, c.frame);
        engine::SceneObject& bg = w.Box("BG", {0, 0}, c.background, &frame);
        bg.AddComponent<Zel::AdaptiveBG>();
        w.Step();
        EXPECT_NEAR(bg.rect().localScale().x, c.scale, 1e-5);
        EXPECT_NEAR(bg.rect().localScale().y, c.scale, 1e-5);
    }
}

TEST(SmallWidgets, TopToBottomAndBeamLoopBackAndForth) {
    widgettest::WidgetApp w;
    engine::SceneObject& bob = w.Box("Arrow", {0, 100}, {50, 50});
    bob.AddComponent<Zel::TopToBottom>();
    engine::SceneObject& glow = w.Box("Glow", {0, 0}, {50, 50});
    engine::Image& image = glow.AddComponent<engine::Image>();
    glow.AddComponent<Zel::Beam>();
    w.Step();  // the first frame starts both loops
    w.Wait(0.7f);
    EXPECT_NEAR(bob.rect().anchoredPosition().y, -150, 2);
    w.Wait(0.7f);
    EXPECT_NEAR(bob.rect().anchoredPosition().y, 100, 2);
    w.Wait(0.7f);
    EXPECT_NEAR(bob.rect().anchoredPosition().y, -150, 2);
    // Both loops run on the same clock: three waits of 0.7 s plus this 0.9 s make 3 s since the
    // start.
    w.Wait(0.9f);
    EXPECT_NEAR(image.color.a, 0.35f, 0.01f);  // 3 s
    w.Wait(1);
    EXPECT_NEAR(image.color.a, 1.0f, 0.01f);  // 4 s
}

TEST(SmallWidgets, APulseWhoseImageGoesStopsAndNeverWritesIntoIt) {
    widgettest::WidgetApp w;
    engine::SceneObject& host = w.Box("Host", {0, 0}, {50, 50});
    engine::SceneObject& label = w.Box("Label", {0, 0}, {50, 50});
    auto& beam = host.AddComponent<Zel::Beam>();
    // The pulse sits on one object and its image on another, so destroying the label leaves the
    // component alive with its target gone.
    beam.beamImage = &label.AddComponent<engine::Image>();
    w.Step(10);
    engine::Destroy(label);
    w.Step(120);
    EXPECT_EQ(w.app->tweens().count(), 0u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST(SmallWidgets, ShinyFxSweepsEveryThreeSecondsOnAFreshMaterialPerEnable) {
    widgettest::WidgetApp w;
    engine::SceneObject& o = w.Box("Shine", {0, 0}, {50, 50});
    engine::Image& image = o.AddComponent<engine::Image>();
    // Switched off while the component is added, so that shinyMat is in place before the enable
    // that puts a fresh material on the image.
    o.SetActive(false);
    auto& fx = o.AddComponent<Zel::ShinyFx>();
    fx.shinyMat = std::make_shared<engine::Material>("ShinyFX");
    o.SetActive(true);
    auto first = image.material();
    ASSERT_TRUE(first);
    EXPECT_NE(first, fx.shinyMat);
    EXPECT_FLOAT_EQ(first->GetFloat(Zel::ShinyFx::kPosition), -1);
    // One round is a 1.5 s delay and a 1.5 s sweep from -1 to 1.3. The checks fall at 1.4 s, 2.9
    // s, 3.0 s and 5.25 s, the last being 0.75 s into the second sweep.
    w.Wait(1.4f, 0.05f);
    EXPECT_FLOAT_EQ(first->GetFloat(Zel::ShinyFx::kPosition), -1);  // the delay
    w.Wait(1.5f, 0.05f);
    EXPECT_NEAR(first->GetFloat(Zel::ShinyFx::kPosition), 1.3f, 0.05f);  // the end of the first sweep
    w.Wait(0.1f, 0.05f);
    EXPECT_FLOAT_EQ(first->GetFloat(Zel::ShinyFx::kPosition), -1);  // restarted, waiting its delay again
    w.Wait(1.5f + 0.75f, 0.05f);
    const float mid = first->GetFloat(Zel::ShinyFx::kPosition);
    EXPECT_GT(mid, -1);  // the second sweep, halfway
    EXPECT_LT(mid, 1.3f);

    o.SetActive(false);
    o.SetActive(true);
    auto second = image.material();
    EXPECT_NE(second, first);
    // The old material must lose its tween when the object goes off, or every enable would leave
    // one more running.
    EXPECT_EQ(engine::CountTweens(*first), 0);
    EXPECT_EQ(engine::CountTweens(*second), 1);
    w.Wait(1.4f, 0.05f);
    EXPECT_FLOAT_EQ(second->GetFloat(Zel::ShinyFx::kPosition), -1);
    w.Wait(0.5f, 0.05f);
    EXPECT_GT(second->GetFloat(Zel::ShinyFx::kPosition), -1);
}

TEST(SmallWidgets, ParticleEffectsDrawInTheCanvasAndNeverCatchTouches) {
    widgettest::WidgetApp w;
    engine::SceneObject& root = w.Box("Fx", {0, 0}, {400, 400});
    engine::SceneObject& sparks = w.Box("Sparks", {0, 0}, {400, 400}, &root);
    sparks.AddComponent<Zel::ParticleSystem>();
    engine::SceneObject& off = w.Box("Off", {0, 0}, {400, 400}, &root);
    off.AddComponent<Zel::ParticleSystem>();
    off.SetActive(false);
    engine::SceneObject& under = w.Box("Under", {0, 0}, {400, 400});
    // Placed behind the effects, so a ray through their centre reaches it only if the particles
    // let it pass.
    under.SetSiblingIndex(0);
    under.AddComponent<engine::Image>();
    root.AddComponent<Zel::ChangeAllParticlesToUIParticle>();

    auto* converter = sparks.GetComponent<Zel::UIParticle>();
    ASSERT_NE(converter, nullptr);
    EXPECT_FALSE(converter->raycastTarget);
    EXPECT_EQ(off.GetComponent<Zel::UIParticle>(), nullptr);  // inactive effects are left
    w.Step();
    EXPECT_EQ(w.events().Raycast(w.CentreOf(sparks)), &under);
}

}  // namespace
