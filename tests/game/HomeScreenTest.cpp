// The home screen and the settings window as a player meets them: the game is started on the
// sample data in a data folder of its own, taps go through the input layer, and the checks read
// what the screen shows, what was saved and what the sound manager plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/SoundManager.h"
#include "framework/SoundPath.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "game/RedPointManager.h"
#include "game/ThemeAndPractiseData.h"
#include "home/DotItem.h"
#include "home/HomePanel.h"
#include "home/HomeRoadPoint.h"
#include "home/RewardManager.h"
#include "home/WatchDynamicsData.h"
#include "records/GuideType.h"
#include "services/analytics/ProductAnalytics.h"
#include "support/StartedGame.h"

namespace {

namespace fs = std::filesystem;

// Scene paths of the two panels while they are open. Find gives null for such a path once the
// panel is closed.
constexpr const char* kHome = "CanvasRoot/Canvas/HomePanel(Clone)";
constexpr const char* kSetting = "CanvasRoot/Canvas/SettingPanel(Clone)";
constexpr int kLastRow = 31;  // the road's end in the sample data: nothing left to judge

// Guide steps heard since the last clear. It is a global because RecordStep has to be a plain
// function: TearDown removes the listener by that same function pointer, which a capturing lambda
// could not offer.
std::vector<GuideType> g_steps;
void RecordStep(GuideType step) { g_steps.push_back(step); }

// Fixture for the home screen. A test launches the game on prepared saved data, taps parts by
// their scene path and may end and relaunch the game several times, so pointers into the scene or
// its services must not be kept across a launch.
class HomeScreen : public testsupport::StartedGame {
protected:
    HomeScreen() : StartedGame("home-screen") {}
    void SetUp() override {
        StartedGame::SetUp();
        g_steps.clear();
        // The token is released because TearDown removes the listener by its function. It is
        // registered before a test launches the game, so the step sent while the first home screen
        // is built is heard too.
        Zel::EventCenter::AddListener(GuideType::GuideStep, &RecordStep).Release();
    }
    void TearDown() override {
        // Takes things down in the reverse order of their setup: the game, then the listener, then
        // the base fixture.
        app.reset();
        Zel::EventCenter::RemoveListener(GuideType::GuideStep, &RecordStep);
        StartedGame::TearDown();
    }
    // A new install on an empty data folder.
    void Fresh() {
        // The game has to end before its folder is emptied, since a running one could still write
        // its data back.
        app.reset();
        ClearData();
    }
    // A player whose road is judged to its end, so that no reward window stands over the screen.
    void LaunchAt(int trophies, int roadIndex = kLastRow) {
        // The callback fills the saved data before the home screen is built, so locks, badges and
        // road already reflect it. Calling GetRewardID with an argument stores the road index;
        // with the default 31, even LaunchAt(100) has no rewards waiting.
        Launch([trophies, roadIndex] {
            PlayerPrefsData::TrophyCount(trophies);
            PlayerPrefsData::GetRewardID(roadIndex);
        });
    }
    // Back from a mode: the home screen is built anew.
    void ReopenHome() {
        // Closing and opening each get a tenth of a second of frames, so the old panel is gone
        // before a new one takes the same scene path. References obtained from Home() before this
        // call are stale afterwards.
        Zel::PanelController& panels = Zel::PanelController::Instance();
        panels.Close("HomePanel");
        Wait(0.1f);
        panels.Open("HomePanel");
        Wait(0.1f);
    }
    engine::SceneObject& Home(const std::string& part) {
        engine::SceneObject* o = Find(std::string(kHome) + "/" + part);
        // Throwing names the missing part in the test's failure, where returning a reference
        // through a null pointer would crash the whole run.
        if (!o) throw std::runtime_error("no home part " + part);
        return *o;
    }
    // A part under a hidden parent counts as hidden here, even if its own flag is on.
    bool Shown(const std::string& homePart) { return Home(homePart).activeInHierarchy(); }
    // Reads the analytics lines and keeps those of kind "event", in order and with repeats, so
    // comparing the size before and after a tap tells whether that tap sent anything.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (auto& line : app->Service<services::analytics::ProductAnalytics>().Lines())
            if (line["kind"] == "event") names.push_back(line["name"]);
        return names;
    }
    int Count(const std::string& path) { return RedPointManager::Instance().GetRedpointCount(path); }
};

// "event_unlock" is 80 and "studio_unlock" 100 in the sample data.
TEST_F(HomeScreen, TheRankingButtonAndTheStudioTabOpenAtTheirTrophyCounts) {
    struct Case {
        int trophies;
        bool ranking, studio;
    };
    // Each threshold is tried one below and exactly on it: 79 keeps the ranking locked and 80
    // opens it, 99 keeps the studio locked and 100 opens it.
    for (const Case c : {Case{0, false, false}, Case{79, false, false}, Case{80, true, false}, Case{99, true, false},
                         Case{100, true, true}}) {
        SCOPED_TRACE(c.trophies);
        // The taps below leave saved marks, such as the clicked studio button, so each case needs
        // empty data.
        Fresh();
        LaunchAt(c.trophies);
        EXPECT_EQ(Shown("rightBtns/rankingBtn/lock"), !c.ranking);
        EXPECT_EQ(Shown("downToggles/studioToggle/lock"), !c.studio);
        EXPECT_EQ(Shown("downToggles/studioToggle/GuideFx"), c.studio);

        const std::string theme = RedPointManager::Instance().Theme();
        // Read before the tap, because a tap on the locked button must leave this count as it was,
        // while a tap on the open one must bring it to 0.
        const int themeBadge = Count(theme);
        engine::Log::Clear();
        Tap(std::string(kHome) + "/rightBtns/rankingBtn");
        EXPECT_EQ(IsOpen("RankingWindow"), c.ranking);
        // The ranking window must be out of the way before the next tap, or it could take the tap
        // meant for the studio tab.
        Zel::PanelController::Instance().Close("RankingWindow");
        Wait(0.1f);
        Tap(std::string(kHome) + "/downToggles/studioToggle");
        EXPECT_EQ(Sent("vorla_eventstart"), c.ranking);
        EXPECT_EQ(ThemeAndPractiseData::instance().IsTouchThemeBtn(), c.ranking);
        EXPECT_EQ(Count(theme), c.ranking ? 0 : themeBadge);
        EXPECT_EQ(Sent("vorla_studiostart"), c.studio);
        EXPECT_EQ(PlayerPrefsData::StudioButtonClicked(), c.studio);
        EXPECT_EQ(IsOpen("StudioPlayerPanel"), c.studio);
        app.reset();
    }
}

// Every button and tab shows its drawn icon with its label below it, inside the button; a locked
// one is covered by a picture of its own size that leaves the rounded corners out.
TEST_F(HomeScreen, ButtonsShowTheirIconAboveTheirLabelAndALockFollowsTheirCorners) {
    LaunchAt(0);
    // Fails on an object without an image, an image without a sprite, and a sprite marked as
    // missing. It returns a reference to the sprite the image holds, so use it while that image is
    // alive.
    auto drawn = [](engine::SceneObject& o) -> const engine::Sprite& {
        auto* image = o.GetComponent<engine::Image>();
        if (!image || !image->sprite() || image->sprite()->IsMissing())
            throw std::runtime_error(o.name() + " shows no drawn picture");
        return *image->sprite();
    };
    for (const char* button :
         {"rightBtns/rankingBtn", "rightBtns/phoneBtn", "rightBtns/storeBtn", "rightBtns/practiseBtn",
          "downToggles/studioToggle", "downToggles/homeToggle", "downToggles/storyToggle"}) {
        SCOPED_TRACE(button);
        const std::string at = button;
        const engine::Rect tile = Home(at).rect().worldRect();
        const engine::Rect icon = Home(at + "/Icon").rect().worldRect();
        const engine::Rect label = Home(at + "/Text").rect().worldRect();
        EXPECT_NO_THROW(drawn(Home(at + "/Icon")));
        // World y grows upward: the icon's lower edge must be at or above the label's upper edge.
        // Touching is allowed.
        EXPECT_GE(icon.min().y, label.max().y) << "the label reaches into the icon";
        EXPECT_GE(label.min().y, tile.min().y) << "the label hangs below the button";
        EXPECT_GE(icon.min().x, tile.min().x);
        EXPECT_LE(icon.max().x, tile.max().x);
        EXPECT_LE(icon.max().y, tile.max().y);
        engine::SceneObject* lock = Find(std::string(kHome) + "/" + at + "/lock");
        // Buttons without a lock child are finished here; the checks below are for those that have
        // one.
        if (!lock) continue;
        const engine::Sprite& cover = drawn(*lock);
        EXPECT_EQ(lock->rect().worldRect(), tile);
        const engine::Texture& t = *cover.GetTexture();
        // The sprite may be one area of a larger texture, so pixels are looked up from the area's
        // own origin r.x, r.y and not from 0, 0.
        const engine::PixelRect r = cover.Rect();
        // Two pixels in from the corner must be fully transparent, which a rounded corner gives
        // and a square one does not. The second sample, in the middle column and 20 pixels from
        // the far edge, shows that the cover is not simply empty.
        EXPECT_EQ(t.GetPixel(r.x + 2, r.y + 2).a, 0) << "a square corner";
        EXPECT_GT(t.GetPixel(r.x + r.w / 2, r.y + r.h - 20).a, 100) << "no cover";
    }
    // The settings button is a gear.
    EXPECT_EQ(drawn(Home("LeftContent/SetButton/Icon")).Name(), "Vestro/UI/Common/gear");
}

// The road scrolls between the top bar and the tabs: its clip leaves out the head and settings
// buttons (the currency bar's row) and the tab bar, and the dots keep the whole screen's coordinates.
TEST_F(HomeScreen, TheRoadIsClippedBetweenTheTopBarAndTheTabs) {
    LaunchAt(30);
    engine::SceneObject& scroll = Home("RoadScroll");
    ASSERT_NE(scroll.GetComponent<engine::RectMask>(), nullptr);
    // The clip is the rectangle of RoadScroll itself, the object that carries the mask.
    const engine::Rect clip = scroll.rect().worldRect();
    for (const char* button : {"LeftContent/HeadButton", "LeftContent/SetButton", "downToggles"}) {
        SCOPED_TRACE(button);
        const engine::Rect r = Home(button).rect().worldRect();
        // A button passes if it lies wholly below or wholly above the clip. Sharing an edge is
        // fine, and x plays no part.
        EXPECT_TRUE(r.max().y <= clip.min().y || r.min().y >= clip.max().y);  // outside the clip
    }
    const engine::Rect screen = Find(kHome)->rect().worldRect();
    // The Viewport inside the mask is as large as the whole panel, so making the clip smaller does
    // not move the dots.
    EXPECT_EQ(Home("RoadScroll/Viewport").rect().worldRect(), screen);
}

TEST_F(HomeScreen, TheStudioTabGlowsUntilItsFirstTapAndNeverAfter) {
    LaunchAt(100);
    EXPECT_TRUE(Shown("downToggles/studioToggle/GuideFx"));
    // Seeing the screen again must not end the glow; the tap below does.
    ReopenHome();
    EXPECT_TRUE(Shown("downToggles/studioToggle/GuideFx"));
    Tap(std::string(kHome) + "/downToggles/studioToggle");
    EXPECT_FALSE(Shown("downToggles/studioToggle/GuideFx"));
    // The tap also starts the studio's tutorial. For a player who has completed it the flag stays
    // false, as the test of all buttons checks.
    EXPECT_TRUE(GameManager::Instance()->isStuidoGuide);
    // A restart shows that the end of the glow was saved and not just held in memory.
    Restart();
    EXPECT_FALSE(Shown("downToggles/studioToggle/GuideFx"));
}

TEST_F(HomeScreen, EachSideButtonsBadgeFollowsItsBranchOfTheTree) {
    LaunchAt(100);
    RedPointManager& red = RedPointManager::Instance();
    struct Case {
        const char* badge;
        std::string leaf;
    };
    // Pairs each badge with a leaf below it in the red point tree. The test changes the leaf and
    // watches the badge, so the count has to travel from one to the other.
    const std::vector<Case> cases{{"rightBtns/rankingBtn/red", red.Theme_ranking()},
                                  {"rightBtns/practiseBtn/red", red.Practise_refesh()},
                                  {"rightBtns/storeBtn/red", red.Store_freeGift()},
                                  {"rightBtns/phoneBtn/red", red.Post_newPost()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        // Both directions are checked on the open screen, with no reopening: the badge must appear
        // at 1 and go away at 0.
        red.SetPointCount(c.leaf, 1);
        EXPECT_TRUE(Shown(c.badge));
        red.SetPointCount(c.leaf, 0);
        EXPECT_FALSE(Shown(c.badge));
    }
    // A closed screen leaves no handler behind on the tree.
    Zel::PanelController::Instance().Close("HomePanel");
    // Lets the closing finish, so that the counts set next meet a screen that is really gone.
    Wait(0.1f);
    for (const Case& c : cases) red.SetPointCount(c.leaf, 1);
    // A handler still attached to the closed panel would show up as an error naming HomePanel.
    EXPECT_FALSE(engine::Log::Contains("HomePanel", engine::LogLevel::Error));
}

TEST_F(HomeScreen, BadgesAtOpeningComeFromTheFreeGiftTheNewPostAndTheContestPeriods) {
    Launch([] {
        PlayerPrefsData::TrophyCount(100);
        PlayerPrefsData::GetRewardID(kLastRow);
    });
    // A first start: the gift waits, both periods are new, nothing is posted.
    EXPECT_TRUE(Shown("rightBtns/storeBtn/red"));
    EXPECT_TRUE(Shown("rightBtns/rankingBtn/red"));
    EXPECT_TRUE(Shown("rightBtns/practiseBtn/red"));
    EXPECT_FALSE(Shown("rightBtns/phoneBtn/red"));

    // The flag is set first and the screen rebuilt after it, because this test is about what the
    // badges show at opening.
    WatchDynamicsData::Instance().IsNewPost(true);
    ReopenHome();
    EXPECT_TRUE(Shown("rightBtns/phoneBtn/red"));
    Tap(std::string(kHome) + "/rightBtns/phoneBtn");
    EXPECT_FALSE(Shown("rightBtns/phoneBtn/red"));
    EXPECT_TRUE(Sent("vorla_poststart"));
    // The post badge must stay down after a restart, so the tap has to save that the post was
    // seen.
    Restart();
    EXPECT_FALSE(Shown("rightBtns/phoneBtn/red"));

    // The practice button has no gate; its tap records the touch and lowers its badge.
    Tap(std::string(kHome) + "/rightBtns/practiseBtn");
    // The button's lack of a gate is not tested at a low count here, as this player has 100
    // trophies; what counts is that one tap records the touch, lowers the badge and sends the
    // event.
    EXPECT_TRUE(ThemeAndPractiseData::instance().IsTouchPracticeBtn());
    EXPECT_FALSE(Shown("rightBtns/practiseBtn/red"));
    EXPECT_TRUE(Sent("vorla_practicestart"));
}

TEST_F(HomeScreen, EveryButtonOpensItsScreenOrSaysThatTheScreenIsMissing) {
    // A returning player past the story's and the studio's own tutorials, whose overlays would
    // stand over the screen.
    Launch([] {
        PlayerPrefsData::TrophyCount(100);
        PlayerPrefsData::GetRewardID(kLastRow);
        PlayerPrefsData::Guide_Story_Completed(true);
        PlayerPrefsData::Guide_Studio_Completed(true);
    });
    struct Case {
        const char* button;
        const char* screen;
        const char* event;  // analytics, or ""
    };
    // One row for each button: the screen it leads to and the event its tap must send. An empty
    // event skips that check, it does not claim that nothing was sent.
    for (const Case& c :
         {Case{"LeftContent/SetButton", "SettingPanel", ""}, Case{"StartButton", "MatchPanel", "vorla_startmatch"},
          Case{"LeftContent/HeadButton", "HeadSelectPanel", ""},
          Case{"rightBtns/rankingBtn", "RankingWindow", "vorla_eventstart"},
          Case{"rightBtns/phoneBtn", "WatchDynamicsPanel", "vorla_poststart"},
          Case{"rightBtns/storeBtn", "StoreWindow", ""},
          Case{"rightBtns/practiseBtn", "PractiseEventWindow", "vorla_practicestart"},
          Case{"downToggles/studioToggle", "StudioPlayerPanel", "vorla_studiostart"},
          Case{"downToggles/storyToggle", "StorySelectPanel", "vorla_storystart"}}) {
        SCOPED_TRACE(c.button);
        // Some screens may take the home screen's place, so it is opened again when needed before
        // the next button is tapped.
        if (!IsOpen("HomePanel")) Zel::PanelController::Instance().Open("HomePanel");
        Wait(0.1f);
        // Cleared before each tap, so a "missing" message found below belongs to this button and
        // not to an earlier one.
        engine::Log::Clear();
        Tap(std::string(kHome) + "/" + c.button);
        // The expected result depends on which panels are registered: a registered screen must
        // open, any other must be reported in the log by its name. A screen registered later is
        // thereby held to the stricter check without a change here.
        if (Zel::PanelController::IsRegistered(c.screen)) {
            EXPECT_TRUE(IsOpen(c.screen));
            Zel::PanelController::Instance().Close(c.screen);
            Wait(0.2f);
        } else {
            EXPECT_TRUE(engine::Log::Contains(std::string("the screen ") + c.screen + " is missing"));
        }
        if (*c.event) {
            EXPECT_TRUE(Sent(c.event));
        }
    }
    EXPECT_TRUE(PlayerPrefsData::StoryButtonClicked());
    // The studio tab was tapped above, but with the studio tutorial completed the tap must not
    // start it again.
    EXPECT_FALSE(GameManager::Instance()->isStuidoGuide);

    // The home tab does nothing.
    ReopenHome();
    engine::Log::Clear();
    // An unchanged number of events shows that the tap sent nothing, whatever the buttons before
    // it had sent.
    const std::size_t events = EventNames().size();
    Tap(std::string(kHome) + "/downToggles/homeToggle");
    EXPECT_EQ(EventNames().size(), events);
    EXPECT_FALSE(engine::Log::Contains("is missing"));
}

TEST_F(HomeScreen, TheStartButtonLocksAfterItsTapOnlyDuringTheTutorial) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        Fresh();
        // SetUp clears the list once for the whole test, so the second round would otherwise still
        // hold the first round's step.
        g_steps.clear();
        // The first argument prepares nothing. The second says whether the tutorial is already
        // behind the player, which the assertion on IsGuide confirms before anything else is
        // judged.
        Launch({}, !tutorial);
        ASSERT_EQ(PlayerPrefsData::IsGuide(), tutorial);
        EXPECT_EQ(g_steps, tutorial ? std::vector<GuideType>{GuideType::HomeStartButton} : std::vector<GuideType>{});
        if (tutorial) Screenshot("home-first-start.png");
        Tap(std::string(kHome) + "/StartButton");
        // During the tutorial the button must go dead after its tap. Step 1 is marked as done in
        // both rounds, but the start event belongs to normal play and must be absent from the
        // tutorial.
        EXPECT_EQ(Home("StartButton").GetComponent<engine::Button>()->interactable, !tutorial);
        EXPECT_TRUE(PlayerPrefsData::GuideStepFlag(1));
        EXPECT_EQ(Sent("vorla_startmatch"), !tutorial);
        app.reset();
    }
}

TEST_F(HomeScreen, TheProfilePictureFollowsTheSavedChoice) {
    Launch([] { PlayerPrefsData::CurrentHeadImg(3); });
    // Looks the sprite up anew on each call, because a changed choice replaces the sprite on the
    // image.
    auto picture = [this] {
        return Home("LeftContent/HeadButton/HeadItemImg").GetComponent<engine::Image>()->sprite();
    };
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->Name(), "3");
    // The screen is neither reopened nor stepped by hand here: saving the choice must itself
    // update the picture.
    PlayerPrefsData::CurrentHeadImg(7);
    EXPECT_EQ(picture()->Name(), "7");
}

TEST_F(HomeScreen, BackFromTheTutorialContestTheScreenPointsAtThePhoneOnce) {
    Launch();
    // Drops any steps sent by the launch, so the list below holds what the reopened screen sends.
    g_steps.clear();
    // This flag works once. The next build of the home screen sends the phone step and clears the
    // flag, so the second reopening adds nothing and the list stays at one entry.
    GameManager::Instance()->guide_mainLinebackHome = true;
    ReopenHome();
    EXPECT_EQ(g_steps, std::vector<GuideType>{GuideType::HomePostButton});
    EXPECT_FALSE(GameManager::Instance()->guide_mainLinebackHome);
    ReopenHome();
    EXPECT_EQ(g_steps.size(), 1u);
}

// Sample road: 32 rows, every betweenPoint 0; row 1 is Rome (0), 7 Paris (60), 2 clothes (10).
TEST_F(HomeScreen, TheRoadLaysEveryRowOnTheSineAndScrollsTheNextRowToTheSamePlace) {
    // The start, the middle and the end of the road, each with a trophy count to match its row.
    struct Case {
        int trophies, index;
    };
    // NAN stands for "not measured yet". The first case sets the height and the later ones are
    // compared with it. It has to be tested with isnan, since NAN is not equal even to itself.
    float targetY = NAN;
    for (const Case c : {Case{0, 0}, Case{130, 15}, Case{432, kLastRow}}) {
        SCOPED_TRACE(c.index);
        Fresh();
        Launch([c] {
            PlayerPrefsData::TrophyCount(c.trophies);
            PlayerPrefsData::GetRewardID(c.index);
        });
        auto& dots = DotItemManager::Instance().allDotItem;
        // Stops the test here if the road has another length, because the loop indexes rows 0 to
        // 31 directly.
        ASSERT_EQ(dots.size(), 32u);
        for (int i = 0; i < 32; ++i) {
            const engine::Vec2 p = dots[i]->rect().anchoredPosition();
            // One row is 6π/90, or 12 degrees, so a full wave takes 30 rows. Row 1 gives sin(6π)
            // and stands in the middle; row 2 is 12 degrees less, so x is 300 * sin(-12°), about
            // -62.4.
            const float x = 300 * std::sin(static_cast<float>(1 - i + 90) / 90.0f * 3.1415927f * 6.0f);
            EXPECT_NEAR(p.x, x, 0.01f) << i;
            // Rows rise evenly by 145 from 900, so the last one, row 31, stands at 900 + 4495 =
            // 5395.
            EXPECT_FLOAT_EQ(p.y, 900 + 145.0f * i) << i;
        }
        // The content holds the whole road: 32 x 145 + 900 + 50 - 1920 beyond the screen.
        HomeRoadPoint* road = Home("RoadScroll").GetComponent<HomeRoadPoint>();
        EXPECT_FLOAT_EQ(road->extra, 3670);
        engine::LayoutRect& content = Home("RoadScroll/Viewport/Content").rect();
        // Its top is 450 above the road's extra height, its bottom where the template puts it.
        EXPECT_FLOAT_EQ(content.sizeDelta().y, 3670 + 450 + 2370);
        // Row 15 (130 trophies) is judged as the screen is built, before the road is laid out.
        if (c.index == 15) {
            EXPECT_EQ(RewardManager::RoadIndex(), 16);
        }
        // Whatever the row, the one to reach next comes to rest at the same height on screen.
        const float y = dots[static_cast<std::size_t>(RewardManager::RoadIndex())]->rect().position().y;
        EXPECT_GT(y, 300);
        EXPECT_LT(y, 1700);
        if (std::isnan(targetY)) targetY = y;
        // Half a unit of tolerance between cases. The wide bounds above keep the shared height on
        // the screen, as three equal heights could still all be out of sight.
        EXPECT_NEAR(y, targetY, 0.5f);
        if (c.index == 15) Screenshot("home-road-middle.png");
        app.reset();
    }
}

TEST_F(HomeScreen, DotsLightUpOnceTheirTrophiesAreReached) {
    // 0 reaches none of the rewards looked at below; 60 reaches the clothes at 10, the pictures at
    // 20 and, exactly, Paris at 60.
    for (const int trophies : {0, 60}) {
        SCOPED_TRACE(trophies);
        Fresh();
        LaunchAt(trophies, 9);  // the next row, diamonds at 70, lies ahead
        auto& dots = DotItemManager::Instance().allDotItem;
        ASSERT_EQ(dots.size(), 32u);
        DotItem& clothes = *dots[2];  // 10 trophies, label above
        // The holder stays active in both states. What changes is which of its two images is
        // enabled, and exactly one of them is at a time.
        EXPECT_TRUE(clothes.RT_RewardNotStart->activeSelf());
        EXPECT_EQ(clothes.RewardStart_Img->enabled(), trophies >= 10);
        EXPECT_EQ(clothes.Img_RewardNotStart->enabled(), trophies < 10);
        EXPECT_TRUE(clothes.RT_UpBar->activeSelf());
        EXPECT_FALSE(clothes.RT_DownBar->activeSelf());
        // The bar shows the trophies the row asks for, not the number the player has.
        EXPECT_EQ(clothes.Txt_UpText->text, "10");
        DotItem& pictures = *dots[3];  // 20 trophies, label below
        EXPECT_TRUE(pictures.RT_DownBar->activeSelf());
        EXPECT_EQ(pictures.Txt_DownText->text, "20");
        EXPECT_EQ(pictures.RewardStart_Img->enabled(), trophies >= 20);
        DotItem& rome = *dots[1];
        EXPECT_TRUE(rome.RT_City->activeSelf());
        EXPECT_TRUE(rome.CityShadow_Img->enabled()) << "Rome is always shadowed";
        EXPECT_FALSE(rome.RT_UpBar->activeSelf());
        EXPECT_FALSE(rome.RT_DownBar->activeSelf());
        DotItem& paris = *dots[7];
        // 60 is exactly what Paris asks for, so its shadow must lift on reaching the number and
        // not one trophy later.
        EXPECT_EQ(paris.CityShadow_Img->enabled(), trophies < 60);
        // A city's name comes from the row's language field, while a mode's name, checked below,
        // comes from languageid.
        EXPECT_EQ(paris.Txt_CityName->text, Language(paris.trophyRoad->language));
        DotItem& mode = *dots[6];  // the practice mode at 50, label above
        EXPECT_TRUE(mode.upModel->activeSelf());
        EXPECT_EQ(mode.upmodelTxt->text, Language(mode.trophyRoad->languageid));
        DotItem& start = *dots[0];  // a plain step
        // The first row counts as open in both rounds, even with 0 trophies.
        EXPECT_TRUE(start.RT_DotNotOpen->activeSelf());
        EXPECT_TRUE(start.DotOPen->enabled());
        if (trophies == 60) Screenshot("home-returning.png");
        app.reset();
    }
}

// A mode's or a city's name stands beside its dot, toward the screen's middle: inside the screen and
// clear of every other dot of the road, its picture and its trophy bar.
TEST_F(HomeScreen, RoadLabelsStandInsideTheScreenClearOfTheOtherDots) {
    LaunchAt(0, 9);
    auto& dots = DotItemManager::Instance().allDotItem;
    ASSERT_EQ(dots.size(), 32u);
    // Compares strictly, so rectangles that merely touch do not overlap: one ending at x = 100 and
    // one starting at x = 100 pass.
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
    };
    // The parts of a dot a player sees.
    auto solid = [](DotItem& dot) {
        // Collects rectangles in world space. Inactive parts are left out, since they would report
        // clashes where the player sees nothing, and the city picture counts just for rows that
        // show a city.
        std::vector<engine::Rect> parts;
        for (engine::SceneObject* part :
             {dot.RT_DotNotOpen.get(), dot.RT_RewardNotStart.get(), dot.RT_UpBar.get(), dot.RT_DownBar.get()})
            if (part && part->activeSelf()) parts.push_back(part->rect().worldRect());
        if (dot.RT_City->activeSelf()) parts.push_back(dot.City_Img->object().rect().worldRect());
        return parts;
    };
    // Where a label's letters stand: its own width from the edge it is aligned to, a line high.
    auto letters = [](engine::Text& text) {
        // The text's rectangle can be wider than its words, so checking it whole would report
        // clashes with empty space. The letters are measured instead.
        const engine::Rect r = text.object().rect().worldRect();
        // Preferred width and font size are in the text's own units; the scale brings them into
        // the world units of the rectangle.
        const float scale = text.object().rect().lossyScale().x;
        const float w = text.PreferredWidth() * scale, h = static_cast<float>(text.fontSize) * scale;
        const int side = engine::HorizontalPart(text.alignment);
        // Side 0 is left, 1 is centre, the rest right. In a rectangle from 100 to 500 with letters
        // 120 wide, they start at 100, 240 or 380.
        const float x = side == 0 ? r.x : side == 1 ? r.center().x - w / 2 : r.max().x - w;
        return engine::Rect{x, r.center().y - h / 2, w, h};
    };
    const engine::Rect screen = Find("CanvasRoot/Canvas")->rect().worldRect();
    int labels = 0;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        DotItem& dot = *dots[i];
        for (engine::Text* text : {dot.upmodelTxt.get(), dot.downmodelTxt.get(), dot.Txt_CityName.get()}) {
            // A dot carries fields for several kinds of label. Those that are absent, hidden or
            // empty have no letters to check and are not counted.
            if (!text || !text->object().activeInHierarchy() || text->text.empty()) continue;
            SCOPED_TRACE(text->text);
            ++labels;
            const engine::Rect label = letters(*text);
            EXPECT_GE(label.x, screen.x);
            EXPECT_LE(label.max().x, screen.max().x);
            // Tests the label against the parts of the other dots. Its own dot gets an empty list,
            // since a label belongs close to it.
            for (std::size_t j = 0; j < dots.size(); ++j)
                for (const engine::Rect& part : j == i ? std::vector<engine::Rect>{} : solid(*dots[j]))
                    EXPECT_FALSE(overlap(label, part)) << "row " << j;
        }
    }
    // Guards the loop itself: if labels were hidden or lost, the checks above would pass without
    // having looked at them.
    EXPECT_EQ(labels, 8);  // five cities, three modes
}

TEST_F(HomeScreen, AfterAContestTheRewardsComeOneByOneAndThenTheRatingPromptOnce) {
    // Three plays are still too few for the rating prompt and four are enough.
    for (const int plays : {3, 4}) {
        SCOPED_TRACE(plays);
        Fresh();
        Launch();
        ASSERT_FALSE(IsOpen("RewardPanel"));
        // A contest brought 30 trophies: rows at 10, 20 and 30 (clothes, pictures, make-up).
        PlayerPrefsData::TrophyCount(30);
        PlayerPrefsData::PlayCount(plays);
        ReopenHome();
        // The rewards are queued while the screen is built, ahead of any window. This tells a
        // wrong queue apart from a window that fails to open.
        EXPECT_EQ(GameManager::Instance()->rewardDataList.size(), 3u) << "judged as the screen was built";
        EXPECT_FALSE(IsOpen("RewardPanel")) << "the notices wait half a second";
        // Just over the half second the notices wait.
        Wait(0.6f);
        // Each OK must close one reward and bring up the next, three times in all. The rating
        // prompt has to hold back until the last one is gone.
        for (int shown = 0; shown < 3; ++shown) {
            ASSERT_TRUE(IsOpen("RewardPanel")) << shown;
            EXPECT_FALSE(IsOpen("RatePanel"));
            // Reward windows hang under CanvasWindows, not under the Canvas that holds the home
            // screen, hence the different path.
            Tap("CanvasRoot/CanvasWindows/RewardPanel(Clone)/Content/OKButton");
        }
        EXPECT_FALSE(IsOpen("RewardPanel"));
        EXPECT_EQ(IsOpen("RatePanel"), plays > 3);
        // The prompt is marked as done once it is shown, before any answer, so closing it on the
        // next line does not bring it back later.
        EXPECT_EQ(PlayerPrefsData::HavedRate(), plays > 3);
        if (IsOpen("RatePanel")) Zel::PanelController::Instance().Close("RatePanel");
        Wait(0.5f);
        // The next contest: no second prompt, rated or not.
        PlayerPrefsData::TrophyCount(40);
        ReopenHome();
        Wait(0.6f);
        Tap("CanvasRoot/CanvasWindows/RewardPanel(Clone)/Content/OKButton");
        // With four plays the saved mark holds the prompt back. With three the count has not
        // grown, so the prompt is still not due.
        EXPECT_FALSE(IsOpen("RatePanel"));
    }
}

// The settings window, opened from the home screen's settings button.
class SettingScreen : public HomeScreen {
protected:
    // The assertion ends just this helper when it fails, and the calling test goes on. An
    // assertion of this kind needs a function that returns void.
    void OpenSettings() {
        Tap(std::string(kHome) + "/LeftContent/SetButton");
        ASSERT_TRUE(IsOpen("SettingPanel"));
    }
    // Takes "Music" or "Sound". The path is both the place to tap and the parent of the knob Front
    // and of the labels On and Off.
    std::string SwitchAt(const char* which) { return std::string(kSetting) + "/Content/" + which + "/background"; }
    // Measured from the switch's own background: 68.5 is the right side, on, and -68.5 the left,
    // off. The window must be open, as the result of Find is used unchecked.
    float KnobX(const char* which) { return Find(SwitchAt(which) + "/Front")->rect().localPosition().x; }
    std::string KnobText(const char* which) { return TextAt(SwitchAt(which) + "/Front/Text"); }
    // Asks for the manager on each call, because tests relaunch the game and a kept reference
    // would belong to the earlier run.
    Zel::SoundManager& Sound() { return *Zel::SoundManager::Instance(); }
};

TEST_F(SettingScreen, EachKnobShowsItsSavedSideAtOnceAndTheMusicPlaysOn) {
    struct Case {
        bool music, sound;
    };
    // Each switch is seen off while the other is on, so a knob that read the other's setting would
    // be caught.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.sound));
        Fresh();
        LaunchAt(0);
        PlayerPrefsData::Music(c.music);
        PlayerPrefsData::Sound(c.sound);
        // Taken after the settings are saved and before the window opens, so the comparison below
        // shows what opening the window alone does to the menu music.
        const bool menuPlaying = Sound().activeBGM->isPlaying();
        Zel::PanelController::Instance().Open("SettingPanel");
        // Runs one frame with no time passing. A knob that slid to its side would still be on its
        // way, so this requires it to start there.
        app->Step(0.0f);
        EXPECT_FLOAT_EQ(KnobX("Music"), c.music ? 68.5f : -68.5f);
        EXPECT_FLOAT_EQ(KnobX("Sound"), c.sound ? 68.5f : -68.5f);
        EXPECT_EQ(KnobText("Music"), Language(c.music ? 10042 : 10043));
        EXPECT_EQ(KnobText("Sound"), Language(c.sound ? 10042 : 10043));
        // The knob covers the label of its own state, so the free one names the other.
        for (const char* which : {"Music", "Sound"}) {
            const bool on = std::string(which) == "Music" ? c.music : c.sound;
            // The label under the knob must be within 10 units of it: with music on, the knob is
            // at 68.5 and the On label between 58.5 and 78.5.
            const float covered = Find(SwitchAt(which) + (on ? "/On" : "/Off"))->rect().localPosition().x;
            EXPECT_NEAR(covered, KnobX(which), 10.0f) << which;
        }
        EXPECT_EQ(Sound().activeBGM->isPlaying(), menuPlaying);
        EXPECT_FALSE(Sound().DressBGM->isPlaying());
        app.reset();
    }
}

TEST_F(SettingScreen, TheMusicSwitchStopsEveryMusicAndRestartsTheScreensOwn) {
    struct Case {
        GameScene scene;
        // A function, not a stored source, because each case launches the game anew and the source
        // must come from the manager of that launch. Lambdas without captures convert to this
        // pointer type.
        engine::AudioSource* (*source)(Zel::SoundManager&);
        const char* clip;
    };
    const std::vector<Case> cases{
        {GameScene::HomePanel, [](Zel::SoundManager& s) { return s.activeBGM.get(); }, "MenuBGM"},
        {GameScene::Dresspanel, [](Zel::SoundManager& s) { return s.DressBGM.get(); }, "DressBGM"},
        {GameScene::FaceSpaPanel, [](Zel::SoundManager& s) { return s.FaceSpaBGM.get(); }, "studio_BGM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        Fresh();
        LaunchAt(0);
        OpenSettings();
        // The scene is set by hand while the home screen still stands behind the window. The
        // switch goes by this value when it picks the music to restart.
        GameManager::Instance()->gameScene = c.scene;
        Tap(SwitchAt("Music"));
        EXPECT_FALSE(PlayerPrefsData::Music());
        EXPECT_FLOAT_EQ(KnobX("Music"), -68.5f);
        EXPECT_EQ(KnobText("Music"), Language(10043));
        // The menu music is judged by its volume because it fades out, the two others by whether
        // they play.
        EXPECT_FLOAT_EQ(Sound().activeBGM->volume, 0.0f) << "the menu music faded out";
        EXPECT_FALSE(Sound().DressBGM->isPlaying());
        EXPECT_FALSE(Sound().FaceSpaBGM->isPlaying());

        Tap(SwitchAt("Music"));
        EXPECT_TRUE(PlayerPrefsData::Music());
        EXPECT_FLOAT_EQ(KnobX("Music"), 68.5f);
        EXPECT_EQ(KnobText("Music"), Language(10042));
        engine::AudioSource* own = c.source(Sound());
        // Playing is not enough: the clip's name below shows that the scene's own music came back.
        // The assertion on the clip stands before its name is read through the pointer.
        EXPECT_TRUE(own->isPlaying());
        ASSERT_TRUE(own->clip);
        EXPECT_EQ(own->clip->Name(), c.clip);
        if (c.scene == GameScene::FaceSpaPanel) {
            EXPECT_FALSE(Sound().DressBGM->isPlaying());
        }
        if (c.scene != GameScene::HomePanel) {
            // Outside the home scene the menu music must stay faded out, or two pieces would sound
            // together.
            EXPECT_FLOAT_EQ(Sound().activeBGM->volume, 0.0f);
        }
        if (c.scene == GameScene::HomePanel) Screenshot("settings.png");
        app.reset();
    }
    // Saved: the next start stays silent.
    Fresh();
    LaunchAt(0);
    OpenSettings();
    Tap(SwitchAt("Music"));
    Restart();
    EXPECT_FALSE(PlayerPrefsData::Music());
    // Fetched after the restart, so this is the new run's manager. It must have read the saved
    // switch before starting any menu music.
    EXPECT_FALSE(Zel::SoundManager::Instance()->activeBGM->isPlaying());
}

TEST_F(SettingScreen, TheSoundSwitchSilencesTheEffectsUntilTurnedOnAgain) {
    LaunchAt(0);
    OpenSettings();
    Tap(SwitchAt("Sound"));
    EXPECT_FALSE(PlayerPrefsData::Sound());
    EXPECT_FLOAT_EQ(KnobX("Sound"), -68.5f);
    EXPECT_FLOAT_EQ(KnobX("Music"), 68.5f) << "the other switch stays";
    EXPECT_TRUE(PlayerPrefsData::Music());
    // Three calls, because effects, the plain sound and PK play on sources of their own, and each
    // of them has to respect the switch. The first two are counted as one-shots, the last by
    // whether its source plays.
    Sound().PlayEffect(Zel::SoundPath::TOPUP);
    Sound().PlaySound();
    Sound().PlayPK("PK");
    EXPECT_EQ(Sound().activeEffect->oneShotsPlaying(), 0);
    EXPECT_EQ(Sound().audio->oneShotsPlaying(), 0);
    EXPECT_FALSE(Sound().PK->isPlaying());

    Tap(SwitchAt("Sound"));
    EXPECT_TRUE(PlayerPrefsData::Sound());
    EXPECT_EQ(KnobText("Sound"), Language(10042));
    // The same call that was silent above now gives one playing sound, which shows that the
    // silence came from the switch and not from a clip that failed to load.
    Sound().PlayEffect(Zel::SoundPath::TOPUP);
    EXPECT_EQ(Sound().activeEffect->oneShotsPlaying(), 1);
}

TEST_F(SettingScreen, ALanguageChangeRelabelsTheWindowAndBothKnobs) {
    LaunchAt(0);
    // With sound off and music on, the two knobs show different words, so both the On and the Off
    // text are covered.
    PlayerPrefsData::Sound(false);
    OpenSettings();
    auto& texts = Zel::CommonData::Instance().LanguageData;
    // The loaded table is changed in place: 10042 is the text for on, 10043 for off and 10004 the
    // title. at() throws for an id the table lacks instead of adding an empty entry.
    texts.at(10042).text = "AN";
    texts.at(10043).text = "AUS";
    texts.at(10004).text = "Einstellungen";
    // Changing the table does not touch labels already on screen; this broadcast makes them read
    // their texts again.
    Zel::EventCenter::Broadcast(MutiLanguageType::UpdateMutiLanguage);
    EXPECT_EQ(KnobText("Music"), "AN");
    EXPECT_EQ(KnobText("Sound"), "AUS");
    EXPECT_EQ(TextAt(std::string(kSetting) + "/Content/TitleTxt"), "Einstellungen");
    EXPECT_EQ(TextAt(std::string(kSetting) + "/Content/Music/background/On"), "AN");
}

TEST_F(SettingScreen, ClosingTheWindowAnnouncesItOnceAndLeavesTheSwitchesBehind) {
    LaunchAt(0);
    OpenSettings();
    std::vector<std::string> closed;
    // The listener writes into the local list by reference, so it must be disconnected before the
    // list goes out of scope. It hears any panel that closes, which is why the names are counted
    // below.
    auto token = Zel::EventCenter::AddListener(Zel::PanelEventType::PanelClose,
                                               [&closed](std::string name) { closed.push_back(std::move(name)); });
    Tap(std::string(kSetting) + "/Content/CloseButton");
    token.Disconnect();
    // Exactly one, so a close announced twice fails as well as one not announced.
    EXPECT_EQ(std::count(closed.begin(), closed.end(), "SettingPanel"), 1);
    EXPECT_FALSE(IsOpen("SettingPanel"));
    EXPECT_EQ(Find(kSetting), nullptr);
    // The switches are gone with it: a later change reaches nothing that is freed.
    PlayerPrefsData::Music(false);
    PlayerPrefsData::Music(true);
    // A switch still listening after its window is gone would answer the two changes above and
    // show up as an error here.
    EXPECT_FALSE(engine::Log::Contains("Switch", engine::LogLevel::Error));
    EXPECT_FALSE(engine::Log::Contains("移除监听错误"));  // each switch removes only what it added
}

}  // namespace
