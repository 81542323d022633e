/*
 * Runs the simulated ad service through its whole cycle: a request loads for a while, a show
 * raises the impression, a countdown leads to the reward, and the close ends it. Time moves only
 * through Tick, so the tests decide how many seconds pass and nothing waits on a real clock.
 * Listener notes the events in order of arrival, and the tests compare that list with what is
 * expected. The last test lets the app's frames do the ticking instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServiceTestSupport.h"
#include "engine/core/App.h"
#include "services/ads/MediationService.h"

using namespace services::ads;

namespace {

const std::string kRewarded = "0F1E2D3C4B5A69788796A5B4C3D2E1F0";
const std::string kInter = "00112233445566778899AABBCCDDEEFF";
const std::string kBanner = "FFEEDDCCBBAA99887766554433221100";

using Strings = std::vector<std::string>;

// Subscribes to every event, as the game's wrapper does, and notes what arrives.
struct Listener {
    Strings seen;
    std::vector<double> ecpms;
    // The handlers hold this, and their connections are released rather than kept, so a Listener
    // must stay at one address and no event may be raised once it is gone.
    explicit Listener(MediationService& ads) {
        auto note = [this](const char* name) { return [this, name](const std::string&) { seen.push_back(name); }; };
        auto revenue = [this](const char* name) {
            return [this, name](const std::string& info) {
                seen.push_back(name);
                // The ecpm arrives as text inside the JSON, hence the string first and then stod.
                // A missing or non-text value throws and fails the test.
                ecpms.push_back(std::stod(nlohmann::json::parse(info).at("ecpm").get<std::string>()));
            };
        };
        ads.rewardedImpression.Add(revenue("impression")).Release();
        ads.interstitialImpression.Add(revenue("interstitialImpression")).Release();
        ads.nativeImpression.Add(revenue("nativeImpression")).Release();
        ads.rewardedReward.Add(note("reward")).Release();
        ads.rewardedClosed.Add(note("close")).Release();
        ads.interstitialClosed.Add(note("interstitialClose")).Release();
        ads.rewardedClicked.Add(note("click")).Release();
        ads.rewardedError.Add([this](const std::string&, const std::string& e) { seen.push_back("error: " + e); })
            .Release();
        ads.interstitialError
            .Add([this](const std::string&, const std::string& e) { seen.push_back("interstitialError: " + e); })
            .Release();
        ads.nativeBannerLoaded
            .Add([this](const std::string&, double h) { seen.push_back("bannerLoaded " + std::to_string(int(h))); })
            .Release();
    }
};

void Advance(MediationService& ads, float seconds, float step = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) ads.Tick(step);
}

class MediationServiceTest : public servicetest::ServiceTest {};

TEST_F(MediationServiceTest, WatchedVideoPaysImpressionRewardCloseInOrder) {
    MediationService ads;
    Listener heard(ads);
    ads.Init("APPKEY");
    ads.LoadUnit(kRewarded);
    // The flag asks for another load after the ad has been shown; the end of this test relies on
    // it.
    ads.RequestRewarded(kRewarded, true);
    EXPECT_FALSE(ads.IsRewardedReady(kRewarded)) << "still loading";
    Advance(ads, 1.0f);
    ASSERT_TRUE(ads.IsRewardedReady(kRewarded));

    ads.ShowRewarded(kRewarded, "home");
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(heard.seen, Strings{"impression"});
    // 4.9 seconds stops just short of the 5-second countdown, and the 0.2 that follow carry it
    // past the end.
    Advance(ads, 4.9f);
    EXPECT_EQ(heard.seen, Strings{"impression"}) << "the countdown has not run out";
    Advance(ads, 0.2f);
    EXPECT_EQ(heard.seen, (Strings{"impression", "reward", "close"}));
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(heard.ecpms, std::vector<double>{12.5});

    // Reloading was asked for: the next one is ready after the load time.
    EXPECT_FALSE(ads.IsRewardedReady(kRewarded));
    Advance(ads, 1.0f);
    EXPECT_TRUE(ads.IsRewardedReady(kRewarded));

    // Asking whether an ad is ready is recorded like any other call, so each check in this test
    // adds an entry. IsShowing leaves none.
    EXPECT_EQ(ads.CallNames(), (Strings{"Init", "LoadUnit", "RequestRewarded", "IsRewardedReady", "IsRewardedReady",
                                        "ShowRewarded", "IsRewardedReady", "IsRewardedReady"}));
    EXPECT_EQ(ads.EventNames(), (Strings{"rewardedImpression", "rewardedReward", "rewardedClosed"}));
    // The sixth record is the show, after Init, LoadUnit, RequestRewarded and two readiness
    // checks. Another recorded call before the show would shift this index.
    const AdRecord& show = ads.Records()[5];
    EXPECT_EQ(show.args, (Strings{kRewarded, "home"}));
}

TEST_F(MediationServiceTest, VideoClosedEarlyPaysNoReward) {
    // By the player's close button, and by the simulated early close.
    for (AdOutcome outcome : {AdOutcome::Manual, AdOutcome::CloseEarly}) {
        MediationService ads;
        ads.Simulation().outcome = outcome;
        ads.Simulation().loadSeconds = 0;
        Listener heard(ads);
        ads.RequestRewarded(kRewarded, false);
        ads.ShowRewarded(kRewarded, "");
        Advance(ads, 1.5f);
        if (outcome == AdOutcome::Manual) {
            EXPECT_TRUE(ads.IsShowing());
            EXPECT_FALSE(ads.Watched());
            // 5 seconds less the 1.5 that have passed. The tolerance covers fifteen float steps.
            EXPECT_NEAR(ads.SecondsLeft(), 3.5f, 0.01f);
            ads.CloseShownAd();
        }
        // Runs well beyond the full length of the ad, so a reward that was merely delayed would
        // show up in the list.
        Advance(ads, 10.0f);
        EXPECT_EQ(heard.seen, (Strings{"impression", "close"})) << ToString(outcome);
        EXPECT_FALSE(ads.IsRewardedReady(kRewarded)) << "no reloading was asked for";
    }

    // Manual: watched to the end, the reward comes with the countdown; the close waits.
    MediationService ads;
    ads.Simulation().outcome = AdOutcome::Manual;
    ads.Simulation().loadSeconds = 0;
    Listener heard(ads);
    ads.RequestRewarded(kRewarded, false);
    ads.ShowRewarded(kRewarded, "");
    // One second more than the countdown. In Manual mode the ad stays up after the reward until
    // CloseShownAd is called.
    Advance(ads, 6.0f);
    EXPECT_TRUE(ads.Watched());
    EXPECT_EQ(heard.seen, (Strings{"impression", "reward"}));
    ads.CloseShownAd();
    EXPECT_EQ(heard.seen, (Strings{"impression", "reward", "close"}));
}

TEST_F(MediationServiceTest, NoFillIsAFailureAndIsRetriedWhenReloading) {
    MediationService ads;
    ads.Simulation().rewardedFill = false;
    ads.Simulation().interstitialFill = false;
    Listener heard(ads);
    // The two requests differ in the reload flag: both fail at first, but only the one that asked
    // for reloading is tried again.
    ads.RequestRewarded(kRewarded, true);
    ads.RequestInterstitial(kInter, false);
    Advance(ads, 1.0f);
    EXPECT_EQ(heard.seen, (Strings{"error: no fill", "interstitialError: no fill"}));
    EXPECT_FALSE(ads.IsRewardedReady(kRewarded));

    ads.ShowRewarded(kRewarded, "home");  // the wrapper checks first; a show anyway fails too
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(heard.seen.back(), "error: no ad ready");

    // The fill setting is read anew at the retry, so changing it now affects a request that has
    // already failed.
    ads.Simulation().rewardedFill = true;
    Advance(ads, 5.0f);  // the retry
    EXPECT_TRUE(ads.IsRewardedReady(kRewarded));
    EXPECT_FALSE(ads.IsInterstitialReady(kInter)) << "no reloading: the request ended";
}

TEST_F(MediationServiceTest, InterstitialAndHandlersRemovedMidCall) {
    MediationService ads;
    ads.Simulation().loadSeconds = 0;
    Listener heard(ads);
    // A per-show handler that removes itself, as the wrapper's close handler does.
    engine::Connection perShowHandler;
    int perShow = 0;
    // The variable is declared before the handler is added because the handler captures it by
    // reference and disconnects itself through it.
    perShowHandler = ads.interstitialClosed.Add([&](const std::string&) {
        ++perShow;
        perShowHandler.Disconnect();
    });
    ads.RequestInterstitial(kInter, true);
    ASSERT_TRUE(ads.IsInterstitialReady(kInter));
    EXPECT_FALSE(ads.IsRewardedReady(kInter)) << "a unit answers for its own kind";
    ads.ShowInterstitial(kInter, "story");
    // The second show is refused with an error and leaves the ad on screen running, so there is
    // still only one impression and one close.
    ads.ShowInterstitial(kInter, "story");  // one at a time
    Advance(ads, 5.0f);
    EXPECT_EQ(heard.seen,
              (Strings{"interstitialImpression", "interstitialError: an ad is already showing", "interstitialClose"}));
    // Called once, and its removal in the middle of the event did not keep the other subscriber
    // from hearing the close.
    EXPECT_EQ(perShow, 1);
    // Only the Listener's own handler is left.
    EXPECT_EQ(ads.interstitialClosed.Count(), 1u);
    EXPECT_TRUE(ads.IsInterstitialReady(kInter));
}

TEST_F(MediationServiceTest, BannerLoadsShowsHidesAndKeepsItsFirstPosition) {
    // Writes down what the service asks of its presenter. The service owns this object, so the
    // notes go to a list owned by the test, which is declared before the service and therefore
    // outlives it.
    struct Presenter : IAdPresenter {
        Strings* out;
        explicit Presenter(Strings* o) : out(o) {}
        void ShowFullScreen(const ShownAd& ad) override { out->push_back("show " + ad.scene); }
        void UpdateFullScreen(float, bool watched) override {
            // Updates arrive again and again while the ad is up. Noting "watched" only when it is
            // not already the last entry keeps the list independent of the number of ticks.
            if (watched && (out->empty() || out->back() != "watched")) out->push_back("watched");
        }
        void HideFullScreen() override { out->push_back("hide"); }
        void ShowBanner(BannerPosition p, int h, bool visible) override {
            out->push_back(std::string("banner ") + (p == BannerPosition::TopCenter ? "top " : "bottom ") +
                           std::to_string(h) + (visible ? " shown" : " hidden"));
        }
    };
    Strings shown;
    MediationService ads;
    ads.SetPresenter(std::make_unique<Presenter>(&shown));
    Listener heard(ads);
    // The height given here, 50, comes back in the loaded event and in the presenter's calls.
    ads.SetNativeBannerSize(kBanner, -1, 50);
    ads.CreateNativeBanner(kBanner, BannerPosition::BottomCenter, "", "native_banner_ad_unit");
    // The wish to stay hidden is remembered through loading: the banner loads, but it is not
    // visible afterwards.
    ads.SetNativeBannerVisible(kBanner, false);  // hidden before it loaded
    EXPECT_FALSE(ads.BannerVisible(kBanner));
    Advance(ads, 1.0f);
    EXPECT_EQ(heard.seen, Strings{"bannerLoaded 50"});
    EXPECT_FALSE(ads.BannerVisible(kBanner));
    ads.SetNativeBannerVisible(kBanner, true);
    EXPECT_TRUE(ads.BannerVisible(kBanner));
    // A banner's impression is raised when it is first seen, not when it loads.
    EXPECT_EQ(heard.seen, (Strings{"bannerLoaded 50", "nativeImpression"}));
    EXPECT_EQ(shown, (Strings{"banner bottom 50 hidden", "banner bottom 50 shown"}));

    ads.EnterAdScenario(kRewarded, "dresspanelreward");
    // Entering a scenario shows nothing; the check is that the call is recorded with its arguments
    // in order.
    EXPECT_EQ(ads.Records().back().args, (Strings{kRewarded, "dresspanelreward"}));

    // The full-screen placeholder is shown, counts down and is taken away.
    ads.Simulation().loadSeconds = 0;
    ads.RequestRewarded(kRewarded, false);
    ads.ShowRewarded(kRewarded, "event");
    Advance(ads, 5.0f);
    // Compares only the last three entries, since the two banner calls are in the list ahead of
    // them.
    EXPECT_EQ(Strings(shown.end() - 3, shown.end()), (Strings{"show event", "watched", "hide"}));
}

TEST_F(MediationServiceTest, TicksWithTheAppsFrames) {
    engine::App app;
    auto& ads = app.Service<MediationService>();
    ads.Simulation().loadSeconds = 0.5f;
    ads.RequestRewarded(kRewarded, false);
    // 20 frames are about 0.33 seconds, short of the 0.5-second load. The 12 that follow bring it
    // to about 0.53. Tick is not called here, so the progress comes from the app's own steps.
    for (int i = 0; i < 20; ++i) app.Step(1.0f / 60.0f);
    EXPECT_FALSE(ads.IsRewardedReady(kRewarded));
    for (int i = 0; i < 12; ++i) app.Step(1.0f / 60.0f);
    EXPECT_TRUE(ads.IsRewardedReady(kRewarded));
}

}  // namespace
