// The real screens as the app builds them, one frame each (update plus draw, headless, 1080 x
// 1920), beside the cost of an empty frame measured in the same run. Aim: each screen 8 ms or
// less a frame. Counters: empty_ms, the empty frame; x_empty, this screen over it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Display.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LoaderManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/ComponentsManager.h"
#include "game/GameTypes.h"
#include "game/RewardCurrencyWindow.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void ForgetGame() {
    Zel::AdsController::Reset();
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

// The game from its start scene, drawing every frame as the desktop window does.
std::unique_ptr<engine::App> StartGame() {
    ForgetGame();
    Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
    engine::RegisterUiComponents();
    RegisterGameTypes();
    Zel::GameLanuch::Register({});
    engine::AppConfig config;
    config.resourcesRoot = VESTRO_RESOURCES_DIR;
    auto app = std::make_unique<engine::App>(config);
    app->SetBackend(std::make_unique<engine::HeadlessBackend>(true));
    app::BuildStartScene(*app);
    return app;
}

void Frames(engine::App& app, int n) {
    for (int i = 0; i < n; ++i) app.Step(kFrame);
}

double Since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Milliseconds of one frame of an app with an empty scene, drawn.
double EmptyFrameMs() {
    static const double ms = [] {
        engine::App app;
        app.SetBackend(std::make_unique<engine::HeadlessBackend>(true));
        Frames(app, 30);
        const int n = 300;
        const auto t0 = std::chrono::steady_clock::now();
        Frames(app, n);
        return Since(t0) / n;
    }();
    return ms;
}

// `ms` is the timed frames' total.
void Report(benchmark::State& state, double ms) {
    const double empty = EmptyFrameMs();
    state.counters["empty_ms"] = empty;
    state.counters["x_empty"] = state.iterations() ? ms / static_cast<double>(state.iterations()) / empty : 0;
}

// Runs frames of a screen reached by `reach`; a screen that would move on by itself after
// `span` frames is started again (not timed).
void RunScreen(benchmark::State& state, const std::function<void(engine::App&)>& reach, int span) {
    auto app = StartGame();
    reach(*app);
    int left = span;
    double ms = 0;
    for (auto _ : state) {
        if (left-- == 0) {
            state.PauseTiming();
            app.reset();
            app = StartGame();
            reach(*app);
            left = span - 1;
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        app->Step(kFrame);
        ms += Since(t0);
    }
    app.reset();
    ForgetGame();
    Report(state, ms);
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::App app;
    app.SetBackend(std::make_unique<engine::HeadlessBackend>(true));
    Frames(app, 30);
    double ms = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        app.Step(kFrame);
        ms += Since(t0);
    }
    Report(state, ms);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// From its first frame to the bar's end, logo, bar and runner moving.
void BM_LoadingScreen(benchmark::State& state) {
    RunScreen(
        state, [](engine::App& app) { Frames(app, 2); }, 240);
}
BENCHMARK(BM_LoadingScreen)->Unit(benchmark::kMillisecond);

void BM_HomeScreen(benchmark::State& state) {
    RunScreen(
        state, [](engine::App& app) { Frames(app, 330); }, -1);
}
BENCHMARK(BM_HomeScreen)->Unit(benchmark::kMillisecond);

// The home screen under the half-transparent reward window.
void BM_HomeScreenWithWindow(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Frames(app, 330);
            const RewardCurrencyWindow::Rewards rewards{{Zel::RewardType::Gold, 100}, {Zel::RewardType::Diamond, 5}};
            Zel::PanelController::Instance().Open("RewardCurrencyWindow",
                                                  {rewards, 2, std::function<void()>([] {}), std::string("home")});
            Frames(app, 30);
        },
        -1);
}
BENCHMARK(BM_HomeScreenWithWindow)->Unit(benchmark::kMillisecond);

}  // namespace
