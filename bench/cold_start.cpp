// Headless cold start to the loading screen's first frame, with the shipped sample data:
// a new app, the start scene, the launcher's start-up (tables, texts, layers, services, the
// start sequence) and the first drawn frame. Aim: 100 ms or less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/GameManagers.h"
#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Resources.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiComponents.h"
#include "framework/GameLanuch.h"
#include "framework/IGame.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"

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

// The loading screen's pictures read two ways in the same run: decoding their PNG files one after
// another ("png"), and as the game reads them, through a new app's resources, which take the art
// step's decoded copies ("decoded"). Counters: png_ms, decoded_ms, x_png (png over decoded).
static void BM_LoadingScreenPictures(benchmark::State& state) {
    const char* pictures[] = {"Vestro/UI/Loading/loading_bg", "Vestro/UI/Loading/logo_light",
                              "Vestro/UI/Loading/Vorla",      "Vestro/UI/Loading/star",
                              "Vestro/UI/Loading/bar_back",   "Vestro/UI/Loading/bar_front",
                              "Vestro/UI/Loading/player"};
    engine::RegisterUiComponents();
    double pngMs = 0, decodedMs = 0;
    for (auto _ : state) {
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        auto app = std::make_unique<engine::App>(config);
        auto t0 = std::chrono::steady_clock::now();
        for (const char* p : pictures)
            benchmark::DoNotOptimize(engine::Texture::LoadFile(config.artRoot + "/" + p + ".png"));
        auto t1 = std::chrono::steady_clock::now();
        for (const char* p : pictures) benchmark::DoNotOptimize(engine::Resources::Load<engine::Texture>(p));
        auto t2 = std::chrono::steady_clock::now();
        pngMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        decodedMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["png_ms"] = pngMs / n;
    state.counters["decoded_ms"] = decodedMs / n;
    state.counters["x_png"] = decodedMs > 0 ? pngMs / decodedMs : 0;
}
BENCHMARK(BM_LoadingScreenPictures)->Unit(benchmark::kMillisecond);
