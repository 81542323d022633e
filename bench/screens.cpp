// The real screens as the app builds them, one frame each (update plus draw, headless, 1080 x
// 1920), beside the cost of an empty frame measured in the same run. Aim: each screen 8 ms or
// less a frame. Counters: empty_ms, the empty frame; x_empty, this screen over it. Every screen
// of the game has its entry, reached as a player reaches it (or opened by name where the way
// there is long); the frames on the way are not drawn, the timed ones are. A screen that shows a
// missing picture or a cut text (the playthroughs' draw checks) reports it instead of a time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameManagers.h"
#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "dressup/DressPanel.h"
#include "engine/core/App.h"
#include "engine/platform/AppBackends.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/DrawChecks.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "facespa/StudioDataManager.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LoaderManager.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/ComponentsManager.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "game/RewardCurrencyWindow.h"
#include "home/RewardDataItem.h"
#include "records/GameEventType.h"
#include "records/StoryTables.h"
#include "records/TrophyRoad.h"
#include "support/GameStart.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The game from its start scene, drawing every frame as the desktop window does (or, while a
// screen is being reached, only its updates).
std::unique_ptr<engine::App> StartGame(bool draw = true) {
    testsupport::PrepareGameStart();
    auto app = std::make_unique<engine::App>(testsupport::GameConfig());
    // Each start a new player on an empty data folder of its own, in the build tree.
    const std::filesystem::path data = std::filesystem::path(VESTRO_BINARY_DIR) / "bench-screens-data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    app->SetBackend(std::make_unique<engine::HeadlessBackend>(draw));
    testsupport::BuildGame(*app, data);
    return app;
}

void Frames(engine::App& app, int n) {
    for (int i = 0; i < n; ++i) app.Step(kFrame);
}

// Why the last screen could not be reached, for the benchmark to report.
std::string failed;

// Script steps as a player plays them (taps, waits), drawing nothing on the way.
void Play(engine::App& app, const std::string& steps) {
    if (!failed.empty()) return;
    const auto result = engine::ScriptRunner(app, kFrame).Run(steps);
    if (!result.ok) failed = "line " + std::to_string(result.line) + ": " + result.message;
}

// What the playthroughs' draw checks find on the screen as reached (a missing picture, a cut text),
// with their allow-list; empty when it passes.
std::string DrawFaults(engine::App& app) {
    static const std::string allowed = [] {
        std::ifstream in(VESTRO_DRAWING_ALLOWED);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    engine::DrawChecks checks;
    checks.ReadAllowList(allowed);
    engine::Display& display = app.Service<engine::Display>();
    display.SetChecks(&checks);
    display.Capture();
    display.SetChecks(nullptr);
    return checks.Findings().empty() ? std::string() : "draw checks: " + checks.Report();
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

// The game with the screen `reach` leads to, drawing from now on; null (the benchmark skipped)
// when the screen could not be reached or fails the draw checks.
std::unique_ptr<engine::App> Reached(benchmark::State& state, const std::function<void(engine::App&)>& reach) {
    auto app = StartGame(false);
    reach(*app);
    app->SetBackend(std::make_unique<engine::HeadlessBackend>(true));
    if (failed.empty()) failed = DrawFaults(*app);
    if (failed.empty()) return app;
    state.SkipWithError(failed.c_str());
    failed.clear();
    app.reset();
    ForgetGameManagers();
    return nullptr;
}

// Runs frames of a screen reached by `reach`; a screen that would move on by itself after
// `span` frames is started again (not timed).
void RunScreen(benchmark::State& state, const std::function<void(engine::App&)>& reach, int span) {
    auto app = Reached(state, reach);
    if (!app) return;
    int left = span;
    double ms = 0;
    for (auto _ : state) {
        if (left-- == 0) {
            state.PauseTiming();
            app.reset();
            app = StartGame(false);
            reach(*app);
            app->SetBackend(std::make_unique<engine::HeadlessBackend>(true));
            left = span - 1;
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        app->Step(kFrame);
        ms += Since(t0);
    }
    app.reset();
    ForgetGameManagers();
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

// The face-spa screen with the first customer, as the studio opens it, the tutorial's finger moving.
void BM_FaceSpaScreen(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Frames(app, 330);
            StudioDataManager& studio = *StudioDataManager::GetInstance();
            studio._StudioData = &Zel::CommonData::Instance().dic_StudioData.at(1);
            studio.playerIndex = 1;
            Zel::PanelController::Instance().Close("HomePanel");
            Zel::PanelController::Instance().Open("FaceSpaPanel");
            Frames(app, 30);
        },
        -1);
}
BENCHMARK(BM_FaceSpaScreen)->Unit(benchmark::kMillisecond);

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
    Zel::EventCenter::Broadcast<GameEventType::SwitchMakeUpTool>(BigEquipType::Face);
    Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(true);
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
    ForgetGameManagers();
    Report(state, ms);
}
BENCHMARK(BM_DressScreenDraggingMakeUp)->Unit(benchmark::kMillisecond);

// A returning player on the home screen: the tutorials done, every mode open (trophies and the
// trophy road's rewards taken). The other screens are reached from it as a player reaches them,
// or opened by name where the way there is long.
void Returning(engine::App& app) {
    Frames(app, 1);  // the tables
    PlayerPrefsData::IsGuideComplete(true);
    PlayerPrefsData::IsGuide(false);
    PlayerPrefsData::Guide_Story_Completed(true);
    PlayerPrefsData::Guide_Studio_Completed(true);
    PlayerPrefsData::TrophyCount(150);
    PlayerPrefsData::GetRewardID(static_cast<int>(Zel::CommonData::Instance().dic_TrophyRoad.size()) - 1);
    Frames(app, 329);
}

constexpr const char* kHome = "CanvasRoot/Canvas/HomePanel(Clone)";

void Tap(engine::App& app, const std::string& path, float wait) {
    Play(app, "tap " + path + "\nwait " + std::to_string(wait));
}

void Open(engine::App& app, const std::string& name, Zel::PanelArgs args = {}, int frames = 60) {
    if (!failed.empty()) return;
    try {
        Zel::PanelController::Instance().Open(name, std::move(args));
    } catch (const std::exception& e) {
        failed = name + ": " + e.what();
        return;
    }
    Frames(app, frames);
}

void ExpectOpen(const std::string& panel) {
    if (failed.empty() && !Zel::PanelController::Instance().GetPanel(panel)) failed = panel + " is not open";
}

// The screen `panel`, reached by tapping `path` on a returning player's home screen.
void FromHome(benchmark::State& state, std::string path, std::string panel, float wait = 1) {
    RunScreen(
        state,
        [path, panel, wait](engine::App& app) {
            Returning(app);
            Tap(app, std::string(kHome) + "/" + path, wait);
            ExpectOpen(panel);
        },
        -1);
}

// A screen opened by name over a returning player's home screen.
void ByName(benchmark::State& state, std::string name, std::function<Zel::PanelArgs()> args = {}) {
    RunScreen(
        state,
        [name, args](engine::App& app) {
            Returning(app);
            Open(app, name, args ? args() : Zel::PanelArgs{});
            ExpectOpen(name);
        },
        -1);
}

// The home screen of a new player under the tutorial's first step.
void BM_HomeScreenTutorial(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Frames(app, 330);
            ExpectOpen("GuidePanel");
        },
        -1);
}
BENCHMARK(BM_HomeScreenTutorial)->Unit(benchmark::kMillisecond);

void BM_HomeScreenReturning(benchmark::State& state) { RunScreen(state, Returning, -1); }
BENCHMARK(BM_HomeScreenReturning)->Unit(benchmark::kMillisecond);

// The matching screen while it looks for an opponent, then with the opponent found.
void BM_MatchScreenSearching(benchmark::State& state) { FromHome(state, "StartButton", "MatchPanel", 1); }
BENCHMARK(BM_MatchScreenSearching)->Unit(benchmark::kMillisecond);

void BM_MatchScreenFound(benchmark::State& state) { FromHome(state, "StartButton", "MatchPanel", 6.5f); }
BENCHMARK(BM_MatchScreenFound)->Unit(benchmark::kMillisecond);

void BM_VersusScreen(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Returning(app);
            Tap(app, std::string(kHome) + "/StartButton", 6.5f);
            Tap(app, "CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton", 1);
            ExpectOpen("VSPanel");
        },
        -1);
}
BENCHMARK(BM_VersusScreen)->Unit(benchmark::kMillisecond);

// The dress-up screen of a contest, idle with the closet open.
void BM_DressScreenCloset(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Returning(app);
            Tap(app, std::string(kHome) + "/StartButton", 6.5f);
            Tap(app, "CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton", 6);
            Tap(app, "CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/ClosetButton", 1);
            ExpectOpen("DressPanel");
        },
        -1);
}
BENCHMARK(BM_DressScreenCloset)->Unit(benchmark::kMillisecond);

// After the look is sent: the judging, then the game-over screen and its reward window.
void Submitted(engine::App& app, float wait) {
    Returning(app);
    Tap(app, std::string(kHome) + "/StartButton", 6.5f);
    Tap(app, "CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton", 6);
    Tap(app, "CanvasRoot/Canvas/DressPanel(Clone)/UI/PreViewButton", 1.5f);
    Tap(app, "CanvasRoot/Canvas/DressPanel(Clone)/UI/SubmitLookButton", wait);
}

void BM_Judging(benchmark::State& state) {
    RunScreen(
        state, [](engine::App& app) { Submitted(app, 6); }, -1);
}
BENCHMARK(BM_Judging)->Unit(benchmark::kMillisecond);

void BM_GameOverScreen(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Submitted(app, 23);
            ExpectOpen("GameOverPanel");
        },
        -1);
}
BENCHMARK(BM_GameOverScreen)->Unit(benchmark::kMillisecond);

// The game-over screen once its scores have counted up and its parts moved in (before the reward
// window), alone and, in the same run, frame for frame with a layout pass over every object as
// each frame ran it before the layout kept to what changed. Counters: dirty_ms, every_ms (the
// frame with the whole layout), x_every (every over dirty).
void BM_GameOverScreenSettled(benchmark::State& state) {
    auto app = Reached(state, [](engine::App& game) {
        Submitted(game, 26);
        ExpectOpen("GameOverPanel");
    });
    if (!app) return;
    Frames(*app, 10);
    double dirty = 0, every = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        app->Step(kFrame);
        dirty += Since(t0);
        state.PauseTiming();
        app->scene().MarkAllLayoutDirty();
        t0 = std::chrono::steady_clock::now();
        app->Step(kFrame);
        every += Since(t0);
        state.ResumeTiming();
    }
    app.reset();
    ForgetGameManagers();
    Report(state, dirty);
    const double n = static_cast<double>(state.iterations());
    state.counters["dirty_ms"] = n ? dirty / n : 0;
    state.counters["every_ms"] = n ? every / n : 0;
    state.counters["x_every"] = dirty > 0 ? every / dirty : 0;
}
BENCHMARK(BM_GameOverScreenSettled)->Unit(benchmark::kMillisecond);

void BM_GameOverRewardWindow(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Submitted(app, 32);
            ExpectOpen("RewardCurrencyWindow");
        },
        -1);
}
BENCHMARK(BM_GameOverRewardWindow)->Unit(benchmark::kMillisecond);

void BM_RankingWindow(benchmark::State& state) { FromHome(state, "rightBtns/rankingBtn", "RankingWindow"); }
BENCHMARK(BM_RankingWindow)->Unit(benchmark::kMillisecond);

void BM_RankingUpWindow(benchmark::State& state) {
    ByName(state, "RankingUpWindow", [] { return Zel::PanelArgs{1}; });
}
BENCHMARK(BM_RankingUpWindow)->Unit(benchmark::kMillisecond);

void BM_RankingNotUpWindow(benchmark::State& state) {
    ByName(state, "RankingNotUpWindow", [] { return Zel::PanelArgs{820}; });
}
BENCHMARK(BM_RankingNotUpWindow)->Unit(benchmark::kMillisecond);

void BM_RankingAndEventWindow(benchmark::State& state) { ByName(state, "RankingAndEventMainWindow"); }
BENCHMARK(BM_RankingAndEventWindow)->Unit(benchmark::kMillisecond);

void BM_PracticeWindow(benchmark::State& state) { FromHome(state, "rightBtns/practiseBtn", "PractiseEventWindow"); }
BENCHMARK(BM_PracticeWindow)->Unit(benchmark::kMillisecond);

void BM_BetWindow(benchmark::State& state) { ByName(state, "BetPanel"); }
BENCHMARK(BM_BetWindow)->Unit(benchmark::kMillisecond);

void BM_StoreWindow(benchmark::State& state) { FromHome(state, "rightBtns/storeBtn", "StoreWindow"); }
BENCHMARK(BM_StoreWindow)->Unit(benchmark::kMillisecond);

void BM_Feed(benchmark::State& state) { FromHome(state, "rightBtns/phoneBtn", "WatchDynamicsPanel"); }
BENCHMARK(BM_Feed)->Unit(benchmark::kMillisecond);

// The window that posts a look, with a picture of the home screen as the look.
void BM_PostWindow(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Returning(app);
            const std::vector<std::uint8_t> jpeg = app.Service<engine::Display>().Capture()->EncodeJPG(80);
            Open(app, "PostDynamicsWindow", {jpeg});
            ExpectOpen("PostDynamicsWindow");
        },
        -1);
}
BENCHMARK(BM_PostWindow)->Unit(benchmark::kMillisecond);

void BM_ProfilePicture(benchmark::State& state) { FromHome(state, "LeftContent/HeadButton", "HeadSelectPanel"); }
BENCHMARK(BM_ProfilePicture)->Unit(benchmark::kMillisecond);

void BM_Settings(benchmark::State& state) { FromHome(state, "LeftContent/SetButton", "SettingPanel"); }
BENCHMARK(BM_Settings)->Unit(benchmark::kMillisecond);

void BM_RatePrompt(benchmark::State& state) { ByName(state, "RatePanel"); }
BENCHMARK(BM_RatePrompt)->Unit(benchmark::kMillisecond);

// A trophy-road notice: the clothes of the road's first such row, and a new city.
std::shared_ptr<RewardDataItem> RoadNotice(bool city) {
    auto notice = std::make_shared<RewardDataItem>();
    const ThroyRewardType type = city ? ThroyRewardType::city : ThroyRewardType::dressitem;
    for (const auto& [id, row] : Zel::CommonData::Instance().dic_TrophyRoad)
        if (row.unlockPartType == type && (!city || row.docName != "Rome")) {
            notice->trophyRoad = &row;
            break;
        }
    notice->rewardDataType = type;
    notice->languageID = city ? 0 : 10021;
    return notice;
}

void BM_TrophyRoadReward(benchmark::State& state) {
    ByName(state, "RewardPanel", [] { return Zel::PanelArgs{RoadNotice(false)}; });
}
BENCHMARK(BM_TrophyRoadReward)->Unit(benchmark::kMillisecond);

void BM_TrophyRoadCity(benchmark::State& state) {
    ByName(state, "RewardCityPanel", [] { return Zel::PanelArgs{RoadNotice(true)}; });
}
BENCHMARK(BM_TrophyRoadCity)->Unit(benchmark::kMillisecond);

void BM_StorySelection(benchmark::State& state) { FromHome(state, "downToggles/storyToggle", "StorySelectPanel"); }
BENCHMARK(BM_StorySelection)->Unit(benchmark::kMillisecond);

void BM_StoryChapters(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Returning(app);
            Tap(app, std::string(kHome) + "/downToggles/storyToggle", 1);
            Tap(app, "CanvasRoot/Canvas/StorySelectPanel(Clone)/LevelContent/Viewport/Content/#1/#0", 1);
            ExpectOpen("ChapterSelectPanel");
        },
        -1);
}
BENCHMARK(BM_StoryChapters)->Unit(benchmark::kMillisecond);

// The first chapter's player, opened the way the chapter screen opens it.
void BM_StoryPlayer(benchmark::State& state) {
    RunScreen(
        state,
        [](engine::App& app) {
            Returning(app);
            auto& stories = Zel::CommonData::Instance().dic_StoryData;
            if (stories.empty()) {
                failed = "no chapters";
                return;
            }
            GameManager::Instance()->chapterData = &stories.begin()->second;
            Open(app, "StoryPanel", {}, 120);
            ExpectOpen("StoryPanel");
        },
        -1);
}
BENCHMARK(BM_StoryPlayer)->Unit(benchmark::kMillisecond);

void BM_StoryUnlockChapter(benchmark::State& state) {
    ByName(state, "UnLockStoryOrChapterPanel",
           [] { return Zel::PanelArgs{&Zel::CommonData::Instance().dic_StoryData.begin()->second}; });
}
BENCHMARK(BM_StoryUnlockChapter)->Unit(benchmark::kMillisecond);

void BM_Studio(benchmark::State& state) { FromHome(state, "downToggles/studioToggle", "StudioPlayerPanel"); }
BENCHMARK(BM_Studio)->Unit(benchmark::kMillisecond);

void BM_FaceSpaResult(benchmark::State& state) { ByName(state, "FaceSpaOverPanel"); }
BENCHMARK(BM_FaceSpaResult)->Unit(benchmark::kMillisecond);

}  // namespace
