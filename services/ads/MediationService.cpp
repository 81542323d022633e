/*
 * Plays the part of an ad network locally, with load times, fill and the viewer's behaviour taken
 * from sim_. Request starts a load, Tick counts it down, and FinishLoad makes the unit ready or
 * reports no fill. Show uses up a ready ad and hands it to the presenter; Tick then ages it until
 * EndShown closes it and, for units that reload, requests the next. Calls and events are recorded
 * in records_, events just before their signal fires. Handlers may call back into the service, so
 * state is settled before they run.
 */
#include "services/ads/MediationService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Ref.h"
#include "services/ServiceLog.h"

namespace services::ads {

// The match is exact, and these are the words ToString gives, so the two functions round-trip.
std::optional<AdOutcome> ParseAdOutcome(const std::string& text) {
    if (text == "manual") return AdOutcome::Manual;
    if (text == "watch") return AdOutcome::Watch;
    if (text == "close-early") return AdOutcome::CloseEarly;
    return std::nullopt;
}

std::string ToString(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Manual: return "manual";
        case AdOutcome::Watch: return "watch";
        case AdOutcome::CloseEarly: return "close-early";
    }
    return "watch";
}

MediationService::MediationService(engine::App& app) {
    // The app frees its hooks before its services, so the hook checks that the service still
    // lives instead of being removed by it.
    app.AddHook(engine::App::Hook::AfterTweens, [self = engine::Ref<MediationService>(this), &app] {
        // Unscaled time is used so that loads and countdowns do not follow a slowed or paused game
        // clock.
        if (MediationService* service = self.get()) service->Tick(app.time().unscaledDeltaTime());
    });
}

MediationService::~MediationService() = default;

void MediationService::Call(const std::string& name, std::vector<std::string> args) {
    records_.push_back({AdRecord::Type::Call, name, std::move(args)});
}

void MediationService::Event(const std::string& name, std::vector<std::string> args) {
    records_.push_back({AdRecord::Type::Event, name, std::move(args)});
}

std::vector<std::string> MediationService::EventNames() const {
    std::vector<std::string> names;
    for (const auto& r : records_)
        if (r.type == AdRecord::Type::Event) names.push_back(r.name);
    return names;
}

std::vector<std::string> MediationService::CallNames() const {
    std::vector<std::string> names;
    for (const auto& r : records_)
        if (r.type == AdRecord::Type::Call) names.push_back(r.name);
    return names;
}

void MediationService::Init(const std::string& appKey) {
    Call("Init", {appKey});
    appKey_ = appKey;
    initialised_ = true;
}

void MediationService::LoadUnit(const std::string& unit) {
    Call("LoadUnit", {unit});
    // Only makes the unit known. A unit that exists already keeps its state, and no load starts
    // until Request.
    units_.try_emplace(unit);
}

void MediationService::Request(AdKind kind, const std::string& unit, bool autoReload) {
    Unit& u = units_[unit];
    u.kind = kind;
    // Once asked for, reloading stays on: a later request with false does not end it. This comes
    // before the early return, so a request for a unit that is ready or loading can still turn it
    // on.
    u.autoReload = u.autoReload || autoReload;
    if (u.ready || u.loading) return;
    u.loading = true;
    u.wait = sim_.loadSeconds;
    u.order = ++requests_;
    // With no load time the result is there before the request returns, without waiting for a
    // Tick.
    if (u.wait <= 0) FinishLoad(unit, u);
}

void MediationService::RequestRewarded(const std::string& unit, bool autoReload) {
    Call("RequestRewarded", {unit, autoReload ? "true" : "false"});
    Request(AdKind::Rewarded, unit, autoReload);
}

void MediationService::RequestInterstitial(const std::string& unit, bool autoReload) {
    Call("RequestInterstitial", {unit, autoReload ? "true" : "false"});
    Request(AdKind::Interstitial, unit, autoReload);
}

void MediationService::FinishLoad(const std::string& unit, Unit& u) {
    bool fill = u.kind == AdKind::Rewarded ? sim_.rewardedFill : sim_.interstitialFill;
    if (fill) {
        u.loading = false;
        u.ready = true;
        return;
    }
    // A retry keeps the unit loading; without reloading the request simply ends.
    u.loading = u.autoReload;
    // Set before the error is told. A handler that requests the unit again is then ignored if a
    // retry is pending; otherwise it starts a fresh load with a wait of its own.
    u.wait = sim_.retrySeconds;
    Event(u.kind == AdKind::Rewarded ? "rewardedError" : "interstitialError", {unit, "no fill"});
    if (u.kind == AdKind::Rewarded)
        rewardedError.Invoke(unit, "no fill");
    else
        interstitialError.Invoke(unit, "no fill");
}

bool MediationService::IsRewardedReady(const std::string& unit) {
    Call("IsRewardedReady", {unit});
    auto it = units_.find(unit);
    // The kind must match as well, so a ready interstitial unit does not count as a rewarded one.
    // Asking does not use up the ad.
    return it != units_.end() && it->second.ready && it->second.kind == AdKind::Rewarded;
}

bool MediationService::IsInterstitialReady(const std::string& unit) {
    Call("IsInterstitialReady", {unit});
    auto it = units_.find(unit);
    return it != units_.end() && it->second.ready && it->second.kind == AdKind::Interstitial;
}

std::string MediationService::ImpressionInfo(const std::string& unit, const std::string& scene) const {
    nlohmann::json info = {{"unit", unit}, {"scene", scene}, {"network", "local"}, {"ecpm", sim_.ecpm}};
    // The keys come out in alphabetical order (ecpm, network, scene, unit), because nlohmann::json
    // sorts them.
    return info.dump();
}

void MediationService::Show(AdKind kind, const std::string& unit, const std::string& scene) {
    // Callers of Show get no return value; a refusal reaches them only as an error event of the
    // kind they asked for.
    auto fail = [&](const std::string& why) {
        Event(kind == AdKind::Rewarded ? "rewardedError" : "interstitialError", {unit, why});
        if (kind == AdKind::Rewarded)
            rewardedError.Invoke(unit, why);
        else
            interstitialError.Invoke(unit, why);
    };
    if (showing_) return fail("an ad is already showing");
    auto it = units_.find(unit);
    if (it == units_.end() || !it->second.ready || it->second.kind != kind) return fail("no ad ready");
    // An ad can be shown once. Clearing this before the impression is told lets a handler request
    // the next load right away.
    it->second.ready = false;

    showing_ = Showing{ShownAd{kind, unit, scene, sim_.adSeconds}};
    if (presenter_) presenter_->ShowFullScreen(showing_->ad);
    std::string info = ImpressionInfo(unit, scene);
    Event(kind == AdKind::Rewarded ? "rewardedImpression" : "interstitialImpression", {info});
    if (kind == AdKind::Rewarded)
        rewardedImpression.Invoke(info);
    else
        interstitialImpression.Invoke(info);
    Tick(0);  // an ad of no length is watched at once
}

void MediationService::ShowRewarded(const std::string& unit, const std::string& scene) {
    Call("ShowRewarded", {unit, scene});
    Show(AdKind::Rewarded, unit, scene);
}

void MediationService::ShowInterstitial(const std::string& unit, const std::string& scene) {
    Call("ShowInterstitial", {unit, scene});
    Show(AdKind::Interstitial, unit, scene);
}

float MediationService::SecondsLeft() const {
    if (!showing_) return 0;
    // Elapsed time runs on past the ad's length while it waits to be closed, hence the floor at 0.
    return std::max(0.0f, showing_->ad.seconds - showing_->elapsed);
}

bool MediationService::Watched() const { return showing_ && showing_->watched; }

void MediationService::CloseShownAd() {
    if (!showing_) return;
    Call("CloseShownAd", {showing_->ad.unit});
    // Closing pays nothing by itself; the reward is given in Tick, when the ad has run its length.
    EndShown();
}

void MediationService::ClickShownAd() {
    if (!showing_) return;
    // A copy, because a click handler may close the ad and so destroy the string inside showing_.
    std::string unit = showing_->ad.unit;
    Call("ClickShownAd", {unit});
    if (showing_->ad.kind == AdKind::Rewarded) {
        Event("rewardedClicked", {unit});
        rewardedClicked.Invoke(unit);
    } else {
        Event("interstitialClicked", {unit});
        interstitialClicked.Invoke(unit);
    }
}

void MediationService::EndShown() {
    // Needs an ad to be showing. The ad is taken out and showing_ emptied before anyone is told,
    // so a handler of the closed event can show another ad without being refused.
    Showing shown = std::move(*showing_);
    showing_.reset();
    if (presenter_) presenter_->HideFullScreen();
    const std::string& unit = shown.ad.unit;
    if (shown.ad.kind == AdKind::Rewarded) {
        Event("rewardedClosed", {unit});
        rewardedClosed.Invoke(unit);
    } else {
        Event("interstitialClosed", {unit});
        interstitialClosed.Invoke(unit);
    }
    auto it = units_.find(unit);
    // Comes after the closed event. If a handler has already requested this unit, Request finds it
    // loading or ready and leaves it so. No call is recorded, since the game did not make one.
    if (it != units_.end() && it->second.autoReload) Request(shown.ad.kind, unit, true);
}

void MediationService::SetNativeBannerSize(const std::string& unit, int width, int height) {
    Call("SetNativeBannerSize", {unit, std::to_string(width), std::to_string(height)});
    // The size may be set before the banner is created: the entry made here is not marked created,
    // so Tick passes over it.
    Banner& b = banners_[unit];
    b.width = width;
    b.height = height;
}

void MediationService::CreateNativeBanner(const std::string& unit, BannerPosition position, const std::string& text,
                                          const std::string& layout) {
    Call("CreateNativeBanner", {unit, position == BannerPosition::TopCenter ? "top" : "bottom", text, layout});
    Banner& b = banners_[unit];
    b.position = position;
    b.created = true;
    b.loaded = false;
    b.visible = true;  // a new banner shows once it has loaded, unless hidden before
    b.wait = sim_.loadSeconds;
    // A Tick of 0 seconds moves no timer forward but finishes whatever is already due, here the
    // new banner.
    if (b.wait <= 0) Tick(0);
}

void MediationService::SetNativeBannerVisible(const std::string& unit, bool visible) {
    Call("SetNativeBannerVisible", {unit, visible ? "true" : "false"});
    Banner& b = banners_[unit];
    b.visible = visible;
    // Before the banner has loaded this shows nothing; the wish is stored and takes effect when
    // the load ends.
    ShowBannerIfDue(unit, b);
}

bool MediationService::BannerVisible(const std::string& unit) const {
    auto it = banners_.find(unit);
    return it != banners_.end() && it->second.loaded && it->second.visible;
}

void MediationService::ShowBannerIfDue(const std::string& unit, Banner& b) {
    if (!b.loaded) return;
    if (presenter_) presenter_->ShowBanner(b.position, b.height, b.visible);
    // The impression waits for the first time a loaded banner is visible. Hiding it and showing it
    // again does not count as another.
    if (b.visible && !b.impressed) {
        b.impressed = true;
        std::string info = ImpressionInfo(unit, "");
        Event("nativeImpression", {info});
        nativeImpression.Invoke(info);
    }
}

void MediationService::EnterAdScenario(const std::string& unit, const std::string& scenario) {
    Call("EnterAdScenario", {unit, scenario});
}

namespace {
// Frame times summed in float fall a hair short of round numbers.
constexpr float kSlack = 1e-4f;
}  // namespace

void MediationService::Tick(float seconds) {
    // Names are gathered first and acted on afterwards, because handlers run by FinishLoad may add
    // units to the container being walked.
    std::vector<std::string> due;
    for (auto& [name, u] : units_) {
        if (!u.loading) continue;
        u.wait -= seconds;
        if (u.wait <= kSlack) due.push_back(name);
    }
    // Loads that end in the same frame report in the order they were requested.
    std::sort(due.begin(), due.end(), [&](const auto& a, const auto& b) { return units_[a].order < units_[b].order; });
    for (const auto& name : due) {
        Unit& u = units_[name];
        // Tested again because a handler of an earlier unit in this loop may have changed this one
        // in the meantime.
        if (u.loading && u.wait <= kSlack) FinishLoad(name, u);
    }

    due.clear();
    for (auto& [name, b] : banners_) {
        if (!b.created || b.loaded) continue;
        b.wait -= seconds;
        if (b.wait <= kSlack) due.push_back(name);
    }
    for (const auto& name : due) {
        Banner& b = banners_[name];
        if (!sim_.bannerFill) {
            // A banner without fill keeps trying for as long as it stays created and unloaded. It
            // leaves a log line, not an event.
            b.wait = sim_.retrySeconds;
            LogWarning("ads: no banner fill for " + name);
            continue;
        }
        b.loaded = true;
        Event("nativeBannerLoaded", {name, std::to_string(b.height)});
        nativeBannerLoaded.Invoke(name, b.height);
        // Looked up again after the handler, so a banner it has just hidden is passed on as
        // hidden.
        ShowBannerIfDue(name, banners_[name]);
    }

    if (!showing_) return;
    showing_->elapsed += seconds;
    if (!showing_->watched && showing_->elapsed >= showing_->ad.seconds - kSlack) {
        // Set before the reward is told, so a handler that leads back into Tick cannot earn it
        // twice.
        showing_->watched = true;
        if (showing_->ad.kind == AdKind::Rewarded) {
            std::string info = ImpressionInfo(showing_->ad.unit, showing_->ad.scene);
            Event("rewardedReward", {info});
            rewardedReward.Invoke(info);
        }
    }
    if (!showing_) return;  // a handler may have closed it
    if (presenter_) presenter_->UpdateFullScreen(SecondsLeft(), showing_->watched);
    // With the Manual outcome the ad stays up until CloseShownAd. For a 5 second ad with
    // closeEarlyAfter at 2, CloseEarly ends it at 2 seconds without a reward; at 5 or more, the
    // step above has already paid it.
    bool end = (sim_.outcome == AdOutcome::Watch && showing_->watched) ||
               (sim_.outcome == AdOutcome::CloseEarly && showing_->elapsed >= sim_.closeEarlyAfter - kSlack);
    if (end) EndShown();
}

}  // namespace services::ads
