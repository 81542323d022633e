#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/PixelRect.h"

namespace engine {

class App;
class DrawChecks;
class Renderer;
class SceneObject;
class Texture;
struct UiDrawContext;

// The screen: the renderer the app draws to (an in-memory surface of the app's screen size
// unless a window gave its own), the layout pass and the drawing of every canvas in order.
class Display {
public:
    explicit Display(App& app);
    ~Display();

    Renderer& renderer();
    void UseRenderer(std::unique_ptr<Renderer> renderer);
    // The bytes the renderer may keep in resampled copies of pictures (ScaledPictures).
    void SetScaledPictureBudget(std::size_t bytes);
    // Lets go of what the renderer keeps only to draw quicker (the scaled copies).
    void ReleaseCaches();

    Color clearColor{0, 0, 0, 1};

    // Lays out and draws the whole scene, then shows it.
    void DrawFrame();
    // The same, unless the picture would be the one already shown; returns whether it drew.
    bool DrawFrameIfChanged();
    // The next DrawFrameIfChanged draws (the window was uncovered or lost its pixels).
    void Invalidate();
    // Only the layout pass, for frames nobody looks at: positions stay current for input.
    void Layout();
    // Draws the scene and returns its pixels (the camera capture of the screen).
    std::unique_ptr<Texture> Capture();
    // The same through an off-screen target of any size.
    std::unique_ptr<Texture> CaptureInto(int width, int height);

    // While set, every frame drawn is checked into `checks` (null stops it).
    void SetChecks(DrawChecks* checks) { checks_ = checks; }

    // The on-screen rectangle (y down) of an object's layout rectangle, bounding its corners.
    PixelRect ScreenRectOf(const SceneObject& o) const;

private:
    // Lays out and records the scene's drawing; returns its fingerprint.
    std::uint64_t RecordScene();
    void DrawScene();
    void DrawObject(SceneObject& o, UiDrawContext& ctx);

    App& app_;
    std::unique_ptr<Renderer> renderer_;
    std::uint64_t shown_ = 0;  // fingerprint of the picture on screen, 0 when unknown
    DrawChecks* checks_ = nullptr;
    std::size_t scaledBudget_;
};

}  // namespace engine
