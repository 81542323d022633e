#pragma once
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/platform/SdlInput.h"

struct SDL_Window;

namespace engine {

// No window: every frame is drawn by SDL's software renderer into the in-memory surface, so
// headless runs and CI draw real frames. Pointer input comes from the event system's queue.
class HeadlessBackend : public AppBackend {
public:
    explicit HeadlessBackend(bool drawEveryFrame = true) : draw_(drawEveryFrame) {}
    void Draw(App& app) override;
    bool headless() const override { return true; }

private:
    bool draw_;
};

// The desktop game: a resizable portrait window; SDL events become pointer input, focus
// changes and quitting; the screen follows the window's pixel size and the display's dpi.
class WindowBackend : public AppBackend {
public:
    WindowBackend(App& app, int width = 540, int height = 960, const std::string& title = "Vestro");
    ~WindowBackend() override;
    void PollInput(App& app) override;
    void Draw(App& app) override;
    bool headless() const override { return false; }
    SDL_Window* window() const { return window_; }

private:
    void FollowWindowSize(App& app);
    SDL_Window* window_ = nullptr;
    SdlInput input_;
};

}  // namespace engine
