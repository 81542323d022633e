/*
 * Drives the start-up component inside a real App and checks when the game starts, what stops it,
 * and how it handles focus, revenue messages, input, canvas scaling and the storage permission.
 * The Launcher fixture supplies throw-away table files and an emptied list of start-up classes. A
 * test then calls MakeApp, which adds the probe's listener, and BuildStart, and steps the frames
 * by hand. The start-up classes and the probe write their progress into one shared list of steps,
 * so both order and frame numbers can be compared. The last test needs no app and checks the
 * static screen rules alone.
 */
#include "framework/GameLanuch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameManagers.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "services/android/AndroidSide.h"

using engine::LogLevel;
using Zel::EventCenter;
using Zel::FrameEventType;
using Zel::GameLanuch;

namespace {

namespace fs = std::filesystem;

// Points at the running fixture's steps, set in SetUp and cleared in TearDown. Start-up classes
// are registered by type alone, so the fixture has no instance to hand its list to.
std::vector<std::string>* g_launchSteps = nullptr;

// By the time the start sequence runs, the tables and the language texts are in.
struct FakeGame : Zel::IGame {
    // Leaves one line that proves the order of start-up: the frame number, then how much was
    // already loaded at that moment. With the files of StartTables it reads "InitGame@1 tables 1
    // texts 2 layers 4".
    void InitGame() override {
        auto& data = Zel::CommonData::Instance();
        std::size_t layers = 0;
        for (const auto& [order, layer] : Zel::PanelController::Instance().panelOrders)
            layers += layer.get() != nullptr;
        g_launchSteps->push_back("InitGame@" + std::to_string(engine::Time::Get().frameCount()) + " tables " +
                                 std::to_string(data.GlobalTable.size()) + " texts " +
                                 std::to_string(data.LanguageData.size()) + " layers " + std::to_string(layers));
    }
};
// Registered before FakeGame in the first test; its line would appear in the steps if an earlier
// registration were run as well.
struct OtherGame : Zel::IGame {
    void InitGame() override { g_launchSteps->push_back("OtherGame"); }
};

// Owns the test's own listeners, so they go with the app.
struct ProbeComponent : engine::Component {};

// The hub's tables, nearly empty, in a throw-away resources folder.
class StartTables {
public:
    // The process id keeps parallel test processes apart and the counter keeps fixtures within one
    // process apart, so no two share a folder.
    StartTables()
        : root_(fs::temp_directory_path() /
                ("launch-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        fs::create_directories(root_ / "Table");
        // These tables have no rows, but the files must exist: a single missing one ends start-up,
        // as the test that removes "reward" shows.
        for (const char* name : {"profile", "country", "name", "dressup", "makeup", "alldressup", "faceDressup",
                                 "win_lose_count", "NPC_dress", "trophyRoadUnlock", "Comment", "pkbg", "reward",
                                 "studio_intro", "makeup_tool", "story", "story_script"})
            Write(name, "[\n]");
        // This one row is the "tables 1" in FakeGame's line.
        Write("global", "[\n{\"stringID\":\"profile\",\"paraml\":\"1\"}\n]");
        // The jsonName here must equal the name of the file written next, whose two rows are the
        // "texts 2" in FakeGame's line.
        Write("default_language", "[\n{\"ID\":43,\"jsonName\":\"lang_test\"}\n]");
        Write("lang_test", "[\n{\"ID\":1,\"text\":\"Hello\"},\n{\"ID\":2,\"text\":\"Bye\"}\n]");
        previous_ = Zel::TableRoot();
        Zel::SetTableRoot(root_.string());
    }
    // Puts the former root back before deleting, so the global table root does not go on naming a
    // folder that is gone.
    ~StartTables() {
        Zel::SetTableRoot(previous_);
        fs::remove_all(root_);
    }
    // Call it before start-up loads the tables. A name that has no file is ignored silently, so a
    // misspelt one would leave the tables complete.
    void Remove(const std::string& name) { fs::remove(root_ / "Table" / (name + ".json")); }

private:
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(root_ / "Table" / (name + ".json"), std::ios::binary) << text;
    }
    static inline int counter_ = 0;
    fs::path root_;
    std::string previous_;
};

// The probe is a plain pointer into the app's scene and is valid only while that app lives.
// MakeApp replaces both together.
struct Launcher : ::testing::Test {
    StartTables tables;
    std::vector<std::string> steps;
    std::unique_ptr<engine::App> app;
    ProbeComponent* probe = nullptr;

    // The list of start-up classes outlives an app, so a class registered by an earlier test would
    // otherwise be launched here too. Registering the launcher with default settings likewise
    // undoes the match mode that the canvas test sets. The log is cleared last so that error
    // counts start at zero.
    void SetUp() override {
        g_launchSteps = &steps;
        Zel::Tools::ClearTypes<Zel::IGame>();
        ForgetGameManagers();
        engine::RegisterUiComponents();
        GameLanuch::Register({});
        engine::Log::Clear();
    }
    // The app goes first, while the step list, the global pointer and the table folder still exist
    // for anything that runs during its destruction.
    void TearDown() override {
        app.reset();
        Zel::Tools::ClearTypes<Zel::IGame>();
        g_launchSteps = nullptr;
    }
    // A probe made before the start scene, so its listeners come first.
    void MakeApp(engine::AppConfig config = {}) {
        app = std::make_unique<engine::App>(config);
        probe = &app->scene().Create("Probe").AddComponent<ProbeComponent>();
        // Releasing the returned connection lets the listener live past this statement; from then
        // on it belongs to the probe.
        EventCenter::AddListener<FrameEventType::FrameWorkLanuch>(probe, [this] {
            steps.push_back("Lanuch@" + std::to_string(engine::Time::Get().frameCount()));
        }).Release();
    }
    void BuildStart() { app::BuildStartScene(*app); }
    // Valid only after BuildStart, since it dereferences the instance without a check.
    GameLanuch& launcher() { return *GameLanuch::_instance; }
};

}  // namespace

TEST_F(Launcher, StartsTheGameOnTheFirstFrameAndMarksTheNextOne) {
    Zel::Tools::RegisterType<Zel::IGame, OtherGame>("OtherGame");
    Zel::Tools::RegisterType<Zel::IGame, FakeGame>("FakeGame");
    MakeApp();
    BuildStart();
    ASSERT_TRUE(GameLanuch::_instance);
    EXPECT_TRUE(launcher().IsFramWorkInited);
    ASSERT_TRUE(GameLanuch::MainCanvas);
    EXPECT_EQ(GameLanuch::MainCanvas->name(), "Canvas");
    EXPECT_TRUE(steps.empty());
    // Two frames are enough for both steps; the third would expose a start sequence or an event
    // that repeats.
    for (int i = 0; i < 3; ++i) app->Step(1.0f / 60);
    // Only the last registered start-up class runs, once.
    EXPECT_EQ(steps, (std::vector<std::string>{"InitGame@1 tables 1 texts 2 layers 4", "Lanuch@2"}));
    EXPECT_EQ(engine::Log::Count(LogLevel::Error), 0u);
}

// The missing class costs exactly one error, and FrameWorkLanuch still arrives on frame 2, as in a
// normal start.
TEST_F(Launcher, WithoutAStartUpClassItLogsTheErrorAndGoesOn) {
    MakeApp();
    BuildStart();
    app->Step(1.0f / 60);
    app->Step(1.0f / 60);
    EXPECT_TRUE(engine::Log::Contains("未检测到IGame启动实例!", LogLevel::Error));
    EXPECT_EQ(engine::Log::Count(LogLevel::Error), 1u);
    EXPECT_EQ(steps, (std::vector<std::string>{"Lanuch@2"}));
    // No screen: nothing registered, nothing on any layer.
    EXPECT_TRUE(Zel::PanelController::Instance().panels.empty());
    for (const auto& [order, layer] : Zel::PanelController::Instance().panelOrders) EXPECT_EQ(layer->childCount(), 0u);
}

TEST_F(Launcher, AThrowingStartUpListenerStopsTheOnesAfterIt) {
    Zel::Tools::RegisterType<Zel::IGame, FakeGame>("FakeGame");
    MakeApp();
    // Added before BuildStart so that it precedes the start scene's own listeners. Added later, it
    // would throw only after InitGame had already left its line.
    EventCenter::AddListener<FrameEventType::FrameWorkInit>(probe, [] {
        throw std::runtime_error("table missing");
    }).Release();
    BuildStart();
    for (int i = 0; i < 3; ++i) app->Step(1.0f / 60);
    EXPECT_TRUE(steps.empty());  // neither the start sequence nor FrameWorkLanuch
    EXPECT_TRUE(engine::Log::Contains("table missing", LogLevel::Error));
}

TEST_F(Launcher, AMissingTableEndsStartUpBeforeTheLanguageAndTheGame) {
    Zel::Tools::RegisterType<Zel::IGame, FakeGame>("FakeGame");
    tables.Remove("reward");
    MakeApp();
    BuildStart();
    for (int i = 0; i < 3; ++i) app->Step(1.0f / 60);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(engine::Log::Contains("Table/reward", LogLevel::Error));
    // The tables come before the language, so a failure among them leaves no texts at all, not a
    // partial set.
    EXPECT_EQ(Zel::CommonData::Instance().LanguageData.size(), 0u);
}

TEST_F(Launcher, FocusChangesBroadcastHomeAndBackWithTheSecondsAway) {
    MakeApp();
    BuildStart();
    std::vector<float> back;
    int home = 0;
    EventCenter::AddListener<FrameEventType::OnAppHome>(probe, [&] { ++home; }).Release();
    EventCenter::AddListener<FrameEventType::OnAppBack>(probe, [&](float s) { back.push_back(s); }).Release();
    // Ten steps of 0.5 s put the clock at 5 s, which beforeTime must hold once focus is lost.
    for (int i = 0; i < 10; ++i) app->Step(0.5f);
    app->SetFocus(false);
    EXPECT_EQ(home, 1);
    EXPECT_NEAR(launcher().beforeTime, 5.0f, 1e-3);
    // Frames keep running without focus, so six steps of 0.5 s make the 3 s that the listener
    // receives and exitTime keeps.
    for (int i = 0; i < 6; ++i) app->Step(0.5f);
    app->SetFocus(true);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0], 3.0f, 1e-3);
    EXPECT_NEAR(launcher().exitTime, 3.0f, 1e-3);
    app->Quit();  // quitting counts as losing focus
    EXPECT_EQ(home, 2);
}

TEST_F(Launcher, SplashRevenueAddsPlainDecimalsAndRefusesAnythingElse) {
    MakeApp();
    BuildStart();
    auto& prefs = Zel::MordaData::Instance();
    launcher().GetSplashAdEcpm("2.5");
    launcher().GetSplashAdEcpm("0.25");
    EXPECT_FLOAT_EQ(prefs.GetFloat("Arpu"), 2.75f);
    // General number parsers accept several of these, such as "inf", "1e3" and "0x10", and "1e999"
    // overflows a float. Each must log exactly one error and leave the sum at 2.5 + 0.25 = 2.75.
    for (const char* bad : {"", "abc", "1,5", "-1", "-0.5", "inf", "nan", "1e3", " 3", "3 ", "1e999", "0x10"}) {
        engine::Log::Clear();
        launcher().GetSplashAdEcpm(bad);
        EXPECT_EQ(engine::Log::Count(LogLevel::Error), 1u) << '"' << bad << '"';
    }
    EXPECT_FLOAT_EQ(prefs.GetFloat("Arpu"), 2.75f);
}

TEST_F(Launcher, TicksEverySecondAndTurnsEachNewPressIntoOneClickEvent) {
    MakeApp();
    BuildStart();
    int seconds = 0, clicks = 0;
    EventCenter::AddListener<Zel::EventType::UpdateEverySecond>(probe, [&] { ++seconds; }).Release();
    EventCenter::AddListener<FrameEventType::OnMouseClickDown>(probe, [&] { ++clicks; }).Release();
    // 200 steps of 1/64 s make 3.125 s, hence three ticks. 1/64 is exact in binary, so the sum has
    // no rounding that could move a tick across a second.
    for (int i = 0; i < 64 * 3 + 8; ++i) app->Step(1.0f / 64);
    EXPECT_EQ(seconds, 3);

    auto& events = app->Service<engine::EventSystem>();
    events.PointerDown({100, 100});
    app->Step(1.0f / 64);
    // A move while the pointer is down must not pass for a new press.
    events.PointerMove({120, 100});
    for (int i = 0; i < 10; ++i) app->Step(1.0f / 64);  // holding adds nothing
    events.PointerUp({120, 100});
    app->Step(1.0f / 64);
    EXPECT_EQ(clicks, 1);
    events.PointerDown({100, 100});
    app->Step(1.0f / 64);
    EXPECT_EQ(clicks, 2);
}

// Each row gives a screen, its density and the registered mode, then the expected verdict and
// match. For 1536x2048 at 100 dpi in Vertical mode the screen is a tablet, so the height decides
// (1). It may, because 1536/2048 = 0.75 is wider than the design's 1080/1920 = 0.5625. At
// 1080/2400 = 0.45 the width wins (0) whatever the mode says.
TEST_F(Launcher, AdaptsTheStartSceneCanvasesToPhoneOrTablet) {
    struct Case {
        int w, h;
        float dpi;
        GameLanuch::MatchMode mode;
        bool pad;
        float match;
    } cases[] = {
        {1080, 2400, 400, GameLanuch::MatchMode::Vertical, false, 0},
        {1536, 2048, 100, GameLanuch::MatchMode::Vertical, true, 1},
        {2048, 1536, 400, GameLanuch::MatchMode::Horizontal, false, 1},
        {1080, 2400, 0, GameLanuch::MatchMode::Horizontal, true, 0},
        // A height match on a screen taller than the design would cut its sides: the width.
        {1080, 2400, 0, GameLanuch::MatchMode::Vertical, true, 0},
        {1080, 2400, 400, GameLanuch::MatchMode::Horizontal, false, 0},
    };
    for (const auto& c : cases) {
        // The mode travels with the registration, so it has to be set before BuildStart creates
        // the launcher.
        GameLanuch::Register({.matchMode = c.mode});
        engine::AppConfig config;
        config.width = c.w;
        config.height = c.h;
        config.dpi = c.dpi;
        // MakeApp builds the new app before its assignment destroys the old one; without this
        // reset two apps would exist at once.
        app.reset();
        MakeApp(config);
        BuildStart();
        EXPECT_EQ(launcher().IsPad(), c.pad) << c.dpi;
        auto* main = app->scene().Find("GameLanuch/Canvas")->GetComponent<engine::CanvasScaler>();
        auto* layers = app->scene().Find("CanvasRoot")->GetComponent<engine::CanvasScaler>();
        EXPECT_EQ(main->matchWidthOrHeight, c.match) << c.dpi;
        EXPECT_EQ(layers->matchWidthOrHeight, c.match) << c.dpi;
    }
}

TEST_F(Launcher, AWindowWiderThanTheDesignMatchesItsHeightAndAResizeDecidesAgain) {
    struct Step {
        int w, h;
        float match;  // of both canvases
        float scale;  // screen pixels per design unit
    };
    // This list hides the fixture's steps. In the second row a width match would scale by 540/1080
    // = 0.5 and need 960 pixels of height where only 800 exist, so the height decides and the
    // scale is 800/1920.
    const Step steps[] = {
        {540, 960, 0, 0.5f},            // the desktop window: the design exactly
        {540, 800, 1, 800.0f / 1920},   // made shorter: all of the design's height still shows
        {960, 540, 1, 540.0f / 1920},   // turned on its side
        {720, 1600, 0, 720.0f / 1080},  // taller than the design, as phones are: the width
    };
    engine::AppConfig config;
    config.width = 540;
    config.height = 960;
    config.dpi = 96;
    MakeApp(config);
    BuildStart();
    // All sizes go through one app, so each decision has to replace the one before it, in both
    // directions.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        app->SetScreen(s.w, s.h, 96);
        for (int i = 0; i < 2; ++i) app->Step(1.0f / 60);
        engine::UiLayout::Run(app->scene());  // as the frame's drawing lays out
        EXPECT_FALSE(launcher().IsPad());
        for (const char* path : {"GameLanuch/Canvas", "CanvasRoot"}) {
            engine::SceneObject& canvas = *app->scene().Find(path);
            EXPECT_EQ(canvas.GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, s.match) << path;
            EXPECT_NEAR(canvas.rect().lossyScale().x, s.scale, 1e-4f) << path;
        }
    }
}

TEST_F(Launcher, StoragePermissionAndTheAndroidSidesMessages) {
    using services::android::AndroidSide;
    struct Case {
        int api;
        bool granted, answer;
        bool first, second;  // what two calls in a row return
        std::size_t requests;
    } cases[] = {
        {29, true, true, true, true, 0},
        {29, false, true, false, true, 1},  // asked once; the answer counts from the next call
        {29, false, false, false, false, 2},
        {30, false, false, true, true, 0},  // Android 11 and later need no asking
    };
    for (const auto& c : cases) {
        app.reset();
        MakeApp();
        auto& android = app->Service<AndroidSide>();
        // The Android side is set up before BuildStart because the launcher already holds the API
        // level when that returns.
        android.SetApiLevel(c.api);
        android.SetStoragePermission(c.granted);
        android.SetPermissionAnswer(c.answer);
        BuildStart();
        EXPECT_EQ(launcher().AndroidSDKVersion, c.api);
        // The two calls must stay separate and in this order, since the first may send the request
        // whose answer the second sees. On API 29 with a refusal both return false and each asks,
        // which makes 2 requests.
        EXPECT_EQ(launcher().HasUserAuthorizedPermission(), c.first) << c.api << c.granted << c.answer;
        EXPECT_EQ(launcher().HasUserAuthorizedPermission(), c.second) << c.api << c.granted << c.answer;
        std::size_t requests = 0;
        // Adds 1 for each permission request; lines of another kind, or without one, add 0.
        for (const auto& line : android.Lines()) requests += line.value("kind", "") == "permissionRequest";
        EXPECT_EQ(requests, c.requests);
    }

    // The splash revenue arrives as a named message.
    Zel::MordaData::Reset();
    // Runs on the app left by the last case. The preferences were just reset, so the sum must be
    // exactly the 1.5 sent.
    app->Service<AndroidSide>().SendMessage("GetSplashAdEcpm", "1.5");
    EXPECT_FLOAT_EQ(Zel::MordaData::Instance().GetFloat("Arpu"), 1.5f);
}

TEST(LauncherScreen, PhoneOrTabletFromTheDiagonal) {
    using M = GameLanuch::MatchMode;
    // The noted d values agree with the pixel diagonal divided by the density and by 3: 1536x2048
    // has a diagonal of 2560, and 2560 / 100 / 3 = 8.53. The last two rows differ only in density
    // and bracket the limit between 6.46 and 8.5.
    struct Case {
        int w, h;
        float dpi;
        bool pad;
    } cases[] = {
        {1080, 2400, 400, false},  // d = 2.19
        {1080, 2400, 0, true},     // no density: infinite diagonal
        {1536, 2048, 100, true},   // d = 8.5
        {1536, 2048, 132, false},  // d = 6.46
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameLanuch::IsPadScreen(c.w, c.h, c.dpi), c.pad) << c.w << "x" << c.h << "@" << c.dpi;
    // The plain rule, before the screen's shape is considered: a tablet swaps the two results of a
    // phone. The canvas test above shows tall screens overriding a 1 from here with 0.
    EXPECT_EQ(GameLanuch::MatchFor(false, M::Vertical), 0.0f);
    EXPECT_EQ(GameLanuch::MatchFor(false, M::Horizontal), 1.0f);
    EXPECT_EQ(GameLanuch::MatchFor(true, M::Vertical), 1.0f);
    EXPECT_EQ(GameLanuch::MatchFor(true, M::Horizontal), 0.0f);
}
