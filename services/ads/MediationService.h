#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"

namespace engine {
class App;
}

namespace services::ads {

// A list of handlers called in the order added. Adding one gives back its connection, which
// removes it when it ends; removing a handler while the list is being called is safe.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    engine::Connection Add(Handler handler) {
        const int token = state_->next++;
        state_->handlers.emplace_back(token, std::move(handler));
        return engine::Connection([weak = std::weak_ptr<State>(state_), token] {
            if (auto state = weak.lock())
                for (auto& [t, h] : state->handlers)
                    if (t == token) h = nullptr;
        });
    }
    void Clear() { state_->handlers.clear(); }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& [t, h] : state_->handlers) n += h != nullptr;
        return n;
    }
    void Invoke(Args... args) {
        auto state = state_;  // a handler may clear the list
        auto snapshot = state->handlers;
        for (const auto& [token, handler] : snapshot) {
            // A handler removed by an earlier one in this same call is skipped.
            bool live = false;
            for (const auto& [t, h] : state->handlers) live = live || (t == token && h);
            if (live && handler) handler(args...);
        }
        std::erase_if(state->handlers, [](const auto& p) { return !p.second; });
    }

private:
    struct State {
        std::vector<std::pair<int, Handler>> handlers;
        int next = 1;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

enum class AdKind { Rewarded, Interstitial, Banner };
enum class BannerPosition { TopCenter, BottomCenter };

// How a full-screen ad ends when nobody presses its close button: `Manual` waits for the
// player (the desktop game), `Watch` closes it when its time is up, `CloseEarly` closes it
// after `closeEarlyAfter` seconds.
enum class AdOutcome { Manual, Watch, CloseEarly };

std::optional<AdOutcome> ParseAdOutcome(const std::string& text);  // "manual", "watch", "close-early"
std::string ToString(AdOutcome outcome);

// The knobs of the simulated ad networks; from the settings file or set by tests.
struct AdSimulation {
    bool rewardedFill = true;
    bool interstitialFill = true;
    bool bannerFill = true;
    float loadSeconds = 1.0f;      // from a request to a ready ad (or a no-fill)
    float retrySeconds = 5.0f;     // automatic reload after a no-fill
    float adSeconds = 5.0f;        // length of a video or interstitial: the countdown
    float closeEarlyAfter = 1.0f;  // for AdOutcome::CloseEarly
    std::string ecpm = "12.5";     // revenue value of every impression, decimal text
    AdOutcome outcome = AdOutcome::Watch;
};

// What a presenter is shown of a full-screen ad.
struct ShownAd {
    AdKind kind = AdKind::Rewarded;
    std::string unit;
    std::string scene;
    float seconds = 0;  // its full length
};

// Puts a shown ad in front of the player. In the desktop game: a full-screen placeholder with
// the countdown and a close button that calls MediationService::CloseShownAd.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    virtual void ShowFullScreen(const ShownAd& ad) = 0;
    // Every frame while shown; `watched` once the countdown has run out.
    virtual void UpdateFullScreen(float secondsLeft, bool watched) {}
    virtual void HideFullScreen() = 0;
    virtual void ShowBanner(BannerPosition position, int height, bool visible) {}
};

// One call made to the service or one event it delivered, in order.
struct AdRecord {
    enum class Type { Call, Event };
    Type type;
    std::string name;
    std::vector<std::string> args;
};

// A local ads mediation service, driven by the game's wrapper exactly as a real one: load units,
// request rewarded videos and interstitials (with automatic reloading), ask whether one is ready,
// show it with a scene name, create, show and hide a native banner, enter ad scenarios. Fill,
// delays and the way a shown ad ends come from AdSimulation. Events are delivered on the main
// thread from the calls and from Tick().
//
// A watched rewarded video delivers impression, reward and close, in that order; one closed
// before its countdown ran out delivers impression and close, and no reward. A request with no
// fill delivers the error event "no fill" (and is retried when reloading is on).
class MediationService : public engine::Object {
public:
    MediationService() = default;
    // The app's service: ticks with the app's unscaled frame time.
    explicit MediationService(engine::App& app);
    ~MediationService();
    MediationService(const MediationService&) = delete;
    MediationService& operator=(const MediationService&) = delete;

    void SetSimulation(AdSimulation simulation) { sim_ = std::move(simulation); }
    AdSimulation& Simulation() { return sim_; }
    void SetPresenter(std::unique_ptr<IAdPresenter> presenter) { presenter_ = std::move(presenter); }
    IAdPresenter* Presenter() const { return presenter_.get(); }

    // --- the service's operations ---
    void Init(const std::string& appKey);
    void LoadUnit(const std::string& unit);
    void RequestRewarded(const std::string& unit, bool autoReload);
    void RequestInterstitial(const std::string& unit, bool autoReload);
    bool IsRewardedReady(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit);
    void ShowRewarded(const std::string& unit, const std::string& scene);
    void ShowInterstitial(const std::string& unit, const std::string& scene);
    void SetNativeBannerSize(const std::string& unit, int width, int height);
    void CreateNativeBanner(const std::string& unit, BannerPosition position, const std::string& text,
                            const std::string& layout);
    void SetNativeBannerVisible(const std::string& unit, bool visible);
    void EnterAdScenario(const std::string& unit, const std::string& scenario);

    // --- the player's side of a shown full-screen ad ---
    bool IsShowing() const { return showing_.has_value(); }
    float SecondsLeft() const;
    bool Watched() const;
    void CloseShownAd();  // the close button
    void ClickShownAd();

    // Advances loads, retries and the countdown of a shown ad.
    void Tick(float seconds);

    // --- events ---
    AdEvent<const std::string&, double> nativeBannerLoaded;             // unit, banner height
    AdEvent<const std::string&> rewardedImpression;                     // information text (JSON)
    AdEvent<const std::string&> rewardedClicked;                        // unit
    AdEvent<const std::string&> interstitialClicked;                    // unit
    AdEvent<const std::string&> rewardedClosed;                         // unit
    AdEvent<const std::string&> interstitialClosed;                     // unit
    AdEvent<const std::string&, const std::string&> rewardedError;      // unit, error text
    AdEvent<const std::string&, const std::string&> interstitialError;  // unit, error text
    AdEvent<const std::string&> interstitialImpression;                 // information text
    AdEvent<const std::string&> nativeImpression;                       // information text
    AdEvent<const std::string&> rewardedReward;                         // information text

    // --- what happened, for tests ---
    const std::vector<AdRecord>& Records() const { return records_; }
    std::vector<std::string> EventNames() const;
    std::vector<std::string> CallNames() const;
    void ClearRecords() { records_.clear(); }
    bool Initialised() const { return initialised_; }
    const std::string& AppKey() const { return appKey_; }
    bool BannerVisible(const std::string& unit) const;

private:
    struct Unit {
        AdKind kind = AdKind::Rewarded;
        bool loading = false;
        bool ready = false;
        bool autoReload = false;
        float wait = 0;  // until the load (or the retry) finishes
        std::uint64_t order = 0;
    };
    struct Banner {
        int width = -1, height = 50;
        BannerPosition position = BannerPosition::BottomCenter;
        bool created = false, loaded = false, visible = false, impressed = false;
        float wait = 0;
    };
    struct Showing {
        ShownAd ad;
        float elapsed = 0;
        bool watched = false;
    };

    void Call(const std::string& name, std::vector<std::string> args);
    void Event(const std::string& name, std::vector<std::string> args);
    void Request(AdKind kind, const std::string& unit, bool autoReload);
    void FinishLoad(const std::string& unit, Unit& u);
    void Show(AdKind kind, const std::string& unit, const std::string& scene);
    void EndShown();
    void ShowBannerIfDue(const std::string& unit, Banner& b);
    std::string ImpressionInfo(const std::string& unit, const std::string& scene) const;

    AdSimulation sim_;
    std::unique_ptr<IAdPresenter> presenter_;
    std::map<std::string, Unit> units_;
    std::map<std::string, Banner> banners_;
    std::optional<Showing> showing_;
    std::vector<AdRecord> records_;
    std::string appKey_;
    bool initialised_ = false;
    std::uint64_t requests_ = 0;
};

}  // namespace services::ads
