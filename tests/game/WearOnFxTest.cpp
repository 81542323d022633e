/*
 * Plays the wear-on effect twice, half a second apart, on a headless game stepped by hand, and
 * follows both objects through the effect's pool. Each play takes an object out of the pool, and
 * the pool's active and inactive lists show when it comes back. A third play then has to hand out
 * the object that came back first.
 */
#include <gtest/gtest.h>

#include "DollTestSupport.h"
#include "dressup/PlayFx.h"

using namespace dolltest;

namespace {

TEST(WearOnFx, OverlappingPlaysEachReturnOneAndAHalfSecondsAfterTheirStartAndTheOldestIsReusedFirst) {
    DollRun doll;
    PlayFx& fx = *PlayFx::GetInstance();
    const engine::Template* prefab = fx.WearOnFx();
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(fx.WearOnFx(), prefab);  // loaded once
    engine::SceneObject* effectLayer = Zel::PanelController::Instance().Layer(Zel::PanelOrder::CanvasEffect);

    const float dt = 0.05f;
    // Adding a half rounds to the nearest frame, so 0.95 s is 19 steps of 0.05 s even when the
    // float division falls just short.
    auto wait = [&](float seconds) { doll.run.Step(static_cast<int>(seconds / dt + 0.5f), dt); };
    fx.PlayWearOnFx();
    Zel::Pool* pool = Zel::PoolManager::FindPool(*prefab);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->active.size(), 1u);
    engine::Ref<engine::SceneObject> first = pool->active[0];
    EXPECT_EQ(first->parent(), effectLayer);
    EXPECT_FLOAT_EQ(first->rect().localScale().x, 192);
    EXPECT_EQ(first->rect().localPosition(), (engine::Vec3{0, 343, 0}));

    wait(0.5f);
    fx.PlayWearOnFx();
    ASSERT_EQ(pool->active.size(), 2u);
    engine::Ref<engine::SceneObject> second = pool->active[1];
    EXPECT_NE(first, second);

    wait(0.95f);  // 1.45 s after the first play
    EXPECT_TRUE(first->activeSelf());
    wait(0.1f);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    wait(0.4f);  // 1.45 s after the second
    EXPECT_TRUE(second->activeSelf());
    wait(0.1f);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(pool->active.empty());
    EXPECT_EQ(pool->inactive.size(), 2u);

    // Both objects are idle here, so getting the first one back shows that the pool reuses the one
    // returned earliest.
    fx.PlayWearOnFx();
    ASSERT_EQ(pool->active.size(), 1u);
    EXPECT_EQ(pool->active[0], first);
    EXPECT_EQ(first->parent(), effectLayer);
    EXPECT_EQ(first->rect().localPosition(), (engine::Vec3{0, 343, 0}));
}

}  // namespace
