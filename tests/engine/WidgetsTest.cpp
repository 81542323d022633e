#include <gtest/gtest.h>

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
    Press(c);
    Release(c);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.activeSelf());
    Press(c);
    Release(c);
    EXPECT_TRUE(check.activeSelf());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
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
    Press({540 + 250, 960});  // three quarters along
    EXPECT_FLOAT_EQ(slider.value(), 8);
    events.PointerMove({40 + 100, 960});
    app.Step(1 / 60.f);
    Release({40 + 100, 960});
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_FLOAT_EQ(last, 1);
    EXPECT_NEAR(fill.rect().worldRect().width, 100, 0.5);
}

TEST_F(WidgetFixture, EnterAndExitFollowThePointer) {
    SceneObject& a = Box("A", {200, 200}, &canvas);
    a.AddComponent<Image>();
    Hover& hover = a.AddComponent<Hover>();
    events.PointerMove({540, 960});
    app.Step(1 / 60.f);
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
    EXPECT_FLOAT_EQ(list.rect().size().y, 20 + 50 + 5 + 50 + 20);
    const Rect top = list.rect().worldRect();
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
    EXPECT_NEAR(cells[2]->rect().worldRect().x, gr.x + 450, 0.01);  // three columns fit
    EXPECT_NEAR(cells[3]->rect().worldRect().y + 100, gr.y + gr.height - 110, 0.01);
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
