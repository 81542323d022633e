#include "app/StartScene.h"

#include "engine/core/App.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/CanvasScaler.h"

namespace app {

void BuildStartScene(engine::App& app) {
    engine::Scene& scene = app.scene();
    engine::SceneObject& launcher = scene.Create("GameLanuch");
    launcher.rect().Stretch();
    engine::SceneObject& launcherCanvas = scene.Create("Canvas", &launcher);
    launcherCanvas.rect().Stretch();

    engine::SceneObject& root = scene.Create("CanvasRoot");
    root.rect().Stretch();
    // Both canvases scale the 1080 x 1920 design to the screen.
    for (engine::SceneObject* canvas : {&launcherCanvas, &root})
        for (const char* type : {"Canvas", "CanvasScaler"})
            if (auto c = engine::ComponentRegistry::Create(type)) canvas->AttachComponent(std::move(c));
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"})
        scene.Create(layer, &root).rect().Stretch();

    // Added last, so that its creation steps find the canvases already in place.
    if (auto launcherComponent = engine::ComponentRegistry::Create("GameLanuch"))
        launcher.AttachComponent(std::move(launcherComponent));
    // The layers follow the launcher's phone-or-tablet decision, also when a resized window
    // makes the launcher decide again.
    auto* mainScaler = launcherCanvas.GetComponent<engine::CanvasScaler>();
    auto* rootScaler = root.GetComponent<engine::CanvasScaler>();
    if (mainScaler && rootScaler) {
        rootScaler->matchWidthOrHeight = mainScaler->matchWidthOrHeight;
        rootScaler->Apply();
        app.AddHook(engine::App::Hook::BeforeDraw, [main = engine::Ref<engine::CanvasScaler>(mainScaler),
                                                    layers = engine::Ref<engine::CanvasScaler>(rootScaler)] {
            if (main && layers) layers->matchWidthOrHeight = main->matchWidthOrHeight;
        });
    }
}

}  // namespace app
