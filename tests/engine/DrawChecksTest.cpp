/*
 * Draws small scenes without a window and checks what DrawChecks reports about them: placeholder
 * pictures that can be seen, and labels whose letters leave their rectangle or are cut by the
 * screen. A table pairs each scene with an allow-list and a part of the expected report, and one
 * test runs them all on the same canvas, emptying it after each. A second test covers the form of
 * the allow-list itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/Display.h"
#include "engine/render/DrawChecks.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/HeadlessUi.h"

using namespace engine;

namespace {

// Supplies the helpers that the table's scene builders call, on top of the app and canvas that the
// base provides. The objects belong to the scene, so the references handed back are good only
// until the object is destroyed.
struct DrawChecksFixture : testsupport::HeadlessUi {
    SceneObject& Box(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent) {
        SceneObject& o = app.scene().Create(name, parent);
        o.rect().SetSizeDelta(size);
        o.rect().SetAnchoredPosition(pos);
        return o;
    }
    Text& Label(const std::string& name, const std::string& words, Vec2 pos, Vec2 size, SceneObject* parent,
                bool wrap = false) {
        Text& t = Box(name, pos, size, parent).AddComponent<Text>();
        t.text = words;
        // Size and alignment are fixed, so whether a label fits depends on its words, its
        // rectangle and wrapping alone.
        t.fontSize = 40;
        t.wrap = wrap;
        t.alignment = TextAlign::MiddleCenter;
        return t;
    }
    // Draws the scene once through the checks and gives back their report.
    std::string Checked(DrawChecks& checks) {
        Display& display = app.Service<Display>();
        display.SetChecks(&checks);
        display.Capture();
        // Detached before returning, since the checks belong to the caller and the display would
        // otherwise keep a pointer to them after they are gone. The findings stay in the checks,
        // so the report can still be read.
        display.SetChecks(nullptr);
        return checks.Report();
    }
};

struct Case {
    const char* what;
    // Gets the fixture as an argument, so the builders capture nothing and the table can be built
    // before any fixture exists.
    std::function<void(DrawChecksFixture&)> build;
    const char* allow;     // an allow-list, or empty
    const char* expected;  // a part of the report, or empty when nothing may be found
};

// Scenes that must be reported stand beside close relatives that must not, so a check that is too
// eager fails as surely as one that misses something.
const std::vector<Case> kCases = {
    {"a missing picture on screen",
     [](DrawChecksFixture& f) {
         f.Box("Icon", {0, 0}, {200, 200}, &f.canvas)
             .AddComponent<Image>()
             .SetSprite(Sprite::Missing("Vestro/UI/Home/gear"));
     },
     "", "placeholder Canvas/Icon: missing picture \"Vestro/UI/Home/gear\""},
    {"a missing picture wholly off screen",
     [](DrawChecksFixture& f) {
         f.Box("Icon", {3000, 0}, {200, 200}, &f.canvas).AddComponent<Image>().SetSprite(Sprite::Missing("x"));
     },
     "", ""},
    {"a missing picture fully transparent",
     [](DrawChecksFixture& f) {
         Image& i = f.Box("Icon", {0, 0}, {200, 200}, &f.canvas).AddComponent<Image>();
         i.SetSprite(Sprite::Missing("x"));
         i.color.a = 0;
     },
     "", ""},
    {"a drawn picture",
     [](DrawChecksFixture& f) {
         // An image with no sprite set is not a missing picture.
         f.Box("Plain", {0, 0}, {200, 200}, &f.canvas).AddComponent<Image>();
     },
     "", ""},
    {"a label inside its button",
     [](DrawChecksFixture& f) {
         f.Label("Text", "Start", {0, 0}, {400, 100}, &f.canvas);
     },
     "", ""},
    {"a label wider than its rectangle",
     [](DrawChecksFixture& f) {
         f.Label("Text", "Watch a video for extra rewards", {0, 0}, {200, 60}, &f.canvas);
     },
     "", "text Canvas/Text: letters"},
    {"a wrapped label taller than its rectangle",
     [](DrawChecksFixture& f) {
         // The words need several lines of size 40 but the rectangle is only 50 high; centred,
         // they spill over the top as well as the bottom.
         f.Label("Text", "one two three four five six seven eight", {0, 0}, {200, 50}, &f.canvas, true);
     },
     "", "past the top"},
    {"a label cut by the right edge of the screen",
     [](DrawChecksFixture& f) {
         // The rectangle is wide enough for the words, so it is the screen's edge that cuts them.
         f.Label("Text", "Those colours work", {520, 0}, {1200, 100}, &f.canvas);
     },
     "", "of the screen"},
    {"a label wholly off screen",
     [](DrawChecksFixture& f) {
         f.Label("Text", "Preview", {1500, 0}, {300, 100}, &f.canvas);
     },
     "", ""},
    {"a long label in a scroll viewport that clips it",
     [](DrawChecksFixture& f) {
         SceneObject& view = f.Box("Viewport", {0, 0}, {300, 100}, &f.canvas);
         // The mask hides whatever runs past the viewport, so the same kind of overflow is not
         // reported here.
         view.AddComponent<RectMask>();
         f.Label("Text", "a comment far too long for its bubble", {0, 0}, {300, 100}, &view);
     },
     "", ""},
    {"a label the viewport leaves cut at the screen's edge",
     [](DrawChecksFixture& f) {
         // The label fits its viewport, but the viewport itself runs off the screen; being inside
         // a mask does not excuse that cut.
         SceneObject& view = f.Box("Viewport", {500, 0}, {1000, 200}, &f.canvas);
         view.AddComponent<RectMask>();
         f.Label("Text", "Those colours work so well", {0, 0}, {1000, 200}, &view);
     },
     "", "text Canvas/Viewport/Text"},
    {"an allowed overflow",
     [](DrawChecksFixture& f) {
         // The star in the allow-list has to match the "(Clone)" ending of this name.
         SceneObject& card = f.Box("Card(Clone)", {0, 0}, {600, 600}, &f.canvas);
         f.Label("Text", "Watch a video for extra rewards", {0, 0}, {200, 60}, &card);
     },
     "text Canvas/Card*/Text  # the design's own", ""},
    {"an allowed overflow does not allow a placeholder",
     [](DrawChecksFixture& f) {
         // The pattern matches this path, but a "text" line covers only text findings.
         f.Box("Icon", {0, 0}, {200, 200}, &f.canvas).AddComponent<Image>().SetSprite(Sprite::Missing("x"));
     },
     "text Canvas/*", "placeholder Canvas/Icon"},
};

TEST_F(DrawChecksFixture, EachCaseIsFoundOrPassesAsItShould) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        c.build(*this);
        DrawChecks checks;
        checks.ReadAllowList(c.allow);
        const std::string report = Checked(checks);
        if (*c.expected)
            EXPECT_NE(report.find(c.expected), std::string::npos) << report;
        else
            EXPECT_EQ(report, "");
        // The next case starts on an empty canvas.
        for (SceneObject* child : canvas.children()) Destroy(*child);
        // Destroyed children are counted only after a step has run. Any left over would be drawn
        // into the next case's report, so the test stops if the canvas is not empty.
        app.Step(1 / 60.f);
        ASSERT_EQ(canvas.childCount(), 0u);
    }
}

TEST(DrawChecks, AllowListRefusesALineOfAnotherForm) {
    DrawChecks checks;
    // Comment lines, blank lines and a comment after an entry are all accepted. An entry is "text"
    // or "placeholder" followed by one path; the refused lines have an unknown kind, two paths and
    // no path.
    EXPECT_NO_THROW(checks.ReadAllowList("# why\n\ntext A/*/B  # because\nplaceholder C\n"));
    EXPECT_THROW(checks.ReadAllowList("texts A\n"), std::invalid_argument);
    EXPECT_THROW(checks.ReadAllowList("text A B\n"), std::invalid_argument);
    EXPECT_THROW(checks.ReadAllowList("placeholder\n"), std::invalid_argument);
}

}  // namespace
