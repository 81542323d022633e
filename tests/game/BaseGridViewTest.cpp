/*
 * Runs a scrolling grid inside a small widget app and checks which cells it makes, where they come
 * to rest and what they show. GridResources writes the screens and cells as JSON templates, and
 * GridFixture opens a screen from them and finds its grid and content. A test hands the grid its
 * items and then steps the app, so that the cells are in place before it looks at them. There are
 * fewer cells than items and they are reused, so a cell is looked up again by index after
 * scrolling.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "WidgetTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "framework/BaseGridView.h"

namespace fs = std::filesystem;
using Zel::BaseGridView;
using Zel::BaseItemData;
using Zel::CellAlignment;

namespace {

// A cell that counts how often it is given an item.
struct CountingItem : Zel::BaseItem {
    // Shared by all cells and kept between tests, so the fixture sets it back to 0.
    static inline int updates = 0;
    void UpdateContent(const BaseItemData& item) override {
        ++updates;
        BaseItem::UpdateContent(item);
    }
};

// A throw-away resources folder with a grid screen and its cell templates.
struct GridResources {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    fs::path root = fs::temp_directory_path() / ("grid-" + std::to_string(::getpid()));
    GridResources() {
        // This cell has a ButtonBase tied to its item, while PlainItem below has none; that
        // difference is what the click tests rely on.
        Write("Story/StorySelectItem", R"({"name": "StorySelectItem",
            "components": [{"type": "Image", "color": "#3060C0FF"}, {"type": "ButtonBase"},
                           {"type": "CountingItem", "button": {"ref": ""}}]})");
        Write("Story/PlainItem",
              R"({"name": "PlainItem", "components": [{"type": "Image"}, {"type": "CountingItem"}]})");
        Write("Story/GridPanel", Panel("StorySelectItem"));
        Write("Story/PlainPanel", Panel("PlainItem"));
    }
    ~GridResources() { fs::remove_all(root); }
    // Two cells of 400 and a gap of 20 take 820 of the 900 width. A row takes 300 plus a gap of
    // 20, so item 10, in row 5 counted from 0, starts 10 + 5 * 320 = 1610 below the top of the
    // list. The view is 1000 high and shows only a few rows at once.
    static std::string Panel(const std::string& cell) {
        return R"({"name": "GridPanel", "rect": {"size": [1080, 1920]}, "children": [
            {"name": "LevelContent", "rect": {"size": [900, 1000]},
             "components": [{"type": "Image", "color": "#00000000"},
                            {"type": "BaseGridView", "cellPrefab": {"template": "Story/)" +
               cell + R"("},
                             "cellSize": [400, 300], "columns": 2, "spacingX": 20, "spacingY": 20,
                             "paddingTop": 10, "paddingBottom": 10}],
             "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                           "components": [{"type": "RectMask"}],
                           "children": [{"name": "Content",
                                         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}]}]}]})";
    }
    // The path is also the name used for loading, which leaves out the .json added here.
    void Write(const std::string& path, const std::string& json) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / (path + ".json"), std::ios::binary) << json;
    }
};

struct GridFixture : ::testing::Test {
    // Declared before the app, which reads from this folder; members are destroyed in reverse
    // order, so the folder goes last.
    GridResources files;
    widgettest::WidgetApp w{files.root.string()};
    engine::SceneObject* panel = nullptr;
    BaseGridView* grid = nullptr;
    engine::SceneObject* content = nullptr;

    GridFixture() {
        // The templates name CountingItem as a component, so it must be known before the first
        // screen is opened.
        engine::ComponentRegistry::Register<CountingItem>("CountingItem");
        CountingItem::updates = 0;
        Open("Story/GridPanel");
    }
    void Open(const std::string& path) {
        // The old grid and content go with their panel, so both pointers are looked up again
        // below.
        if (panel) engine::Destroy(*panel);
        panel = engine::Instantiate(*engine::Resources::Load<engine::Template>(path), w.canvas);
        grid = panel->Find("LevelContent")->GetComponent<BaseGridView>();
        content = panel->Find("LevelContent/Viewport/Content");
        w.Step();
    }
    // IDs start at 100 so that an ID cannot be mistaken for an index: index 3 holds ID 103.
    static std::vector<BaseItemData> Ids(int count, int first = 100) {
        std::vector<BaseItemData> items;
        for (int i = 0; i < count; ++i) items.emplace_back(first + i);
        return items;
    }
    // Every shown cell holds the item of its index.
    void ExpectCellsMatchItems() {
        int shown = 0;
        // Items out of view have no cell and are skipped. The count at the end keeps the check
        // from passing when no cell is shown at all.
        for (int i = 0; i < static_cast<int>(grid->Items().size()); ++i)
            if (Zel::BaseItem* cell = grid->CellFor(i)) {
                ++shown;
                ASSERT_TRUE(cell->_itemData);
                EXPECT_EQ(cell->_itemData->ID(), grid->Items()[i].ID()) << "index " << i;
                EXPECT_TRUE(cell->object().activeInHierarchy());
            }
        EXPECT_GT(shown, 0);
    }
    // Y grows upward, so max().y is the top edge. Content stretches over the whole viewport, so
    // its rectangle serves as the visible area.
    float ViewTop() { return content->rect().worldRect().max().y; }
    float ViewBottom() { return content->rect().worldRect().y; }
    engine::Rect CellRect(int index) { return grid->CellFor(index)->object().rect().worldRect(); }
};

TEST_F(GridFixture, FillsRowsOfCellsUnderTheContentWhereTheTutorialLooksForTheFirst) {
    ASSERT_NE(grid, nullptr);
    grid->UpdateContents(Ids(20));
    w.Step();
    ExpectCellsMatchItems();
    EXPECT_LT(grid->CellsMade(), 20);  // only what shows is made

    // Child 0 is the hidden row-group template, child 1 the first row with the first cell.
    ASSERT_GE(content->childCount(), 2u);
    EXPECT_EQ(content->child(0)->name(), "CellGroup");
    EXPECT_FALSE(content->child(0)->activeSelf());
    // The number in the name counts from 1 with three digits, so index 0 is 001. With two columns,
    // 003 is the first cell of the second row.
    engine::SceneObject* first = content->child(1)->Find("StorySelectItem(Clone)001");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, &grid->CellFor(0)->object());
    EXPECT_TRUE(first->IsChildOf(*content));
    EXPECT_NE(content->child(1)->Find("StorySelectItem(Clone)002"), nullptr);  // same row
    EXPECT_NE(content->child(2)->Find("StorySelectItem(Clone)003"), nullptr);  // next row

    // The look-up still holds after the screens' usual centred jump to item 0.
    grid->JumpTo(0, CellAlignment::Middle);
    w.Step();
    EXPECT_EQ(content->child(1)->Find("StorySelectItem(Clone)001"), &grid->CellFor(0)->object());
}

TEST_F(GridFixture, JumpAndScrollRestTheItemAtEachAlignment) {
    grid->UpdateContents(Ids(20));
    w.Step();
    struct Case {
        CellAlignment alignment;
        int index;
    };
    // Items 9 to 11 lie in rows 4 and 5 of ten, counted from 0. That is far enough from both ends
    // for each alignment to be reached without running into the start or end of the list.
    for (Case c : {Case{CellAlignment::Upper, 10}, Case{CellAlignment::Middle, 9}, Case{CellAlignment::Lower, 11}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        // Every case starts from the top, so the jump cannot pass because of where the last one
        // ended.
        grid->JumpTo(0, CellAlignment::Upper);
        w.Step();
        grid->JumpTo(c.index, c.alignment);
        w.Step();
        EXPECT_EQ(grid->Context().SelectedIndex, c.index);
        const engine::Rect r = CellRect(c.index);
        // The jump's resting place is kept as the measure for the animated scroll to the same item
        // below.
        const float target = grid->position();
        // The distance between the cell's edge or centre and that of the view, which must be 0 for
        // the chosen alignment.
        const float want = c.alignment == CellAlignment::Upper   ? ViewTop() - r.max().y
                           : c.alignment == CellAlignment::Lower ? ViewBottom() - r.y
                                                                 : (ViewTop() + ViewBottom()) / 2 - r.center().y;
        EXPECT_NEAR(want, 0, 0.5f);
        ExpectCellsMatchItems();

        grid->JumpTo(0, CellAlignment::Upper);
        w.Step();
        grid->ScrollTo(c.index, 0.5f, engine::Ease::OutCirc, c.alignment);
        w.Step(3);
        EXPECT_GT(grid->position(), 0.0f);  // under way
        EXPECT_LT(grid->position(), target);
        // Longer than the 0.5 seconds of the scroll, so it has ended.
        w.Wait(0.6f);
        // Looked up again, since the item may have been given another cell on the way.
        const engine::Rect s = grid->CellFor(c.index)->object().rect().worldRect();
        EXPECT_NEAR(s.y, r.y, 0.5f);
        ExpectCellsMatchItems();
    }
}

TEST_F(GridFixture, ReusedCellsShowTheRightItemsAfterADrag) {
    grid->UpdateContents(Ids(40));
    w.Step();
    const int made = grid->CellsMade();
    const engine::Vec2 start = w.CentreOf(*content);
    w.events().PointerDown(start);
    w.Step();
    for (int i = 1; i <= 20; ++i) {
        w.events().PointerMove(start + engine::Vec2{0, 40.0f * i});  // finger up: content scrolls on
        w.Step();
    }
    w.events().PointerUp(start + engine::Vec2{0, 800});
    w.Wait(2);
    // The finger moved 20 * 40 = 800. The bound is lower, as the test does not ask for an exact
    // distance.
    EXPECT_GT(grid->position(), 700);
    EXPECT_EQ(grid->CellFor(0), nullptr);  // scrolled out, its cell reused
    // Allows one more row of two cells than at the start; beyond that, scrolling has to reuse what
    // is there.
    EXPECT_LE(grid->CellsMade(), made + 2);
    ExpectCellsMatchItems();

    grid->UpdateContents(Ids(40, 500));  // new contents, same cells
    w.Step();
    ExpectCellsMatchItems();
}

TEST_F(GridFixture, SelectionRefreshesOnlyOnAChangeAndClicksReportTheItemId) {
    grid->UpdateContents(Ids(6));
    w.Step();
    int updates = CountingItem::updates;
    // Selecting another index gives cells their items again, which the counter shows; selecting
    // the same one once more must not.
    grid->UpdateSelection(2);
    EXPECT_GT(CountingItem::updates, updates);
    updates = CountingItem::updates;
    grid->UpdateSelection(2);
    EXPECT_EQ(CountingItem::updates, updates);

    std::vector<int> first, second;
    grid->OnCellClicked([&](int id) { first.push_back(id); });
    grid->OnCellClicked([&](int id) { second.push_back(id); });  // replaces the first
    engine::SceneObject& cell = grid->CellFor(3)->object();
    w.PressOn(cell);
    w.ReleaseOn(cell);
    EXPECT_TRUE(first.empty());
    // The callback gets the item's ID, 103, and not the index 3.
    EXPECT_EQ(second, std::vector<int>{103});

    grid->OnCellClicked(nullptr);  // no callback: clicks are ignored
    w.PressOn(cell);
    w.ReleaseOn(cell);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(GridFixture, ACellWithoutAButtonNeverReports) {
    Open("Story/PlainPanel");
    grid->UpdateContents(Ids(4));
    w.Step();
    int clicks = 0;
    grid->OnCellClicked([&](int) { ++clicks; });
    engine::SceneObject& cell = grid->CellFor(0)->object();
    // Confirms that the cell is the one without a button, so the count of 0 below has that as its
    // reason.
    EXPECT_EQ(cell.name(), "PlainItem(Clone)001");
    w.PressOn(cell);
    w.ReleaseOn(cell);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
