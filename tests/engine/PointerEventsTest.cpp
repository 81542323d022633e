/*
 * Feeds simulated presses, moves and scripted drags into a UI that runs without a window, then
 * checks which components hear them and in what order. The fixture supplies the app, the canvas
 * and the event system; a test builds objects on the canvas, injects pointer input, steps frames
 * where needed and reads counters or logs filled by handlers. Two further tests cover geometry:
 * how a stretched rect follows its parent and how a canvas is scaled to the screen. Recorder
 * components hold pointers to logs owned by the test body, so a log must be assigned before input
 * reaches them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/HeadlessUi.h"

using namespace engine;

namespace {

struct PointerRecorder : Component,
                         PointerDownHandler,
                         PointerUpHandler,
                         PointerClickHandler,
                         BeginDragHandler,
                         DragHandler,
                         EndDragHandler {
    // Must be set before the first event, because the handlers write through it without a null
    // check.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEvent&) override { log->push_back("down"); }
    void OnPointerUp(PointerEvent&) override { log->push_back("up"); }
    void OnPointerClick(PointerEvent&) override { log->push_back("click"); }
    void OnBeginDrag(PointerEvent& e) override {
        log->push_back("begin");
        pressAtBegin = e.pressPosition;
    }
    void OnDrag(PointerEvent& e) override {
        log->push_back("drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEvent&) override { log->push_back("end"); }
    // lastDelta is overwritten by each drag event, so after a gesture it holds the movement of the
    // final one.
    Vec2 pressAtBegin, lastDelta;
};

struct UiFixture : testsupport::HeadlessUi {
    UiFixture() : HeadlessUi(440) {}
    // The click handler keeps the raw clicks pointer, so that counter must outlive further taps on
    // the button. A null parent puts the button directly under the canvas.
    Button& AddButton(const std::string& name, Vec2 pos, int* clicks, SceneObject* parent = nullptr) {
        SceneObject& o = app.scene().Create(name, parent ? parent : &canvas);
        o.rect().SetSizeDelta({300, 200});
        o.rect().SetAnchoredPosition(pos);
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.onClick.Add([clicks] { ++*clicks; }).Release();
        return b;
    }
};

}  // namespace

TEST_F(UiFixture, TapReachesOnlyTheTopButtonUnlessAGroupLetsItThrough) {
    int below = 0, above = 0;
    AddButton("Below", {0, 0}, &below);
    SceneObject& panel = app.scene().Create("Panel", &canvas);
    // The panel covers the canvas and comes after Below, but has no Image of its own. Whether a
    // tap gets past it therefore depends on the button inside it.
    panel.rect().Stretch();
    auto& group = panel.AddComponent<CanvasGroup>();
    Button& top = AddButton("Above", {50, 0}, &above, &panel);
    // Both buttons are 300 wide: Below spans x 390 to 690 and Above 440 to 740, so x 560 lies
    // inside both.
    const Vec2 centre{540 + 20, 960};

    Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    // The flag sits on the panel yet takes the button inside it out of hit testing, so the same
    // tap now lands on Below.
    group.blocksRaycasts = false;
    Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    group.blocksRaycasts = true;
    group.interactable = false;  // still catches the tap, but does nothing with it
    Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    group.interactable = true;
    // With Above inactive, the stretched panel has nothing left that catches the tap, so Below
    // gets its second click.
    top.object().SetActive(false);
    Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 2);

    panel.SetActive(true);
    top.object().SetActive(true);
    top.object().SetSiblingIndex(0);  // still above: a child of the later panel
    Tap(centre);
    EXPECT_EQ(above, 2);
}

TEST_F(UiFixture, AGraphicScaledToNothingLetsTapsThrough) {
    int below = 0, above = 0;
    AddButton("Below", {0, 0}, &below);
    SceneObject& cover = app.scene().Create("Cover", &canvas);
    cover.rect().Stretch();
    cover.AddComponent<Image>();
    Button& top = AddButton("Above", {0, 0}, &above, &cover);
    const Vec2 centre{540, 960};

    // The button keeps its own scale of 1, but the zero on its parent multiplies through to it, so
    // neither can be hit.
    cover.rect().SetLocalScale(0);  // hidden by scale: the cover and its button under it
    Tap(centre);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);

    cover.rect().SetLocalScale(1);
    // One zero axis is enough: the width becomes 300 * 0 = 0 while the height stays 200.
    top.object().rect().SetLocalScale(Vec3{0, 1, 1});  // a flat button is hidden too
    Tap(centre);
    EXPECT_EQ(below, 1);  // the cover catches it
    EXPECT_EQ(above, 0);
}

TEST_F(UiFixture, DragAndClickSequences) {
    std::vector<std::string> log;
    SceneObject& o = app.scene().Create("Target", &canvas);
    o.rect().SetSizeDelta({600, 600});
    o.AddComponent<Image>();
    o.AddComponent<PointerRecorder>().log = &log;
    const Vec2 c{540, 960};

    events.PointerDown(c);
    app.Step(1 / 60.f);
    events.PointerMove(c + Vec2{5, 0});  // below the threshold
    app.Step(1 / 60.f);
    // This move passes the drag threshold, so begin and the first drag are heard from here on.
    events.PointerMove(c + Vec2{80, 0});
    app.Step(1 / 60.f);
    events.PointerMove(c + Vec2{120, 10});
    app.Step(1 / 60.f);
    events.PointerUp(c + Vec2{120, 10});
    app.Step(1 / 60.f);
    // The shortest valid log is down, begin, drag, end, up. The number of drag entries is left
    // open, so the checks below look at both ends of the log, and this assertion keeps their
    // indexing in range.
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log.front(), "down");
    EXPECT_EQ(log[1], "begin");
    EXPECT_EQ(log[2], "drag");
    EXPECT_EQ(log[log.size() - 2], "end");
    EXPECT_EQ(log.back(), "up");
    // The release is still over the target, 120 from the centre of a square reaching 300 each way,
    // so it is the drag that suppresses the click.
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0);
    // Begin reports where the finger went down, not the later point at which the threshold was
    // crossed.
    EXPECT_EQ(o.GetComponent<PointerRecorder>()->pressAtBegin, c);
    // The delta is measured from the previous move, not from the press: (120 - 80, 10 - 0) = (40,
    // 10).
    EXPECT_EQ(o.GetComponent<PointerRecorder>()->lastDelta, (Vec2{40, 10}));

    log.clear();
    events.PointerDown(c);
    app.Step(1 / 60.f);
    events.PointerUp(c);
    app.Step(1 / 60.f);
    // Without movement the release comes before the click, and no drag callbacks are heard.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_FALSE(events.PointerHeld());
}

TEST_F(UiFixture, StretchedChildKeepsItsOffsetsWhenTheParentResizes) {
    SceneObject& parent = app.scene().Create("Parent", &canvas);
    parent.rect().SetSizeDelta({400, 300});
    SceneObject& child = app.scene().Create("Child", &parent);
    // With anchors at opposite corners, the size delta is added to the parent's size: 400 - 20 =
    // 380 wide and 300 - 40 = 260 high.
    child.rect().SetAnchors({0, 0}, {1, 1});
    child.rect().SetSizeDelta({-20, -40});  // 10 in from left and right, 20 from top and bottom
    child.rect().SetAnchoredPosition({0, 0});
    // Returns the gaps between child and parent as low x, high x, low y, high y, reading both
    // rects afresh on each call.
    auto inset = [&] {
        Rect p = parent.rect().worldRect(), c = child.rect().worldRect();
        return std::vector<float>{c.x - p.x, p.x + p.width - (c.x + c.width), c.y - p.y,
                                  p.y + p.height - (c.y + c.height)};
    };
    app.Step(1 / 60.f);
    EXPECT_EQ(inset(), (std::vector<float>{10, 10, 20, 20}));
    // No frame is stepped before the next read, so the child's rect has to follow the new parent
    // size at once.
    parent.rect().SetSizeDelta({900, 50});
    EXPECT_EQ(inset(), (std::vector<float>{10, 10, 20, 20}));
    EXPECT_FLOAT_EQ(child.rect().size().x, 880);
}

// The expected scales follow from a 1080 by 1920 layout. Match 0 uses the width ratio and match 1
// the height ratio, so a 1080 by 2400 screen gives 1080 / 1080 = 1 or 2400 / 1920 = 1.25.
TEST(CanvasScaler, MapsScreensAsItsMatchSays) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {{540, 960, 0, 0.5f},
                 {540, 960, 1, 0.5f},
                 {1080, 2400, 0, 1.0f},
                 {1080, 2400, 1, 1.25f},
                 {1080, 1920, 0.5f, 1.0f}};
    for (const Case& c : cases) {
        App app{AppConfig{"resources", c.w, c.h, 96}};
        app.scene().SetScreenSize({static_cast<float>(c.w), static_cast<float>(c.h)});
        SceneObject& canvas = app.scene().Create("Canvas");
        auto& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.matchWidthOrHeight = c.match;
        // Applied by hand, since this test steps no frames.
        scaler.Apply();
        EXPECT_FLOAT_EQ(canvas.rect().localScale().x, c.scale) << c.w << "x" << c.h << " match " << c.match;
        Rect world = canvas.rect().worldRect();
        EXPECT_NEAR(world.width, c.w, 0.01) << c.w;
        EXPECT_NEAR(world.height, c.h, 0.01) << c.h;
        // The canvas's own size is the screen divided by the scale: at 1.25 it is 1080 / 1.25 =
        // 864 wide, which scales back to 1080 in world units.
        EXPECT_NEAR(canvas.rect().size().x, c.w / c.scale, 0.01);
    }
}

namespace {
struct SelectRecorder : Component, SelectHandler, DeselectHandler, UpdateSelectedHandler {
    std::vector<std::string>* log = nullptr;
    int updates = 0;
    void OnSelect(SelectEvent& e) override { log->push_back("select " + e.selected->name()); }
    // On a deselect event, selected names the object losing the selection, not the one about to
    // gain it.
    void OnDeselect(SelectEvent& e) override { log->push_back("deselect " + e.selected->name()); }
    void OnUpdateSelected(SelectEvent&) override { ++updates; }
};
}  // namespace

TEST_F(UiFixture, APressSelectsTheSelectableUnderItAndAnyOtherPressMovesOrClearsTheSelection) {
    std::vector<std::string> log;
    auto selectable = [&](const std::string& name, Vec2 pos) -> SelectRecorder& {
        SceneObject& o = app.scene().Create(name, &canvas);
        o.rect().SetSizeDelta({200, 200});
        o.rect().SetAnchoredPosition(pos);
        o.AddComponent<Image>();
        auto& r = o.AddComponent<SelectRecorder>();
        r.log = &log;
        return r;
    };
    SelectRecorder& a = selectable("A", {-300, 0});
    SelectRecorder& b = selectable("B", {300, 0});
    int clicks = 0;
    Button& button = AddButton("Button", {0, 500}, &clicks);
    // An Image with no selection handlers: pressing it clears the selection instead of moving it.
    Image& plain = app.scene().Create("Plain", &canvas).AddComponent<Image>();
    plain.rect().SetSizeDelta({200, 200});
    plain.rect().SetAnchoredPosition({0, -500});
    app.Step(1 / 60.f);

    const auto centre = [](Component& c) { return c.object().rect().worldRect().center(); };
    struct Step {
        Component* press;
        SceneObject* selected;
        std::vector<std::string> heard;
    };
    // The rows depend on their order, as each starts from the selection the previous one left. The
    // second press on A is silent only because A is already selected.
    const std::vector<Step> steps{
        {&a, &a.object(), {"select A"}},
        {&a, &a.object(), {}},  // already selected
        {&b, &b.object(), {"deselect A", "select B"}},
        {&button, &button.object(), {"deselect B"}},  // a widget is selectable too
        {&a, &a.object(), {"select A"}},
        {&plain, nullptr, {"deselect A"}},  // nothing selectable there
    };
    for (const auto& step : steps) {
        log.clear();
        Tap(centre(*step.press));
        EXPECT_EQ(events.selected(), step.selected) << step.press->object().name();
        EXPECT_EQ(log, step.heard) << step.press->object().name();
    }

    EXPECT_GT(a.updates, 0);
    // The last row cleared the selection, so A's count must stay at this value from here on.
    const int aLeft = a.updates;
    Tap(centre(b));
    // Read after the tap, so updates delivered during the tap itself are not counted among the
    // four.
    const int before = b.updates;
    for (int i = 0; i < 4; ++i) app.Step(1 / 60.f);
    EXPECT_EQ(b.updates, before + 4);
    EXPECT_EQ(a.updates, aLeft);  // no update once the selection has moved on
    // The selection must not keep pointing at a destroyed object; it is checked one frame later.
    Destroy(b.object());
    app.Step(1 / 60.f);
    EXPECT_EQ(events.selected(), nullptr);
}

// A script's drag may go on in legs, each from where the last ended, with the finger held.
TEST_F(UiFixture, AScriptDragFollowsItsLegsWithTheFingerHeld) {
    SceneObject& o = app.scene().Create("Pad", &canvas);
    // The pad reaches 100 from its centre while the first leg goes 200, so the drag must keep
    // reaching the pad after the finger has left it.
    o.rect().SetSizeDelta({200, 200});
    o.AddComponent<Image>();
    struct Path : Component, BeginDragHandler, DragHandler, EndDragHandler {
        std::vector<Vec2> at;
        int ends = 0;
        void OnBeginDrag(PointerEvent& e) override { at.push_back(e.position); }
        void OnDrag(PointerEvent& e) override { at.push_back(e.position); }
        void OnEndDrag(PointerEvent&) override { ++ends; }
    };
    auto& path = o.AddComponent<Path>();
    auto result = ScriptRunner(app, 0.05f).Run("drag Canvas/Pad 200 0 0.1 0 -300 0.1\n");
    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_FALSE(path.at.empty());
    const Vec2 start = o.rect().worldRect().center();
    // Looks for a sample at the corner, start + (200, 0). A straight line to the end point would
    // miss it.
    EXPECT_TRUE(std::any_of(path.at.begin(), path.at.end(), [&](Vec2 p) {
        return std::fabs(p.x - start.x - 200) < 1 && std::fabs(p.y - start.y) < 1;
    })) << "the corner between the legs";
    // The legs add up: (200, 0) then (0, -300) ends at start + (200, -300).
    EXPECT_NEAR(path.at.back().x, start.x + 200, 1);
    EXPECT_NEAR(path.at.back().y, start.y - 300, 1);
    EXPECT_EQ(path.ends, 1) << "one drag, not two";
    // The first leg is complete but the second has a single number, which fails the whole run.
    EXPECT_FALSE(ScriptRunner(app, 0.05f).Run("drag Canvas/Pad 200 0 0.1 5\n").ok) << "a leg needs all three";
}
