/*
 * Feeds SDL events to a real window backend and checks what the app makes of them: focus changes,
 * taps on a button and a request to quit. Events are queued with Push and take effect in the next
 * app.Step, so each check follows a step.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/platform/AppBackends.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
// SDL_PushEvent copies the event into SDL's queue, so the local may go out of scope. The
// coordinates are used for mouse buttons only.
void Push(Uint32 type, Uint8 windowEvent = 0, int x = 0, int y = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}
}  // namespace

// Runs on SDL's offscreen video driver, which the test runner selects.
TEST(WindowBackend, WindowTakesTapsAndClosingLosesFocusBeforeQuitting) {
    App app(AppConfig{"resources", 1080, 1920, 440});
    std::vector<std::string> seen;
    auto listening = app.AddFocusListener([&](bool focus) { seen.push_back(focus ? "gained" : "lost"); });
    app.SetBackend(std::make_unique<WindowBackend>(app));
    EXPECT_FALSE(app.backend().headless());
    EXPECT_EQ(app.screenWidth(), 540);  // the window's pixels, not the headless default
    EXPECT_EQ(app.screenHeight(), 960);

    SceneObject& canvas = app.scene().Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    SceneObject& button = app.scene().Create("Button", &canvas);
    button.rect().SetSizeDelta({400, 200});
    button.rect().SetAnchoredPosition({0, 400});  // upper half of the screen
    button.AddComponent<Image>();
    int clicks = 0;
    button.AddComponent<Button>().onClick.Add([&] { ++clicks; }).Release();
    app.Step(1 / 60.f);
    // Drops whatever focus changes came with opening the window, so the next comparison sees only
    // the two pushed below.
    seen.clear();

    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    app.Step(1 / 60.f);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    app.Step(1 / 60.f);
    EXPECT_EQ(seen, (std::vector<std::string>{"lost", "gained"}));

    // SDL's y runs down: the button's centre is 200 window pixels above the middle.
    Push(SDL_MOUSEBUTTONDOWN, 0, 270, 280);
    app.Step(1 / 60.f);
    Push(SDL_MOUSEBUTTONUP, 0, 270, 280);
    app.Step(1 / 60.f);
    EXPECT_EQ(clicks, 1);
    // A tap well below the button, with press and release handled in one frame, must leave the
    // count at 1.
    Push(SDL_MOUSEBUTTONDOWN, 0, 270, 900);
    Push(SDL_MOUSEBUTTONUP, 0, 270, 900);
    app.Step(1 / 60.f);
    EXPECT_EQ(clicks, 1);

    Push(SDL_QUIT);
    app.Step(1 / 60.f);
    EXPECT_TRUE(app.quitRequested());
    ASSERT_FALSE(seen.empty());
    // The last focus change before this was "gained", so a final "lost" can only have come with
    // the quit.
    EXPECT_EQ(seen.back(), "lost");
}
