// The real screens as the app builds them, one frame each (update plus draw, headless, 1080 x
// 1920), beside the cost of an empty frame measured in the same run. Aim: each screen 8 ms or
// less a frame. Counters: empty_ms, the empty frame; x_empty, this screen over it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/StartScene.h"
#include "dressup/DressPanel.h"
#include "dressup/GameEventType.h"
#include "engine/core/App.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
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
#include "game/GameManager.h"
#include "game/GameManagers.h"
#include "game/GameTypes.h"
#include "game/PlayerPrefsData.h"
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

// The dress-up screen of a main-line contest with its whole wardrobe, in make-up mode, while the
// blush brush is dragged to and fro over the doll's face (one pointer move a frame).
void BM_DressScreenDraggingMakeUp(benchmark::State& state) {
    ForgetGameManagers();
    auto app = StartGame();
    PlayerPrefsData::IsGuideComplete(true);  // a returning player: no tutorial on the way
    PlayerPrefsData::IsGuide(false);
    Frames(*app, 330);
    GameManager& game = *GameManager::Instance();
    game.dressSceneType = DressSceneType::MainLine;
    game.themeID = 101;
    Zel::PanelController::Instance().Open("DressPanel");
    Frames(*app, 200);
    auto* panel = dynamic_cast<DressPanel*>(Zel::PanelController::Instance().GetPanel("DressPanel"));
    if (!panel) {
        state.SkipWithError("no dress-up screen");
        return;
    }
    panel->MakeUpButtonOnClick();
    Zel::EventCenter::Broadcast(GameEventType::SwitchMakeUpTool, BigEquipType::Face);
    Zel::EventCenter::Broadcast(GameEventType::MakeUpContentAni, true);
    Frames(*app, 120);
    auto& pointer = app->Service<engine::EventSystem>();
    engine::SceneObject* tool = app->scene().Find("CanvasRoot/Canvas/DressPanel(Clone)/UI/MakeUp/content/face");
    if (!tool) {
        state.SkipWithError("no blush tool");
        return;
    }
    auto c = tool->rect().worldCorners();
    const engine::Vec2 from{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    pointer.PointerDown(from);
    Frames(*app, 2);
    const engine::Vec2 a{420, 700}, b{660, 820};
    int frame = 0;
    double ms = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++ % 60) / 59.0f;
        const float k = t < 0.5f ? t * 2 : 2 - t * 2;
        const auto t0 = std::chrono::steady_clock::now();
        pointer.PointerMove({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k});
        app->Step(kFrame);
        ms += Since(t0);
    }
    pointer.PointerUp(a);
    app.reset();
    ForgetGame();
    ForgetGameManagers();
    Report(state, ms);
}
BENCHMARK(BM_DressScreenDraggingMakeUp)->Unit(benchmark::kMillisecond);

}  // namespace
