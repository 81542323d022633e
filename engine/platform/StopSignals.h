#pragma once

namespace engine {

class App;

// SIGTERM, SIGINT and SIGHUP end a run as closing the window does: the app quits at its next
// frame, so it writes its saves on the way out and exits as a quit does. A second signal while
// that runs ends the process at once, the system's way.
class StopSignals {
public:
    // Installs the handlers (SDL's own stay out) and has `app` quit at the first frame after a
    // signal. Call once the app stands, before a window opens.
    static void Install(App& app);
    // The signal that came since Install, or 0.
    static int Received();
};

}  // namespace engine
