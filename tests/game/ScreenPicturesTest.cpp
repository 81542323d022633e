// The real screens as the player sees them, drawn by the renderer's quick paths, must match
// pixel for pixel what its plain path (every picture blended, every frame drawn) makes of the
// same scene. Both pictures of a case land in the build tree for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiComponents.h"
#include "framework/GameLanuch.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "game/RewardCurrencyWindow.h"
#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using Zel::RewardType;

struct GameScreen {
    std::unique_ptr<engine::App> app;

    explicit GameScreen(bool drawEveryFrame) {
        Forget();
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        engine::RegisterUiComponents();
        RegisterGameTypes();
        Zel::GameLanuch::Register({});
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        app = std::make_unique<engine::App>(config);
        app->SetBackend(std::make_unique<engine::HeadlessBackend>(drawEveryFrame));
        app::BuildStartScene(*app);
    }
    ~GameScreen() {
        app.reset();
        Forget();
    }
    static void Forget() {
        testsupport::ForgetGameRun();
        Zel::Tools::Reset();
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) app->Step(dt);
    }
    engine::Display& display() { return app->Service<engine::Display>(); }
};

fs::path PictureFolder() {
    fs::path dir = fs::path(VESTRO_BINARY_DIR) / "screen-pictures";
    fs::create_directories(dir);
    return dir;
}

// Where the two pictures differ, as "x,y: quick vs plain" for the first pixel found, or empty.
std::string FirstDifference(const engine::Texture& quick, const engine::Texture& plain) {
    if (quick.Width() != plain.Width() || quick.Height() != plain.Height()) return "the sizes differ";
    for (int y = 0; y < quick.Height(); ++y)
        for (int x = 0; x < quick.Width(); ++x) {
            const engine::Color32 a = quick.GetPixel(x, y), b = plain.GetPixel(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a)
                return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.r) + " " +
                       std::to_string(a.g) + " " + std::to_string(a.b) + " " + std::to_string(a.a) + " vs " +
                       std::to_string(b.r) + " " + std::to_string(b.g) + " " + std::to_string(b.b) + " " +
                       std::to_string(b.a);
        }
    return {};
}

void ExpectSamePictures(const std::string& name, const engine::Texture& quick, const engine::Texture& plain) {
    const fs::path dir = PictureFolder();
    quick.SavePNG((dir / (name + ".png")).string());
    const std::string diff = FirstDifference(quick, plain);
    if (!diff.empty()) plain.SavePNG((dir / (name + "-plain.png")).string());
    EXPECT_EQ(diff, "") << name << " (pictures in " << dir << ")";
}

// The same moment captured twice: through the quick paths, then through the plain one.
void ExpectSameBothWays(const std::string& name, GameScreen& run) {
    engine::Renderer& r = run.display().renderer();
    r.SetShortcuts(true);
    auto quick = run.display().Capture();
    r.SetShortcuts(false);
    auto plain = run.display().Capture();
    r.SetShortcuts(true);
    ExpectSamePictures(name, *quick, *plain);
}

void OpenRewardWindow() {
    const RewardCurrencyWindow::Rewards rewards{{RewardType::Gold, 100}, {RewardType::Diamond, 5}};
    Zel::PanelController::Instance().Open("RewardCurrencyWindow",
                                          {rewards, 2, std::function<void()>([] {}), std::string("home")});
}

TEST(ScreenPictures, RealScreensMatchThePlainPath) {
    struct Case {
        const char* name;
        std::function<void(GameScreen&)> reach;
        // Drawn every frame on the way, so the quick capture starts from pixels kept from the
        // frames before.
        bool drawn = false;
    };
    const std::vector<Case> cases{
        {"loading-start", [](GameScreen& r) { r.Frames(2); }},
        {"loading-moving", [](GameScreen& r) { r.Frames(80); }},
        {"loading-bar-full", [](GameScreen& r) { r.Frames(230); }},
        {"home", [](GameScreen& r) { r.Frames(330); }},
        {"home-window-fading-in",
         [](GameScreen& r) {
             r.Frames(330);
             OpenRewardWindow();
             r.Frames(6);
         }},
        {"home-window",
         [](GameScreen& r) {
             r.Frames(330);
             OpenRewardWindow();
             r.Frames(90);
         }},
        {"home-drawn", [](GameScreen& r) { r.Frames(330); }, true},
        {"home-window-drawn-fading-in",
         [](GameScreen& r) {
             r.Frames(330);
             OpenRewardWindow();
             r.Frames(6);
         },
         true},
        {"home-window-drawn",
         [](GameScreen& r) {
             r.Frames(330);
             OpenRewardWindow();
             r.Frames(90);
         },
         true},
        {"home-window-drawn-closed",
         [](GameScreen& r) {
             r.Frames(330);
             OpenRewardWindow();
             r.Frames(90);
             Zel::PanelController::Instance().Close("RewardCurrencyWindow");
             r.Frames(60);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen run(c.drawn);
        c.reach(run);
        ExpectSameBothWays(c.name, run);
    }
}

// A long run that draws nothing until its last frame shows what a run drawing every frame shows.
TEST(ScreenPictures, RunDrawingOnlyAtTheEndShowsWhatEveryFrameWouldHave) {
    std::unique_ptr<engine::Texture> everyFrame, atTheEnd;
    {
        GameScreen run(true);
        run.display().renderer().SetShortcuts(false);
        run.Frames(600);
        everyFrame = run.display().Capture();
    }
    {
        GameScreen run(false);
        run.Frames(600);
        atTheEnd = run.display().Capture();
    }
    ExpectSamePictures("600-frames", *atTheEnd, *everyFrame);
}

}  // namespace
