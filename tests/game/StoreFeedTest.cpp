// The home screen's side windows as a player meets them: the store with its daily free gift,
// posting a look and finding it in the feed, and the profile picture choice. The game runs on
// the sample data in a data folder of its own; the store's and the feed's clocks are set per run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "game/RedPointManager.h"
#include "home/HeadSelectPanel.h"
#include "home/PostPicture.h"
#include "home/StoreData.h"
#include "home/StoreWindow.h"
#include "home/WatchDynamicsData.h"
#include "home/WatchDynamicsPanel.h"
#include "services/IsoTime.h"
#include "services/analytics/ProductAnalytics.h"
#include "support/StartedGame.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::days;
using std::chrono::hours;
using std::chrono::sys_days;
using Time = std::chrono::system_clock::time_point;

// These paths follow the scene's own spelling, which differs from the names PanelController takes:
// "storeWindow(Clone)" here is "StoreWindow" when asking whether it is open.
constexpr const char* kHome = "CanvasRoot/Canvas/HomePanel(Clone)";
constexpr const char* kStore = "CanvasRoot/CanvasWindows/storeWindow(Clone)";
constexpr const char* kReward = "CanvasRoot/CanvasWindows/RewardCurrencyWindow(Clone)";
constexpr const char* kPost = "CanvasRoot/CanvasWindows/postDynamicsWindow(Clone)";
constexpr const char* kFeed = "CanvasRoot/Canvas/watchDynamicsPanel(Clone)";
constexpr const char* kHeads = "CanvasRoot/Canvas/HeadSelectPanel(Clone)";
constexpr int kLastRow = 31;  // the road's end in the sample data: no reward window stands over the screen

// Times are UTC. Day(2026, 3, 5) is noon on 5 March and Day(2026, 3, 5, 23) is 23:00 on that day.
Time Day(int y, unsigned m, unsigned d, int hour = 12) { return sys_days{std::chrono::year{y} / m / d} + hours{hour}; }

// Runs the game on one data folder that outlives each launch, so Launch, Quit and Launch again act
// as a restart with the saves in place. Both game clocks read the single member `now`, which lets
// a test move time between runs or in the middle of one.
class SideWindows : public testsupport::StartedGame {
protected:
    SideWindows() : StartedGame("side-windows", 0.05f, 0.5f) {}
    // A new process on the data folder at `now`, up to the home screen of a returning player.
    void Launch(Time at, int trophies = 100) {
        // The old app is torn down before `now` changes, so anything its teardown reads from the
        // clocks is still the old time.
        app.reset();
        now = at;
        StartedGame::Launch([this, trophies] {
            // The clock looks at `now` on each call instead of keeping a copy, so changing the
            // member takes effect at once.
            StoreData::SetClock([this] { return now; });
            WatchDynamicsData::SetClock([this] { return now; });
            PlayerPrefsData::TrophyCount(trophies);
            PlayerPrefsData::GetRewardID(kLastRow);
        });
    }
    bool Shown(const std::string& path) { return Shows(path); }
    // The look as the dress-up screen takes it: the 692 x 974 region around the screen's centre
    // of a real frame, as JPEG.
    std::vector<std::uint8_t> LookJpeg() {
        std::unique_ptr<engine::Texture> frame = app->Service<engine::Display>().Capture();
        // Half of the picture's 692 width, so the cut is centred from left to right.
        const int x = frame->Width() / 2 - 346;
        // Half of 974 is 487, so starting 387 below the middle puts the region 100 pixels above
        // centre. In a frame of 1080 x 1920 this gives x = 194 and a lower edge at 573.
        const int bottom = frame->Height() / 2 - 387;  // from the lower edge
        // The rectangle counts rows from the top, so the lower edge is turned round: 1920 - 573 -
        // 974 = 373 is its first row.
        const engine::PixelRect cut{x, frame->Height() - bottom - postpicture::kHeight, postpicture::kWidth,
                                    postpicture::kHeight};
        engine::Texture look(postpicture::kWidth, postpicture::kHeight);
        look.SetPixels(look.Bounds(), frame->GetPixels(cut));
        return look.EncodeJPG(85);
    }

    // Launch sets this before it installs the clocks that read it.
    Time now;
};

// ---- Store ----------------------------------------------------------------------------------

std::string Row(int n) { return std::string(kStore) + "/ScrollView/Viewport/Content/#" + std::to_string(n); }

TEST_F(SideWindows, TheStoreListsItsRowsInTableOrderWithTheirPrices) {
    Launch(Day(2026, 3, 5));
    Tap(std::string(kHome) + "/rightBtns/storeBtn");
    ASSERT_TRUE(IsOpen("StoreWindow"));
    // The flag has to follow the window both ways: set while the store is open and cleared again
    // by the close button below.
    EXPECT_TRUE(GameManager::Instance()->isStoreWindowShowing);
    EXPECT_EQ(TextAt(std::string(kStore) + "/bg/titleText"), Language(10068));
    // free_gift, special_offer, pack_small, pack_medium, pack_large
    EXPECT_EQ(TextAt(Row(0) + "/buyText"), Language(10110));
    // Row 0 is the free gift: its button carries a table text where the rows for sale show a
    // price, and it has no original price group.
    EXPECT_EQ(TextAt(Row(0) + "/titleText"), Language(26001));
    EXPECT_EQ(TextAt(Row(0) + "/goldImg/Text"), "100");
    EXPECT_EQ(TextAt(Row(0) + "/diamondImg/Text"), "5");
    EXPECT_FALSE(Shown(Row(0) + "/originalGroup"));
    EXPECT_EQ(TextAt(Row(1) + "/buyText"), "$4.99");
    EXPECT_TRUE(Shown(Row(1) + "/originalGroup"));
    EXPECT_TRUE(Shown(Row(1) + "/specialOfferGroup"));
    EXPECT_EQ(TextAt(Row(1) + "/originalGroup/countText"), "$9.99");
    EXPECT_EQ(TextAt(Row(1) + "/originalGroup/Text"), Language(10109));
    EXPECT_EQ(TextAt(Row(2) + "/buyText"), "$0.99");
    EXPECT_EQ(TextAt(Row(4) + "/goldImg/Text"), "15000");
    Screenshot("store.png");

    Tap(std::string(kStore) + "/bg/close");
    EXPECT_FALSE(IsOpen("StoreWindow"));
    EXPECT_FALSE(GameManager::Instance()->isStoreWindowShowing);
}

TEST_F(SideWindows, TheDailyGiftIsPaidOnceAndRenewsOnALaterDate) {
    const std::string badge = std::string(kHome) + "/rightBtns/storeBtn/red";
    // A failed ASSERT inside this lambda leaves the lambda but not the test, so the steps after a
    // call still run and may report failures that merely follow from the first.
    auto claim = [this] {
        Tap(std::string(kHome) + "/rightBtns/storeBtn");
        Tap(*Find(Row(0) + "/buyBtn"));
        ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
        Tap(std::string(kReward) + "/Content/B/Toggle");  // no video: the plain amounts
        Tap(std::string(kReward) + "/Content/B/OKBtn");
        ASSERT_FALSE(IsOpen("RewardCurrencyWindow"));
    };

    // A first run offers the gift; a run that ends before the reward window is done leaves it.
    Launch(Day(2026, 3, 5));
    EXPECT_TRUE(Shown(badge));
    Tap(std::string(kHome) + "/rightBtns/storeBtn");
    Tap(*Find(Row(0) + "/buyBtn"));
    ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
    // Quitting with the reward window still open must not use up the gift. The next launch on the
    // same day checks this through the badge.
    Quit();

    Launch(Day(2026, 3, 5));
    EXPECT_TRUE(Shown(badge));
    // The balances are taken in the new run and before the claim, so the sums below measure this
    // one claim and nothing from the abandoned attempt.
    const int gold = Zel::GameData::Instance().Gold();
    const int diamonds = Zel::GameData::Instance().Diamond();
    claim();
    EXPECT_EQ(Zel::GameData::Instance().Gold(), gold + 100);
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), diamonds + 5);
    // Either spelling of the event name is accepted.
    EXPECT_TRUE(Sent("vorla_google_purchase") || Sent("google_purchase"));
    EXPECT_FALSE(StoreData::instance().IsCanRewardFreeGift());
    EXPECT_FALSE(Shown(badge));
    // The claimed button is grey and ignores taps.
    engine::Image& button = *Find(Row(0) + "/buyBtn")->GetComponent<engine::Image>();
    EXPECT_TRUE(button.material() != nullptr);
    EXPECT_FALSE(button.raycastTarget);
    Tap(*Find(Row(0) + "/buyBtn"), true);
    EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
    Quit();

    struct Case {
        const char* when;
        Time at;
        bool renewed;
    };
    // 5 March and 5 April share the day number 5, so a check on the day of the month alone would
    // hold the gift back for the second case.
    for (const Case& c : {Case{"later that day", Day(2026, 3, 5, 23), false},
                          Case{"the same day-number a month later", Day(2026, 4, 5, 1), true}}) {
        SCOPED_TRACE(c.when);
        Launch(c.at);
        EXPECT_EQ(StoreData::instance().IsCanRewardFreeGift(), c.renewed);
        EXPECT_EQ(Shown(badge), c.renewed);
        // This claim moves the saved date to 5 April. Without it the launch on 6 April would find
        // the gift still unclaimed and prove nothing about the renewal.
        if (c.renewed) claim();
        Quit();
    }
    // Claimed on 5 April: the next day renews it.
    Launch(Day(2026, 4, 6));
    EXPECT_TRUE(Shown(badge));
    Quit();
}

TEST_F(SideWindows, TheDailyGiftRenewsOnAnEarlierDateAfterAClockThatRanAhead) {
    const std::string badge = std::string(kHome) + "/rightBtns/storeBtn/red";
    // Claimed while the device clock stood at 20 June.
    Launch(Day(2026, 6, 20));
    // With an argument the method records the claim for the current date, and without one it
    // answers whether the gift is available. This skips the store and reward windows.
    StoreData::instance().IsCanRewardFreeGift(false);
    Quit();
    struct Case {
        const char* when;
        Time at;
        bool renewed;
    };
    // The order matters, since each case starts from the save the one before left. A claim dated
    // 20 June does not block 12 June, because a different date renews the gift even when it is
    // earlier. The claim then made on 12 June blocks 20:00 that evening and is itself out of date
    // on 20 June.
    for (const Case& c : {Case{"the clock set right, on 12 June", Day(2026, 6, 12), true},
                          Case{"again on 12 June, once claimed", Day(2026, 6, 12, 20), false},
                          Case{"20 June again, after the claim of 12 June", Day(2026, 6, 20), true}}) {
        SCOPED_TRACE(c.when);
        Launch(c.at);
        EXPECT_EQ(StoreData::instance().IsCanRewardFreeGift(), c.renewed);
        EXPECT_EQ(Shown(badge), c.renewed);
        if (c.renewed) StoreData::instance().IsCanRewardFreeGift(false);
        Quit();
    }
}

TEST_F(SideWindows, AnOldSavedDayOfTheMonthCountsAsLongAgo) {
    Launch(Day(2026, 3, 5));
    // An older save kept only the day of the month: claimed "on the 5th".
    Zel::LocalDataManager::Instance().SaveGlobleData("StoreData_SaveDay", 5);
    Zel::LocalDataManager::Instance().SaveGlobleData("StoreData_canRewardFreeGiftStr", false);
    Quit();
    // Launched on the 5th on purpose: the saved number matches today's day of the month, and the
    // gift must be offered all the same.
    Launch(Day(2026, 3, 5));
    EXPECT_TRUE(StoreData::instance().IsCanRewardFreeGift());
    EXPECT_TRUE(Shown(std::string(kHome) + "/rightBtns/storeBtn/red"));
}

// ---- Feed -----------------------------------------------------------------------------------

// The feed's cells, first row first.
std::vector<WatchDynamicsPanelItem*> Cells(engine::App& app) {
    std::vector<WatchDynamicsPanelItem*> cells;
    engine::SceneObject* content = app.scene().Find(std::string(kFeed) + "/bg/ScrollView/Viewport/Content");
    // With the feed closed there is no content object and the list is empty, so callers assert on
    // the size before they index it.
    if (!content) return cells;
    content->CollectComponents(cells, false);
    // Sorted by where the cells stand on the screen, highest upper corner first, so the result
    // does not depend on the order in which they were collected.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) {
        return a->object().rect().worldCorners()[1].y > b->object().rect().worldCorners()[1].y;
    });
    return cells;
}

TEST_F(SideWindows, APostedLookIsInTheFeedAfterARestartAndItsLikesGrowWithTime) {
    Launch(Day(2026, 6, 1, 9));
    const std::vector<std::uint8_t> jpeg = LookJpeg();
    // This flag is the permission for one post. Posting clears it, which is why the second attempt
    // below is refused although the picture is the same.
    GameManager::Instance()->isNewMainLineGame = true;
    Zel::PanelController::Instance().Open("PostDynamicsWindow", {jpeg});
    Wait(0.5f);
    ASSERT_TRUE(IsOpen("PostDynamicsWindow"));
    auto* picture = Find(std::string(kPost) + "/bg/picImage")->GetComponent<engine::Image>();
    // Asserted before the size checks, so that a picture which failed to decode is reported as
    // such.
    ASSERT_FALSE(picture->sprite()->IsMissing());
    EXPECT_EQ(picture->sprite()->Width(), 692);
    EXPECT_EQ(picture->sprite()->Height(), 974);
    EXPECT_EQ(TextAt(std::string(kPost) + "/bg/nameText"), "You");
    Screenshot("post-window.png");
    Tap(std::string(kPost) + "/bg/postBtn");
    EXPECT_FALSE(IsOpen("PostDynamicsWindow"));
    EXPECT_FALSE(GameManager::Instance()->isNewMainLineGame);

    // A second post after the same contest is refused and the window stays.
    Zel::PanelController::Instance().Open("PostDynamicsWindow", {jpeg});
    Wait(0.5f);
    Tap(std::string(kPost) + "/bg/postBtn");
    EXPECT_TRUE(IsOpen("PostDynamicsWindow"));
    Zel::PanelController::Instance().Close("PostDynamicsWindow");
    Wait(0.3f);

    WatchDynamicsData& feed = WatchDynamicsData::Instance();
    // The refused attempt left no entry behind, and the first post has number 0.
    ASSERT_EQ(feed.dynamicsDic.size(), 1u);
    // Copied by value, because the comparison comes after a restart that replaces the feed's own
    // data.
    const PhoneDynamicsData first = feed.dynamicsDic.at(0);
    EXPECT_EQ(first.imageBytes, jpeg);
    EXPECT_GE(first.likeCount, 50);
    EXPECT_LT(first.likeCount, 100);
    EXPECT_GE(first.greatCount, 2);
    EXPECT_LT(first.greatCount, 5);
    EXPECT_EQ(feed.SaveNewDynamicsCount(), 1);
    EXPECT_TRUE(Shown(std::string(kHome) + "/rightBtns/phoneBtn/red"));
    Quit();

    // Two hours later, in a new run: the post is there, its likes grew by 2 x 2 + 10 plus 0 to 99,
    // and its diamonds are paid once.
    Launch(Day(2026, 6, 1, 11));
    EXPECT_TRUE(Shown(std::string(kHome) + "/rightBtns/phoneBtn/red"));
    Tap(std::string(kHome) + "/rightBtns/phoneBtn");
    ASSERT_TRUE(IsOpen("WatchDynamicsPanel"));
    ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
    EXPECT_EQ(TextAt(std::string(kReward) + "/Content/RewardContent/#0/Text"), "x10");
    Screenshot("feed-reward.png");
    // Read while the reward window is still open, so the difference after OK is exactly the 10
    // diamonds it shows.
    const int diamonds = Zel::GameData::Instance().Diamond();
    Tap(std::string(kReward) + "/Content/B/Toggle");
    Tap(std::string(kReward) + "/Content/B/OKBtn");
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), diamonds + 10);
    EXPECT_EQ(WatchDynamicsData::Instance().SaveNewDynamicsCount(), 0);

    // This run loaded the post from the save, so comparing it with the earlier copy covers both
    // the storage and the growth.
    const PhoneDynamicsData grown = WatchDynamicsData::Instance().dynamicsDic.at(0);
    EXPECT_GE(grown.likeCount, first.likeCount + 14);
    EXPECT_LE(grown.likeCount, first.likeCount + 113);
    const std::vector<WatchDynamicsPanelItem*> cells = Cells(*app);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0]->currentID, 0);
    // The label must show the likes after the growth, not the number that was saved.
    EXPECT_EQ(cells[0]->likeCountText->text, std::to_string(grown.likeCount));
    EXPECT_FALSE(cells[0]->picImg->sprite()->IsMissing());
    EXPECT_EQ(cells[0]->picImg->sprite()->Width(), 692);
    Screenshot("feed.png");

    // Opened again within the hour: no growth, no reward window.
    Zel::PanelController::Instance().Close("WatchDynamicsPanel");
    Wait(0.3f);
    // Time moves within the same run. Growth counts from the last growth, and 59 minutes do not
    // make a full hour, so the likes stay as they were.
    now += std::chrono::minutes(59);
    Tap(std::string(kHome) + "/rightBtns/phoneBtn");
    EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
    EXPECT_EQ(WatchDynamicsData::Instance().dynamicsDic.at(0).likeCount, grown.likeCount);
}

TEST_F(SideWindows, LikesGrowByTheHoursSinceTheLastGrowthAndThePostsAge) {
    Launch(Day(2026, 6, 1));
    WatchDynamicsData& feed = WatchDynamicsData::Instance();
    // Puts a post straight into the dictionary instead of going through AddDynamicsData, so that
    // its age and the time of its last growth can be chosen separately. The size serves as the
    // next number because the feed starts empty and nothing is removed.
    auto post = [&](int likes, Time posted, Time grown) {
        PhoneDynamicsData p;
        p.likeCount = likes;
        p.initTimeStr = services::FormatIso8601(posted);
        p.rushTimeStr = services::FormatIso8601(grown);
        const int id = static_cast<int>(feed.dynamicsDic.size());
        p.id = id;
        feed.dynamicsDic[id] = p;
        return id;
    };
    const Time t = now;
    // One hour since the last growth adds 1 x 2 + 10 = 12 plus 0 to 99, so 60 likes become 72 to
    // 171.
    const int young = post(60, t - hours(1), t - hours(1));
    // The same hour counts for less on a post 80 hours old: 6 plus 0 to 49, so 60 likes become 66
    // to 115.
    const int old = post(60, t - hours(80), t - hours(1));
    // The post is five hours old, but what counts is the 59 minutes since its last growth, which
    // add nothing.
    const int idle = post(60, t - hours(5), t - std::chrono::minutes(59));
    // Two hours add at least 14, which would make 10004 or more, so the result has to stop at 9999
    // whatever the random part is.
    const int capped = post(9990, t - hours(2), t - hours(2));
    feed.RushDynamicsData();
    EXPECT_GE(feed.dynamicsDic.at(young).likeCount, 60 + 12);
    EXPECT_LE(feed.dynamicsDic.at(young).likeCount, 60 + 12 + 99);
    EXPECT_GE(feed.dynamicsDic.at(old).likeCount, 60 + 6);
    EXPECT_LE(feed.dynamicsDic.at(old).likeCount, 60 + 6 + 49);
    EXPECT_EQ(feed.dynamicsDic.at(idle).likeCount, 60);
    EXPECT_EQ(feed.dynamicsDic.at(capped).likeCount, 9999);
    // Growing also moves the time of the last growth to now, or the same hours would be counted
    // again on the next call.
    EXPECT_EQ(feed.dynamicsDic.at(young).rushTimeStr, services::FormatIso8601(t));
}

// "post_reward_count" is 600#5 and "post_reward_top" 200 in the sample data: the accrued reward
// passes its cap after 41 steps of ten minutes, not at 40.
TEST_F(SideWindows, TheRewardMaxBadgeWaitsUntilTheAccruedRewardPassesItsCap) {
    Launch(Day(2026, 6, 1));
    WatchDynamicsData& feed = WatchDynamicsData::Instance();
    RedPointManager& red = RedPointManager::Instance();
    EXPECT_EQ(feed.CumulativeTime(), 0);  // nothing posted: the start reads as now
    feed.InitRed();
    EXPECT_EQ(red.GetRedpointCount(red.Post_rewardMax()), 0);
    // Each step of 600 seconds brings 5, so 40 steps give exactly 200, which equals the cap and
    // raises no badge. With 41 steps it is 205 and the badge appears.
    for (const int steps : {40, 41}) {
        SCOPED_TRACE(steps);
        feed.SaveTime(services::FormatIso8601(now - std::chrono::seconds(600 * steps)));
        feed.InitRed();
        EXPECT_EQ(red.GetRedpointCount(red.Post_rewardMax()), steps > 40 ? 1 : 0);
        // The reward itself is cut at the cap, so it reads 200 in both cases and cannot tell them
        // apart as the badge does.
        EXPECT_EQ(feed.GetOfflineCumulativaeReward(), 200);
    }
}

TEST_F(SideWindows, DamagedPostsCostOnlyThemselvesAndTheListIsNewestFirst) {
    Launch(Day(2026, 6, 1, 9));
    const std::vector<std::uint8_t> jpeg = LookJpeg();
    // The three posts take the numbers 0, 1 and 2, which are the keys edited in the save further
    // down.
    for (int i = 0; i < 3; ++i) {
        PhoneDynamicsData p;
        p.imageBytes = jpeg;
        WatchDynamicsData::Instance().AddDynamicsData(p);
    }
    // With no new posts counted, opening the feed later brings up no reward window over the cells.
    WatchDynamicsData::Instance().SaveNewDynamicsCount(0);
    Quit();

    // Edit the save as an outside hand might: a picture that is no JPEG, a time that is no date,
    // and a post whose likes are not a number.
    Launch(Day(2026, 6, 1, 9));
    Zel::LocalDataManager& saves = Zel::LocalDataManager::Instance();
    // Entries() gives read access, so the cast is what allows the edit in memory. Quit then saves
    // it and the next launch loads the damaged values.
    nlohmann::json& value =
        const_cast<nlohmann::json&>(saves.globleFile.Entries().at("WatchDynamicsData_dynamicsData"));
    value["value"]["0"]["imageBytes"] = "/9j/AAAAAAAA";  // a JPEG start and then nonsense
    value["value"]["1"]["rushTimeStr"] = "yesterday";
    value["value"]["2"]["likeCount"] = "lots";
    Quit();

    Launch(Day(2026, 6, 1, 12));
    Tap(std::string(kHome) + "/rightBtns/phoneBtn");
    ASSERT_TRUE(IsOpen("WatchDynamicsPanel"));
    EXPECT_TRUE(engine::Log::Contains("post left out"));
    EXPECT_TRUE(engine::Log::Contains("unreadable time"));
    WatchDynamicsData& feed = WatchDynamicsData::Instance();
    // Post 2 is dropped because its likes cannot be read. Posts 0 and 1 stay, each with its one
    // bad value replaced.
    ASSERT_EQ(feed.dynamicsDic.size(), 2u);
    // A time that cannot be read becomes the present one, which gives later growth a valid
    // starting point.
    EXPECT_EQ(feed.dynamicsDic.at(1).rushTimeStr, services::FormatIso8601(now));
    const std::vector<WatchDynamicsPanelItem*> cells = Cells(*app);
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[0]->currentID, 1);  // newest first
    EXPECT_EQ(cells[1]->currentID, 0);
    // The post with the broken picture keeps its place in the list and gets the missing sprite,
    // while its neighbour's picture is unaffected.
    EXPECT_TRUE(feed.sprDic.at(0)->IsMissing());
    EXPECT_FALSE(cells[0]->picImg->sprite()->IsMissing());
    Screenshot("feed-damaged.png");

    // A new post takes a number no readable post holds.
    PhoneDynamicsData p;
    p.imageBytes = jpeg;
    feed.AddDynamicsData(p);
    // Growing from 2 to 3 shows that the new post did not overwrite a surviving one.
    EXPECT_EQ(feed.dynamicsDic.size(), 3u);
    EXPECT_EQ(feed.dynamicsDic.count(1), 1u);
}

TEST_F(SideWindows, AReusedCellShowsOnlyTheEmojiOfItsNewComment) {
    Launch(Day(2026, 6, 1));
    WatchDynamicsData& feed = WatchDynamicsData::Instance();
    // Posts 0, 1 and 2 get the comment rows 3, 2 and 0 in that order.
    for (int comment : {3, 2, 0}) {
        PhoneDynamicsData p;
        feed.AddDynamicsData(p);
        // The post just added has the highest number, so it is the last entry of the dictionary.
        feed.dynamicsDic.rbegin()->second.dynamicsDicId = comment;
    }
    feed.SaveNewDynamicsCount(0);
    Tap(std::string(kHome) + "/rightBtns/phoneBtn");
    std::vector<WatchDynamicsPanelItem*> cells = Cells(*app);
    ASSERT_FALSE(cells.empty());
    WatchDynamicsPanelItem& cell = *cells[0];
    // The positions say more than a count would: the icons stand 28 apart starting from 0, so a
    // leftover or misplaced one shows up in the list.
    auto icons = [&cell] {
        std::vector<float> xs;
        engine::SceneObject* emoji = cell.chatItem->Find("Head/Emjoi");
        for (engine::SceneObject* icon : emoji->children()) xs.push_back(icon->rect().anchoredPosition().x);
        return xs;
    };
    // The number handed to the cell is the post's own, not its row on the screen. The same cell is
    // filled three times in a row, as scrolling would do, and must drop the icons of the previous
    // comment each time.
    cell.UpdateContent(Zel::BaseItemData(0));  // comment row 3: three emoji
    EXPECT_EQ(icons(), (std::vector<float>{0, 28, 56}));
    cell.UpdateContent(Zel::BaseItemData(1));  // comment row 2: one emoji
    EXPECT_EQ(icons(), (std::vector<float>{0}));
    cell.UpdateContent(Zel::BaseItemData(2));  // no comment row: row 1, two emoji
    EXPECT_EQ(icons(), (std::vector<float>{0, 28}));
    const auto& row1 = Zel::CommonData::Instance().dic_DialogData.at(1);
    EXPECT_NE(cell.chatItem->Find("Text")->GetComponent<engine::Text>()->text.find(row1.text), std::string::npos);
    // Checked again some frames later, so that an icon removed or added with a delay would also be
    // noticed.
    Wait(0.2f);
    EXPECT_EQ(icons().size(), 2u);
}

// ---- Profile picture --------------------------------------------------------------------------

HeadItemScrollView* HeadCell(engine::App& app, int id) {
    std::vector<HeadItemScrollView*> cells;
    if (engine::SceneObject* grid = app.scene().Find(std::string(kHeads) + "/BG/HeadContent"))
        grid->CollectComponents(cells, false);
    // Cells that have no data yet are passed over. The result is null when the panel is closed or
    // no cell holds the number.
    for (HeadItemScrollView* c : cells)
        if (c->_itemData && c->_itemData->ID() == id) return c;
    return nullptr;
}

// "Table/profile": pictures 1 to 4 free, 5 and 6 at 20 trophies, 7 and 8 at 90.
TEST_F(SideWindows, ProfilePicturesUnlockByTrophiesAndOkSavesTheChoice) {
    // Twenty trophies is exactly the limit of pictures 5 and 6, so this also checks that reaching
    // the limit is enough.
    Launch(Day(2026, 6, 1), 20);
    Tap(std::string(kHome) + "/LeftContent/HeadButton");
    ASSERT_TRUE(IsOpen("HeadSelectPanel"));
    Wait(0.5f);
    EXPECT_EQ(TextAt(std::string(kHeads) + "/BG/TitleText"), Language(10002));
    HeadItemScrollView* atLimit = HeadCell(*app, 6);
    HeadItemScrollView* above = HeadCell(*app, 7);
    ASSERT_TRUE(atLimit && above);
    // The `unlock` component is enabled on a picture that is still locked and disabled once it may
    // be chosen, the reverse of what its name suggests.
    EXPECT_FALSE(atLimit->unlock->enabled());
    EXPECT_TRUE(above->unlock->enabled());
    EXPECT_TRUE(HeadCell(*app, 1)->circle->enabled());
    Screenshot("profile-pictures.png");

    // The sprites are named after their picture numbers, so the name tells which one the preview
    // shows.
    auto preview = [this] {
        return Find(std::string(kHeads) + "/BG/CurrentHead")->GetComponent<engine::Image>()->sprite()->Name();
    };
    Tap(above->object(), true);  // locked: nothing
    EXPECT_EQ(preview(), "1");
    Tap(atLimit->object());
    EXPECT_EQ(preview(), "6");
    EXPECT_TRUE(atLimit->circle->enabled());
    EXPECT_FALSE(HeadCell(*app, 1)->circle->enabled());

    // Close leaves the saved picture alone.
    Tap(std::string(kHeads) + "/BG/CloseButton");
    // The tap on picture 6 changed the preview and the circle, but without OK the saved choice is
    // still 1.
    EXPECT_FALSE(IsOpen("HeadSelectPanel"));
    EXPECT_EQ(PlayerPrefsData::CurrentHeadImg(), 1);

    Tap(std::string(kHome) + "/LeftContent/HeadButton");
    Wait(0.5f);
    // The cell is looked up again after the panel has been reopened, instead of using a pointer
    // from the first opening.
    Tap(HeadCell(*app, 5)->object());
    Tap(std::string(kHeads) + "/BG/OkButton");
    EXPECT_FALSE(IsOpen("HeadSelectPanel"));
    EXPECT_EQ(PlayerPrefsData::CurrentHeadImg(), 5);
    // The button on the home screen has to change at once, without a restart.
    EXPECT_EQ(Find(std::string(kHome) + "/LeftContent/HeadButton/HeadItemImg")
                  ->GetComponent<engine::Image>()
                  ->sprite()
                  ->Name(),
              "5");
    Quit();
    // A new run on the same folder shows that the choice reached the disk and was not just held in
    // memory.
    Launch(Day(2026, 6, 1), 20);
    EXPECT_EQ(PlayerPrefsData::CurrentHeadImg(), 5);
    // OK without a tap keeps the picture.
    Tap(std::string(kHome) + "/LeftContent/HeadButton");
    Wait(0.5f);
    Tap(std::string(kHeads) + "/BG/OkButton");
    EXPECT_EQ(PlayerPrefsData::CurrentHeadImg(), 5);
}

}  // namespace
