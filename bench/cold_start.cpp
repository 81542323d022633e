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
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/IGame.h"
#include "framework/LoaderManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AnalyticsMgr.h"
#include "game/ComponentsManager.h"
#include "game/GameTypes.h"

static void ResetGame() {
    Zel::CommonData::Reset();
    Zel::MordaData::Reset();
    Zel::GameData::Reset();
    Zel::PanelController::Reset();
    Zel::LoaderManager::Reset();
    Zel::Tools::Reset();
    ComponentsManager::Reset();
    AnalyticsMgr::Reset();
    ARPUCtr::Reset();
}

static void BM_ColdStartToLoadingScreen(benchmark::State& state) {
    Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
    engine::RegisterUiComponents();
    RegisterGameTypes();
    Zel::GameLanuch::Register({});
    for (auto _ : state) {
        ResetGame();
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
    ResetGame();
}
BENCHMARK(BM_ColdStartToLoadingScreen)->Unit(benchmark::kMillisecond);
