/*
 * Runs Monkey against a scene with one button, checking how a run ends and whether its moves
 * repeat. Playground builds the app, canvas and button, and the OnTap it is given decides what a
 * tap does. A tap that changes the image lets the run pass, one that changes nothing ends in a
 * soft lock, and one that throws ends with the exception's text in the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/platform/AppBackends.h"
#include "engine/platform/Monkey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

enum class OnTap { Recolours, DoesNothing, Throws };

// One small button on an empty screen: the monkey must find it among random taps.
struct Playground {
    std::unique_ptr<App> app;
    Image* image = nullptr;

    explicit Playground(OnTap onTap) {
        app = std::make_unique<App>(AppConfig{std::filesystem::temp_directory_path().string(), 270, 480, 160});
        app->SetBackend(std::make_unique<HeadlessBackend>());
        SceneObject& canvas = app->scene().Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        SceneObject& button = app->scene().Create("Button", &canvas);
        button.rect().SetSizeDelta({120, 80});
        button.rect().SetAnchoredPosition({300, -500});
        image = &button.AddComponent<Image>();
        // The listener keeps this, so a Playground has to stay where it was built.
        button.AddComponent<Button>()
            .onClick
            .Add([this, onTap] {
                if (onTap == OnTap::Throws) throw std::runtime_error("the tap broke something");
                // Blue has red 0 and red has red 1, so successive taps alternate between the two
                // and the screen differs after each.
                if (onTap == OnTap::Recolours)
                    image->color = image->color.r > 0.5f ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
            })
            .Release();
        app->Step(1 / 60.f);
    }
};

TEST(Monkey, FailsOnASoftLockOrAListenerExceptionAndPlaysOnWhileTapsChangeTheScreen) {
    struct Case {
        OnTap onTap;
        bool ok;
        const char* message;
    };
    for (const Case& c : {Case{OnTap::Recolours, true, ""}, Case{OnTap::DoesNothing, false, "soft lock"},
                          Case{OnTap::Throws, false, ": listener: the tap broke something"}}) {
        SCOPED_TRACE(c.message);
        Playground playground(c.onTap);
        const auto result = Monkey(*playground.app, 36).Run(60, 20);
        EXPECT_EQ(result.ok, c.ok) << result.message;
        // An empty expected message is found at position 0, so the passing case accepts whatever
        // text the result holds.
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        if (c.ok) {
            EXPECT_GE(result.playedSeconds, 60);
        }
    }
}

TEST(Monkey, TheSameSeedPlaysTheSameMoves) {
    auto moves = [](std::uint32_t seed) {
        // A fresh scene for each call keeps one run's colour and progress out of the next, leaving
        // the seed as the only difference.
        Playground playground(OnTap::Recolours);
        Monkey monkey(*playground.app, seed);
        std::string played;
        monkey.onMove = [&](const std::string& move) { played += move + "\n"; };
        monkey.Run(10);
        return played;
    };
    EXPECT_EQ(moves(5), moves(5));
    EXPECT_NE(moves(5), moves(6));
}

}  // namespace
