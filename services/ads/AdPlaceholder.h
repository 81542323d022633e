#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "services/ads/MediationService.h"

namespace engine {
class App;
class SceneObject;
class Text;
}  // namespace engine

namespace services::ads {

// The desktop game's ad: a full-screen placeholder over everything, with the kind of ad, its
// countdown and a close button ("AdPlaceholder/Panel/CloseButton"), and a strip standing in for
// the banner ("AdBanner"). Closing a rewarded video before its countdown runs out pays nothing.
class AdPlaceholder : public IAdPresenter {
public:
    AdPlaceholder(engine::App& app, MediationService& ads) : app_(app), ads_(ads) {}
    ~AdPlaceholder() override;

    void ShowFullScreen(const ShownAd& ad) override;
    void UpdateFullScreen(float secondsLeft, bool watched) override;
    void HideFullScreen() override;
    void ShowBanner(BannerPosition position, int height, bool visible) override;

    // The text under the countdown: "Reward in 3", "Reward earned", "Ad ends in 2", "Ad over".
    static std::string CountdownText(AdKind kind, float secondsLeft, bool watched);

private:
    engine::App& app_;
    MediationService& ads_;
    AdKind kind_ = AdKind::Rewarded;
    engine::Ref<engine::SceneObject> root_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::SceneObject> banner_;
    engine::Connection closeClick_;
};

}  // namespace services::ads
