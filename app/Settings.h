#pragma once
// Start of the services: the settings file is read (or written with its defaults on the first
// run), and the saves, the preferences, the stand-in services and the launcher get their values.
#include <filesystem>

#include "services/settings/GameSettings.h"

namespace engine {
class App;
}

namespace app {

struct Options;

// The data folder: --data-dir, else $XDG_DATA_HOME/vestro or ~/.local/share/vestro.
std::filesystem::path DataFolder(const Options& options);

// Call once the app is made and before the start scene is built. Returns the app's copy of
// the settings (App::Service<services::GameSettings>()).
services::GameSettings& StartServices(engine::App& app, const Options& options);

// Call once the start scene is built: messages from the Android side reach the launcher.
void ConnectLauncher(engine::App& app);

// The exit code of a headless run that quit with progress it could not save.
constexpr int kExitNotSaved = 3;
// Call once the run has quit (and so written its saves): when something could still not be
// written, one line in the log names it, and a headless run that would exit 0 exits with
// kExitNotSaved. Returns the run's exit code.
int ExitCodeAfterQuit(engine::App& app, bool headless, int code);

}  // namespace app
