/*
 * Checks the shared game state behind GameManager::Instance: its defaults, the two experiment
 * switches, the bet reset, the cached materials and the stopping of countdown routines. Each test
 * creates its App before asking for the instance, and the routines advance only as that app is
 * stepped. Only the material test points the app at the resources folder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/render/Material.h"
#include "game/GameManager.h"

namespace {

TEST(GameManager, AFreshRunStartsFromTheDefaults) {
    engine::App app;
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->object().name(), "(Singleton) GameManager");
    EXPECT_EQ(GameManager::Instance(), gm);

    EXPECT_EQ(gm->dressSceneType, DressSceneType::MainLine);
    EXPECT_EQ(gm->gameScene, GameScene::HomePanel);
    EXPECT_EQ(gm->themeID, 0);
    EXPECT_EQ(gm->CountryID, 0);
    EXPECT_EQ(gm->bet_CurrentCoin, 1000);
    EXPECT_EQ(gm->rewardCountForwon, 5);
    EXPECT_EQ(gm->rewardCountForFail, 2);
    EXPECT_FLOAT_EQ(gm->ScaleOffset, 1.0f);
    EXPECT_TRUE(gm->isStuidoGuide);
    EXPECT_EQ(gm->spareIndex, -1);
    EXPECT_EQ(gm->abGroup, -1);
    EXPECT_EQ(gm->exitpanel, ExitPanelType::homepanel);
    EXPECT_EQ(gm->currentMenuContent, MenuContent::DressUp);
    EXPECT_EQ(gm->currentBigtype, BigEquipType::Dress);
    EXPECT_EQ(gm->CurrentDressBigEquipType, BigEquipType::Acc);
    EXPECT_EQ(gm->CurrentDefaultMakeBigEquipType, BigEquipType::Acc);
    // Vectors compare element by element, so the order of these types is checked as well as their
    // presence.
    EXPECT_EQ(gm->TuMoBigType, (std::vector<BigEquipType>{BigEquipType::Lip, BigEquipType::Face, BigEquipType::EyeBrow,
                                                          BigEquipType::EyeLash, BigEquipType::EyeShadow}));
    EXPECT_TRUE(gm->appearTheme.empty());
    EXPECT_TRUE(gm->rewardDataList.empty());
    EXPECT_EQ(gm->chapterData, nullptr);
    EXPECT_FALSE(gm->NPCHead);
}

TEST(GameManager, BothExperimentsStayOff) {
    engine::App app;
    GameManager* gm = GameManager::Instance();
    gm->ChageABTest(3);
    // The group is stored, yet the experiments below still answer 0. Asking three times guards
    // against an answer that changes between calls.
    EXPECT_EQ(gm->abGroup, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gm->_BetAB(), 0);
        EXPECT_EQ(gm->RewawrdCurrencyWindowABTest(), 0);
    }
}

TEST(GameManager, ResettingTheBetKeepsTheVideoFlag) {
    engine::App app;
    GameManager* gm = GameManager::Instance();
    // All four fields are moved off their reset values first, so each check can tell a reset from
    // a field that was never touched.
    gm->_isBet = true;
    gm->bet_CurrentCoin = 3000;
    gm->bet_rate = 0.6f;
    gm->_betExtraAds = true;
    gm->Reset_Bet();
    EXPECT_FALSE(gm->_isBet);
    EXPECT_EQ(gm->bet_CurrentCoin, 1000);
    EXPECT_FLOAT_EQ(gm->bet_rate, 0.0f);
    // Reset_Bet leaves this flag alone, so code that needs it cleared must do so itself.
    EXPECT_TRUE(gm->_betExtraAds);
}

TEST(GameManager, SharedMaterialsAreLoadedOnceFromTheirPaths) {
    engine::AppConfig config;
    config.resourcesRoot = VESTRO_RESOURCES_DIR;
    engine::App app(config);
    GameManager* gm = GameManager::Instance();
    auto mask = gm->MakeUpMat();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Shader(), "MakeUpMask");
    // The same pointer on a second call shows that the material is cached; makeUpMat is where it
    // is kept.
    EXPECT_EQ(gm->MakeUpMat(), mask);
    EXPECT_EQ(gm->makeUpMat, mask);
    auto gray = gm->UIGrayMat();
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->Shader(), "UIGray");
    EXPECT_EQ(gm->UIGrayMat(), gray);
    EXPECT_NE(gray, mask);
}

// Counts once per resume and never ends by itself. The coroutine keeps only a reference, so the
// counter must outlive every resume.
engine::Routine CountFrames(int& ticks) {
    while (true) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST(GameManager, StoppingTheCountdownsSkipsEmptyEntriesAndKeepsTheList) {
    engine::App app;
    GameManager* gm = GameManager::Instance();
    gm->StopItemUnlockTimeCoroutine();  // nothing to stop

    int first = 0, second = 0;
    gm->LittleItem_Coroutine.push_back(gm->StartRoutine(CountFrames(first)));
    // The empty handle sits between two running routines, so the second one stops only if the loop
    // carries on past it.
    gm->LittleItem_Coroutine.push_back(engine::RoutineHandle{});
    gm->LittleItem_Coroutine.push_back(gm->StartRoutine(CountFrames(second)));
    app.Step(1.0f / 60);
    app.Step(1.0f / 60);
    const int firstBefore = first, secondBefore = second;
    // Proves that the routine really ran over several frames; otherwise the unchanged counts below
    // would prove nothing.
    ASSERT_GT(firstBefore, 1);

    gm->StopItemUnlockTimeCoroutine();
    app.Step(1.0f / 60);
    app.Step(1.0f / 60);
    EXPECT_EQ(first, firstBefore);
    EXPECT_EQ(second, secondBefore);
    // The stopped handles stay in the list, so a later stop call meets them again.
    EXPECT_EQ(gm->LittleItem_Coroutine.size(), 3u);
}

}  // namespace
