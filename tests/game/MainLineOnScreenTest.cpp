// A new player's first contest, played with a finger on every screen size the game meets: each
// control the main line needs (home, matching, the dress-up screen's closet, items, make-up
// switch, tools, Preview and Submit, the reward windows, the tutorial's targets) must be pressed
// where it shows inside the window, and the tutorial must end at home with nothing stranded.
#include <gtest/gtest.h>

#include <string>

#include "FingerTestSupport.h"
#include "dressup/DressPanel.h"
#include "dressup/LittleItem.h"
#include "dressup/MakeUpMask.h"
#include "dressup/MakeUpToolsItemState.h"
#include "dressup/MenuBigEquipItem.h"
#include "framework/CommonData.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"

namespace {

using namespace fingertest;

const std::string kDressPath = "CanvasRoot/Canvas/DressPanel(Clone)";

class MainLineOnScreen : public FingerGame {
protected:
    // Waits, a few frames at a time, until the object at `path` can be pressed.
    bool WaitUntilPressable(const std::string& path, float seconds) {
        std::string why;
        for (float t = 0; t < seconds; t += 0.1f) {
            if (engine::SceneObject* o = Find(path); o && PressPoint(*o, why)) return true;
            Wait(0.1f);
        }
        return false;
    }
};

TEST_P(MainLineOnScreen, EveryControlIsPressedInsideTheWindowAndTheTutorialEndsAtHome) {
    Start({});  // a new player: the tutorial runs
    ASSERT_TRUE(IsOpen("GuidePanel"));
    Screenshot(ShotName("main-line-home"));
    Press("CanvasRoot/Canvas/HomePanel(Clone)/StartButton", 6.2f);
    Press("CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton", 6.5f);
    ASSERT_TRUE(IsOpen("DressPanel"));
    Screenshot(ShotName("main-line-dress"));

    Press(kDressPath + "/UI/BottomParent/ClosetButton");
    engine::SceneObject* dress = FirstWearable(BigEquipType::Dress, true);
    ASSERT_NE(dress, nullptr);
    Press(*dress);
    Resize();
    Press(kDressPath + "/UI/Right/MakeUpButton", 1.5f);
    Press(kDressPath + "/UI/Right/#3/Viewport/Content/#1");  // the lip tab
    engine::SceneObject* lipstick = FirstWearable(BigEquipType::Lip, false);
    ASSERT_NE(lipstick, nullptr);
    Press(*lipstick, 1);
    Screenshot(ShotName("main-line-make-up"));

    // The lipstick across the lips.
    const auto& worn = GameManager::Instance()->dic_Tools.at(BigEquipType::Lip)->listItem;
    ASSERT_FALSE(worn.empty()) << "no lipstick was put on";
    MakeUpMask& mask = *worn.back();
    engine::SceneObject& tool = *Find(kDressPath + "/UI/MakeUp/content/lip");
    Vec2 finger = Grab(tool);
    Sweep(finger, mask.lastPoint, DrawnMiddle(*mask.M_Img()), tool, 40);
    Release(finger);
    EXPECT_GT(mask.DiscsPainted(), 0u) << "the lips were painted";

    ASSERT_TRUE(WaitUntilPressable(kDressPath + "/UI/PreViewButton", 1)) << "Preview is not on the screen";
    Screenshot(ShotName("main-line-painted"));
    Press(kDressPath + "/UI/PreViewButton", 1.5f);
    Screenshot(ShotName("main-line-preview"));
    Press(kDressPath + "/UI/SubmitLookButton", 3);
    Wait(20);
    ASSERT_TRUE(IsOpen("GameOverPanel"));
    Wait(3);  // the trophy bar has slid in
    Screenshot(ShotName("main-line-game-over"));
    for (const char* shown : {"WonPanel", "Slider"}) {
        engine::SceneObject* o = Find(std::string("CanvasRoot/Canvas/GameOverPanel(Clone)/") + shown);
        ASSERT_NE(o, nullptr) << shown;
        engine::UiLayout::Run(app->scene());
        EXPECT_TRUE(engine::ScreenSpace::ScreenRect(app->scene()).Contains(o->rect().worldRect().center())) << shown;
    }

    const std::string reward = "CanvasRoot/CanvasWindows/RewardCurrencyWindow(Clone)/Content/B/OKBtn";
    ASSERT_TRUE(WaitUntilPressable(reward, 10)) << "the reward window's OK is not on the screen";
    Screenshot(ShotName("main-line-reward"));
    Press(reward, 8);  // the rewarded video plays to its end
    Press(kDressPath + "/UI/HomeContent/HomeButton", 1);
    EXPECT_TRUE(IsOpen("HomePanel"));
    EXPECT_FALSE(IsOpen("GuidePanel")) << "the tutorial's overlay is still up";
    EXPECT_FALSE(PlayerPrefsData::IsGuide());
    // The trophy road's rewards, one window each.
    const std::string road = "CanvasRoot/CanvasWindows/RewardPanel(Clone)/Content/OKButton";
    for (int shown = 0; shown < 5 && WaitUntilPressable(road, 1.5f); ++shown) Press(road, 0.8f);
    Screenshot(ShotName("main-line-back-home"));
    EXPECT_FALSE(engine::Log::Contains("tutorial step", engine::LogLevel::Error)) << "a tutorial step had no target";
}

INSTANTIATE_TEST_SUITE_P(Screens, MainLineOnScreen, ::testing::ValuesIn(PlayedScreens(true)), ScreenName);

}  // namespace
