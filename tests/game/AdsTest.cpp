/*
 * Tests the game's ad calls against simulated services, following them into counters, callbacks,
 * analytics events and the lines sent to the Android side. The Ads fixture leaves Start() to each
 * test, so that outcomes and clocks can be set beforehand; DebugAds calls Start(true) in SetUp,
 * which puts a mock panel in place of the mediation service. Ads are requested, loaded and closed
 * as game time passes, so the seconds given to Run decide what is ready at each check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameServicesFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "game/ADSTools.h"
#include "game/ADS_Mediation.h"
#include "game/ADS_TestSDK.h"
#include "game/TestAdPanel.h"
#include "services/ads/MediationService.h"
#include "services/analytics/LogAnalytics.h"
#include "services/android/AndroidSide.h"

using gameservices::Json;
using services::ads::AdOutcome;
using services::ads::MediationService;

namespace {

struct Ads : gameservices::StartedServices {
    int granted = 0;

    MediationService& service() { return app->Service<MediationService>(); }
    Zel::IAds& ads() { return *Zel::AdsController::Instance().AdsInstance(); }
    // The cast to a reference throws std::bad_cast if another kind of ad service is running, so
    // this is for tests started without the mock.
    ADS_Mediation& mediation() { return dynamic_cast<ADS_Mediation&>(ads()); }
    Zel::GameData& data() { return Zel::GameData::Instance(); }
    // Returns whether a video was started. The reward comes later through the callback, so true
    // does not yet mean that granted has gone up.
    bool Rewarded() {
        return ads().PlayStimulateAds([this] { ++granted; }, "");
    }
    int Calls(const std::string& name) {
        int n = 0;
        for (auto& c : service().CallNames()) n += c == name;
        return n;
    }
    // The floating tip of text 10054 on the tips layer.
    bool TipShown() {
        // A tip counts only if it is active and its text equals entry 10054 of the language table,
        // so hidden tips and other messages do not match.
        auto* layer = Zel::PanelController::Instance().Layer(Zel::PanelOrder::CanvasTips);
        for (auto* child : layer->children())
            if (child->activeSelf())
                if (auto* label = child->Find("Text"))
                    if (label->GetComponent<engine::Text>()->text ==
                        Zel::CommonData::Instance().LanguageData.at(10054).text)
                        return true;
        return false;
    }
    std::vector<bool> PlayingAds() {
        std::vector<bool> out;
        for (auto& line : app->Service<services::android::AndroidSide>().Lines())
            if (line["kind"] == "playingAds") out.push_back(line["playing"]);
        return out;
    }
    std::vector<Json> Named(const std::string& name) {
        std::vector<Json> out;
        for (auto& e : Events())
            if (e["name"] == name) out.push_back(e["properties"]);
        return out;
    }
    void StartWith(AdOutcome outcome) {
        service().Simulation().outcome = outcome;
        Start();
    }
};

struct DebugAds : Ads {
    void SetUp() override {
        Ads::SetUp();
        Start(true);
    }
    // Null once the panel has closed, which the tests check for. PanelPath dereferences the
    // result, so it and Tap need an open panel.
    TestAdPanel* Panel() {
        return dynamic_cast<TestAdPanel*>(Zel::PanelController::Instance().GetPanel("TestAdPanel"));
    }
    std::string PanelPath() { return Panel()->panelTransform->path(); }
    void Tap(const std::string& child) {
        // The wait of 0.1 seconds lets the panel react to the tap before the test reads its state.
        // A failed assertion here ends only this helper, not the calling test.
        auto result = engine::ScriptRunner(*app).Run("tap " + PanelPath() + "/" + child + "\nwait 0.1\n");
        ASSERT_TRUE(result.ok) << result.message;
    }
};

}  // namespace

TEST_F(Ads, StartUpRunsTheAdServiceThenAnalyticsThenTheSecondServiceInTheirOrder) {
    // What the other services had received when the product analytics service first heard of us.
    std::size_t adCallsThen = 99, secondLinesThen = 99;
    auto& second = app->Service<services::analytics::LogAnalytics>();
    // Analytics asks for the time during Start(), so the clock serves as a hook: its first call
    // records how far the other two services have come. The value 99 marks that nothing is
    // recorded yet, and later calls leave the numbers alone.
    analytics().SetTimeClock([&] {
        if (adCallsThen == 99) {
            adCallsThen = service().Records().size();
            secondLinesThen = second.Lines().size();
        }
        return std::chrono::system_clock::now();
    });
    Start();
    EXPECT_NE(dynamic_cast<ADS_Mediation*>(&ads()), nullptr);
    const auto& units = Zel::AdsSettings::Instance();
    ASSERT_GE(service().Records().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(service().Records()[i].name, "LoadUnit");
    EXPECT_EQ(service().Records()[0].args.at(0), units.rewardedUnit);
    EXPECT_EQ(service().Records()[1].args.at(0), units.interstitialUnit);
    EXPECT_EQ(service().Records()[2].args.at(0), units.nativeBannerUnit);
    // Three ad units were loaded before analytics first asked for the time, and the second service
    // had written nothing by then, which fixes the order of the three.
    EXPECT_EQ(adCallsThen, 3u);
    EXPECT_EQ(secondLinesThen, 0u);
    EXPECT_EQ(Lines("autoTrack").size(), 1u);
    EXPECT_NE(analytics().UserProperty("vorla_registime"), nullptr);
    EXPECT_TRUE(second.CollectionEnabled());
    second.WaitForChecks();
    EXPECT_TRUE(second.Started());
    EXPECT_TRUE(Zel::AdsController::Instance().androidBridge().ends_with(".MordaCallAndroid"));
    // The first requests follow 5 and 15 seconds later.
    Run(4.8f);
    EXPECT_EQ(Calls("RequestRewarded"), 0);
    Run(0.4f);
    EXPECT_EQ(Calls("RequestRewarded"), 1);
    Run(10);
    EXPECT_EQ(Calls("RequestInterstitial"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(Ads, AFailedDependencyCheckLeavesOneErrorLineAndNoInstance) {
    auto& second = app->Service<services::analytics::LogAnalytics>();
    second.SetDependencyStatus(services::analytics::DependencyStatus::Missing);
    Start();
    Run(0.5f);
    second.WaitForChecks();
    EXPECT_FALSE(second.Started());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(engine::Log::Contains("missing", engine::LogLevel::Error));
}

TEST_F(Ads, ARewardedVideoNotReadyShowsTheTipAndCoolsDownBeforeAskingAgain) {
    StartWith(AdOutcome::Watch);
    EXPECT_FALSE(Rewarded());  // nothing requested yet
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(Calls("IsRewardedReady"), 1);
    EXPECT_EQ(Named("vorla_rwdimp"), std::vector<Json>{Json({{"rwdimp_state", 0}, {"rwdimp_mode", "home"}})});
    Run(0.5f);
    EXPECT_FALSE(Rewarded());  // within the cool-down: the service is not asked
    EXPECT_EQ(Calls("IsRewardedReady"), 1);
    EXPECT_EQ(Named("vorla_rwdimp").size(), 1u);
    // Now 2.5 seconds after the first try, the cool-down is over and the service is asked again.
    // It still has no video, as the first request goes out at 5 seconds.
    Run(2.0f);
    EXPECT_FALSE(Rewarded());
    EXPECT_EQ(Calls("IsRewardedReady"), 2);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(data().StimulateAdsNum(), 0);
    EXPECT_EQ(data().StimulateAdsRequireNum(), 1);  // only the run's first request is counted
}

TEST_F(Ads, AVideoWatchedToTheEndGrantsOnceAndCountsTwiceAndItsImpressionIsFirstDayRevenue) {
    StartWith(AdOutcome::Watch);
    service().Simulation().ecpm = "12.5";
    // Takes in the first request at 5 seconds and leaves time for the video to load.
    Run(7);
    ASSERT_TRUE(Rewarded());
    EXPECT_EQ(Named("vorla_rwdimp"), std::vector<Json>{Json({{"rwdimp_state", 1}, {"rwdimp_mode", "home"}})});
    EXPECT_EQ(data().StimulateAdsNum(), 1);
    EXPECT_FLOAT_EQ(ARPUCtr::Instance().ecpm(), 12.5f);
    EXPECT_EQ(PlayingAds(), std::vector<bool>{true});
    Run(6);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(data().StimulateAdsNum(), 2);
    EXPECT_EQ(PlayingAds(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(Zel::CommonData::Instance().canPlayInsert);

    const std::vector<std::string> order{"rewardedImpression", "rewardedReward", "rewardedClosed"};
    std::vector<std::string> events;
    for (auto& e : service().EventNames())
        if (e.rfind("rewarded", 0) == 0) events.push_back(e);
    EXPECT_EQ(events, order);

    // A later day adds nothing more.
    ARPUCtr::Instance().isFirstDay(false);
    ASSERT_TRUE(Rewarded());
    Run(6);
    EXPECT_EQ(granted, 2);
    EXPECT_FLOAT_EQ(ARPUCtr::Instance().ecpm(), 12.5f);
}

TEST_F(Ads, AVideoClosedEarlyCountsItsStartAndGrantsNothing) {
    StartWith(AdOutcome::CloseEarly);
    Run(7);
    ASSERT_TRUE(Rewarded());
    Run(6);
    EXPECT_EQ(granted, 0);
    // The start is counted, but the second count belongs to the reward, so this stays at 1.
    EXPECT_EQ(data().StimulateAdsNum(), 1);
    EXPECT_EQ(PlayingAds(), (std::vector<bool>{true, false}));
}

TEST_F(Ads, ARewardReportedAfterTheCloseIsStillGrantedOnce) {
    StartWith(AdOutcome::Manual);
    Run(7);
    ASSERT_TRUE(Rewarded());
    service().CloseShownAd();  // closed before the countdown: no reward from the service yet
    EXPECT_EQ(granted, 0);
    const std::string info = R"({"ecpm":"3"})";
    // The report is sent by hand after the close. The reward is still owed, so it is granted now,
    // and that settles it: the same report sent again changes neither the grant nor the count.
    service().rewardedReward.Invoke(info);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(data().StimulateAdsNum(), 2);
    service().rewardedReward.Invoke(info);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(data().StimulateAdsNum(), 2);

    // A new request drops what was owed to a video closed before its reward.
    Run(2);
    ASSERT_TRUE(Rewarded());
    service().CloseShownAd();
    int other = 0;
    // Even a refused request forgets the reward owed to the closed video. The late report then
    // pays neither the old callback, so granted stays at 1, nor the new one, whose video did not
    // start.
    EXPECT_FALSE(ads().PlayStimulateAds([&] { ++other; }, ""));  // reloading: none ready yet
    service().rewardedReward.Invoke(info);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(Ads, InterstitialsAreCountedReportedAndClosedWithTheirDoneActionFirst) {
    StartWith(AdOutcome::Watch);
    auto& hub = Zel::CommonData::Instance();
    // Counted as the run's first request although nothing is shown. It also leaves insertrequire
    // cleared, and the next request is then not counted.
    ads().PlayInsertAds(nullptr, true, "home");  // none loaded yet
    EXPECT_EQ(Named("vorla_adimp"), std::vector<Json>{Json({{"adim_state", 0}, {"adim_mode", "home"}})});
    EXPECT_EQ(data().IntsertAdsRequireNum(), 1);
    EXPECT_FALSE(hub.insertrequire);

    Run(17);
    std::vector<std::string> seen;
    // Lets the callback tell the order: it must find the flag still true, because closing the ad
    // clears it only after the done action has run.
    hub.canPlayInsert = true;
    ads().PlayInsertAds([&] { seen.push_back(hub.canPlayInsert ? "done, pause open" : "done, paused"); }, true,
                        "event");
    EXPECT_EQ(Named("vorla_adimp").back(), Json({{"adim_state", 1}, {"adim_mode", "event"}}));
    EXPECT_EQ(data().IntsertAdsRequireNum(), 1);  // only the first request of the run
    EXPECT_EQ(PlayingAds(), std::vector<bool>{true});
    Run(6);
    EXPECT_EQ(seen, std::vector<std::string>{"done, pause open"});
    EXPECT_EQ(data().IntsertAdsNum(), 1);
    EXPECT_FALSE(hub.canPlayInsert);
    EXPECT_EQ(PlayingAds(), (std::vector<bool>{true, false}));

    // No interstitial at all while they are switched off: counted, not shown, not reported.
    data().UnlockAllInsertAds(true);
    // Set by hand so that the next request is counted again, from 1 to 2, even though no ad is
    // shown.
    hub.insertrequire = true;
    const auto reported = Named("vorla_adimp").size();
    Run(6);
    ads().PlayInsertAds(nullptr, true, "story");
    EXPECT_EQ(Named("vorla_adimp").size(), reported);
    EXPECT_EQ(data().IntsertAdsRequireNum(), 2);
    EXPECT_EQ(Calls("ShowInterstitial"), 1);
}

TEST_F(Ads, TheBannerIsCreatedOnceAtTheFirstPositionAndFollowsTheLastWish) {
    StartWith(AdOutcome::Watch);
    ads().ShowBanner(0);
    // The banner already exists by now, so this position has no effect: the one creation record
    // holds "bottom", which came from position 0.
    ads().ShowBanner(1);
    const auto& unit = Zel::AdsSettings::Instance().nativeBannerUnit;
    EXPECT_EQ(Calls("CreateNativeBanner"), 1);
    for (auto& r : service().Records())
        if (r.name == "CreateNativeBanner") {
            EXPECT_EQ(r.args, (std::vector<std::string>{unit, "bottom", "", "native_banner_ad_unit"}));
        }
    for (auto& r : service().Records())
        if (r.name == "SetNativeBannerSize") {
            EXPECT_EQ(r.args, (std::vector<std::string>{unit, "-1", "50"}));
        }
    Run(2);
    EXPECT_TRUE(service().BannerVisible(unit));
    EXPECT_TRUE(mediation().bannerWanted);
    ads().HideBanner();
    EXPECT_FALSE(service().BannerVisible(unit));
    EXPECT_FALSE(mediation().bannerWanted);

    // Passing true switches banners off, so the ShowBanner after it leaves the wish false and the
    // banner hidden.
    data().UnlockAllBannerAds(true);
    ads().ShowBanner(1);
    EXPECT_FALSE(mediation().bannerWanted);
    EXPECT_FALSE(service().BannerVisible(unit));
}

TEST_F(Ads, ABannerHiddenBeforeItLoadedStaysHiddenWhenItLoads) {
    StartWith(AdOutcome::Watch);
    ads().ShowBanner(1);
    ads().HideBanner();
    // The same two seconds were enough for the banner to become visible in the test before, so
    // here it stays hidden because of HideBanner and not for lack of time.
    Run(2);
    EXPECT_FALSE(service().BannerVisible(Zel::AdsSettings::Instance().nativeBannerUnit));
}

TEST_F(Ads, ImpressionsWithoutAReadableRevenueAreLoggedAndIgnored) {
    Start();
    // Only the first is accepted: ecpm must be a string holding a plain number that is not
    // negative. The decimal comma, the negative, nan, the bare JSON number, the missing field and
    // the text that is not JSON log one error each, six in total, and the sum stays at 4.5.
    for (const char* info : {R"({"ecpm":"4.5"})", R"({"ecpm":"1,5"})", R"({"ecpm":"-2"})", R"({"ecpm":"nan"})",
                             R"({"ecpm":4})", R"({"unit":"x"})", "not json"})
        service().interstitialImpression.Invoke(info);
    EXPECT_FLOAT_EQ(ARPUCtr::Instance().ecpm(), 4.5f);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 6u);
}

TEST_F(DebugAds, ARewardedRequestOpensTheMockAndPaysOnlyWhenFinished) {
    ASSERT_NE(dynamic_cast<ADS_TestSDK*>(&ads()), nullptr);
    ASSERT_TRUE(Rewarded());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->testService, &ads());
    EXPECT_EQ(Panel()->panelTransform->parent(), Zel::PanelController::Instance().Layer(Zel::PanelOrder::CanvasTips));
    EXPECT_TRUE(Panel()->videoPart->activeSelf());
    EXPECT_FALSE(Panel()->bannerPart->activeSelf());
    EXPECT_EQ(Panel()->panelTransform->Find("Video/adName")->GetComponent<engine::Text>()->text, "激励视频");
    EXPECT_EQ(data().StimulateAdsNum(), 1);
    Tap("Video/finishBtn");
    EXPECT_EQ(granted, 1);
    // One for opening the mock and one for finishing it. The second video below is closed early
    // and adds only its opening, which makes 3.
    EXPECT_EQ(data().StimulateAdsNum(), 2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(PlayingAds(), (std::vector<bool>{true, false}));

    ASSERT_TRUE(Rewarded());
    Tap("Video/earlyBtn");
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(data().StimulateAdsNum(), 3);
    EXPECT_TRUE(service().Records().empty());  // the mediation service is never asked
    EXPECT_TRUE(Named("vorla_rwdimp").empty());
}

TEST_F(DebugAds, InterstitialsOpenTheMockEvenWhenSwitchedOffAndRunTheirDoneAction) {
    data().UnlockAllInsertAds(true);
    int done = 0;
    ads().PlayInsertAds([&] { ++done; }, true, "home");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->panelTransform->Find("Video/adName")->GetComponent<engine::Text>()->text, "插屏广告");
    Tap("Video/finishBtn");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data().IntsertAdsNum(), 1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Named("vorla_adimp").empty());
}

TEST_F(DebugAds, TheMockBannerOutlivesAFinishedVideoAndClosesOnHideBanner) {
    ads().ShowBanner(0);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->bannerPart->activeSelf());
    // Banner and video share one panel. Finishing the video hides only its own part and sets
    // adType back to Banner, because the banner still needs the panel.
    ASSERT_TRUE(Rewarded());
    EXPECT_TRUE(Panel()->videoPart->activeSelf());
    Tap("Video/finishBtn");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Panel()->videoPart->activeSelf());
    EXPECT_EQ(Panel()->adType, TestADType::Banner);
    ads().HideBanner();
    // One more frame lets the panel finish closing before it is looked up again.
    app->Step(0.1f);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(Ads, ThePausePropertyAndTheRequestTimerFollowTheirFlags) {
    Start();
    auto& hub = Zel::CommonData::Instance();
    auto& base = mediation();
    hub.canPlayInsert = true;
    EXPECT_TRUE(base.canPlayInsert());
    hub.canPlayInsert = false;
    EXPECT_FALSE(base.canPlayInsert());
    // With this false the property no longer follows the shared flag, so it is true although that
    // flag is false. Switching interstitials off still outweighs it.
    base.insertCountsForTimer = false;
    EXPECT_TRUE(base.canPlayInsert());
    data().UnlockAllInsertAds(true);
    EXPECT_FALSE(base.canPlayInsert());

    // Each start of the timer is one tick a second later; two ticks re-arm a cleared flag.
    hub.adsrequire = false;
    hub.insertrequire = true;
    ADSTools::Instance().initTimer();
    // Long enough for one tick but not two. adsrequire is clear, so adstime goes up to 1;
    // insertrequire is set, so inserttime stays at 0.
    Run(1.2f);
    EXPECT_FLOAT_EQ(hub.adstime, 1);
    EXPECT_FALSE(hub.adsrequire);
    EXPECT_FLOAT_EQ(hub.inserttime, 0);
    ADSTools::Instance().initTimer();
    Run(1.2f);
    // The second tick sets adsrequire again and puts adstime back to 0, ready for the next count.
    EXPECT_FLOAT_EQ(hub.adstime, 0);
    EXPECT_TRUE(hub.adsrequire);
    Run(3);
    EXPECT_TRUE(hub.adsrequire);
}
