#include "engine/platform/StopSignals.h"

#include <SDL.h>
#include <signal.h>

#include <csignal>

#include "engine/core/App.h"

namespace engine {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Set by the handler, read by the frames: the one thing a handler may safely do.
volatile std::sig_atomic_t g_received = 0;

void Handle(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

void OnStopSignal(int signal) {
    g_received = signal;
    // The next one is the system's: a quit that hangs can still be ended.
    Handle(SIG_DFL);
}

}  // namespace

void StopSignals::Install(App& app) {
    g_received = 0;
    // SDL would turn SIGINT and SIGTERM into a quit event of its own, in a window only.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Handle(&OnStopSignal);
    app.AddHook(App::Hook::AfterInput, [&app] {
        if (g_received != 0 && !app.quitRequested()) app.Quit(0);
    });
}

int StopSignals::Received() { return g_received; }

}  // namespace engine
