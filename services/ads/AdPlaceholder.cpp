#include "services/ads/AdPlaceholder.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

namespace services::ads {

namespace {

engine::SceneObject& OverlayCanvas(engine::Scene& scene, const char* name) {
    engine::SceneObject& root = scene.Create(name);
    root.rect().Stretch();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    return root;
}

engine::Text& Label(engine::Scene& scene, engine::SceneObject& parent, const char* name, std::string text, int size,
                    engine::Vec2 anchor, engine::Vec2 boxSize) {
    engine::SceneObject& o = scene.Create(name, &parent);
    // One point serves as both anchors, so the label is placed relative to its parent and its size
    // comes from boxSize alone.
    o.rect().SetAnchors(anchor, anchor);
    o.rect().SetSize(boxSize);
    auto& t = o.AddComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.alignment = engine::TextAlign::MiddleCenter;
    t.color = engine::kWhite;
    return t;
}

}  // namespace

AdPlaceholder::~AdPlaceholder() {
    // The scene may already be gone when the app shuts down.
    if (auto* o = root_.get()) engine::Destroy(o);
    if (auto* o = banner_.get()) engine::Destroy(o);
}

std::string AdPlaceholder::CountdownText(AdKind kind, float secondsLeft, bool watched) {
    // Rounded up, so 2.1 seconds reads as 3 and 0 appears only when the time is up. Negative
    // values are raised to 0 first.
    int seconds = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
    if (kind == AdKind::Rewarded) return watched ? "Reward earned" : "Reward in " + std::to_string(seconds);
    return watched ? "Ad over" : "Ad ends in " + std::to_string(seconds);
}

void AdPlaceholder::ShowFullScreen(const ShownAd& ad) {
    // Clears an overlay still on screen, which would be orphaned once root_ points to the new one.
    HideFullScreen();
    // Kept because UpdateFullScreen is given no kind, yet the countdown's wording depends on it.
    kind_ = ad.kind;
    engine::Scene& scene = app_.scene();
    engine::SceneObject& root = OverlayCanvas(scene, "AdPlaceholder");
    engine::SceneObject& panel = scene.Create("Panel", &root);
    panel.rect().Stretch();
    panel.AddComponent<engine::Image>().color = engine::Color{0.08f, 0.08f, 0.12f, 0.96f};

    Label(scene, panel, "Title", ad.kind == AdKind::Rewarded ? "Rewarded video" : "Interstitial ad", 64, {0.5f, 0.62f},
          {900, 120});
    Label(scene, panel, "Scene", ad.scene.empty() ? "" : "scene: " + ad.scene, 36, {0.5f, 0.55f}, {900, 80});
    countdown_ =
        &Label(scene, panel, "Countdown", CountdownText(ad.kind, ad.seconds, false), 48, {0.5f, 0.45f}, {900, 100});

    engine::SceneObject& close = scene.Create("CloseButton", &panel);
    close.rect().SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
    close.rect().SetSize({360, 120});
    close.AddComponent<engine::Image>().color = engine::Color{0.85f, 0.25f, 0.35f, 1};
    // Goes through the service instead of hiding the panel here, so the close is recorded, its
    // event is sent and a reload can start.
    closeClick_ = close.AddComponent<engine::Button>().onClick.Add([this] { ads_.CloseShownAd(); });
    Label(scene, close, "Label", "Close", 44, {0.5f, 0.5f}, {360, 120});
    root_ = &root;
}

void AdPlaceholder::UpdateFullScreen(float secondsLeft, bool watched) {
    if (auto* t = countdown_.get()) t->SetText(CountdownText(kind_, secondsLeft, watched));
    // Whatever the game opens meanwhile stays under the ad.
    if (auto* root = root_.get()) root->rect().SetAsLastSibling();
}

void AdPlaceholder::HideFullScreen() {
    if (auto* o = root_.get()) engine::Destroy(o);
    // The Refs are cleared at once, so an update that comes after hiding finds nothing to change.
    // Calling this with no ad on screen is harmless.
    root_.reset();
    countdown_.reset();
}

void AdPlaceholder::ShowBanner(BannerPosition position, int height, bool visible) {
    // The strip is built when there is none; after that, a call only switches its visibility.
    if (!banner_.get()) {
        engine::Scene& scene = app_.scene();
        engine::SceneObject& root = OverlayCanvas(scene, "AdBanner");
        engine::SceneObject& strip = scene.Create("Strip", &root);
        // Serves as anchor and pivot alike: 1 hangs the strip down from the top edge and 0 stands
        // it on the bottom edge, so it lies within the screen both ways. A height of 50 becomes 50
        // * 440 / 160 = 137.5 canvas units.
        float y = position == BannerPosition::TopCenter ? 1.0f : 0.0f;
        strip.rect().SetAnchors({0, y}, {1, y});
        strip.rect().SetPivot({0.5f, y});
        // The height is in dp; the reference canvas is a phone of 440 dpi.
        strip.rect().SetSizeDelta({0, static_cast<float>(height) * 440.0f / 160.0f});
        strip.AddComponent<engine::Image>().color = engine::Color{0.95f, 0.85f, 0.3f, 1};
        Label(scene, strip, "Label", "Ad banner", 36, {0.5f, 0.5f}, {600, 80}).color = engine::kBlack;
        banner_ = &root;
        // The banner's canvas is newer than that of an ad already showing, so the ad is brought
        // back to the front.
        if (auto* ad = root_.get()) ad->rect().SetAsLastSibling();
    }
    banner_.get()->SetActive(visible);
}

}  // namespace services::ads
