#pragma once
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/platform/SdlInput.h"

struct SDL_Window;

namespace engine {

// No window: frames are drawn by the software renderer into the in-memory surface when
// something reads them (a screenshot, a capture, a camera); other frames only lay out, and
// drawing every frame is for benchmarks. Pointer input comes from the event system's queue.
class HeadlessBackend : public AppBackend {
public:
    explicit HeadlessBackend(bool drawEveryFrame = false) : draw_(drawEveryFrame) {}
    void Draw(App& app) override;
    bool headless() const override { return true; }

private:
    bool draw_;
};

// The desktop game: a resizable portrait window; SDL events become pointer input, focus
// changes and quitting; the screen follows the window's pixel size and the display's dpi.
// A frame is drawn only when its picture differs from the one on screen.
class WindowBackend : public AppBackend {
public:
    WindowBackend(App& app, int width = 540, int height = 960, const std::string& title = "Vestro");
    ~WindowBackend() override;
    void PollInput(App& app) override;
    void Draw(App& app) override;
    bool headless() const override { return false; }
    double FrameSeconds() const override;
    // Asks the window system for that size; the window reports it through its input once made.
    void Resize(int width, int height);
    SDL_Window* window() const { return window_; }

private:
    void FollowWindowSize(App& app);
    SDL_Window* window_ = nullptr;
    SdlInput input_;
};

}  // namespace engine
