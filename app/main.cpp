/*
 * Takes the game from its command line to its exit code. main turns away bad options, sizes and
 * displays before any App exists, then registers the component types, starts the services, builds
 * the start scene and attaches a headless or window backend. From there the run is played by the
 * monkey, by a script or by the plain frame loop. Runs that get that far normally share one
 * ending: an optional screenshot, the quit, and a last check for unsaved progress that can still
 * change the exit code.
 */
#include <SDL.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLibrarySetUp.h"
#include "engine/platform/AppBackends.h"
#include "engine/platform/Monkey.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/StopSignals.h"
#include "engine/render/Display.h"
#include "engine/render/DrawChecks.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiComponents.h"
#include "framework/GameLanuch.h"
#include "framework/TableText.h"
#include "framework/WidgetComponents.h"

#ifndef VESTRO_RESOURCES_DIR
// Used when the build defines no path; being relative, it is resolved against the working
// directory.
#define VESTRO_RESOURCES_DIR "resources"
#endif

namespace {

// A headless run without --data-dir keeps its saves in a folder of its own, removed at exit, so
// test runs never add to the player's real data.
class TemporaryDataFolder {
public:
    // mkdtemp replaces the XXXXXX in the buffer it is given, so `pattern` holds the real name
    // afterwards. On failure path_ stays empty, which main checks.
    TemporaryDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vestro-headless-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    // The error code keeps a failed removal from throwing out of the destructor, which would end
    // the process.
    ~TemporaryDataFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Without a real display SDL falls back to drivers that draw nowhere: a window would be invisible.
std::string NoDisplay() {
    engine::SystemLibrarySetUp drivers;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("no display to open a window on (") + SDL_GetError() + ")";
    // Copied into a string before the subsystem is closed, since the name belongs to SDL. The null
    // test is needed because a std::string must not be built from a null pointer.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver == "offscreen" || driver == "dummy")
        return "no display to open a window on (SDL's video driver is \"" + driver + "\")";
    return {};
}

// The screen's pixels must fit in memory before anything runs on them.
std::string UnallocatableSize(int width, int height) {
    const std::string size = "--size " + std::to_string(width) + "x" + std::to_string(height);
    // Four bytes a pixel. The casts come before the product because 50000 x 50000 is
    // 2,500,000,000, beyond a 32-bit int; in 64 bits it gives 10,000,000,000 bytes, reported as
    // 9536 MiB.
    const auto bytes = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) * 4u;
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when it cannot tell; the comparison is then skipped and the trial
    // allocation decides alone.
    if (pages > 0 && pageSize > 0 &&
        bytes > static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(pageSize))
        return size + ": cannot allocate a screen that large (" + std::to_string(bytes >> 20) +
               " MiB, more than this machine's memory)";
    // Made only to see whether SDL can create it, and freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_FreeSurface(surface);
        return {};
    }
    return size + ": cannot allocate a screen that large (" + SDL_GetError() + ")";
}

// Throws when the picture cannot be written; main turns that into a message and an exit code.
void SaveScreenshot(const engine::Texture& picture, const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::vector<std::uint8_t> bytes = ext == ".png" ? picture.EncodePNG() : picture.EncodeJPG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The flush pushes out buffered bytes, so a full disk shows here. The stream also remembers a
    // failed open or write, so this one test covers those too.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vestro: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    // A reference, so that the temporary folder stored in dataDir further down is what
    // StartServices sees.
    app::Options& opt = parsed.options;
    if (opt.help) {
        std::printf("%s%s", app::Usage().c_str(), engine::ScriptRunner::Help());
        std::printf(
            "exit codes: 0 the run ended (also on SIGTERM, SIGINT or SIGHUP, after writing the saves);\n"
            "  1 refused input, a failed script step or monkey; 2 a bad command line;\n"
            "  %d a headless run that quit with progress it could not save (the log names what).\n",
            app::kExitNotSaved);
        return 0;
    }

    engine::AppConfig config;
    config.resourcesRoot = opt.resourcesDir.empty() ? VESTRO_RESOURCES_DIR : opt.resourcesDir;
    std::string refusal = app::RefusalOf(opt, config.resourcesRoot);
    // Each check runs only while nothing has been refused, so the first reason is the one printed.
    // Without --size the trial allocation is skipped.
    if (refusal.empty() && (opt.width || opt.height))
        refusal = UnallocatableSize(opt.width.value_or(config.width), opt.height.value_or(config.height));
    if (refusal.empty() && !opt.headless) {
        refusal = NoDisplay();
        if (!refusal.empty()) refusal += "; run it with --headless";
    }
    if (!refusal.empty()) {
        std::fprintf(stderr, "vestro: %s\n", refusal.c_str());
        return 1;
    }
    // Declared before `app` so that it is destroyed after it: the folder is removed only once the
    // app and its services are gone.
    std::unique_ptr<TemporaryDataFolder> temporaryData;
    if (opt.headless && opt.dataDir.empty()) {
        temporaryData = std::make_unique<TemporaryDataFolder>();
        if (temporaryData->path().empty()) {
            std::fprintf(stderr, "vestro: cannot create a temporary data folder; name one with --data-dir\n");
            return 1;
        }
        opt.dataDir = temporaryData->path();
    }
    if (opt.width) config.width = *opt.width;
    if (opt.height) config.height = *opt.height;
    if (opt.dpi) config.dpi = *opt.dpi;
    if (opt.seed) config.seed = *opt.seed;

    // Types are registered before the scene is loaded, because BuildStartScene creates components
    // by name and silently leaves out a name the registry does not know.
    engine::RegisterUiComponents();
    Zel::RegisterWidgetComponents();
    RegisterGameTypes();
    engine::App app(config);
    Zel::SetTableRoot(config.resourcesRoot);
    app::StartServices(app, opt);
    engine::StopSignals::Install(app);
    app.RegisterScene("Start", app::BuildStartScene);
    app.LoadSceneNow("Start");
    app::ConnectLauncher(app);

    if (opt.headless) {
        app.SetBackend(std::make_unique<engine::HeadlessBackend>());
    } else {
        // Opening the window can still fail after NoDisplay has found a driver.
        try {
            app.SetBackend(std::make_unique<engine::WindowBackend>(app));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vestro: %s (try --headless)\n", e.what());
            return 1;
        }
    }

    int code = 0;
    if (opt.monkey > 0) {
        // A random seed is drawn when none is given, and it is printed and flushed before play
        // starts, so that even a run that crashes can be replayed.
        const std::uint32_t seed = opt.seed ? *opt.seed : std::random_device{}();
        std::printf("monkey: seed %u (replay with --seed %u)\n", seed, seed);
        std::fflush(stdout);
        engine::Monkey monkey(app, seed);
        std::string lastMove;
        monkey.onMove = [&](const std::string& move) { lastMove = move; };
        const auto result = monkey.Run(opt.monkey);
        std::printf("monkey: %d moves in %.0f s of play%s%s\n", result.moves, result.playedSeconds,
                    result.message.empty() ? "" : "; ", result.message.c_str());
        if (!result.ok) {
            std::fprintf(stderr, "vestro: the monkey failed (seed %u, last move %s): %s\n", seed, lastMove.c_str(),
                         result.message.c_str());
            code = 1;
        }
    } else if (!opt.script.empty()) {
        engine::ScriptRunner runner(app);
        runner.SetRealInput(opt.realInput);
        if (!opt.checkDrawing.empty()) {
            auto checks = std::make_unique<engine::DrawChecks>();
            std::ifstream list(opt.checkDrawing);
            std::stringstream text;
            text << list.rdbuf();
            // A malformed allow-list ends the run here, before any step of the script is played.
            try {
                checks->ReadAllowList(text.str());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "vestro: %s: %s\n", opt.checkDrawing.c_str(), e.what());
                return 1;
            }
            runner.CheckScreenshots(std::move(checks));
        }
        engine::ScriptRunner::Result result = runner.RunFile(opt.script);
        if (!result.ok) {
            std::fprintf(stderr, "vestro: %s line %d: %s\n", opt.script.c_str(), result.line, result.message.c_str());
            code = 1;
        }
        // After a good script, --frames 100 plays 100 more frames, and a window without --frames
        // goes on in real time. A headless run without --frames, or --frames 0, ends with the
        // script, and a failed script skips both.
        if (opt.frames > 0 && code == 0)
            app.Run(opt.frames);
        else if (code == 0 && !opt.headless && opt.frames < 0)
            code = app.RunRealTime();  // in a window the player takes over where the script ends
    } else {
        // The default -1 selects the real-time loop; 0 is a real count and goes to Run.
        code = opt.frames >= 0 ? app.Run(opt.frames) : app.RunRealTime();
    }
    if (!opt.screenshot.empty()) {
        try {
            // Taken before the quit below, and also after a failed run, so the picture can show
            // the state it failed in.
            SaveScreenshot(*app.Service<engine::Display>().Capture(), opt.screenshot);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vestro: %s\n", e.what());
            // A failed screenshot turns 0 into 1 but leaves an earlier failure code alone.
            code = code ? code : 1;
        }
    }
    // A run that has already been asked to quit is not asked again.
    if (!app.quitRequested()) app.Quit(code);
    return app::ExitCodeAfterQuit(app, opt.headless, code);
}
