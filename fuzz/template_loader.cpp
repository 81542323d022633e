// The JSON template loader on any text, then a copy of what it accepts built in a headless game
// with every engine, widget and game component known, played for a few frames and destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/AppBackends.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiComponents.h"
#include "framework/TableText.h"
#include "framework/WidgetComponents.h"

namespace {

// One game serves all inputs. The component types are registered before the app is made and before
// the first template is parsed, and the canvas is the parent under which the copies are built.
struct Game {
    std::unique_ptr<engine::App> app;
    engine::SceneObject* canvas = nullptr;

    Game() {
        engine::Log::SetEcho(false);
        engine::RegisterUiComponents();
        Zel::RegisterWidgetComponents();
        RegisterGameTypes();
        app = std::make_unique<engine::App>(engine::AppConfig{VESTRO_RESOURCES_DIR, 540, 960, 160});
        app->SetBackend(std::make_unique<engine::HeadlessBackend>());
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        canvas = &app->scene().Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        // Runs one frame on the bare canvas, so the first input does not meet a scene that has
        // never been stepped.
        app->Step(1 / 60.f);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    std::shared_ptr<engine::Template> tmpl;
    try {
        tmpl = engine::Template::Parse(std::string(reinterpret_cast<const char*>(data), size), "Fuzz/Input");
    } catch (const engine::ResourceError&) {
        // The process goes on to the next input, so both ways out clear the log.
        engine::Log::Clear();
        return 0;
    }
    // Without a copy there is nothing to play or destroy, but the closing step and the log
    // clearing still run.
    if (engine::SceneObject* copy = engine::Instantiate(*tmpl, game.canvas)) {
        for (int frame = 0; frame < 3; ++frame) game.app->Step(1 / 60.f);
        engine::Destroy(copy);
    }
    // Gives the scene a frame after the destruction, before the next input builds in it.
    game.app->Step(1 / 60.f);
    engine::Log::Clear();
    return 0;
}
