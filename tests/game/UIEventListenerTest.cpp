/*
 * Pushes pointer input through a small widget app and checks which listener callbacks come out,
 * then checks the source text generated for the buttons and texts of a panel. The input tests put
 * a listener on a box that carries an Image, send presses, moves and releases through the event
 * system, and step frames so that selection updates can run. Callbacks write into local vectors
 * and counters, which the assertions read afterwards. Log checks go through the static
 * engine::Log.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/UIComponentBase.h"
#include "framework/UIEventListener.h"

namespace {

// A press and release on the spot gives down, up and click. A press that travels gives down and
// begin first, with drag and end later.
TEST(UIEventListener, TurnsPointerEventsIntoCallbacksWithItsOwnObject) {
    widgettest::WidgetApp w;
    engine::SceneObject& o = w.Box("Handle", {0, 0}, {300, 300});
    engine::Image& image = o.AddComponent<engine::Image>();
    // Get takes any component and works on the object that carries it. No listener was added by
    // hand, so this call has to create one, and the next call must find the same one again.
    Zel::UIEventListener& listener = Zel::UIEventListener::Get(image);
    EXPECT_EQ(&Zel::UIEventListener::Get(image), &listener);  // one per object
    EXPECT_TRUE(engine::Log::Contains("Handle", engine::LogLevel::Info));

    std::vector<std::string> calls;
    // Makes a callback that records its label and checks that the object passed in is the
    // listener's own. The label is captured by copy because it is a parameter of the outer lambda
    // and is gone once that returns.
    auto note = [&](const char* what) {
        return [&calls, what, &o](engine::SceneObject& from) {
            EXPECT_EQ(&from, &o);
            calls.push_back(what);
        };
    };
    listener.onDown = note("down");
    listener.onUp = note("up");
    listener.onClick = note("click");
    listener.onBeginDrag = note("begin");
    listener.onDrag = note("drag");
    listener.onEndDrag = note("end");
    // Shared by both raw-event callbacks and not reset when calls is cleared. One down from each
    // of the two presses plus at least one drag gives the minimum of 3 checked at the end.
    int raw = 0;
    listener.onPointerDown = [&](engine::PointerEvent&) { ++raw; };
    listener.onDraging = [&](engine::PointerEvent&) { ++raw; };

    w.PressOn(o);
    w.ReleaseOn(o);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click"}));
    calls.clear();
    const engine::Vec2 c = w.CentreOf(o);
    w.events().PointerDown(c);
    w.Step();
    // This move is what turns the second press into a drag. Down, move and up are each followed by
    // their own step, so they fall in separate frames.
    w.events().PointerMove(c + engine::Vec2{40, 0});
    w.Step();
    w.events().PointerUp(c + engine::Vec2{40, 0});
    w.Step();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "down");
    EXPECT_EQ(calls[1], "begin");
    // The number of drag calls and the place of the up call are left open, so drag and end are
    // searched for anywhere in the list.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "drag"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "end"), calls.end());
    EXPECT_GE(raw, 3);
}

// An unset callback is skipped without an error. The box has no Toggle, yet the press selects it,
// so the listener itself makes an object selectable; in the next test a box with just an Image is
// not.
TEST(UIEventListener, WithNoCallbacksEveryEventIsIgnored) {
    widgettest::WidgetApp w;
    engine::SceneObject& o = w.Box("Quiet", {0, 0}, {300, 300});
    o.AddComponent<engine::Image>();
    o.AddComponent<Zel::UIEventListener>();
    w.PressOn(o);
    w.ReleaseOn(o);
    w.Step(3);  // selected, so updated every frame
    EXPECT_EQ(w.events().selected(), &o);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST(UIEventListener, APressSelectsItsObjectWhichIsUpdatedEveryFrameUntilAnotherPress) {
    widgettest::WidgetApp w;
    engine::SceneObject& o = w.Box("Choice", {-200, 0}, {300, 300});
    o.AddComponent<engine::Image>();
    engine::Toggle& toggle = o.AddComponent<engine::Toggle>();
    auto& listener = Zel::UIEventListener::Get(toggle);
    // The centres are 450 apart and each box is 300 wide, which leaves a gap of 150, so a press on
    // one box cannot land on the other.
    engine::SceneObject& elsewhere = w.Box("Elsewhere", {250, 0}, {300, 300});
    elsewhere.AddComponent<engine::Image>();
    int selects = 0, updates = 0;
    std::vector<engine::Toggle*> toggles;
    listener.onSelect = [&](engine::SceneObject& from) {
        EXPECT_EQ(&from, &o);
        ++selects;
    };
    listener.onUpdateSelect = [&](engine::SceneObject& from) {
        EXPECT_EQ(&from, &o);
        ++updates;
    };
    // The listener reports the Toggle of its own object by pointer, so the test can compare it
    // with the one added above.
    listener.onToggleChange = [&](engine::Toggle* t) { toggles.push_back(t); };

    w.Step(2);
    EXPECT_EQ(updates, 0);  // nothing is selected before a press
    w.PressOn(o);
    EXPECT_EQ(selects, 1);
    w.ReleaseOn(o);
    // The press and release already run frames of their own, so the count is sampled here. Five
    // further steps must then add exactly five updates.
    const int afterRelease = updates;
    EXPECT_GE(afterRelease, 1);
    w.Step(5);
    EXPECT_EQ(updates, afterRelease + 5);
    ASSERT_FALSE(toggles.empty());
    EXPECT_EQ(toggles.front(), &toggle);

    w.PressOn(o);  // pressing the selected object again selects nothing anew
    w.ReleaseOn(o);
    EXPECT_EQ(selects, 1);
    w.PressOn(elsewhere);  // not selectable: the selection is cleared
    w.ReleaseOn(elsewhere);
    EXPECT_EQ(w.events().selected(), nullptr);
    const int cleared = updates;
    w.Step(5);
    EXPECT_EQ(updates, cleared);
}

// For an object with both components the button line comes before the text line. A button field
// takes just the object's name, while a text field joins the path with underscores: Buy under Box
// gives Btn_Buy and Txt_Box_Buy, both fetched from Box/Buy.
TEST(UIComponentBase, WritesFieldsAndFetchLinesForButtonsAndTexts) {
    widgettest::WidgetApp w;
    engine::SceneObject& root = w.Box("ShopPanel", {0, 0}, {100, 100});
    w.Box("Close", {0, 0}, {10, 10}, &root).AddComponent<engine::Button>();
    w.Box("Title", {0, 0}, {10, 10}, &root).AddComponent<engine::Text>();
    engine::SceneObject& box = w.Box("Box", {0, 0}, {10, 10}, &root);
    w.Box("Label", {0, 0}, {10, 10}, &box).AddComponent<engine::Text>();
    engine::SceneObject& both = w.Box("Buy", {0, 0}, {10, 10}, &box);
    both.AddComponent<engine::Button>();
    both.AddComponent<engine::Text>();
    // Named like the root: skipped, and the path of what lies under it starts below it.
    engine::SceneObject& again = w.Box("ShopPanel", {0, 0}, {10, 10}, &box);
    w.Box("Inner", {0, 0}, {10, 10}, &again).AddComponent<engine::Text>();
    engine::SceneObject& hidden = w.Box("Hidden", {0, 0}, {10, 10}, &root);
    hidden.AddComponent<engine::Button>();
    // An inactive object is left out, so neither expected text has a line for this button.
    hidden.SetActive(false);

    auto& gen = root.AddComponent<Zel::UIComponentBase>();
    gen.Editor_InitComponent();
    EXPECT_EQ(gen.rootName, "ShopPanel");
    EXPECT_EQ(gen.scriptContent,
              "engine::Ref<engine::Button> Btn_Close;\n"
              "engine::Ref<engine::Text> Txt_Title;\n"
              "engine::Ref<engine::Text> Txt_Box_Label;\n"
              "engine::Ref<engine::Button> Btn_Buy;\n"
              "engine::Ref<engine::Text> Txt_Box_Buy;\n"
              "engine::Ref<engine::Text> Txt_Inner;\n");
    // Same six names in the same order as the declarations above, so each generated field has one
    // line that fills it.
    EXPECT_EQ(gen.loadScriptContent,
              "Btn_Close = Editor_GetComponent<engine::Button>(object().Find(\"Close\"));\n"
              "Txt_Title = Editor_GetComponent<engine::Text>(object().Find(\"Title\"));\n"
              "Txt_Box_Label = Editor_GetComponent<engine::Text>(object().Find(\"Box/Label\"));\n"
              "Btn_Buy = Editor_GetComponent<engine::Button>(object().Find(\"Box/Buy\"));\n"
              "Txt_Box_Buy = Editor_GetComponent<engine::Text>(object().Find(\"Box/Buy\"));\n"
              "Txt_Inner = Editor_GetComponent<engine::Text>(object().Find(\"Inner\"));\n");

    EXPECT_NE(gen.Editor_GetComponent<engine::Button>(root.Find("Close")), nullptr);
    // Title exists but has no Button: the result is null and an error naming the object is logged,
    // with no exception.
    EXPECT_EQ(gen.Editor_GetComponent<engine::Button>(root.Find("Title")), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Title   获取组件错误!", engine::LogLevel::Error));
    gen.Editor_LoadComponentData();
    EXPECT_TRUE(engine::Log::Contains("load  data....", engine::LogLevel::Info));
}

}  // namespace
