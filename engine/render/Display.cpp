/*
 * Draws the scene tree through one renderer. Every drawing path first lays out and records the
 * scene, which yields a fingerprint, then replays the recording and either presents it or reads
 * the pixels back. The fingerprint of the last picture shown lets an unchanged frame skip replay
 * and present, and the other drawing paths reset it to 0.
 */
#include "engine/render/Display.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/render/DrawChecks.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiServices.h"

namespace engine {

Display::Display(App& app) : app_(app), scaledBudget_(ScaledPictures::kDefaultBudget) {}
Display::~Display() = default;

// Created at first use. A headless renderer is resized here whenever the app's screen size has
// changed, while one drawing to a window keeps its own size. Fetch it through this call rather
// than through renderer_, which may still be null.
Renderer& Display::renderer() {
    if (!renderer_) {
        renderer_ = Renderer::CreateHeadless(app_.screenWidth(), app_.screenHeight());
        renderer_->scaledPictures().SetBudget(scaledBudget_);
    } else if (renderer_->IsHeadless() &&
               (renderer_->Width() != app_.screenWidth() || renderer_->Height() != app_.screenHeight()))
        renderer_->ResizeHeadless(app_.screenWidth(), app_.screenHeight());
    return *renderer_;
}

void Display::UseRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
    // The budget is kept in the display, so it survives a change of renderer and may be set before
    // one exists.
    if (renderer_) renderer_->scaledPictures().SetBudget(scaledBudget_);
}

void Display::SetScaledPictureBudget(std::size_t bytes) {
    scaledBudget_ = bytes;
    if (renderer_) renderer_->scaledPictures().SetBudget(bytes);
}

void Display::ReleaseCaches() {
    if (renderer_) renderer_->scaledPictures().Clear();
}

PixelRect Display::ScreenRectOf(const SceneObject& o) const {
    auto corners = o.rect().worldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    const float h = static_cast<float>(app_.screenHeight());
    // Floor and ceil round outwards, so partly covered pixels count. On a screen 1920 high, y from
    // 100.5 to 200.5 becomes top 1719 and height 101.
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(h - y1));
    return {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(h - y0)) - top};
}

// Parents draw before their children and siblings in child order, so later ones lie on top. Alpha
// and clip hold for the whole subtree and are undone on the way out.
void Display::DrawObject(SceneObject& o, UiDrawContext& ctx) {
    if (!o.activeSelf()) return;
    const float outer = ctx.alpha;
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. At 0 the whole subtree is skipped.
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) ctx.alpha *= g->alpha;
    if (ctx.alpha > 0.0f) {
        auto* mask = o.GetComponent<RectMask>();
        const bool clips = mask && mask->enabled();
        if (clips) {
            ctx.renderer.PushClip(ScreenRectOf(o));
            if (ctx.checks) ctx.checks->PushClip(ScreenRectOf(o));
        }
        if (auto* gr = o.GetComponent<Graphic>(); gr && gr->enabled()) {
            try {
                gr->Draw(ctx);
            } catch (const std::exception& e) {
                // One failing graphic is logged and the rest of the frame goes on, its own
                // children included.
                LogCallbackException("drawing " + o.path(), e.what());
            }
        }
        for (std::size_t i = 0, n = o.childCount(); i < n; ++i) DrawObject(*o.child(i), ctx);
        if (clips) {
            ctx.renderer.PopClip();
            if (ctx.checks) ctx.checks->PopClip();
        }
    }
    ctx.alpha = outer;
}

void Display::Layout() { UiLayout::Run(app_.scene()); }

std::uint64_t Display::RecordScene() {
    Renderer& r = renderer();
    // Layout comes first because drawing and clip rectangles read the positions it sets.
    Layout();
    r.scaledPictures().FollowAppFrame(app_.time().frameCount());
    r.BeginRecording();
    r.Clear(clearColor);
    UiDrawContext ctx{r, app_.Service<UiServices>().fonts(), static_cast<float>(r.Height()), 1, checks_};
    if (checks_) checks_->BeginFrame(r.Width(), r.Height());
    try {
        for (SceneObject* root : app_.scene().roots()) DrawObject(*root, ctx);
    } catch (...) {
        // Closes the recording before the exception travels on, so the next frame can begin a new
        // one.
        r.EndRecording();
        throw;
    }
    if (checks_)
        for (const Renderer::Placeholder& p : r.Placeholders()) checks_->PlaceholderDrawn(p.picture, p.drawer);
    return r.EndRecording();
}

void Display::DrawScene() {
    RecordScene();
    renderer().Replay();
}

void Display::DrawFrame() {
    DrawScene();
    renderer().Present();
    shown_ = 0;
}

bool Display::DrawFrameIfChanged() {
    const std::uint64_t seen = RecordScene();
    // 0 stands for an unknown picture, so it never counts as a match.
    if (shown_ != 0 && seen == shown_) return false;
    renderer().Replay();
    renderer().Present();
    shown_ = seen;
    return true;
}

void Display::Invalidate() { shown_ = 0; }

std::unique_ptr<Texture> Display::Capture() {
    DrawScene();
    shown_ = 0;
    return renderer().ReadPixels();
}

std::unique_ptr<Texture> Display::CaptureInto(int width, int height) {
    Renderer& r = renderer();
    RenderTarget target(width, height);
    r.SetTarget(&target);
    DrawScene();
    shown_ = 0;
    // The pixels must be read while the target is still set; after that the renderer goes back to
    // its usual output.
    auto pic = r.ReadPixels();
    r.SetTarget(nullptr);
    return pic;
}

}  // namespace engine
