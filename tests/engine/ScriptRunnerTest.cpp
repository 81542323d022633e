/*
 * Plays short text scripts on an App with a 540 x 960 screen and checks what they did or why they
 * were refused. Tests put boxes on the canvas, run a script and read the Result's ok, line and
 * message; some also read components that recorded the pointer events reaching them. Script
 * distances are canvas units, while recorded positions are pixels with y up. The points in tap and
 * release messages have y down, so a point 230 pixels above the bottom is reported as 960 - 230 =
 * 730.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectMask.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Keeps the position of every press its object receives, so a test can check both where a press
// landed and that there was just one.
struct Presses : Component, PointerDownHandler {
    std::vector<Vec2> at;
    void OnPointerDown(PointerEvent& e) override { at.push_back(e.position); }
};

// A 540 x 960 screen under the 1080 x 1920 design, so a canvas unit is half a pixel; the
// clear colour is black.
struct HalfSizeScreen : ::testing::Test {
    // Must stay above `canvas`: members are initialised in declaration order, and the canvas is
    // created in this app's scene.
    App app{AppConfig{"resources", 540, 960, 160}};
    SceneObject& canvas = app.scene().Create("Canvas");

    HalfSizeScreen() {
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        app.Service<EventSystem>();
    }
    // A box at `pos` canvas units from its parent's centre.
    SceneObject& Box(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr,
                     Color color = kWhite) {
        // Without a parent the box goes straight on the canvas. Later siblings are drawn over
        // earlier ones, so the order of Box calls decides what covers what.
        SceneObject& o = app.scene().Create(name, parent ? parent : &canvas);
        o.rect().SetSizeDelta(size);
        o.rect().SetAnchoredPosition(pos);
        o.AddComponent<Image>().color = color;
        return o;
    }
    // Makes a new runner for every script but keeps the same app, so scene changes and a resize
    // carry over to the next Play. The 0.05 is the frame length in seconds: a drag leg of 0.1
    // takes two moves.
    ScriptRunner::Result Play(const std::string& script) { return ScriptRunner(app, 0.05f).Run(script); }
    fs::path Folder() {
        // The process id keeps test processes running at the same time out of each other's
        // screenshots.
        const fs::path dir = fs::temp_directory_path() / ("script_runner_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir;
    }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(HalfSizeScreen, ATapPressesTheDrawnPartsCentreOrFailsNamingTheObjectAndThePoint) {
    // In pixels the view is centred on (270, 230) and spans x 170 to 370 and y 180 to 280.
    SceneObject& view = Box("View", {0, -500}, {400, 200});
    view.AddComponent<RectMask>();
    Box("Cover", {0, 600}, {300, 300});
    // An empty `message` means the tap must succeed; otherwise every listed fragment must occur in
    // the result's message.
    struct Case {
        std::string name;
        Vec2 pos, size;
        SceneObject* parent;
        std::vector<Vec2> pressed;  // screen pixels, y up; none when the tap fails
        std::vector<std::string> message;
    };
    // HalfOut is centred on x = 270 + 540 / 2 = 540 and spans 440 to 640; the window ends at 540,
    // so the visible part is 440 to 540 with its middle at 490. InView spans 295 to 395 and the
    // view cuts it at 370, giving 332.5. ScrolledAway starts at 395, past the view's edge, so
    // nothing of it is left to press.
    const std::vector<Case> cases{
        {"Whole", {0, 0}, {200, 200}, nullptr, {{270, 480}}, {}},
        // Its right half beyond the window: pressed in the middle of the left half.
        {"HalfOut", {540, 200}, {400, 200}, nullptr, {{490, 580}}, {}},
        {"Beyond", {900, 0}, {200, 200}, nullptr, {}, {"Beyond is outside the window", "(720, 480)", "540x960"}},
        // In a viewport: only the part the viewport shows counts.
        {"InView", {150, 0}, {200, 200}, &view, {{332.5f, 230}}, {}},
        {"ScrolledAway",
         {350, 0},
         {200, 200},
         &view,
         {},
         {"ScrolledAway is clipped away by Canvas/View", "(445, 730)"}},
        {"Under", {0, 600}, {100, 100}, nullptr, {}, {"Under is covered by Canvas/Cover at (270, 180)"}},
    };
    for (const Case& c : cases) {
        SceneObject& o = Box(c.name, c.pos, c.size, c.parent);
        // The box is created after Cover and would be drawn on top of it; index 0 puts it
        // underneath, where the 300-unit cover hides all of its 100 units.
        if (c.name == "Under") o.SetSiblingIndex(0);  // below the cover
        auto& presses = o.AddComponent<Presses>();
        const auto result = Play("tap " + o.path() + "\n");
        EXPECT_EQ(result.ok, c.message.empty()) << c.name << ": " << result.message;
        for (const auto& part : c.message) EXPECT_TRUE(Has(result.message, part)) << c.name << ": " << result.message;
        // An assert, not an expect, because the loop below indexes both lists by the expected
        // size.
        ASSERT_EQ(presses.at.size(), c.pressed.size()) << c.name;
        for (std::size_t i = 0; i < c.pressed.size(); ++i) {
            EXPECT_NEAR(presses.at[i].x, c.pressed[i].x, 0.01f) << c.name;
            EXPECT_NEAR(presses.at[i].y, c.pressed[i].y, 0.01f) << c.name;
        }
    }
}

TEST_F(HalfSizeScreen, DragLegsAreCanvasUnitsAndTheFingerMayNotLeaveTheWindow) {
    SceneObject& pad = Box("Pad", {0, 0}, {200, 200});
    struct Path : Component, DragHandler {
        std::vector<Vec2> at;
        void OnDrag(PointerEvent& e) override { at.push_back(e.position); }
    };
    auto& path = pad.AddComponent<Path>();
    ASSERT_TRUE(Play("drag Canvas/Pad 200 -100 0.1\n").ok);
    ASSERT_FALSE(path.at.empty());
    // 200 canvas units are 100 pixels and -100 are -50. The last drag event must land on the exact
    // end of the leg, not one frame short of it.
    EXPECT_NEAR(path.at.back().x, 270 + 100, 0.01f);
    EXPECT_NEAR(path.at.back().y, 480 - 50, 0.01f);

    path.at.clear();
    // Legs add up: the finger would go from 270 to 370 and then to 570, past the window's 540.
    // Measured from the start, the second leg would end at 470 and fit, so this also shows that a
    // leg begins where the one before ended.
    const auto out = Play("drag Canvas/Pad 200 0 0.1 400 0 0.1\n");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(Has(out.message, "drag Canvas/Pad leaves the window at (")) << out.message;
    EXPECT_TRUE(path.at.empty()) << "refused before the press";
}

TEST_F(HalfSizeScreen, ExpectPixelReadsTheScreenAtACanvasPoint) {
    Box("Red", {0, 0}, {200, 200}, nullptr, Color{1, 0, 0, 1});
    struct Case {
        std::string step;
        std::vector<std::string> message;  // none when the step passes
    };
    // Canvas point (540, 960) is pixel (270, 480), inside the red box. FF and F0 differ by 15, so
    // a tolerance of 15 passes and 14 fails: the limit is inclusive, and hex digits may be in
    // either case. Canvas x 1080 becomes pixel 540, one past the last column, 539.
    const std::vector<Case> cases{
        {"expect-pixel 540 960 #FF0000 0", {}},
        {"expect-pixel 540 960 #f00000 15", {}},
        {"expect-pixel 540 960 #F00000 14", {"pixel 270, 480", "is #FF0000, expected #F00000 within 14"}},
        {"expect-pixel 10 10 #000000 0", {}},
        {"expect-pixel 1080 10 #000000 0", {"outside the 540x960 screen"}},
        {"expect-pixel 540 960 red 0", {"expect-pixel needs X Y #RRGGBB TOLERANCE"}},
        {"expect-pixel 540 960 #FF0000", {"expect-pixel needs"}},
    };
    for (const Case& c : cases) {
        const auto result = Play(c.step);
        EXPECT_EQ(result.ok, c.message.empty()) << c.step << ": " << result.message;
        for (const auto& part : c.message) EXPECT_TRUE(Has(result.message, part)) << c.step << ": " << result.message;
    }
}

TEST_F(HalfSizeScreen, ExpectChangedComparesARectangleWithAnEarlierScreenshot) {
    SceneObject& box = Box("Box", {0, 0}, {200, 200}, nullptr, Color{1, 0, 0, 1});
    const std::string before = (Folder() / "before.png").string();
    ASSERT_TRUE(Play("screenshot " + before).ok);
    // The rectangle is exactly the box: 200 units around the centre (540, 960) start at 440 and
    // 860. On screen it is 100 x 100, hence the 10000 pixels in the message.
    const std::string onBox = "expect-changed " + before + " 440 860 200 200";
    const auto same = Play(onBox);
    EXPECT_FALSE(same.ok);
    EXPECT_TRUE(Has(same.message, "has not changed since " + before)) << same.message;
    EXPECT_TRUE(Has(same.message, "0 of its 10000 pixels differ")) << same.message;

    box.GetComponent<Image>()->color = Color{0, 0, 1, 1};
    EXPECT_TRUE(Play(onBox).ok);
    // The rectangle is 200 x 200 = 40000 pixels and 10000 of them changed, so a partial change is
    // enough to pass.
    EXPECT_TRUE(Play("expect-changed " + before + " 340 760 400 400").ok) << "a quarter of it is the box";
    EXPECT_FALSE(Play("expect-changed " + before + " 0 0 300 300").ok) << "away from the box";
    EXPECT_TRUE(Has(Play("expect-changed " + before + " 440 860 0 200").message, "expect-changed needs"));
    EXPECT_TRUE(Has(Play("expect-changed /no/such.png 440 860 200 200").message, "cannot read the screenshot"));
    const auto resized = Play("resize 270x480\n" + onBox);
    EXPECT_EQ(resized.line, 2);
    EXPECT_TRUE(Has(resized.message, "is 540x960, not the 270x480 screen")) << resized.message;
    fs::remove_all(Folder());
}

// Waits, drag legs and sizes: never a NaN, an infinity or more than a day of play, refused with
// the line before anything runs (a float out of an int's range would be undefined).
TEST_F(HalfSizeScreen, NumbersOutOfRangeAreRefusedNamingTheLine) {
    Box("Pad", {0, 0}, {200, 200});
    // 86401 is one second more than a day, and 1e39 is beyond the largest float, about 3.4e38.
    // Nothing here creates a.png, yet the expected complaint is about the arguments, so those are
    // checked before the screenshot is read.
    const std::vector<std::string> refused{
        "wait nan",
        "wait inf",
        "wait -inf",
        "wait -1",
        "wait 1e30",
        "wait 86401",
        "wait 1e39",
        "wait 0x10",
        "wait 2s",
        "drag Canvas/Pad nan 0 0.1",
        "drag Canvas/Pad 10 inf 0.1",
        "drag Canvas/Pad 1e39 0 0.1",
        "drag Canvas/Pad 10 0 nan",
        "drag Canvas/Pad 10 0 -0.5",
        "drag Canvas/Pad 10 0 1e30",
        "drag Canvas/Pad 10 0 0.1 10 0 86401",
        "expect-pixel nan 10 #000000 0",
        "expect-pixel 10 inf #000000 0",
        "expect-pixel 10 10 #000000 256",
        "expect-pixel 10 10 #000000 -1",
        "resize 0x960",
        "resize 540x-960",
        "resize 9000x960",
        "resize 540x99999999999",
        "expect-changed a.png nan 0 10 10",
        "expect-changed a.png 0 0 inf 10",
    };
    for (const std::string& step : refused) {
        const auto result = Play("# refused\n" + step + "\nwait 0.1\n");
        EXPECT_FALSE(result.ok) << step;
        EXPECT_EQ(result.line, 2) << step;
        const std::string name = step.substr(0, step.find(' '));
        EXPECT_TRUE(Has(result.message, name + " needs")) << step << ": " << result.message;
    }
    // Values at the accepted edge: no wait at all, a wait of one frame and a drag leg that takes
    // no time. The resize comes last so that the drag still runs on the full-size screen.
    for (const std::string step : {"wait 0", "wait 0.05", "drag Canvas/Pad 10 0 0", "resize 270x480"})
        EXPECT_TRUE(Play(step).ok) << step;
}

// Driven from outside: the step prints what to press and takes the press that comes through the
// input, but only where it said.
TEST_F(HalfSizeScreen, RealInputPrintsThePointsAndWaitsForThatInput) {
    SceneObject& pad = Box("Pad", {0, 0}, {200, 200});
    auto& presses = pad.AddComponent<Presses>();
    struct Case {
        std::string step;
        Vec2 press, release;  // what comes, screen pixels y up
        std::string printed, message;
    };
    // 100 units are 50 pixels, so the drag goes from 270 to 320 with one point halfway, at 295.
    // The wrong press at x 300 still hits the pad, which spans 220 to 320. The wrong release at y
    // 500 is reported as 960 - 500 = 460.
    const std::vector<Case> cases{
        {"tap Canvas/Pad", {270, 480}, {270, 480}, "real-input tap 270 480\n", ""},
        {"drag Canvas/Pad 100 0 0.1", {270, 480}, {320, 480}, "real-input drag 270 480 295 480 320 480\n", ""},
        {"tap Canvas/Pad",
         {300, 480},
         {300, 480},
         "real-input tap 270 480\n",
         "the real press for Canvas/Pad came at (300, 480), not at (270, 480)"},
        {"drag Canvas/Pad 100 0 0.1",
         {270, 480},
         {270, 500},
         "real-input drag 270 480 295 480 320 480\n",
         "the real release for Canvas/Pad came at (270, 460), not at (320, 480)"},
    };
    auto& events = app.Service<EventSystem>();
    for (const Case& c : cases) {
        int frame = 0;
        // Plays the outside user from within the runner's own frames: Run does not return until
        // the step is over, so the input has to come from a hook. The press comes in the second
        // frame and the release in the fourth.
        const int hook = app.AddHook(App::Hook::AfterTweens, [&] {
            if (++frame == 2) events.PointerDown(c.press);
            if (frame == 4) events.PointerUp(c.release);
        });
        presses.at.clear();
        ScriptRunner runner(app, 0.05f);
        runner.SetRealInput(true);
        ::testing::internal::CaptureStdout();
        const auto result = runner.Run(c.step);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed) << c.step;
        // The hook holds references to `frame` and `c`, which end with this pass of the loop, so
        // it has to go before the next one starts.
        app.RemoveHook(hook);
        EXPECT_EQ(result.message, c.message) << c.step;
        // One press even in the failing cases: the runner must not add a press of its own to the
        // one that came from outside.
        EXPECT_EQ(presses.at.size(), 1u) << c.step;
    }
}
