#include "engine/platform/AppBackends.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

void HeadlessBackend::Draw(App& app) {
    if (draw_) app.Service<Display>().DrawFrame();
}

WindowBackend::WindowBackend(App& app, int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start the window system: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    app.Service<Display>().UseRenderer(Renderer::CreateForWindow(window_));
    FollowWindowSize(app);
}

WindowBackend::~WindowBackend() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowBackend::FollowWindowSize(App& app) {
    Renderer& r = app.Service<Display>().renderer();
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = 96;
    app.SetScreen(r.Width(), r.Height(), dpi);
}

void WindowBackend::PollInput(App& app) {
    SDL_Event e;
    auto& events = app.Service<EventSystem>();
    Renderer& r = app.Service<Display>().renderer();
    while (SDL_PollEvent(&e)) {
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

void WindowBackend::Draw(App& app) { app.Service<Display>().DrawFrame(); }

}  // namespace engine
