/*
 * Builds small widget trees under the fixture's canvas, sends pointer input or changes settings,
 * and checks the callbacks and rectangles that result. The canvas has its centre at (540, 960), so
 * a box made with no offset lies around that point. UiLayout::Run places the children of groups,
 * and the tests then read world rectangles, whose y grows upwards. Towards the end, one test
 * counts which columns are laid out again, and another compares that partial pass with
 * UiLayout::RunAll on the same tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/HeadlessUi.h"

using namespace engine;

namespace {
struct WidgetFixture : testsupport::HeadlessUi {
    // Sets only the size; anchors, pivot and position keep their defaults, which centre the box on
    // its parent. The expected coordinates are worked out from that.
    SceneObject& Box(const std::string& name, Vec2 size, SceneObject* parent) {
        SceneObject& o = app.scene().Create(name, parent);
        o.rect().SetSizeDelta(size);
        return o;
    }
};

struct Hover : Component, PointerEnterHandler, PointerExitHandler {
    std::vector<std::string> seen;
    void OnPointerEnter(PointerEvent&) override { seen.push_back("enter"); }
    void OnPointerExit(PointerEvent&) override { seen.push_back("exit"); }
};
}  // namespace

TEST_F(WidgetFixture, ToggleFlipsOnTapAndShowsItsCheck) {
    SceneObject& t = Box("Toggle", {200, 200}, &canvas);
    t.AddComponent<Image>();
    Toggle& toggle = t.AddComponent<Toggle>();
    SceneObject& check = Box("Check", {100, 100}, &t);
    toggle.graphic = &check.AddComponent<Image>();
    std::vector<bool> heard;
    auto heardChange = toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });
    const Vec2 c{540, 960};
    // The toggle starts on, so the first tap turns it off and hides the check, and the second
    // turns it on again. The listener therefore hears false, then true.
    Press(c);
    Release(c);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.activeSelf());
    Press(c);
    Release(c);
    EXPECT_TRUE(check.activeSelf());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The second argument, false, keeps the change from the listeners, so the list still holds
    // just the two values from the taps.
    toggle.SetIsOn(false, false);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(WidgetFixture, SliderFollowsThePressAndTheDrag) {
    SceneObject& s = Box("Slider", {1000, 100}, &canvas);
    s.AddComponent<Image>();
    Slider& slider = s.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    SceneObject& fill = Box("Fill", {0, 0}, &s);
    slider.fillRect = &fill;
    float last = -1;
    auto lastChange = slider.onValueChanged.Add([&](float v) { last = v; });
    // The slider is 1000 wide around x = 540, so it runs from 40 to 1040. The press at 790 is 750
    // along, 0.75 of the range or 7.5, which wholeNumbers rounds to 8.
    Press({540 + 250, 960});  // three quarters along
    EXPECT_FLOAT_EQ(slider.value(), 8);
    // A drag, as the press has not been released: x = 140 is 100 of 1000 along, a tenth of the
    // range, hence 1.
    events.PointerMove({40 + 100, 960});
    app.Step(1 / 60.f);
    Release({40 + 100, 960});
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_FLOAT_EQ(last, 1);
    // The fill's width comes from the value, not from its own size of zero: 1 of 10 on a slider
    // 1000 wide gives 100.
    EXPECT_NEAR(fill.rect().worldRect().width, 100, 0.5);
}

TEST_F(WidgetFixture, EnterAndExitFollowThePointer) {
    SceneObject& a = Box("A", {200, 200}, &canvas);
    a.AddComponent<Image>();
    Hover& hover = a.AddComponent<Hover>();
    events.PointerMove({540, 960});
    app.Step(1 / 60.f);
    // Still inside the box, which covers x 440 to 640 and y 860 to 1060, so no second enter may be
    // recorded. The move to (100, 100) leaves it and gives the exit.
    events.PointerMove({545, 965});
    app.Step(1 / 60.f);
    events.PointerMove({100, 100});
    app.Step(1 / 60.f);
    EXPECT_EQ(hover.seen, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(WidgetFixture, LayoutGroupsPlaceChildrenAndTheFitterSizesToThem) {
    SceneObject& list = Box("List", {400, 100}, &canvas);
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    list.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    std::vector<SceneObject*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(&Box("Row" + std::to_string(i), {300, 50}, &list));
    rows[1]->SetActive(false);  // inactive children take no place
    app.Step(1 / 60.f);
    UiLayout::Run(app.scene());
    // Two active rows of 50, one gap of 5 and 20 at top and bottom make 145. The hidden row adds
    // neither height nor a second gap, and the fitter replaces the original height of 100.
    EXPECT_FLOAT_EQ(list.rect().size().y, 20 + 50 + 5 + 50 + 20);
    const Rect top = list.rect().worldRect();
    // A rectangle's y is its lower edge, so adding the row's height of 50 gives its top edge,
    // which sits 20 below the top of the list.
    EXPECT_NEAR(rows[0]->rect().worldRect().y + 50, top.y + top.height - 20, 0.01);
    EXPECT_NEAR(rows[2]->rect().worldRect().y, top.y + 20, 0.01);
    EXPECT_NEAR(rows[0]->rect().worldRect().x, top.x + 10, 0.01);

    // A row follows the same rules across: centred children, expanded to share the spare width.
    SceneObject& row = Box("Row", {700, 200}, &canvas);
    auto& line = row.AddComponent<HorizontalLayoutGroup>();
    line.padding = {30, 10, 0, 0};
    line.spacing = 20;
    line.childAlignment = TextAlign::MiddleCenter;
    std::vector<SceneObject*> items;
    for (int i = 0; i < 2; ++i) items.push_back(&Box("Item" + std::to_string(i), {100, 80}, &row));
    UiLayout::Run(app.scene());
    const Rect rr = row.rect().worldRect();
    // Room 660, used 220: the pair sits 220 in from the left padding, and centred across.
    EXPECT_NEAR(items[0]->rect().worldRect().x, rr.x + 30 + 220, 0.01);
    EXPECT_NEAR(items[1]->rect().worldRect().x, rr.x + 30 + 220 + 120, 0.01);
    EXPECT_NEAR(items[0]->rect().worldRect().y, rr.y + 60, 0.01);
    EXPECT_FLOAT_EQ(line.PreferredSize().x, 30 + 100 + 20 + 100 + 10);
    line.childControlWidth = true;
    line.childForceExpandWidth = true;
    UiLayout::Run(app.scene());
    // The group now sets the widths: 660 of room less the gap of 20 leaves 640, so each of the two
    // items gets 320 in place of its own 100.
    EXPECT_NEAR(items[0]->rect().size().x, 320, 0.01);
    EXPECT_NEAR(items[1]->rect().worldRect().x, rr.x + 30 + 320 + 20, 0.01);

    SceneObject& grid = Box("Grid", {650, 600}, &canvas);
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {200, 100};
    g.cellSpacing = {25, 10};
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Box("Cell" + std::to_string(i), {10, 10}, &grid));
    UiLayout::Run(app.scene());
    const Rect gr = grid.rect().worldRect();
    EXPECT_NEAR(cells[0]->rect().worldRect().x, gr.x, 0.01);
    // Three cells of 200 and two gaps of 25 fill the 650 exactly, so the third column starts at 2
    // * 225 = 450 and the fourth cell begins a new row.
    EXPECT_NEAR(cells[2]->rect().worldRect().x, gr.x + 450, 0.01);  // three columns fit
    // The second row's top edge is one cell and one gap down, 100 + 10; adding 100 to y turns the
    // lower edge into the top one.
    EXPECT_NEAR(cells[3]->rect().worldRect().y + 100, gr.y + gr.height - 110, 0.01);
    // The grid sets its children's size, so cellSize replaces the 10 by 10 given to the cell.
    EXPECT_FLOAT_EQ(cells[4]->rect().size().x, 200);

    SceneObject& label = Box("Label", {100, 40}, &canvas);
    Text& text = label.AddComponent<Text>();
    text.text = "A longer line of text";
    text.fontSize = 30;
    label.AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    UiLayout::Run(app.scene());
    EXPECT_GT(label.rect().size().x, 200);
    EXPECT_FLOAT_EQ(label.rect().size().x, text.PreferredWidth());
}

namespace {
// A column that counts its layout runs.
struct CountingColumn : VerticalLayoutGroup {
    int runs = 0;
    void ApplyLayout() override {
        ++runs;
        VerticalLayoutGroup::ApplyLayout();
    }
};

// Every object's rect values, in tree order, to compare two layouts of the same tree.
std::vector<float> RectValues(SceneObject& o) {
    // Each object adds twelve numbers and its children's follow in sibling order, so a missing or
    // extra child shows up as a different length.
    std::vector<float> out;
    const LayoutRect& r = o.rect();
    for (Vec2 v : {r.anchorMin(), r.anchorMax(), r.pivot(), r.anchoredPosition(), r.sizeDelta()})
        out.insert(out.end(), {v.x, v.y});
    out.insert(out.end(), {r.localScale().x, r.localScale().y});
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        auto more = RectValues(*o.child(i));
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}
}  // namespace

// The layout runs only on branches where something it reads changed: a settled frame lays out
// nothing, and a change in one list leaves the other alone.
TEST_F(WidgetFixture, OnlyChangedBranchesAreLaidOutAgain) {
    auto list = [&](const std::string& name) -> CountingColumn& {
        SceneObject& o = Box(name, {400, 600}, &canvas);
        auto& g = o.AddComponent<CountingColumn>();
        for (int i = 0; i < 3; ++i) Box(name + std::to_string(i), {300, 50}, &o);
        return g;
    };
    CountingColumn& left = list("Left");
    CountingColumn& right = list("Right");
    // Two runs let the new tree settle before the counters are cleared; otherwise the first layout
    // would be counted too.
    UiLayout::Run(app.scene());
    UiLayout::Run(app.scene());
    left.runs = right.runs = 0;
    for (int i = 0; i < 5; ++i) UiLayout::Run(app.scene());
    EXPECT_EQ(left.runs, 0) << "nothing changed";
    EXPECT_EQ(right.runs, 0);
    left.object().child(1)->rect().SetSizeDelta({300, 80});
    UiLayout::Run(app.scene());
    EXPECT_GE(left.runs, 1);
    EXPECT_EQ(right.runs, 0);
    // The rows above take 50 + 80 and the child's own centre is 25 further down. With no spacing
    // that puts it at -155 from the top.
    EXPECT_NEAR(left.object().child(2)->rect().anchoredPosition().y, -(50 + 80 + 25), 0.01);
}

// Each kind of change a layout reads, made after the layout settled: the pass over the changed
// branches leaves every rect as a pass over everything does.
TEST_F(WidgetFixture, DirtyLayoutMatchesAFullLayoutAfterEachKindOfChange) {
    SceneObject& panel = Box("Panel", {800, 1200}, &canvas);
    auto& column = panel.AddComponent<VerticalLayoutGroup>();
    column.childControlHeight = true;
    column.spacing = 10;
    SceneObject& header = Box("Header", {600, 100}, &panel);
    Text& title = header.AddComponent<Text>();
    title.text = "Title";
    title.fontSize = 40;
    SceneObject& row = Box("Row", {700, 120}, &panel);
    auto& line = row.AddComponent<HorizontalLayoutGroup>();
    line.childControlWidth = true;
    auto& rowFit = row.AddComponent<ContentSizeFitter>();
    rowFit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(&Box("Cell" + std::to_string(i), {100, 90}, &row));
        cells.back()->AddComponent<LayoutElement>().preferredWidth = 120;
    }
    SceneObject& fill = Box("Fill", {0, 0}, &panel);
    fill.rect().SetAnchors({0, 0}, {1, 0});  // follows the panel's width
    auto& inner = fill.AddComponent<HorizontalLayoutGroup>();
    inner.childControlWidth = inner.childForceExpandWidth = true;
    for (int i = 0; i < 2; ++i) Box("Part" + std::to_string(i), {50, 50}, &fill);
    SceneObject& note = Box("Note", {500, 60}, &panel);
    Text& noteText = note.AddComponent<Text>();
    noteText.text = "short";
    note.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;

    // The changes run in this order on one tree with no reset in between, so each starts from the
    // result of those before it. A hidden cell has to be shown again by a later entry, and once
    // cells[0] is destroyed only cells[1] and cells[2] may be used.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a text", [&] { noteText.text = "a much longer note that wraps onto a second line and a third one"; }},
        {"a font size", [&] { title.fontSize = 72; }},
        {"a child hidden", [&] { cells[1]->SetActive(false); }},
        {"a child shown", [&] { cells[1]->SetActive(true); }},
        {"a child added",
         [&] {
             Box("Cell3", {100, 200}, &row);
         }},
        {"a child removed", [&] { Destroy(*cells[0]); }},
        {"a child moved first", [&] { cells[2]->SetSiblingIndex(0); }},
        {"a child moved away", [&] { cells[2]->SetParent(&fill, false); }},
        {"a size",
         [&] {
             panel.rect().SetSizeDelta({900, 1300});
         }},
        {"a scale", [&] { header.rect().SetLocalScale(0.5f); }},
        {"a position a group sets",
         [&] {
             // The column decides where the note goes, so the partial pass has to notice this move
             // and undo it, or the full pass gives a different result.
             note.rect().SetAnchoredPosition({300, 300});
         }},
        {"a group's spacing", [&] { column.spacing = 40; }},
        {"a group's padding",
         [&] {
             line.padding = {20, 20, 5, 5};
         }},
        {"a preferred size", [&] { cells[1]->GetComponent<LayoutElement>()->preferredWidth = 300; }},
        {"an ignored child", [&] { cells[1]->GetComponent<LayoutElement>()->ignoreLayout = true; }},
        {"a fitter's axis", [&] { rowFit.horizontalFit = ContentSizeFitter::Fit::PreferredSize; }},
        {"a group turned off", [&] { line.SetEnabled(false); }},
        {"a group turned on", [&] { line.SetEnabled(true); }},
        {"a component added",
         [&] { header.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize; }},
        {"the screen",
         [&] {
             app.scene().SetScreenSize({720, 1280});
         }},
    };
    for (int i = 0; i < 3; ++i) app.Step(1 / 60.f);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        app.Step(1 / 60.f);
        UiLayout::Run(app.scene());
        // Taken before RunAll, which lays out the same tree in place. If the partial pass missed a
        // branch, RunAll moves something there and the lists differ; the floats are compared
        // exactly, with no tolerance.
        const std::vector<float> dirty = RectValues(canvas);
        UiLayout::RunAll(app.scene());
        EXPECT_EQ(dirty, RectValues(canvas));
    }
}
