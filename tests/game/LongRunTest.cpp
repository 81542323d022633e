// Long runs of the real game: the window's loop keeps to the display's refresh whatever the
// video driver, and neither it nor a headless run grows in memory as the frames go by.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiComponents.h"
#include "framework/GameLanuch.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "support/GameRun.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// AddressSanitizer and Valgrind keep freed memory aside, so the resident size says nothing there.
bool ResidentSizeMeans() {
    const char* preload = std::getenv("LD_PRELOAD");
    return !kAddressSanitizer && !(preload && std::strstr(preload, "vgpreload"));
}

double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct LongRun : ::testing::Test {
    std::unique_ptr<engine::App> app;

    void SetUp() override {
        Forget();
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        engine::RegisterUiComponents();
        RegisterGameTypes();
        Zel::GameLanuch::Register({});
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        app = std::make_unique<engine::App>(config);
    }
    void TearDown() override {
        app.reset();
        Forget();
    }
    static void Forget() {
        testsupport::ForgetGameRun();
        Zel::Tools::Reset();
    }
};

// The loading screen animates, so every frame is drawn and shown: the case in which an
// unthrottled loop piled up frames in a software GL driver by the gigabyte.
TEST_F(LongRun, WindowLoopKeepsToTheRefreshAndItsMemoryStaysFlat) {
    app->SetBackend(std::make_unique<engine::WindowBackend>(*app));
    app::BuildStartScene(*app);
    const double refresh = 1.0 / app->backend().FrameSeconds();
    int frames = 0;
    double warm = 0, warmAt = 0;
    app->AddHook(engine::App::Hook::AfterInput, [&] {
        ++frames;
        const double t = app->time().RealSeconds();
        if (warm == 0 && t >= 1.0) {
            warm = ResidentMiB();
            warmAt = t;
        }
        if (t >= 3.0) app->Quit(0);
    });
    app->RunRealTime();
    const double seconds = app->time().RealSeconds();
    const double grown = ResidentMiB() - warm;
    EXPECT_LE(frames, seconds * refresh + 3) << frames << " frames in " << seconds << " s";
    ASSERT_GT(warm, 0);
    if (ResidentSizeMeans()) {
        EXPECT_LT(grown, 48.0) << "from " << warmAt << " s to " << seconds << " s";
    }
}

// Minutes of game time with a screenshot now and then: whatever a frame or a capture keeps
// must be given back.
TEST_F(LongRun, HeadlessMemoryStaysFlatOverManyFramesAndCaptures) {
    app->SetBackend(std::make_unique<engine::HeadlessBackend>());
    app::BuildStartScene(*app);
    auto& display = app->Service<engine::Display>();
    double settled = 0;
    for (int frame = 1; frame <= 6000; ++frame) {
        app->Step(1.0f / 60);
        if (frame % 300 == 0) {
            EXPECT_GT(display.Capture()->Width(), 0);
        }
        if (frame == 900) settled = ResidentMiB();  // the home screen is up and has been captured
    }
    const double grown = ResidentMiB() - settled;
    if (ResidentSizeMeans()) {
        EXPECT_LT(grown, 8.0) << "from " << settled << " MiB";
    }
}

}  // namespace
