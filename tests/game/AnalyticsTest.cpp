/*
 * Drives the game's analytics calls and checks the lines that the logging services record for
 * them. Reports made through hub() pass the wrapper EventAnalyticsSDK, which puts vorla_ before
 * event names, and are read back with Events(), Lines() or Property(). The log keeps growing
 * within a test, so tests that repeat a report note its size first and look only at what was
 * added. Scene type, tutorial flag, saved dates and clock are read at the moment of the call, so
 * they must be set before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameServicesFixture.h"
#include "game/AnalyticsController.h"
#include "game/AnalyticsMgr.h"
#include "game/AnalyticsTools.h"
#include "game/EventAnalyticsSDK.h"
#include "game/LogAnalyticsSDK.h"
#include "game/PlayerPrefsData.h"
#include "services/ads/MediationService.h"
#include "services/analytics/LogAnalytics.h"

using gameservices::Json;
using Zel::EventAnalyticsSDK;
using Zel::PropertyType;

namespace {

// hub() asks for the instance on every call instead of keeping a reference, so a test that calls
// AnalyticsMgr::Reset() goes on with the instance that is current afterwards. Property() returns a
// pointer that is null for a property not set, so a test has to be sure of the property before it
// dereferences the result.
struct Analytics : gameservices::ServicesTest {
    AnalyticsMgr& hub() { return AnalyticsMgr::Instance(); }
    const Json* Property(const std::string& name) { return analytics().UserProperty(name); }
};

// One row of the event catalogue: a call, and the single event it must add. The hub comes in as a
// parameter, so the lambdas need no captures and can be written as generic ones inside the table.
struct Report {
    std::function<void(AnalyticsMgr&)> call;
    std::string name;
    Json properties;
};

}  // namespace

TEST_F(Analytics, EveryCatalogueEventArrivesPrefixedWithItsParameters) {
    // StartGame() takes no argument; its topicid comes from the game state, so 102 set here is
    // what the vorla_startgame row expects.
    game().themeID = 102;
    // StartMatch() reports nothing while the tutorial is on. Without this line its row would add
    // no event and the size check in the loop would end the test there.
    PlayerPrefsData::IsGuide(false);
    // The expected properties are complete: they are compared as whole objects, so an extra or
    // missing key fails the row. An event without parameters must still carry an empty object, not
    // null.
    const std::vector<Report> reports{
        {[](auto& h) { h.Adimp(1, "home"); }, "vorla_adimp", {{"adim_state", 1}, {"adim_mode", "home"}}},
        {[](auto& h) { h.Rwdimp(0, "event"); }, "vorla_rwdimp", {{"rwdimp_state", 0}, {"rwdimp_mode", "event"}}},
        {[](auto& h) { h.GuideStep(9); }, "vorla_guide", {{"step", 9}}},
        {[](auto& h) { h.StartMatch(); }, "vorla_startmatch", Json::object()},
        {[](auto& h) { h.StartGame(); }, "vorla_startgame", {{"topicid", 102}}},
        {[](auto& h) { h.UnLockItem(7, "Hair", "rwd"); },
         "vorla_unlockitem",
         {{"itemid", 7}, {"unlock_type", "Hair"}, {"unlock_mode", "rwd"}}},
        {[](auto& h) { h.MakeUpOrDressUpButton("makeup"); }, "vorla_makeupbutton", {{"button", "makeup"}}},
        {[](auto& h) { h.ToPreview(); }, "vorla_review", Json::object()},
        {[](auto& h) {
             // Equipment types are passed as enum values and arrive as their names, in the order
             // given. 1.5 and 2.25 have exact binary forms, so the floats compare equal to the
             // doubles in the expected Json; a value like 1.1f would not.
             h.ClickFinish({11, 12}, {BigEquipType::Dress, BigEquipType::Lip}, 42, 1.5f, 2.25f);
         },
         "vorla_clickfinish",
         {{"finishid", {11, 12}}, {"typeid", {"Dress", "Lip"}}, {"time", 42}, {"dress_time", 1.5}, {"mup_time", 2.25}}},
        {[](auto& h) { h.Result(1); }, "vorla_result", {{"result", 1}}},
        {[](auto& h) { h.SaveImage(); }, "vorla_save", Json::object()},
        {[](auto& h) { h.ShareImage(); }, "vorla_share", Json::object()},
        {[](auto& h) { h.ChangeHead(3); }, "vorla_head", {{"headid", 3}}},
        {[](auto& h) { h.PurchaseSuccess("free_gift"); }, "vorla_google_purchase", {{"product_name", "free_gift"}}},
        {[](auto& h) { h.DoubleRewardCurrency("studio"); }, "vorla_rwddouble", {{"rwddouble_mode", "studio"}}},
        {[](auto& h) { h.CunsumeDiamond("unlockchapter", 30); },
         "vorla_cunsume_gems",
         {{"gems_cunsume_location", "unlockchapter"}, {"gems_cunsume_value", 30}}},
        {[](auto& h) { h.CunsumeGold("event", 200); },
         "vorla_cunsume_gold",
         {{"gold_cunsume_location", "event"}, {"gold_cunsume_value", 200}}},
        {[](auto& h) { h.GetDiamond("trophy", 5); },
         "vorla_get_gems",
         {{"gems_get_location", "trophy"}, {"gems_get_value", 5}}},
        {[](auto& h) { h.GetGold("studio", 80); },
         "vorla_get_gold",
         {{"gold_get_location", "studio"}, {"gold_get_value", 80}}},
        {[](auto& h) { h.StoryChapter(95, 9003); }, "vorla_story", {{"story_time", 95}, {"chapterid", 9003}}},
        {[](auto& h) { h.Studio(61); }, "vorla_studio", {{"studio_time", 61}}},
        {[](auto& h) { h.ClickPhone(); }, "vorla_poststart", Json::object()},
        {[](auto& h) { h.EnterStory(); }, "vorla_storystart", Json::object()},
        {[](auto& h) { h.EnterStudio(); }, "vorla_studiostart", Json::object()},
        {[](auto& h) { h.EnterEvent(); }, "vorla_eventstart", Json::object()},
        {[](auto& h) { h.EnterPractice(); }, "vorla_practicestart", Json::object()},
        {[](auto& h) { h.EnterShop(); }, "vorla_shop", Json::object()},
        {[](auto& h) { h.BetStep("2"); }, "vorla_clickextrerwd", {{"step", "2"}}},
        {[](auto& h) { h.BetAdsRewardRate(3); }, "vorla_extrerwd", {{"getextre", 3}}},
        {[](auto& h) { h.BetWarningCloseButton(); }, "vorla_betwarningclose", Json::object()},
    };
    for (const auto& report : reports) {
        // Taken anew for each row, since the events of the earlier rows are still in the log.
        const auto before = Events().size();
        report.call(hub());
        const auto events = Events();
        // This stops the test rather than going on: without a new event, back() would show the
        // event of the row before and the next checks would report a misleading difference.
        ASSERT_EQ(events.size(), before + 1) << report.name;
        EXPECT_EQ(events.back()["name"], report.name);
        EXPECT_EQ(events.back()["properties"], report.properties) << report.name;
    }

    // EnterTime() stands outside the table because it needs time to pass first. The seconds are
    // cut, not rounded: 12.7 is reported as 12, not 13.
    Wait(12.7f);
    hub().EnterTime();
    EXPECT_EQ(Events().back()["properties"], (Json{{"time", 12}}));
}

TEST_F(Analytics, TheWrapperLowerCasesNamesAndSingleKeysButLeavesMapKeys) {
    auto& sdk = EventAnalyticsSDK::Instance();
    sdk.EventTrack("MixedCase");
    sdk.EventTrack("One", "KeyA", "Text");
    sdk.EventTrack("Two", "KeyB", 5);
    // A single key is lower-cased, so KeyA arrives as keya, but a whole Json object is passed on
    // as it is and KeepMe keeps its capitals. The event name is lower-cased in either case.
    sdk.EventTrack("Three", Json{{"KeepMe", 1}});
    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["name"], "vorla_mixedcase");
    EXPECT_EQ(events[1]["properties"], (Json{{"keya", "Text"}}));
    EXPECT_EQ(events[2]["properties"], (Json{{"keyb", 5}}));
    EXPECT_EQ(events[3]["name"], "vorla_three");
    EXPECT_EQ(events[3]["properties"], (Json{{"KeepMe", 1}}));

    // Both spellings must land on one property, or Add could not give 2 + 3 = 5. The names already
    // start with the prefix, and no second one is put before them.
    sdk.SetProperty("Vorla_Score", 2, PropertyType::Add);
    sdk.SetProperty("vorla_score", 3, PropertyType::Add);
    EXPECT_EQ(*Property("vorla_score"), 5);
}

TEST_F(Analytics, NothingGoesThroughTheWrapperWhileTheCountryGateIsOff) {
    // With this flag off, both events and user properties are held back, which is why the check
    // below asks for an empty log and not just for no events.
    Zel::CommonData::Instance().analyzeCountry = false;
    EventAnalyticsSDK::Instance().InitAnalytics();
    hub().GuideStep(1);
    hub().StartGame();
    hub().UserPropertyOpenGameCount();
    hub().UserProoerty();
    EXPECT_TRUE(analytics().Lines().empty());
    EXPECT_TRUE(PlayerPrefsData::GuideStepFlag(1));  // the flag is written all the same

    // Timed events go straight to the service, gate or no gate.
    hub().TimeEventPost(true);
    // The call with true starts the timer and the call with false sends the event, so the pair
    // leaves one timeEvent line and one vorla_postexit event.
    hub().TimeEventPost(false);
    EXPECT_EQ(Lines("timeEvent").size(), 1u);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"vorla_postexit"});
}

TEST_F(Analytics, StartUpTurnsOnTheAutomaticEventsAndSetsTheRegistrationTimeOnce) {
    auto& sdk = EventAnalyticsSDK::Instance();
    // A fixed clock makes the registration text predictable: 30 December 2026 plus six hours is
    // written as 06:00:00.000 with a Z for UTC. It has to be set before InitAnalytics(), which
    // reads it.
    sdk.SetClock([] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{6}; });
    sdk.InitAnalytics();
    for (const char* kind : {"app_start", "app_end", "crash", "install"}) EXPECT_TRUE(analytics().AutoTrackOn(kind));
    // Stops the test on a null pointer, which the next line would otherwise dereference.
    ASSERT_NE(Property("vorla_registime"), nullptr);
    EXPECT_EQ(*Property("vorla_registime"), "2026-12-30T06:00:00.000Z");
    EXPECT_EQ(Lines("user").at(0)["op"], "setOnce");
    // A second start with a later clock sends a later time, but setOnce keeps a value that is
    // already there, so the property must still show the first start.
    sdk.SetClock([] { return std::chrono::sys_days{std::chrono::year{2027} / 1 / 2}; });
    sdk.InitAnalytics();
    EXPECT_EQ(*Property("vorla_registime"), "2026-12-30T06:00:00.000Z");
}

TEST_F(Analytics, TutorialStepsAreReportedOncePerInstallAndMatchStartsOnlyAfterTheTutorial) {
    hub().GuideStep(1);
    // The first call saved a flag for step 1, so this one adds nothing.
    hub().GuideStep(1);
    hub().StartMatch();  // the tutorial runs on a new install
    EXPECT_EQ(EventNames(), std::vector<std::string>{"vorla_guide"});
    // Ending the tutorial lets StartMatch() through but does not clear the step flags: of the two
    // calls that follow, only the match start adds an event.
    PlayerPrefsData::IsGuide(false);
    hub().GuideStep(1);
    hub().StartMatch();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"vorla_guide", "vorla_startmatch"}));
}

TEST_F(Analytics, RewardedImpressionsAreReportedByTheLastDressUpScene) {
    // The expected modes are listed in the order in which they are reported; an empty list means
    // that the scene type reports no impression.
    struct Case {
        DressSceneType type;
        bool betExtra;
        std::vector<std::string> modes;
    };
    // The extra bet flag adds extrerwd for MainLine, while Theme with the same flag still gives
    // just event. The value 9 is cast in as a scene type without a mode and must give nothing.
    for (const Case& c : std::vector<Case>{{DressSceneType::MainLine, false, {"home"}},
                                           {DressSceneType::MainLine, true, {"home", "extrerwd"}},
                                           {DressSceneType::Theme, true, {"event"}},
                                           {DressSceneType::Practise, false, {"practice"}},
                                           {DressSceneType::FromFaceSpa, false, {"studio"}},
                                           {static_cast<DressSceneType>(9), false, {}}}) {
        const auto before = Events().size();
        // PlayReadyFail() takes no argument: it picks the modes from these two fields, so both are
        // set again for every row.
        game().dressSceneType = c.type;
        game()._betExtraAds = c.betExtra;
        hub().PlayReadyFail();
        const auto events = Events();
        std::vector<std::string> modes;
        // Starts at the old size, so that the impressions of earlier rows are not counted for this
        // one.
        for (auto i = before; i < events.size(); ++i) {
            EXPECT_EQ(events[i]["properties"]["rwdimp_state"], 0);
            modes.push_back(events[i]["properties"]["rwdimp_mode"]);
        }
        EXPECT_EQ(modes, c.modes) << static_cast<int>(c.type) << " " << c.betExtra;
    }
}

TEST_F(Analytics, ThreeTimedEventsAreTimedUnderTheirLiteralNames) {
    // ModelEnterTime() starts a timer and ModelTrackTime() sends its event, and both choose the
    // name by the scene type at the moment of the call. For one timer the type must therefore be
    // the same at both calls.
    game().dressSceneType = DressSceneType::MainLine;
    hub().ModelEnterTime();
    hub().ModelTrackTime();
    EXPECT_TRUE(analytics().Lines().empty());  // nothing is timed for the main line

    game().dressSceneType = DressSceneType::Theme;
    hub().ModelEnterTime();
    // Started while the Theme timer is still running. The two are then ended in the opposite
    // order, which shows that timers are told apart by name and do not replace each other.
    game().dressSceneType = DressSceneType::Practise;
    hub().ModelEnterTime();
    hub().ModelTrackTime();
    game().dressSceneType = DressSceneType::Theme;
    hub().ModelTrackTime();
    hub().TimeEventPost(true);
    hub().TimeEventPost(false);

    std::vector<std::string> started;
    for (auto& line : Lines("timeEvent")) started.push_back(line["name"]);
    EXPECT_EQ(started, (std::vector<std::string>{"vorla_eventexit", "vorla_practiceexit", "vorla_postexit"}));
    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "vorla_practiceexit");
    EXPECT_EQ(events[1]["name"], "vorla_eventexit");
    EXPECT_EQ(events[2]["name"], "vorla_postexit");
    // The calls above pass no duration; it is there because a timer was started under the same
    // name.
    for (auto& e : events) EXPECT_TRUE(e.contains("duration")) << e.dump();
}

TEST_F(Analytics, FocusLossPropertiesWithTheirKindsAndTheTotalTimeAddingOnlyTheTimeSinceTheLastReport) {
    auto& data = Zel::GameData::Instance();
    data.StimulateAdsNum(4);
    data.IntsertAdsNum(2);
    PlayerPrefsData::TrophyCount(37);
    game().exitpanel = ExitPanelType::gameoverpanel;
    // Each call adds 1 to the property, so two calls give 2 and leave two lines with the kind add.
    hub().UserPropertyOpenGameCount();
    hub().UserPropertyOpenGameCount();
    EXPECT_EQ(*Property("vorla_totalopencount"), 2);

    Wait(60);
    hub().UserProoerty();
    // Collects every property with its kind in the order of the log, so the comparison below fixes
    // the sending order as well as the choice between add, set and setOnce.
    std::vector<std::pair<std::string, std::string>> kinds;
    for (auto& line : Lines("user"))
        for (auto& [name, value] : line["properties"].items()) kinds.emplace_back(name, line["op"]);
    EXPECT_EQ(kinds, (std::vector<std::pair<std::string, std::string>>{{"vorla_totalopencount", "add"},
                                                                       {"vorla_totalopencount", "add"},
                                                                       {"vorla_rwdad", "set"},
                                                                       {"vorla_intad", "set"},
                                                                       {"vorla_totaltime", "add"},
                                                                       {"vorla_trophy", "set"},
                                                                       {"vorla_exitpanel", "set"},
                                                                       {"vorla_abkeya", "setOnce"}}));
    EXPECT_EQ(*Property("vorla_rwdad"), 4);
    EXPECT_EQ(*Property("vorla_intad"), 2);
    EXPECT_EQ(*Property("vorla_trophy"), 37);
    EXPECT_EQ(*Property("vorla_exitpanel"), "gameoverpanel");
    // The value is the text 0, not the number, so a comparison with an integer would fail.
    EXPECT_EQ(*Property("vorla_abkeya"), "0");
    EXPECT_EQ(*Property("vorla_totaltime"), 60);

    Wait(30);
    data.StimulateAdsNum(6);
    hub().UserProoerty();
    // vorla_abkeya is the last property of a report and is sent again each time; setOnce leaves it
    // to the receiver to ignore the repeat.
    EXPECT_EQ(Lines("user").back()["properties"], (Json{{"vorla_abkeya", "0"}}));
    EXPECT_EQ(*Property("vorla_totaltime"), 150);  // the whole time since start-up each time: 60, then 90
    // The kind is set, so 6 replaces the earlier 4 instead of making 10.
    EXPECT_EQ(*Property("vorla_rwdad"), 6);
}

TEST_F(Analytics, CompletionAndUnlockDaysAreSetOnceAndUnreadableDatesSkipOnlyTheirProperty) {
    auto& prefs = Zel::MordaData::Instance();
    prefs.SetString("FirstStartGameTime", "2026-03-01T10:00:00");
    // Days are counted as full 24-hour spans from the first start: from 1 March 10:00 to 4 March
    // 09:00 is one hour short of three days and gives 2. The unlock time below lies exactly ten
    // days after the start and gives 10.
    prefs.SetString("SetCompleteAllLevelTime", "2026-03-04T09:00:00");
    PlayerPrefsData::IsCompleteAllLevel_MainLine(true);
    PlayerPrefsData::IsUnLockAllGameModel(true);
    PlayerPrefsData::UnLockAllGameModelUseTime("2026-03-11T10:00:00");
    hub().UserProoerty();
    EXPECT_EQ(*Property("vorla_completealllevel"), 2);
    EXPECT_EQ(*Property("vorla_unlockallfunction"), 10);

    // Four ways to be unreadable: plain words, nothing at all, another date layout, and the right
    // layout with a month and hour out of range.
    for (const char* bad : {"garbage", "", "30/04/2026 18:05:09", "2026-13-40T99:00:00"}) {
        AnalyticsMgr::Reset();
        const auto before = analytics().Lines().size();
        PlayerPrefsData::UnLockAllGameModelUseTime(bad);
        prefs.SetString("SetCompleteAllLevelTime", bad);
        EXPECT_NO_THROW(hub().UserProoerty()) << bad;
        std::vector<std::string> names;
        const auto lines = analytics().Lines();
        for (auto i = before; i < lines.size(); ++i)
            for (auto& [name, value] : lines[i]["properties"].items()) names.push_back(name);
        EXPECT_EQ(std::count(names.begin(), names.end(), "vorla_unlockallfunction"), 0) << bad;
        // Both dates hold the same bad text, yet the outcomes differ: the unlock days are left
        // out, while the completion property is still sent once. Its value is not checked here.
        EXPECT_EQ(std::count(names.begin(), names.end(), "vorla_completealllevel"), 1) << bad;
        // The last property of a report still arrives, so the bad date did not cut the rest short.
        EXPECT_EQ(names.back(), "vorla_abkeya") << bad;
    }

    // An unreadable first start skips the unlock days too.
    PlayerPrefsData::UnLockAllGameModelUseTime("2026-03-11T10:00:00");
    // The unlock date is readable again here, but the day count needs both ends, so a bad start
    // date alone is enough to leave the property out.
    prefs.SetString("FirstStartGameTime", "not a date");
    // Lines from the first report do contain the unlock days, so the check must begin after them.
    const auto before = Lines("user").size();
    EXPECT_NO_THROW(hub().UserProoerty());
    for (auto i = before; i < Lines("user").size(); ++i)
        EXPECT_FALSE(Lines("user")[i]["properties"].contains("vorla_unlockallfunction"));
}

TEST_F(Analytics, AdScenariosGoToTheMediationServiceWithTheSettingsUnits) {
    // The units have to be in place before the scenario calls, which look them up: a rewarded
    // scenario takes the rewarded unit, an interstitial one the interstitial unit, each followed
    // by the scene's name as text.
    Zel::AdsSettings::Instance().Set("K", "REWARDEDUNIT", "INTERUNIT", "BANNERUNIT");
    hub().RewardedVideoEntryAdScenario(RewardScene::dresspanelreward);
    hub().InterstitialEntryAdScenario(InsertScene::dresspanelinsert);
    auto& ads = app->Service<services::ads::MediationService>();
    ASSERT_EQ(ads.Records().size(), 2u);
    EXPECT_EQ(ads.Records()[0].name, "EnterAdScenario");
    EXPECT_EQ(ads.Records()[0].args, (std::vector<std::string>{"REWARDEDUNIT", "dresspanelreward"}));
    EXPECT_EQ(ads.Records()[1].args, (std::vector<std::string>{"INTERUNIT", "dresspanelinsert"}));
    EXPECT_TRUE(analytics().Lines().empty());
}

TEST_F(Analytics, TheSecondServiceHolderKeepsItsFirstWrapperAndTheDetailEventsGoThroughIt) {
    AnalyticsTools::Instance().EventTrack("dropped");  // no wrapper held yet
    auto& second = app->Service<services::analytics::LogAnalytics>();
    second.SetCollectionEnabled(true);
    // Clears the holder, so that the Init() on the next line is the first one it sees.
    Zel::AnalyticsController::Reset();
    Zel::AnalyticsController::Instance().Init(std::make_unique<Zel::LogAnalyticsSDK>());
    auto* first = Zel::AnalyticsController::Instance().analyticsInstance();
    Zel::AnalyticsController::Instance().Init(std::make_unique<Zel::LogAnalyticsSDK>());
    // The second Init() must leave the pointer as it was; the holder takes a wrapper only while it
    // has none.
    EXPECT_EQ(Zel::AnalyticsController::Instance().analyticsInstance(), first);
    second.WaitForChecks();
    second.FetchDefaultInstance();
    AnalyticsTools::Instance().EventDetailInsertADTrack(Zel::DetailInsertScene::Demo);
    AnalyticsTools::Instance().EventDetailRewardADTrack(Zel::DetailRewardItemScene::Demo);
    std::vector<Json> events;
    // The service also logs lines of other kinds, so only the events are picked out, reduced to
    // the two fields compared.
    for (auto& line : second.Lines())
        if (line["kind"] == "event") events.push_back({{"name", line["name"]}, {"parameters", line["parameters"]}});
    EXPECT_EQ(events,
              (std::vector<Json>{{{"name", "detail_insertad"}, {"parameters", {{"insertscene", "level"}}}},
                                 {{"name", "detail_adrewardItem"}, {"parameters", {{"rewardscene", "level"}}}}}));
    EXPECT_TRUE(analytics().Lines().empty());
    // The holder outlives the test, so it is emptied again to keep this wrapper from reaching
    // later tests.
    Zel::AnalyticsController::Reset();
}
