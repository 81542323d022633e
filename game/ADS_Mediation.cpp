/*
 * Ties the shared ad bookkeeping of the base class to the mediation service. InitAds loads the
 * units, starts the repeated requests and subscribes to the service's events, so closes, clicks
 * and impressions are handled only after it has run. A rewarded show adds a reward handler of its
 * own, replaced at the next show, while an interstitial show sets an action that the standing
 * close handler runs. A rewarded video that is not ready starts a cool-down, counted by a
 * coroutine.
 */
#include "game/ADS_Mediation.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AdImpressionInfo.h"
#include "game/AdsController.h"
#include "game/AdsSettings.h"
#include "game/AnalyticsMgr.h"
#include "services/ads/MediationService.h"

using namespace Zel;
using services::ads::BannerPosition;
using services::ads::MediationService;

MediationService& ADS_Mediation::Service() { return engine::App::Current().Service<MediationService>(); }

// Wraps a callback with a reference that is tested at call time, so a timer or service event
// arriving after this object is gone does nothing instead of using a dead pointer.
template <class F>
auto ADS_Mediation::Guarded(F f) {
    return [self = engine::Ref<ADS_Mediation>(this), f](auto&&... args) {
        if (self) f(args...);
    };
}

ADS_Mediation::ADS_Mediation() {
    const AdsSettings& settings = AdsSettings::Instance();
    nativeBannerUnit = settings.nativeBannerUnit;
    canCheckRewarded = true;
    setADSId(settings.appKey, settings.rewardedUnit, settings.interstitialUnit, settings.nativeBannerUnit);
}

ADS_Mediation::~ADS_Mediation() = default;

void ADS_Mediation::InitAds() {
    Zel::ADS_BaseSDK::InitAds();
    MediationService& service = Service();
    service.LoadUnit(InstanceID);
    service.LoadUnit(InterstitialID);
    service.LoadUnit(nativeBannerUnit);

    Tools::Instance().RepeatInterval(1, 5, {}, Guarded([this] { Service().RequestRewarded(InstanceID, true); }));
    Tools::Instance().RepeatInterval(1, 15, {},
                                     Guarded([this] { Service().RequestInterstitial(InterstitialID, true); }));

    handlers_.push_back(service.nativeBannerLoaded.Add(
        Guarded([this](const std::string& unit, double height) { OnNativeBannerLoaded(unit, height); })));
    handlers_.push_back(service.rewardedImpression.Add(Guarded([this](const std::string&) { onVideoStart(); })));
    handlers_.push_back(service.rewardedClicked.Add(Guarded([this](const std::string&) { onVideoClick(); })));
    handlers_.push_back(
        service.interstitialClicked.Add(Guarded([this](const std::string&) { onInterstitialClick(); })));
    handlers_.push_back(service.rewardedClosed.Add(Guarded([this](const std::string&) { onVideoClose(); })));
    // The show's own close handler runs before the common close handling forgets its action.
    handlers_.push_back(service.interstitialClosed.Add(Guarded([this](const std::string& unit) {
        if (tempIntersAction) tempIntersAction(unit);
        onInterstitialClose();
    })));
    // A second handler on the same event: the earlier one reports the video's start, this one
    // takes its revenue.
    handlers_.push_back(
        service.rewardedImpression.Add(Guarded([this](const std::string& info) { OnImpressionEcpm(info); })));
    handlers_.push_back(service.rewardedError.Add([](const std::string&, const std::string&) {}));
    handlers_.push_back(
        service.interstitialImpression.Add(Guarded([this](const std::string& info) { OnImpressionEcpm(info); })));
    handlers_.push_back(
        service.nativeImpression.Add(Guarded([this](const std::string& info) { OnImpressionEcpm(info); })));

    // Without a launcher, the first video found not ready would block later ones, as CoolDown is
    // what lifts the block.
    if (GameLanuch* launcher = GameLanuch::_instance.get())
        launcher->StartRoutine(CoolDown(this));
    else
        engine::Log::Error("ADS_Mediation: no launcher to run the rewarded cool-down on");
}

engine::Routine ADS_Mediation::CoolDown(engine::Ref<ADS_Mediation> self) {
    while (true) {
        co_await engine::WaitSeconds(1);
        // The object may have gone during the wait, so this test must come before any member is
        // touched.
        if (!self) co_return;
        if (!canCheckRewarded) {
            coolDownTicks += 1;
            // The loop ticks all the time and is not restarted by a refusal. With a targetTime()
            // of 10 the block lasts ten ticks, the first of which may come less than a second
            // after the refusal.
            if (coolDownTicks >= targetTime()) {
                coolDownTicks = 0;
                canCheckRewarded = true;
            }
        }
    }
}

bool ADS_Mediation::PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) {
    // Runs first, so the request is counted and the older reward dropped even when the video is
    // then refused.
    ADS_BaseSDK::PlayStimulateAds(std::move(onRewarded), scene);
    MediationService& service = Service();
    // Takes off the previous show's handler; left connected, it would answer the next reward as
    // well.
    if (tempStimulateAction) {
        reward_.Disconnect();
        cleanTempStimulateAction();
    }
    // During the cool-down the service is not asked and no ready failure is reported; the caller
    // just gets the loading notice.
    if (!canCheckRewarded) {
        AdsController::Instance().ShowLoading(scene);
        return false;
    }
    if (!service.IsRewardedReady(InstanceID)) {
        canCheckRewarded = false;
        AdsController::Instance().ShowLoading(scene);
        AnalyticsMgr::Instance().PlayReadyFail();
        return false;
    }
    setTempStimulateAction();
    AnalyticsMgr::Instance().PlayRewardOnShow();
    // The owed mark and the reward handler are both in place before ShowRewarded, so a reward
    // reported from within that call is still paid.
    videoHandle();
    reward_ = service.rewardedReward.Add(Guarded([this](const std::string& info) {
        if (tempStimulateAction) tempStimulateAction(info);
    }));
    service.ShowRewarded(InstanceID, scene);
    return true;
}

void ADS_Mediation::PlayInsertAds(std::function<void()> done, bool countsForTimer, const std::string& scene) {
    ADS_BaseSDK::PlayInsertAds(std::move(done), countsForTimer, scene);
    if (GameData::Instance().UnlockAllInsertAds()) return;
    if (tempIntersAction) cleanTempIntersAction();
    MediationService& service = Service();
    bool shown = false;
    if (service.IsInterstitialReady(InterstitialID)) {
        // Set before the show because the close handler reads it: the close runs this action,
        // which runs the caller's done through OnInterstitialDone.
        setTempIntersAction();
        service.ShowInterstitial(InterstitialID, scene);
        AdsController::Instance().PlayingAds(true);
        shown = true;
    }
    // Reports 1 for a shown ad and 0 for one that was not ready; with interstitials unlocked the
    // method has returned before this.
    AnalyticsMgr::Instance().Adimp(shown ? 1 : 0, scene);
}

void ADS_Mediation::ShowBanner(int position) {
    ADS_BaseSDK::ShowBanner(position);
    bannerWanted = true;
    if (GameData::Instance().UnlockAllBannerAds()) {
        HideBanner();
        return;
    }
    MediationService& service = Service();
    // The banner is created once; later calls only make it visible, so their position has no
    // effect.
    if (!isFirst) {
        service.SetNativeBannerVisible(nativeBannerUnit, true);
        return;
    }
    service.SetNativeBannerSize(nativeBannerUnit, -1, 50);
    // Position 1 is the top; every other number means the bottom.
    service.CreateNativeBanner(nativeBannerUnit,
                               position == 1 ? BannerPosition::TopCenter : BannerPosition::BottomCenter, "",
                               "native_banner_ad_unit");
    isFirst = false;
}

void ADS_Mediation::HideBanner() {
    ADS_BaseSDK::HideBanner();
    bannerWanted = false;
    Service().SetNativeBannerVisible(nativeBannerUnit, false);
}

void ADS_Mediation::OnNativeBannerLoaded(const std::string&, double) {
    // A load can finish after HideBanner, so the last wish decides and a late banner does not
    // appear on its own.
    if (bannerWanted)
        ShowBanner(1);
    else
        HideBanner();
}

void ADS_Mediation::OnImpressionEcpm(const std::string& info) {
    ARPUCtr& arpu = ARPUCtr::Instance();
    // Tested before the text is read, so after the first day impressions are neither parsed nor
    // logged as unreadable.
    if (!arpu.isFirstDay()) return;
    const auto read = AdImpressionInfo::Read(info);
    if (!read) {
        engine::Log::Error("ADS_Mediation: impression without an eCPM text: " + info);
        return;
    }
    arpu.AddEcpm(read->ecpm, "ADS_Mediation");
}
