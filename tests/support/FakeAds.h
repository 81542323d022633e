#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/AdsController.h"
#include "game/IAds.h"

namespace testsupport {

// The tests' ad service: whether a rewarded video is ready, what a shown one does, and a record
// of what the game asked. The game owns the service object; it shares this record with the test,
// so the record outlives a relaunch and the test reads it after the game dropped the service.
struct FakeAds {
    enum class Video {
        Completes,  // the reward is paid before the video call returns
        Skipped,    // shown, then closed early: no reward
        Deferred,   // the reward waits until the test calls Watch
    };
    FakeAds() = default;
    FakeAds(Video shown, bool interstitialsDone) : video(shown), interstitialsEnd(interstitialsDone) {}

    bool ready = true;
    Video video = Video::Deferred;
    bool interstitialsEnd = true;  // an interstitial calls its `done` at once

    int asked = 0;  // rewarded videos asked for, ready or not
    int banners = 0;
    std::vector<std::string> interstitials;  // their scenes, in order
    std::function<void()> pending;           // a deferred video's reward

    // The player watches the deferred video to its end.
    void Watch() {
        auto reward = std::move(pending);
        pending = nullptr;
        if (reward) reward();
    }

    static std::unique_ptr<Zel::IAds> Service(std::shared_ptr<FakeAds> record) {
        return std::make_unique<Forwarder>(std::move(record));
    }
    // A new record, installed as the game's ad service.
    static std::shared_ptr<FakeAds> Install(bool replacing = false) {
        auto record = std::make_shared<FakeAds>();
        Install(record, replacing);
        return record;
    }
    // `replacing`: the start-up has installed a service of its own, which goes first.
    static void Install(const std::shared_ptr<FakeAds>& record, bool replacing = false) {
        if (replacing) Zel::AdsController::Reset();
        Zel::AdsController::Instance().Init(Service(record));
    }

private:
    class Forwarder : public Zel::IAds {
    public:
        explicit Forwarder(std::shared_ptr<FakeAds> record) : r_(std::move(record)) {}
        void InitAds() override {}
        bool PlayStimulateAds(std::function<void()> onRewarded, const std::string&) override {
            ++r_->asked;
            if (!r_->ready) return false;
            if (r_->video == Video::Completes && onRewarded) onRewarded();
            if (r_->video == Video::Deferred) r_->pending = std::move(onRewarded);
            return true;
        }
        void PlayInsertAds(std::function<void()> done, bool, const std::string& scene) override {
            r_->interstitials.push_back(scene);
            if (r_->interstitialsEnd && done) done();
        }
        void ShowBanner(int) override { ++r_->banners; }
        void HideBanner() override {}
        void JumpToPrivacyPolicyView() override {}
        void JumpToUserAgreementView() override {}

    private:
        std::shared_ptr<FakeAds> r_;
    };
};

}  // namespace testsupport
