/*
 * Drives the carousel, the grid and the scroll rect with simulated finger drags and checks where
 * they come to rest. The fixture builds a view and a cell maker, and Drag spreads a movement over
 * frames, because the views move and gather speed frame by frame. Cells record the item and
 * position they were last given, so tests can tell which data a reused cell shows. A call to
 * JumpTo or a change of contents is followed by at least one frame before the cells are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "support/HeadlessUi.h"

using namespace engine;

namespace {

struct Ctx : ScrollContext {
    int contentCalls = 0;
};
struct Cell : ScrollCell<int, Ctx> {
    // -1 is no item in these tests, so a cell that was never filled cannot be mistaken for a
    // filled one.
    int item = -1;
    float lastPosition = -1;
    void UpdateContent(const int& i) override {
        item = i;
        ++Context().contentCalls;
    }
    void UpdatePosition(float p) override { lastPosition = p; }
};
using TestCarousel = Carousel<int, Ctx, Cell>;
using TestGrid = GridView<int, Ctx, Cell>;

struct ScrollFixture : testsupport::HeadlessUi {
    // The returned function keeps `this`, so it must not be called after the fixture is gone.
    CellMaker Maker() {
        return [this](SceneObject& parent) -> SceneObject& {
            SceneObject& o = app.scene().Create("Cell", &parent);
            o.rect().SetSizeDelta({200, 200});
            // With cells out of the hit test, a press on one reaches the view's own image behind
            // it, and the drag goes to the view.
            o.AddComponent<Image>().raycastTarget = false;
            o.AddComponent<Cell>();
            return o;
        };
    }
    SceneObject& View(Vec2 size) {
        SceneObject& v = app.scene().Create("View", &canvas);
        v.rect().SetSizeDelta(size);
        v.AddComponent<Image>();
        return v;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step(1 / 60.f);
    }
    // Moves the finger in equal parts, one per frame, so `steps` sets the speed: 260 pixels in 30
    // steps is about 8.7 a frame. The last move already reaches the end point, and the release
    // happens there too.
    void Drag(Vec2 from, Vec2 by, int steps) {
        events.PointerDown(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            events.PointerMove(from + by * (static_cast<float>(i) / steps));
            Frames(1);
        }
        events.PointerUp(from + by);
        Frames(1);
    }
};

}  // namespace

TEST_F(ScrollFixture, CarouselSettlesOnTheNearestCellAfterADrag) {
    SceneObject& view = View({1000, 300});
    auto& carousel = view.AddComponent<TestCarousel>();
    carousel.cellInterval = 0.2f;  // one cell per 200 pixels
    carousel.SetCellTemplate(Maker());
    int reported = -1;
    carousel.onSelectionChanged.Add([&](int i) { reported = i; }).Release();
    carousel.UpdateContents({10, 11, 12, 13, 14, 15, 16});
    Frames(1);
    EXPECT_EQ(carousel.SelectedIndex(), 0);
    // At an interval of 0.2 a view is five intervals long, so at most six cells can touch it, the
    // sixth when cells sit on both edges.
    EXPECT_LE(carousel.CellsMade(), 6);

    // Leftward by 1.3 cells, slowly, so inertia adds little.
    Drag({540, 960}, {-260, 0}, 30);
    Frames(120);
    // Equal to its own rounding means the carousel rests on a whole cell. Which one is left open,
    // since inertia may carry it beyond the 1.3 cells dragged; the checks only ask for 1 or more.
    EXPECT_FLOAT_EQ(carousel.position(), std::round(carousel.position()));
    EXPECT_GE(carousel.position(), 1);
    EXPECT_EQ(carousel.SelectedIndex(), static_cast<int>(carousel.position()));
    EXPECT_EQ(reported, carousel.SelectedIndex());

    carousel.JumpTo(5);
    Frames(1);
    EXPECT_EQ(reported, 5);
    // The selected item's cell sits at the carousel's offset.
    bool found = false;
    // Index 5 holds item 15. Inactive cells are skipped because a cell keeps its old item until it
    // is filled again.
    for (SceneObject* c : view.children())
        if (c->activeSelf() && c->GetComponent<Cell>()->item == 15) {
            found = true;
            EXPECT_FLOAT_EQ(c->GetComponent<Cell>()->lastPosition, 0.5f);
        }
    EXPECT_TRUE(found);
    carousel.ScrollTo(2, 0.5f);
    // 40 frames are about 0.67 s, enough for the 0.5 s scroll to finish.
    Frames(40);
    EXPECT_FLOAT_EQ(carousel.position(), 2);
    EXPECT_EQ(reported, 2);
}

TEST_F(ScrollFixture, LoopingCarouselWrapsToTheNearestCopy) {
    SceneObject& view = View({1000, 300});
    auto& carousel = view.AddComponent<TestCarousel>();
    carousel.loop = true;
    carousel.SetCellTemplate(Maker());
    carousel.UpdateContents({0, 1, 2, 3, 4});
    Frames(1);
    carousel.ScrollTo(4, 0.2f);  // one step back, not four forward
    Frames(30);
    // The position is not folded back into 0 to 4: one step back from 0 stays -1, and only
    // SelectedIndex wraps it to 4.
    EXPECT_FLOAT_EQ(carousel.position(), -1);
    EXPECT_EQ(carousel.SelectedIndex(), 4);
}

TEST_F(ScrollFixture, GridReusesCellsAndJumpsWithAlignment) {
    SceneObject& view = View({1000, 1000});
    auto& grid = view.AddComponent<TestGrid>();
    grid.columns = 4;
    grid.cellSize = {200, 200};
    grid.spacingY = 50;
    grid.SetCellTemplate(Maker());
    std::vector<int> items(100);
    for (int i = 0; i < 100; ++i) items[i] = i;
    grid.UpdateContents(items);
    Frames(1);
    const int made = grid.CellsMade();
    // A row takes 200 + 50 = 250 pixels, so four fit in 1000 and a fifth can show in part while
    // scrolling.
    EXPECT_LE(made, 4 * 5);  // four rows and a part show in 1000 pixels
    EXPECT_NE(grid.CellFor(0), nullptr);
    EXPECT_EQ(grid.CellFor(60), nullptr);

    grid.JumpTo(60, 1.0f);  // row 15 at the bottom
    Frames(1);
    Cell* c = grid.CellFor(60);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->item, 60);
    Rect cell = c->object().rect().worldRect(), v = view.rect().worldRect();
    // Alignment 1 puts the cell's lower edge on the view's lower edge. With y up, a rect's y is
    // its bottom, so the top-aligned check further down compares y + height.
    EXPECT_NEAR(cell.y, v.y, 0.5);
    grid.JumpTo(60, 0.0f);
    Frames(1);
    // The cell is looked up again, since after a jump another object may be showing item 60.
    cell = grid.CellFor(60)->object().rect().worldRect();
    EXPECT_NEAR(cell.y + cell.height, v.y + v.height, 0.5);
    // One more row at most: after jumping 15 rows the grid must show old cells with new items
    // instead of making new ones.
    EXPECT_LE(grid.CellsMade(), made + 4);

    // Dragging up scrolls down the list and stays within its range after release.
    grid.JumpTo(0, 0);
    Frames(1);
    Drag({540, 700}, {0, 300}, 10);
    Frames(200);
    EXPECT_GT(grid.position(), 100);
    // 100 items in 4 columns are 25 rows. They take 25 * 250 less the gap after the last row, and
    // less the 1000 in view that leaves 5200 as the furthest position.
    EXPECT_LE(grid.position(), 25 * 250 - 50 - 1000 + 0.5f);
}

TEST_F(ScrollFixture, ScrollRectFollowsTheFingerAndStopsAtItsEdges) {
    SceneObject& view = View({600, 600});
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    SceneObject& content = app.scene().Create("Content", &view);
    // Anchored along the view's top edge with the pivot at its own top, the content has y 0 when
    // scrolled to the top, and y grows as the list moves up. The width in SetSizeDelta is added to
    // the anchored span, so 0 means as wide as the view.
    content.rect().SetAnchors({0, 1}, {1, 1});
    content.rect().SetPivot({0.5f, 1});
    content.rect().SetSizeDelta({0, 1800});
    scroll.content = &content;
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::Movement::Clamped;
    Frames(1);
    Drag({540, 900}, {0, 200}, 10);
    const float released = content.rect().anchoredPosition().y;
    // The content follows the finger one to one, so 200 pixels of drag give about 200; the room up
    // to 240 is for inertia in the frame after the release.
    EXPECT_GE(released, 199);
    EXPECT_LT(released, 240);
    Frames(5);
    EXPECT_GT(content.rect().anchoredPosition().y, released);  // inertia carries on
    // Pulls down 900, much further than the content had moved up. Clamped movement stops it at the
    // top, where the normalized y is 1.
    Drag({540, 800}, {0, -900}, 5);
    Frames(60);
    EXPECT_NEAR(content.rect().anchoredPosition().y, 0, 0.5);
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 0.01);
}
