// Headless cold start to the loading screen's first frame, with the shipped sample data:
// a new app, the start scene, the launcher's start-up (tables, texts, layers, services, the
// start sequence) and the first drawn frame. Aim: 100 ms or less.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Display.h"
#include "engine/ui/UiComponents.h"
#include "framework/GameLanuch.h"
#include "framework/IGame.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "game/GameManagers.h"
#include "game/GameTypes.h"

static void BM_ColdStartToLoadingScreen(benchmark::State& state) {
    Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
    engine::RegisterUiComponents();
    RegisterGameTypes();
    Zel::GameLanuch::Register({});
    for (auto _ : state) {
        ForgetGameManagers();
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        auto app = std::make_unique<engine::App>(config);
        app::BuildStartScene(*app);
        app->Step(1.0f / 60);  // FrameWorkInit: everything up to the loading screen
        app->Service<engine::Display>().DrawFrame();
        benchmark::DoNotOptimize(Zel::PanelController::Instance().GetPanel("GameLoadingPanel"));
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    ForgetGameManagers();
}
BENCHMARK(BM_ColdStartToLoadingScreen)->Unit(benchmark::kMillisecond);
