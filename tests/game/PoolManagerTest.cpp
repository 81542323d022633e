/*
 * Drives the template pools through PoolManager's static functions: creation on first spawn, reuse
 * order, a size cap, delayed returns, preloading, destruction and the messages logged on misuse.
 * The fixture loads one template, clears the log so that counts start at zero, and destroys the
 * pools after each test because the manager is reached without an instance. Spawn() may create the
 * pool, while pool() only looks it up, so a test must spawn or call CreatePool before using
 * pool().
 */
#include "framework/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

using engine::LogLevel;
using engine::SceneObject;
using paneltest::GameRun;
using Zel::PoolManager;

namespace {

struct Pools : ::testing::Test {
    GameRun game;
    const engine::Template* item = nullptr;
    void SetUp() override {
        item = engine::Resources::Load<engine::Template>("Test/Item");
        ASSERT_NE(item, nullptr);
        engine::Log::Clear();
    }
    void TearDown() override { PoolManager::DestroyAllPools(); }
    SceneObject* Spawn() { return PoolManager::Spawn(*item, {0, 0, 0}, 0); }
    // Looks the pool up at each call, so it follows a pool that was destroyed and made again; a
    // pool for the item has to exist.
    Zel::Pool& pool() { return *PoolManager::FindPool(*item); }
    std::vector<std::string> Names(const std::vector<engine::Ref<SceneObject>>& list) {
        std::vector<std::string> names;
        for (auto& r : list) names.push_back(r ? r->name() : "<gone>");
        return names;
    }
};

}  // namespace

TEST_F(Pools, TheFirstSpawnMakesThePoolAndNumbersItsInstances) {
    std::vector<SceneObject*> made;
    for (int i = 0; i < 10; ++i) made.push_back(Spawn());
    SceneObject* holder = game.app->scene().Find("Pool Item");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(made[0]->name(), "Item(Clone)001");
    EXPECT_EQ(made[9]->name(), "Item(Clone)010");
    EXPECT_EQ(made[0]->parent(), holder);
    EXPECT_TRUE(made[0]->activeSelf());
    EXPECT_NE(made[0]->Find("Text"), nullptr);
    EXPECT_EQ(pool().totalCount(), 10);
}

TEST_F(Pools, ReturnedInstancesComeBackOldestFirst) {
    SceneObject* a = Spawn();
    SceneObject* b = Spawn();
    SceneObject& container = game.app->scene().Create("Container");
    a->SetParent(&container, false);
    PoolManager::Despawn(*a, 0);
    // A negative delay returns the instance at once, as zero does: b is idle without any wait.
    PoolManager::Despawn(*b, -1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &pool().object()) << "back under the pool object";
    EXPECT_EQ(Spawn(), a);
    EXPECT_EQ(Spawn(), b);
    EXPECT_TRUE(a->activeSelf());

    // Deactivating the pool returns the most recently handed-out one first.
    SceneObject* c = Spawn();
    PoolManager::DeactivatePool(*item);
    // Handed out as a, b, c, the instances go back from the last to the first, and spawning takes
    // from the front of the idle list, so c comes out first.
    EXPECT_EQ(Names(pool().inactive), (std::vector<std::string>{c->name(), b->name(), a->name()}));
    EXPECT_EQ(Spawn(), c);
    EXPECT_EQ(Spawn(), b);
    EXPECT_EQ(Spawn(), a);
    EXPECT_EQ(pool().totalCount(), 3);
}

TEST_F(Pools, AnOwnerThatNeverTookFromATemplateHasNothingToReturnAndNothingIsLogged) {
    const engine::Template* other = engine::Resources::Load<engine::Template>("Test/Panel");
    PoolManager::DeactivatePoolIfAny(other);
    PoolManager::DeactivatePoolIfAny(nullptr);
    EXPECT_EQ(PoolManager::FindPool(*other), nullptr) << "asking makes no pool";
    EXPECT_EQ(engine::Log::Entries().size(), 0u);
    SceneObject* a = Spawn();
    PoolManager::DeactivatePoolIfAny(item);
    EXPECT_EQ(Names(pool().inactive), (std::vector<std::string>{a->name()}));
    EXPECT_TRUE(pool().active.empty());
}

TEST_F(Pools, ACappedPoolRefusesToGrowAndReusesAReturnedOne) {
    // No preload and a cap of 2: the third spawn gets null, and only a return frees a place.
    // Neither step writes to the log.
    PoolManager::CreatePool(*item, 0, true, 2);
    SceneObject* a = Spawn();
    ASSERT_NE(Spawn(), nullptr);
    EXPECT_EQ(Spawn(), nullptr);
    PoolManager::Despawn(*a);
    EXPECT_EQ(Spawn(), a);
    EXPECT_EQ(engine::Log::Entries().size(), 0u);
}

TEST_F(Pools, ADelayedReturnWaitsGameTimeAndSparesWhatWasHiddenMeanwhile) {
    SceneObject* a = Spawn();
    SceneObject* b = Spawn();
    PoolManager::Despawn(*a, 0.5f);
    PoolManager::Despawn(*b, 0.5f);
    b->SetActive(false);  // hidden by its caller before the time is up
    // 0.4 s is short of the 0.5 s delay; the next wait brings the total to 0.6 s.
    game.Wait(0.4f);
    EXPECT_TRUE(a->activeSelf());
    game.Wait(0.2f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Names(pool().inactive), (std::vector<std::string>{a->name()}));
    // The delayed return skips an instance that is already inactive, so b stays in the active list
    // and does not become idle.
    EXPECT_EQ(Names(pool().active), (std::vector<std::string>{b->name()}));
}

TEST_F(Pools, PreloadAndTheWaysOfDestroyingIdleInstances) {
    PoolManager::CreatePool(*item, 2, false, 0);
    EXPECT_EQ(Names(pool().inactive), (std::vector<std::string>{"Item(Clone)001", "Item(Clone)002"}));
    EXPECT_FALSE(pool().inactive[0]->activeSelf());
    std::vector<SceneObject*> out;
    // Five spawns use up the 2 preloaded instances and add 3, so all 5 are idle after the
    // deactivation.
    for (int i = 0; i < 5; ++i) out.push_back(Spawn());
    PoolManager::DeactivatePool(*item);
    ASSERT_EQ(pool().inactive.size(), 5u);
    // With true, the preload amount is kept: 3 of the 5 idle instances are destroyed and 2 stay.
    // The list shrinks at once; the children are counted after a frame.
    PoolManager::DestroyAllInactive(true);
    EXPECT_EQ(pool().inactive.size(), 2u);
    game.Step();
    EXPECT_EQ(pool().object().childCount(), 2u);
    pool().DestroyCount(2);  // equal to the idle count: no warning
    EXPECT_TRUE(pool().inactive.empty());
    EXPECT_EQ(engine::Log::Count(LogLevel::Warning), 0u);
}

TEST_F(Pools, MisusesAreLoggedWithTheirTextsAndChangeNothing) {
    SceneObject* a = Spawn();
    const engine::Template* other = engine::Resources::Load<engine::Template>("Test/Panel");
    // The order of the cases matters. The third returns a, which makes the one idle instance that
    // DestroyCount(2) later reports and destroys, and the last does nothing because its message
    // comes from the Add(bare) before it.
    struct Case {
        std::function<void()> act;
        LogLevel level;
        std::string text;
    } cases[] = {
        {[&] { PoolManager::CreatePool(*item, 0, false, 0); }, LogLevel::Error,
         "Pool Manager already contains Pool for prefab: Item"},
        {[&] { PoolManager::Add(pool()); }, LogLevel::Error,
         "Pool with prefab Item has already been added to Pools Dictionary."},
        {[&] {
             PoolManager::Despawn(*a);
             // The first return took a off the active list, so this one finds no pool that has it
             // active.
             PoolManager::Despawn(*a);
         },
         LogLevel::Info, "PoolManager couldn't find Pool for instance: Item(Clone)001"},
        {[&] { pool().Despawn(*a); }, LogLevel::Warning,
         "Can't despawn - Instance not found: Item(Clone)001 in Pool Pool Item"},
        {[&] { PoolManager::DeactivatePool(*other); }, LogLevel::Warning,
         "PoolManager couldn't find Pool for prefab to deactivate: Panel"},
        {[&] { PoolManager::DestroyPool(*other); }, LogLevel::Error,
         "PoolManager couldn't find Pool for prefab to destroy: Panel"},
        {[&] { pool().DestroyCount(2); }, LogLevel::Warning,
         "Destroy Count value: 2 is greater than inactive Count: 1. Destroying all available inactive objects of type: "
         "Item. "
         "Use DestroyUnused(false) instead to achieve the same."},
        {[&] {
             auto& bare = game.app->scene().Create("Bare").AddComponent<Zel::Pool>();
             bare.PreLoad();
             PoolManager::Add(bare);
         },
         LogLevel::Warning, "Prefab in pool empty! No Preload happening. Please check references."},
        {[&] {}, LogLevel::Error, "Prefab of pool: Bare is empty! Can't add pool to Pools Dictionary."},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(engine::Log::Contains(c.text, c.level)) << c.text;
    }
    EXPECT_TRUE(pool().inactive.empty());
    EXPECT_EQ(pool().totalCount(), 0);
}

TEST_F(Pools, DestroyingAPoolTakesItsInstancesAndTheNextSpawnStartsAfresh) {
    SceneObject* idle = Spawn();
    SceneObject* elsewhere = Spawn();
    SceneObject& container = game.app->scene().Create("Container");
    elsewhere->SetParent(&container, false);
    PoolManager::Despawn(*idle);
    // Raw pointers could not be tested once their objects are gone; these references turn false
    // instead.
    engine::Ref<SceneObject> idleRef(idle), elsewhereRef(elsewhere);
    PoolManager::DestroyPool(*item);
    game.Step();
    EXPECT_FALSE(idleRef);
    EXPECT_TRUE(elsewhereRef) << "an instance parented elsewhere stays, untracked";
    EXPECT_EQ(game.app->scene().Find("Pool Item"), nullptr);
    // Numbering starts over with the new pool, though the second instance of the old one is still
    // alive.
    EXPECT_EQ(Spawn()->name(), "Item(Clone)001");
}
