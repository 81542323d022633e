/*
 * Shows a long list of items with a small pool of cells placed by scroll position. Changes of
 * content and of position both end in Layout, which first releases cells that no longer fit and
 * then fills the visible rows from the pool. A cell's index ties the two steps together: the item
 * it shows, or -1 when it is free to be taken.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollCell.h"
#include "engine/ui/SnapScroller.h"

namespace engine {

// A virtualised vertical grid: rows of cells laid out from the top; only the cells that
// show are made (from one template) and they are reused as the grid scrolls.
template <class TItemData, class TContext, class TCell = ScrollCell<TItemData, TContext>>
class GridView : public SnapScroller {
public:
    Vec2 cellSize{200, 200};
    int columns = 1;
    float paddingTop = 0, paddingBottom = 0, spacingX = 0, spacingY = 0;

    GridView() { axis = Axis::Vertical; }

    TContext& Context() { return context_; }
    void SetCellTemplate(CellMaker maker) { maker_ = std::move(maker); }
    void UpdateContents(std::vector<TItemData> items) {
        items_ = std::move(items);
        // An index of -1 no longer matches the key in shown_, so Layout releases these cells and
        // hands them out again with the new items.
        for (auto& [index, cell] : shown_) cell->SetIndex(-1);
        Relayout();
    }
    const std::vector<TItemData>& Items() const { return items_; }
    // Gives every shown cell its item again.
    void Refresh() {
        for (auto& entry : shown_)
            if (TCell* c = entry.second.get()) Guard("cell content", [&] { c->UpdateContent(items_[entry.first]); });
    }
    void Relayout() {
        // A shorter list may end above the present position, so the position is pulled back before
        // the cells are placed.
        if (!loop) position_Clamp();
        Layout(true);
    }
    // Rests item `index`'s row at `alignment` of the viewport (0 top, 1 bottom).
    void ScrollTo(int index, float duration, EaseFn ease = {}, float alignment = 0) {
        ScrollToPosition(PositionOf(index, alignment), duration, std::move(ease));
    }
    void JumpTo(int index, float alignment = 0) { JumpToPosition(PositionOf(index, alignment)); }

    // Rounds up so that a part-filled last row counts: 10 items in 3 columns give (10 + 2) / 3 = 4
    // rows.
    int RowCount() const { return columns > 0 ? (static_cast<int>(items_.size()) + columns - 1) / columns : 0; }
    float ContentHeight() const {
        const int rows = RowCount();
        return paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacingY;
    }
    // The cell showing item `index`, or null when that item is out of view.
    TCell* CellFor(int index) {
        auto it = shown_.find(index);
        return it == shown_.end() ? nullptr : it->second.get();
    }
    int CellsMade() const { return static_cast<int>(pool_.size()); }

protected:
    float UnitsPerPixel() override { return 1; }
    // Zero when the content is shorter than the viewport, so there is nothing to scroll.
    float MaxPosition() override { return std::max(0.0f, ContentHeight() - View()->rect().size().y); }
    // Scrolling moves the shown cells but gives content only to newly taken ones.
    void OnPositionChanged() override { Layout(false); }
    void OnStart() override { Layout(true); }

private:
    void position_Clamp() {
        if (position() > MaxPosition()) JumpToPosition(MaxPosition());
    }
    float PositionOf(int index, float alignment) const {
        const int row = columns > 0 ? index / columns : 0;
        const float top = paddingTop + row * (cellSize.y + spacingY);
        const float viewH = const_cast<GridView*>(this)->View()->rect().size().y;
        // With 3 columns, 200-high cells, spacing 10 and top padding 20, item 7 is in row 2 with
        // its top at 440. In a 600-high view, alignment 0 gives 440 and alignment 1 gives 440 -
        // 400 = 40. The result is not clamped here.
        return top - alignment * (viewH - cellSize.y);
    }
    TCell* TakeCell() {
        // Free cells are used first; a new one is made only when none is left, and it is attached
        // and initialized just that once. Null means there is no maker or the made object has no
        // TCell.
        for (auto& ref : pool_)
            if (TCell* c = ref.get(); c && c->Index() < 0) return c;
        if (!maker_) return nullptr;
        SceneObject& o = maker_(*View());
        TCell* c = o.GetComponent<TCell>();
        if (!c) return nullptr;
        c->Attach(&context_);
        Guard("cell initialize", [&] { c->Initialize(); });
        pool_.emplace_back(c);
        return c;
    }
    void Layout(bool contentChanged) {
        SceneObject* view = View();
        const Vec2 viewSize = view->rect().size();
        const float offset = position();
        const float stride = cellSize.y + spacingY;
        // Cells that stay are copied to a new map, so nothing is erased from shown_ while it is
        // being walked.
        std::map<int, Ref<TCell>> next;
        // Release cells that scrolled out of view.
        for (auto& [index, ref] : shown_) {
            TCell* c = ref.get();
            if (!c) continue;
            // The same stride as in the placing loop, with at least one column so the division
            // holds when columns is 0.
            const float top = paddingTop + (index / std::max(1, columns)) * stride - offset;
            if (index >= static_cast<int>(items_.size()) || c->Index() != index || top >= viewSize.y ||
                top + cellSize.y <= 0) {
                c->SetIndex(-1);
                c->object().SetActive(false);
            } else {
                next[index] = ref;
            }
        }
        shown_ = std::move(next);
        if (columns <= 0 || items_.empty()) return;
        // Offset 450, padding 20 and stride 210 give floor(2.05) = row 2. The lower limit of 0
        // covers offsets inside the padding or above the top.
        const int firstRow = std::max(0, static_cast<int>(std::floor((offset - paddingTop) / stride)));
        const float rowWidth = columns * cellSize.x + (columns - 1) * spacingX;
        // Centres the row: three 200-wide cells with spacing 10 take 620, leaving 190 on the left
        // in a 1000-wide view.
        const float left = (viewSize.x - rowWidth) / 2;
        for (int row = firstRow; row < RowCount(); ++row) {
            const float top = paddingTop + row * stride - offset;
            if (top >= viewSize.y) break;
            for (int col = 0; col < columns; ++col) {
                const int index = row * columns + col;
                if (index >= static_cast<int>(items_.size())) break;
                TCell* c = CellFor(index);
                bool fresh = false;
                if (!c) {
                    c = TakeCell();
                    if (!c) return;
                    // Set at once, so the next TakeCell does not hand out the same cell again.
                    c->SetIndex(index);
                    c->object().SetActive(true);
                    shown_[index] = Ref<TCell>(c);
                    fresh = true;
                }
                if (fresh || contentChanged) Guard("cell content", [&] { c->UpdateContent(items_[index]); });
                LayoutRect& r = c->object().rect();
                r.SetAnchors({0, 1}, {0, 1});
                r.SetSizeDelta(cellSize);
                const Vec2 pv = r.pivot();
                // Anchored to the view's top-left corner with y up, so going down is negative.
                // With a centred pivot, a 200-high cell whose top is at 20 gets y = -120.
                r.SetAnchoredPosition(
                    {left + col * (cellSize.x + spacingX) + cellSize.x * pv.x, -(top + cellSize.y * (1 - pv.y))});
                // Gives the cell 0 at the top of the view and 1 when its lower edge meets the
                // bottom; cells partly out of view fall outside that range. The minimum of 1
                // avoids dividing by zero when one cell fills the view.
                const float range = std::max(1.0f, viewSize.y - cellSize.y);
                Guard("cell position", [&] { c->UpdatePosition(top / range); });
            }
        }
    }

    TContext context_;
    CellMaker maker_;
    std::vector<TItemData> items_;
    std::vector<Ref<TCell>> pool_;
    std::map<int, Ref<TCell>> shown_;
};

}  // namespace engine
