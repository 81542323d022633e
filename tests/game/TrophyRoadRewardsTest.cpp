// The trophy road as a player meets it on the home screen: the rows reached are judged, their
// notices come up one window at a time, and after a few contests the rating prompt asks for
// stars. The home screen itself comes later; `EnterHome` does what it will do when it opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/ILoader.h"
#include "framework/LoaderManager.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/Utility.h"
#include "framework/WindowParts.h"
#include "game/ComponentsManager.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/RatePanel.h"
#include "home/RewardCityPanel.h"
#include "home/RewardManager.h"
#include "home/RewardPanel.h"
#include "records/GameEventType.h"
#include "services/android/AndroidSide.h"
#include "support/StartedGame.h"

namespace {

namespace fs = std::filesystem;
using T = ThroyRewardType;

constexpr const char* kRewardPanel = "CanvasRoot/CanvasWindows/RewardPanel(Clone)";
constexpr const char* kCityPanel = "CanvasRoot/CanvasWindows/RewardCityPanel(Clone)";
constexpr const char* kRatePanel = "CanvasRoot/CanvasWindows/RatePanel(Clone)";

// Passes everything to the game's loader and notes which group pictures were asked for.
struct RecordingLoader : Zel::ILoader {
    // Owned here, because the wrapper takes the inner loader's place in the manager.
    std::unique_ptr<Zel::ILoader> inner;
    std::vector<std::pair<std::string, std::string>> asked;
    explicit RecordingLoader(std::unique_ptr<Zel::ILoader> wrapped) : inner(std::move(wrapped)) {}
    engine::Routine Init() override { return inner->Init(); }
    const engine::Template* LoadPrefab(const std::string& path) override { return inner->LoadPrefab(path); }
    std::shared_ptr<engine::Sprite> GetGroupAssetsFromAB(const std::string& group, const std::string& name) override {
        // Noted before the call is passed on, so a picture that cannot be found is listed too.
        asked.emplace_back(group, name);
        return inner->GetGroupAssetsFromAB(group, name);
    }
    std::shared_ptr<engine::Sprite> GetABAsset(const std::string& name) override { return inner->GetABAsset(name); }
    void UnloadUnUsedAtlas(bool unloadAll) override { inner->UnloadUnUsedAtlas(unloadAll); }
};

// Counts Rate events in a global, since the listener is a plain function without a fixture to
// store it in. SetUp sets it back to 0.
int g_rates = 0;
// What the home screen does on GameEventType::Rate.
void HomeOnRate() {
    ++g_rates;
    RatePanel::OpenWhenDue();
}

// The game started on the sample data in a data folder of its own; a restart is a new process
// on the same folder.
class TrophyRoadRewards : public testsupport::StartedGame {
protected:
    TrophyRoadRewards() : StartedGame("trophy-road") {}
    void SetUp() override {
        StartedGame::SetUp();
        // Registered before Launch so no Rate event of the game is missed. Release gives up the
        // handle, which leaves the removal to TearDown.
        Zel::EventCenter::AddListener(GameEventType::Rate, &HomeOnRate).Release();  // removed in TearDown
        g_rates = 0;
        Launch();
    }
    void TearDown() override {
        // The app goes first, so the listener is still registered while the game shuts down.
        app.reset();
        Zel::EventCenter::RemoveListener(GameEventType::Rate, &HomeOnRate);
        StartedGame::TearDown();
    }
    // A new player: the process ends and the data folder is emptied.
    void StartAfresh() {
        // The process must end before the folder is emptied, or what it saves on the way out could
        // land in the new player's folder.
        app.reset();
        ClearData();
        Launch();
    }
    // The home screen opens: currency bar, judging, and the notices half a second later.
    void EnterHome() {
        // The bar is up before JudgeReward pays, so a test can see the balance and the bar differ
        // until the diamond window is closed.
        ComponentsManager::Instance().ShowCurrencyGroup(CurrencyBarShowType::All, false);
        RewardManager::Instance().JudgeReward();
        Utility::TimerSpawn(0, 5, 0.5f, [] { RewardManager::Instance().OnShowRewardPanelLoop(); });
        // Half a second for the delayed loop, and the rest for the window to pop in so that it can
        // be tapped.
        Wait(1.0f);  // and the first window's pop
    }
    // The windows on screen, reward or rating.
    std::vector<std::string> OpenWindows() {
        std::vector<std::string> open;
        // Includes the rating prompt, so a size of 1 also proves that it is not open beside a
        // reward window.
        for (const char* name : {"RewardPanel", "RewardCityPanel", "RatePanel"})
            if (IsOpen(name)) open.push_back(name);
        return open;
    }
    std::vector<T> QueuedKinds() {
        std::vector<T> kinds;
        // Lists only waiting notices. One that is on screen has left the queue and is found
        // through Shown.
        for (auto& n : GameManager::Instance()->rewardDataList) kinds.push_back(n->rewardDataType);
        return kinds;
    }
    int StoreLinks() {
        int n = 0;
        // `rfind` with position 0 matches only at the start of the text. Lines without a url count
        // as empty and do not match.
        for (auto& line : app->Service<services::android::AndroidSide>().Lines())
            n += line.value("url", "").rfind("market://", 0) == 0;
        return n;
    }
    int BarDiamonds() {
        CurrencyBarGroup* bar = ComponentsManager::Instance().currencyBarGroup();
        // -1 means that there is no bar, which keeps it apart from a bar showing 0.
        return bar ? std::stoi(bar->diamondText->text) : -1;
    }
    // The notice the open reward window shows.
    RewardDataItem* Shown() {
        // The two window classes hold their notice separately, so both are tried. The pointer is
        // borrowed from the open window and should be fetched again after a tap, which may close
        // it. Null means neither is open.
        for (const char* name : {"RewardPanel", "RewardCityPanel"}) {
            Zel::PanelBase* p = Zel::PanelController::Instance().GetPanel(name);
            if (auto* w = dynamic_cast<RewardPanel*>(p)) return w->notice.get();
            if (auto* w = dynamic_cast<RewardCityPanel*>(p)) return w->notice.get();
        }
        return nullptr;
    }
};

// Road of the sample data, by index: 0 start, 1 Rome (0), 2 clothes (10), 3 pictures (20),
// 4 make-up (30), 5 category (40), 6 mode (50), 7 Paris (60), 8 category (60), 9 diamonds (70),
// 10 mode (80), 15 plain step (130), 30 diamonds (415), 31 the end (432).
TEST_F(TrophyRoadRewards, JudgingQueuesEachReachedRowAndSavesWhatItUnlocks) {
    // `savedIndex` is the next row to judge, and judging goes on while the trophies meet that
    // row's threshold. From 1 with 60 trophies it passes rows 1 to 8 and stops at row 9, which
    // needs 70. Rome gives no notice, so eight rows queue seven. A threshold met exactly counts as
    // reached.
    struct Case {
        const char* what;
        int savedIndex;
        int trophies;
        std::vector<T> queued;
        int indexAfter;
        std::vector<int> dressUnlocks, makeUnlocks;
        int diamondsPaid;
    };
    const std::vector<Case> cases{
        {"no reward reached: Rome is passed without a notice", 1, 9, {}, 2, {}, {}, 0},
        {"a threshold met exactly", 1, 10, {T::dressitem}, 3, {1006}, {}, 0},
        {"several thresholds in one contest, in road order",
         1,
         60,
         {T::dressitem, T::headitem, T::makeitem, T::bigtype, T::gameModel, T::city, T::bigtype},
         9,
         {1006},
         {12006},
         0},
        {"a diamond row pays when judged", 9, 79, {T::diamond}, 10, {}, {}, 50},
        {"a plain step moves on quietly", 15, 149, {}, 16, {}, {}, 0},
        {"the last row is never judged", 31, 432, {}, 31, {}, {}, 0},
        {"an index beyond a shortened table is clamped to its last row", 40, 432, {}, 31, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Queue, unlock lists and road index are all saved, so each case needs a new player.
        StartAfresh();
        // Called with a value, this and similar PlayerPrefsData functions set it; without one they
        // read it.
        PlayerPrefsData::GetRewardID(c.savedIndex);
        PlayerPrefsData::TrophyCount(c.trophies);
        // Taken before judging, because a diamond row pays at once and not when its window is
        // closed.
        const int diamonds = Zel::GameData::Instance().Diamond();

        RewardManager::Instance().JudgeReward();

        EXPECT_EQ(QueuedKinds(), c.queued);
        EXPECT_EQ(PlayerPrefsData::GetRewardID(), c.indexAfter);
        EXPECT_EQ(PlayerPrefsData::GetDressNeedTrophyItemUnLock(), c.dressUnlocks);
        EXPECT_EQ(PlayerPrefsData::GetMakeNeddTrophyItemUnLock(), c.makeUnlocks);
        EXPECT_EQ(Zel::GameData::Instance().Diamond() - diamonds, c.diamondsPaid);
        // Judging again at the same count finds nothing new.
        RewardManager::Instance().JudgeReward();
        // The index has moved past the judged rows, so a second call must neither queue nor pay
        // again.
        EXPECT_EQ(QueuedKinds().size(), c.queued.size());
        EXPECT_EQ(PlayerPrefsData::GetRewardID(), c.indexAfter);
    }
    // The game-over screen's test of a row.
    const auto& road = Zel::CommonData::Instance().dic_TrophyRoad;
    // `at` takes the row ID, which is the index in the list above plus one: ID 10 is the diamond
    // row at index 9. Rome, ID 2, counts as a reward here although judging queues no notice for
    // it.
    EXPECT_FALSE(RewardManager::IsRewardType(road.at(1)));   // start, a plain step
    EXPECT_TRUE(RewardManager::IsRewardType(road.at(2)));    // a city
    EXPECT_TRUE(RewardManager::IsRewardType(road.at(10)));   // diamonds
    EXPECT_FALSE(RewardManager::IsRewardType(road.at(16)));  // a plain step
}

TEST_F(TrophyRoadRewards, ASavedIndexBeyondTheRoadIsClampedWhereverItIsRead) {
    // 31 is the last row and stays as it is; 32 and 500 are read as 31. An index inside the road,
    // such as 7, is not altered.
    for (int saved : {31, 32, 500}) {
        PlayerPrefsData::GetRewardID(saved);
        EXPECT_EQ(RewardManager::RoadIndex(), 31) << saved;
    }
    PlayerPrefsData::GetRewardID(7);
    EXPECT_EQ(RewardManager::RoadIndex(), 7);
}

// After a contest that passed nine rows the player comes home: one window after another, then
// the rating prompt once the last one is closed.
TEST_F(TrophyRoadRewards, NoticesComeOneWindowAtATimeThenTheRatingPrompt) {
    // Four contests make the rating prompt due from the start, so only the waiting notices hold it
    // back.
    PlayerPrefsData::PlayCount(4);
    PlayerPrefsData::TrophyCount(79);
    const int diamondsBefore = Zel::GameData::Instance().Diamond();
    EnterHome();

    struct Step {
        const char* window;
        T kind;
        const char* title;
        int cells;
    };
    // 79 trophies reach rows 1 to 9. Rome is silent, which leaves these eight windows in road
    // order. The picture row unlocks two heads and so fills two cells; the diamond row uses a
    // display of its own and fills none.
    const std::vector<Step> steps{
        {kRewardPanel, T::dressitem, "New Reward!", 1},
        {kRewardPanel, T::headitem, "New Reward!", 2},
        {kRewardPanel, T::makeitem, "New Reward!", 1},
        {kRewardPanel, T::bigtype, "New Category Unlocked!", 1},
        {kRewardPanel, T::gameModel, "New Mode Unlocked!", 1},
        {kCityPanel, T::city, "New City Unlocked!", 1},
        {kRewardPanel, T::bigtype, "New Category Unlocked!", 1},
        {kRewardPanel, T::diamond, "", 0},
    };
    // Paid at the judging, not yet counted on the bar.
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), diamondsBefore + 50);
    EXPECT_EQ(BarDiamonds(), diamondsBefore);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(std::to_string(i) + ": " + s.window);
        // A failed assertion here ends the test, since the steps after it would read the wrong
        // window.
        ASSERT_EQ(OpenWindows().size(), 1u) << "one window at a time";
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Shown()->rewardDataType, s.kind);
        const std::string content = std::string(s.window) + "/Content";
        EXPECT_EQ(TextAt(content + "/TitleTxt"), "Congratulations");
        // For diamonds the title is hidden, not left blank, and the amount appears in its own
        // block.
        if (s.kind == T::diamond) {
            EXPECT_FALSE(Find(content + "/RewardTitle")->activeSelf());
            EXPECT_TRUE(Find(content + "/DiamondContent")->activeSelf());
            EXPECT_EQ(TextAt(content + "/DiamondContent/DiamondBG/Text"), "x50");
            Screenshot("trophy-road-diamonds.png");
        } else {
            EXPECT_EQ(TextAt(content + "/RewardTitle"), s.title);
        }
        int cells = 0;
        // Hidden children do not count, so cells that are present but unused leave the number
        // right.
        for (engine::SceneObject* cell : Find(content + "/RewardContent")->children()) cells += cell->activeSelf();
        EXPECT_EQ(cells, s.cells);
        if (i == 0) Screenshot("trophy-road-clothes.png");
        if (s.kind == T::city) {
            EXPECT_EQ(TextAt(content + "/OKButton/Text"), "OK");
            Screenshot("trophy-road-city.png");
        }
        // The prompt is due and the Rate event is already being sent, yet it must stay shut while
        // notices remain.
        EXPECT_FALSE(IsOpen("RatePanel"));
        // Alternates between the two buttons, so both are shown to lead on to the next notice. The
        // diamond window, step 7, is closed with CloseButton and still has to bring its diamonds
        // to the bar.
        Tap(content + (i % 2 ? "/CloseButton" : "/OKButton"));
    }
    // The last close emptied the queue: the prompt, and only now.
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"RatePanel"});
    // More than eight events for eight windows: the earlier ones were turned down, and the one
    // after the last close opened the prompt.
    EXPECT_GT(g_rates, static_cast<int>(steps.size()));
    // Set as soon as the prompt opens, without waiting for an answer.
    EXPECT_TRUE(PlayerPrefsData::HavedRate());
    Wait(1.5f);  // the diamonds' flight and the bar's roll
    // The balance is unchanged since the judging; closing the window only lets the bar catch up.
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), diamondsBefore + 50);
    EXPECT_EQ(BarDiamonds(), diamondsBefore + 50);
    EXPECT_TRUE(RewardManager::Instance().Queue().empty());
}

// The home screen's delayed start of the loop, or any other caller, may come while a window is up.
TEST_F(TrophyRoadRewards, ALoopRunWhileAWindowIsOpenLeavesItAndItsQueueAlone) {
    // Index 9 is the diamond row at 70 trophies and index 10 the mode at 80, so 89 trophies queue
    // two notices and the first is on screen after EnterHome.
    PlayerPrefsData::GetRewardID(9);
    PlayerPrefsData::TrophyCount(89);  // diamonds, then a mode
    EnterHome();
    ASSERT_EQ(Shown()->rewardDataType, T::diamond);
    // A loop that ignored the open window would take the mode notice off the queue and either
    // replace the diamonds or open a second window.
    RewardManager::Instance().OnShowRewardPanelLoop();
    Wait(0.4f);
    ASSERT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(Shown()->rewardDataType, T::diamond);
    EXPECT_EQ(QueuedKinds(), std::vector<T>{T::gameModel});
    // Closing the window is what brings up the next notice; no further call to the loop is needed.
    Tap(std::string(kRewardPanel) + "/Content/OKButton");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->rewardDataType, T::gameModel);
    EXPECT_TRUE(QueuedKinds().empty());
}

TEST_F(TrophyRoadRewards, AKillBetweenJudgingAndTheWindowStillPaysTheDiamondsOnce) {
    // The argument of Restart says whether the app loses focus before its process ends. Either way
    // the player must end up with the diamonds paid exactly once.
    for (bool focusLost : {true, false}) {
        SCOPED_TRACE(focusLost ? "left the app, then killed" : "killed while playing");
        Restart(false);
        PlayerPrefsData::GetRewardID(9);
        PlayerPrefsData::TrophyCount(79);
        // Leaving and coming back writes the setup to disk. Without it, the kill that gives no
        // warning would lose the index 9 and the 79 trophies as well.
        app->SetFocus(false);
        app->SetFocus(true);
        // Read again in each pass, because the folder is kept and the second pass starts with the
        // diamonds of the first.
        const int before = Zel::GameData::Instance().Diamond();
        EnterHome();
        ASSERT_NE(Shown(), nullptr);
        ASSERT_EQ(Shown()->rewardDataType, T::diamond);

        Restart(focusLost);
        EnterHome();
        ASSERT_TRUE(IsOpen("RewardPanel")) << "the notice is shown again";
        EXPECT_EQ(Shown()->rewardDataType, T::diamond);
        // The 50 may already be in the balance after the restart, but the bar leaves them out as
        // long as their notice has not been closed.
        EXPECT_EQ(BarDiamonds(), before) << "the bar waits for the window";
        Tap(std::string(kRewardPanel) + "/Content/OKButton");
        Wait(1.5f);
        EXPECT_EQ(Zel::GameData::Instance().Diamond(), before + 50);
        EXPECT_EQ(BarDiamonds(), before + 50);
        EXPECT_EQ(PlayerPrefsData::GetRewardID(), 10);

        // Closed and saved: it never comes back.
        Restart(true);
        EnterHome();
        EXPECT_FALSE(IsOpen("RewardPanel"));
        EXPECT_EQ(Zel::GameData::Instance().Diamond(), before + 50);
        EXPECT_EQ(BarDiamonds(), before + 50);
    }
}

TEST_F(TrophyRoadRewards, AKillBetweenTheSaveFileAndThePreferencesNeverPaysADiamondRowTwice) {
    Restart(false);
    PlayerPrefsData::GetRewardID(9);
    PlayerPrefsData::TrophyCount(79);
    app->SetFocus(false);
    app->SetFocus(true);
    const fs::path prefs = dir / "prefs.json";
    // Copies the preferences as they are before the judging: index 9, 79 trophies. Writing this
    // text back later imitates a kill that came between the two saves.
    const std::string before = [&prefs] {
        std::ifstream in(prefs, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    const int diamonds = Zel::GameData::Instance().Diamond();
    EnterHome();
    ASSERT_NE(Shown(), nullptr);
    ASSERT_EQ(Shown()->rewardDataType, T::diamond);
    // Gives the save file time to reach the disk with the diamonds and the notice in it.
    Wait(1.1f);
    // Killed after the save file (diamonds paid, notice kept) reached the disk, before the
    // preferences (the road index past the row) did.
    std::ofstream(prefs, std::ios::binary | std::ios::trunc) << before;
    // No focus loss here, since that would save both files and undo the mismatch the test has just
    // set up.
    Restart(false);
    // Already paid at the start, before the home screen opens: the amount comes from the save file
    // alone.
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), diamonds + 50);
    EnterHome();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->rewardDataType, T::diamond);
    EXPECT_TRUE(QueuedKinds().empty()) << "the row is not judged again";
    // The preferences said 9 again, yet the index ends at 10 with the balance unmoved. Judging the
    // row as new would have paid a second time and left a second notice in the queue.
    EXPECT_EQ(PlayerPrefsData::GetRewardID(), 10);
    Tap(std::string(kRewardPanel) + "/Content/OKButton");
    Wait(1.5f);
    Restart(true);
    EnterHome();
    EXPECT_FALSE(IsOpen("RewardPanel"));
    // A second payment would show here as 100 more than at the start, not 50.
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), diamonds + 50);
}

TEST_F(TrophyRoadRewards, RatingPromptOpensOnlyWhenDue) {
    // Four conditions must hold together: at least four contests, not asked before, an empty queue
    // and no reward window. Each refused case breaks just one of them.
    struct Case {
        const char* what;
        int playCount;
        bool rated;
        int noticesWaiting;  // queued, not shown
        bool windowOpen;
        bool opens;
    };
    const std::vector<Case> cases{
        {"three contests are not enough", 3, false, 0, false, false},
        {"the fourth contest, nothing pending", 4, false, 0, false, true},
        {"asked before", 9, true, 0, false, false},
        {"a notice still waits", 4, false, 1, false, false},
        {"a reward window is open", 4, false, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAfresh();
        PlayerPrefsData::PlayCount(c.playCount);
        PlayerPrefsData::HavedRate(c.rated);
        const auto& road = Zel::CommonData::Instance().dic_TrophyRoad;
        // Queued without running the loop, so the notice waits and no window is open.
        for (int i = 0; i < c.noticesWaiting; ++i) RewardManager::Instance().AddRewardItem(road.at(3));
        if (c.windowOpen) {
            RewardManager::Instance().AddRewardItem(road.at(3));
            // The loop takes the notice off the queue and shows it. The queue is then empty, which
            // tests the open window by itself.
            RewardManager::Instance().OnShowRewardPanelLoop();
            ASSERT_TRUE(IsOpen("RewardPanel"));
        }
        Zel::EventCenter::Broadcast<GameEventType::Rate>();
        Wait(0.1f);
        EXPECT_EQ(IsOpen("RatePanel"), c.opens);
        // A refused prompt must not mark the player as asked, or it would never come up once the
        // conditions are met.
        EXPECT_EQ(PlayerPrefsData::HavedRate(), c.rated || c.opens);
    }
}

TEST_F(TrophyRoadRewards, FiveStarCardGrantsItsRewardForAnyStarsAndSendsHappyPlayersToTheStore) {
    const std::string card = std::string(kRatePanel) + "/AFRate";
    struct Case {
        int stars;
        bool store;
    };
    for (Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        StartAfresh();
        // False selects the card with the stars. The test of the plain dialog leaves this flag
        // alone and gets the other layout.
        PlayerPrefsData::IsAFOrganic(false);
        PlayerPrefsData::PlayCount(4);
        // This new player has no notices. The loop still sends the Rate event for an empty queue,
        // and that opens the prompt.
        EnterHome();
        ASSERT_TRUE(IsOpen("RatePanel"));
        EXPECT_FALSE(Find(card + "/SubmitButton")->activeSelf()) << "hidden until a star is tapped";
        EXPECT_EQ(TextAt(card + "/Title/Text"), "Enjoying Vestro?");
        EXPECT_EQ(TextAt(card + "/SubmitButton/Text"), "Submit");

        // Five stars first, then the wanted number: a later tap must be able to lower the rating
        // and turn stars off again.
        Tap(card + "/StarContent/Star5");
        Tap(card + "/StarContent/Star" + std::to_string(c.stars));
        // Lit stars show their yellow, unlit ones grey: the look, not only the material.
        const auto shot = app->Service<engine::Display>().Capture();
        std::vector<engine::Color32> centres;
        for (int s = 1; s <= 5; ++s) {
            engine::SceneObject* star = Find(card + "/StarContent/Star" + std::to_string(s));
            // A lit star is drawn with the default material, so null means lit; a grey one carries
            // a material of its own.
            EXPECT_EQ(star->GetComponent<engine::Image>()->material() == nullptr, s <= c.stars) << "star " << s;
            // Corners 0 and 2 lie opposite each other, so their mean is the centre of the star.
            const auto corners = star->rect().worldCorners();
            const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
            // The corners count y from the bottom and the picture counts its rows from the top,
            // hence the flip.
            const int y = shot->Height() - 1 - static_cast<int>((corners[0].y + corners[2].y) / 2);
            const engine::Color32 px = shot->GetPixel(x, y);
            centres.push_back(px);
            // Yellow has far more red than blue, here by over 80. Grey has nearly equal channels,
            // and a spread of up to 6 is allowed.
            if (s <= c.stars)
                EXPECT_GT(px.r - px.b, 80) << "star " << s << " lit";
            else
                EXPECT_LE(std::max({px.r, px.g, px.b}) - std::min({px.r, px.g, px.b}), 6) << "star " << s << " grey";
        }
        // With five stars all are lit and the ends look alike. With fewer, the first is lit and
        // the fifth grey.
        if (c.stars < 5) {
            EXPECT_NE(centres.front(), centres.back());
        }
        if (c.stars == 4) Screenshot("rating-stars.png");
        Tap(card + "/SubmitButton");

        // Four stars are the limit for the store link. The clothes checked below are granted for
        // one star as well.
        EXPECT_EQ(StoreLinks(), c.store ? 1 : 0);
        EXPECT_FALSE(IsOpen("RatePanel"));
        // The reward takes the same way as road notices and is shown in the window that opens when
        // the card closes.
        ASSERT_TRUE(IsOpen("RewardPanel"));
        EXPECT_EQ(Shown()->rewardDataType, T::RateReward);
        EXPECT_EQ(PlayerPrefsData::GetDressNeedTrophyItemUnLock(), (std::vector<int>{1005, 3005}));
        const std::string row = std::string(kRewardPanel) + "/Content/RewardContent";
        ASSERT_EQ(Find(row)->children().size(), 2u);
        EXPECT_EQ(TextAt(std::string(kRewardPanel) + "/Content/RewardTitle"), "New Reward!");
        Tap(std::string(kRewardPanel) + "/Content/OKButton");
        EXPECT_TRUE(OpenWindows().empty()) << "asked once, whatever the answer";
    }
}

TEST_F(TrophyRoadRewards, PlainDialogLeadsToTheStoreAndClosingItGrantsNothing) {
    const std::string bg = std::string(kRatePanel) + "/BG";
    // Both ways out mark the player as asked and open no reward window. They differ only in the
    // store link.
    for (bool rate : {true, false}) {
        SCOPED_TRACE(rate ? "rate" : "close");
        StartAfresh();
        PlayerPrefsData::PlayCount(5);
        EnterHome();
        ASSERT_TRUE(IsOpen("RatePanel"));
        EXPECT_FALSE(Find(std::string(kRatePanel) + "/AFRate")->activeSelf());
        EXPECT_EQ(TextAt(bg + "/TitleTxt"), "Enjoying Vestro?");
        EXPECT_EQ(TextAt(bg + "/OKButton/Text"), "Rate");
        if (rate) Screenshot("rating-plain.png");
        Tap(bg + (rate ? "/OKButton" : "/CloseButton"));
        EXPECT_EQ(StoreLinks(), rate ? 1 : 0);
        EXPECT_TRUE(OpenWindows().empty());
        EXPECT_TRUE(PlayerPrefsData::GetDressNeedTrophyItemUnLock().empty());
        EXPECT_TRUE(PlayerPrefsData::HavedRate());
    }
}

TEST_F(TrophyRoadRewards, EachKindShowsItsPictureFromItsGroup) {
    // The real loader is moved into the recorder first, and the recorder then takes the manager's
    // slot. The manager owns it from there on, and the raw pointer is kept only to read and clear
    // `asked`.
    auto* loader = new RecordingLoader(std::move(Zel::LoaderManager::Instance().loader));
    Zel::LoaderManager::Instance().loader.reset(loader);
    const auto& d = Zel::CommonData::Instance();
    // Clothes have no group of their own: the item's category row names the group in its `path`.
    auto dressGroup = [&](int id) {
        return d.dic_DressUpEquipTypeData.at(static_cast<int>(d.dic_DressUpData.at(id).BigEquipTypeID)).path;
    };
    struct Case {
        int road;  // row ID
        std::vector<std::pair<std::string, std::string>> asked;
    };
    // Rows are given by ID, one more than the index. Categories use two sets of tables and groups:
    // row 6 opens a make-up category, row 9 a dress category. Modes look in Road and cities in
    // RoadCity, both by the unlocked id.
    const std::vector<Case> cases{
        {3, {{dressGroup(1006), "1006"}}},
        {4, {{"profile", "5"}, {"profile", "6"}}},
        {5,
         {{d.dic_MakeUpEquipTypeData.at(static_cast<int>(d.dic_MakeUpData.at(12006).BigEquipTypeID)).path, "12006"}}},
        {6, {{"MakeUpMenuIconBG", d.dic_MakeUpEquipTypeData.at(16).path}}},
        {9, {{"DressUpMenuIconBG", d.dic_DressUpEquipTypeData.at(9).path}}},
        {7, {{"Road", "1"}}},
        {8, {{"RoadCity", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("road row " + std::to_string(c.road));
        loader->asked.clear();
        // Queues the notice directly, without trophies or judging, so one row can be shown at a
        // time.
        RewardManager::Instance().AddRewardItem(d.dic_TrophyRoad.at(c.road));
        RewardManager::Instance().OnShowRewardPanelLoop();
        ASSERT_EQ(OpenWindows().size(), 1u);
        EXPECT_EQ(loader->asked, c.asked);
        const std::string window = IsOpen("RewardCityPanel") ? kCityPanel : kRewardPanel;
        Wait(0.4f);  // a finger lands once the window has popped in
        // The window has to be closed, because the loop leaves an open one alone and the next case
        // would never be shown.
        Tap(window + "/Content/OKButton");
    }
    // The rating reward's clothes, each from its own category's group.
    loader->asked.clear();
    // Built by hand, since no road row has this kind. `rateDressID` lists the clothes with #
    // between the ids, and each id asks for its own picture.
    auto reward = std::make_shared<RewardDataItem>();
    reward->rewardDataType = T::RateReward;
    reward->rateDressID = "1005#3005";
    reward->languageID = 10021;
    RewardManager::Instance().Queue().push_back(reward);
    RewardManager::Instance().OnShowRewardPanelLoop();
    EXPECT_EQ(loader->asked, (std::vector<std::pair<std::string, std::string>>{{dressGroup(1005), "1005"},
                                                                               {dressGroup(3005), "3005"}}));
}

TEST_F(TrophyRoadRewards, EveryNewCityAndGameModeOnTheRoadHasItsPicture) {
    // The windows ask by the row's ids, not by the road's picture names.
    for (const auto& [id, row] : Zel::CommonData::Instance().dic_TrophyRoad) {
        const auto type = static_cast<T>(row.unlockPartType);
        if (type != T::city && type != T::gameModel) continue;
        const std::string group = type == T::city ? "RoadCity" : "Road";
        // One row may unlock several parts. A lookup without a picture still returns a sprite, so
        // IsMissing has to be asked; testing for null would not find the gap.
        for (int part : row.unlockPartSpecific)
            EXPECT_FALSE(homeparts::GroupSprite(group, std::to_string(part))->IsMissing())
                << row.docName << ": no picture " << part << " in " << group;
    }
}

}  // namespace
