/*
 * Runs an app's frames either without a window or in an SDL window. The window backend makes a
 * renderer for its window and hands it to Display, then turns SDL events into app calls or
 * injected input whenever PollInput runs. Screen size and dpi are passed to the app at the start
 * and again after each translated resize.
 */
#include "engine/platform/AppBackends.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/SystemLibrarySetUp.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void HeadlessBackend::Draw(App& app) {
    if (draw_)
        app.Service<Display>().DrawFrame();
    else
        app.Service<Display>().Layout();
}

WindowBackend::WindowBackend(App& app, int width, int height, const std::string& title) {
    {
        // Lives only to the end of this block, so it covers starting SDL and making the window but
        // not making the renderer.
        SystemLibrarySetUp drivers;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start the window system: ") + SDL_GetError());
        // Stops SDL from making mouse events out of touches; otherwise one tap would arrive twice,
        // as a finger and as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    // Has to come before FollowWindowSize, which takes the screen size from Display's renderer.
    app.Service<Display>().UseRenderer(Renderer::CreateForWindow(window_));
    FollowWindowSize(app);
}

WindowBackend::~WindowBackend() {
    SystemLibrarySetUp drivers;  // and their shutting down
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowBackend::FollowWindowSize(App& app) {
    Renderer& r = app.Service<Display>().renderer();
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // An unknown display, a failed query or a dpi that is not positive all give 96, so the app
    // gets a usable value.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = 96;
    app.SetScreen(r.Width(), r.Height(), dpi);
}

void WindowBackend::PollInput(App& app) {
    SDL_Event e;
    auto& events = app.Service<EventSystem>();
    Renderer& r = app.Service<Display>().renderer();
    // Empties the whole queue. A quit does not end the loop, as its break leaves only the switch,
    // so events behind it are still handled.
    while (SDL_PollEvent(&e)) {
        // The window's pixels may be gone: the next frame draws even if nothing changed.
        if ((e.type == SDL_WINDOWEVENT &&
             (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
              e.window.event == SDL_WINDOWEVENT_RESTORED)) ||
            e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
            app.Service<Display>().Invalidate();
        // Read anew for each event, since the size may change within one batch. Window units and
        // renderer pixels can differ on high-dpi displays, so both sizes are passed on.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        auto in = input_.Translate(e, r.Width(), r.Height(), ww, wh);
        if (!in) continue;
        switch (in->type) {
            case InputEvent::Type::Quit: app.Quit(0); break;  // the app sends focus-lost first
            case InputEvent::Type::FocusLost: app.SetFocus(false); break;
            case InputEvent::Type::FocusGained: app.SetFocus(true); break;
            case InputEvent::Type::Resized: FollowWindowSize(app); break;
            default: events.Inject(*in); break;
        }
    }
}

void WindowBackend::Resize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

void WindowBackend::Draw(App& app) { app.Service<Display>().DrawFrameIfChanged(); }

double WindowBackend::FrameSeconds() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL gives a refresh rate of 0 when it is unknown, which must not be divided by. A 144 Hz
    // display gives about 0.0069 seconds; with no rate known, 60 Hz is assumed.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

}  // namespace engine
