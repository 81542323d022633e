/*
 * Shows a list of items through a small pool of cells, driven by the scroller's position. Position
 * changes, new contents and Refresh() lead to Layout(), which finds the visible slots, keeps the
 * cells already on them, refills free cells for the rest, places them and reports a changed
 * selection. Slots are unwrapped item numbers, so in a loop one item can stand in several slots at
 * once.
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

// A snapping carousel over a one-value position: item i sits at
// scrollOffset + (i - position) * cellInterval across the viewport; a drag settles on the
// nearest item, which becomes the selected one. Cells are made as needed and reused.
template <class TItemData, class TContext, class TCell = ScrollCell<TItemData, TContext>>
class Carousel : public SnapScroller {
public:
    float cellInterval = 0.25f;
    float scrollOffset = 0.5f;
    Listeners<int> onSelectionChanged;

    Carousel() {
        axis = Axis::Horizontal;
        snap = true;
    }

    TContext& Context() { return context_; }
    void SetCellTemplate(CellMaker maker) { maker_ = std::move(maker); }
    void UpdateContents(std::vector<TItemData> items) {
        items_ = std::move(items);
        // Index -1 marks a cell as showing nothing, so Layout frees it and fills it from the new
        // items rather than keeping it for its old slot.
        for (auto& c : cells_)
            if (TCell* cell = c.get()) cell->SetIndex(-1);
        Layout(true);
    }
    const std::vector<TItemData>& Items() const { return items_; }
    void Refresh() { Layout(true); }
    int SelectedIndex() const { return selected_; }

    void ScrollTo(int index, float duration, EaseFn ease = {}) {
        ScrollToPosition(Nearest(index), duration, std::move(ease));
    }
    void JumpTo(int index) { JumpToPosition(Nearest(index)); }
    int CellsMade() const { return static_cast<int>(cells_.size()); }

protected:
    float UnitsPerPixel() override {
        const Vec2 s = View()->rect().size();
        const float size = axis == Axis::Horizontal ? s.x : s.y;
        // In a viewport 800 pixels wide with cellInterval 0.25, cells lie 200 pixels apart, so one
        // pixel is 1/200 of an item. A viewport without size gives 0 instead of a division by
        // zero.
        return size > 0 && cellInterval > 0 ? 1 / (size * cellInterval) : 0;
    }
    float MaxPosition() override { return std::max(0.0f, static_cast<float>(items_.size()) - 1); }
    void OnPositionChanged() override { Layout(false); }
    void OnStart() override { Layout(true); }

private:
    int Count() const { return static_cast<int>(items_.size()); }
    // The second remainder handles negative slots: with 5 items, -1 becomes 4.
    int Wrap(int i) const { return Count() ? ((i % Count()) + Count()) % Count() : 0; }
    // In a loop, the position of `index` closest to where the carousel is now.
    float Nearest(int index) const {
        if (!loop || Count() == 0) return static_cast<float>(index);
        const float base = std::round(position());
        // Takes the shorter way round: with 10 items, at position 9 and asked for item 1, delta is
        // -8, which becomes 2, and the result is 11. Positions in a loop may thus run past the
        // item count.
        int delta = Wrap(index) - Wrap(static_cast<int>(base));
        if (delta > Count() / 2) delta -= Count();
        if (delta < -Count() / 2) delta += Count();
        return base + delta;
    }
    void Layout(bool contentChanged) {
        if (Count() == 0) {
            for (auto& c : cells_)
                if (TCell* cell = c.get()) cell->object().SetActive(false);
            return;
        }
        const float p = position();
        // At cellInterval 0.25, scrollOffset 0.5 and position 0 this gives span 7 and first -3.
        // Slots -3 to 4 are tried, and 4 drops out because its place, 1.5, is more than one
        // interval outside the view.
        const int span = static_cast<int>(std::ceil((1 + 2 * cellInterval) / std::max(0.01f, cellInterval))) + 1;
        const int first = static_cast<int>(std::floor(p - scrollOffset / std::max(0.01f, cellInterval))) - 1;
        std::vector<int> wanted;  // slot numbers (unwrapped indices)
        for (int i = first; i <= first + span; ++i) {
            if (!loop && (i < 0 || i >= Count())) continue;
            const float pos = scrollOffset + (i - p) * cellInterval;
            if (pos < -cellInterval || pos > 1 + cellInterval) continue;
            wanted.push_back(i);
        }
        // Keep cells already showing a wanted slot; free the rest.
        std::vector<TCell*> freeCells;
        std::vector<bool> covered(wanted.size(), false);
        for (auto& ref : cells_) {
            TCell* c = ref.get();
            if (!c) continue;
            auto it = std::find(wanted.begin(), wanted.end(), slotOf_[c]);
            // The covered test lets one cell at most hold a slot.
            if (c->Index() >= 0 && it != wanted.end() && !covered[it - wanted.begin()])
                covered[it - wanted.begin()] = true;
            else {
                c->SetIndex(-1);
                c->object().SetActive(false);
                freeCells.push_back(c);
            }
        }
        const Vec2 view = View()->rect().size();
        for (size_t k = 0; k < wanted.size(); ++k) {
            const int slot = wanted[k];
            TCell* c = nullptr;
            bool fresh = false;
            if (covered[k]) {
                for (auto& ref : cells_)
                    if (TCell* x = ref.get(); x && x->Index() >= 0 && slotOf_[x] == slot) c = x;
            } else {
                fresh = true;
                if (!freeCells.empty()) {
                    c = freeCells.back();
                    freeCells.pop_back();
                } else if (maker_) {
                    SceneObject& o = maker_(*View());
                    c = o.GetComponent<TCell>();
                    if (!c) continue;
                    // Cells receive a pointer to the carousel's own context, so it must stay in
                    // place while they live; it is attached before Initialize so that the cell can
                    // use it there.
                    c->Attach(&context_);
                    Guard("cell initialize", [&] { c->Initialize(); });
                    cells_.emplace_back(c);
                }
                if (!c) continue;
                c->SetIndex(Wrap(slot));
                // The cell carries the wrapped item number, while slotOf_ keeps the unwrapped slot
                // that later layouts match against.
                slotOf_[c] = slot;
                c->object().SetActive(true);
            }
            // A cell that kept its slot during plain scrolling is only moved, not filled again.
            if (fresh || contentChanged) Guard("cell content", [&] { c->UpdateContent(items_[Wrap(slot)]); });
            // 0.5 is the middle of the viewport: at 0.75 in a view 800 wide the cell sits 200 to
            // the right. On the vertical axis the sign is turned, so a growing pos lowers y.
            const float pos = scrollOffset + (slot - p) * cellInterval;
            LayoutRect& r = c->object().rect();
            r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            if (axis == Axis::Horizontal)
                r.SetAnchoredPosition({(pos - 0.5f) * view.x, 0});
            else
                r.SetAnchoredPosition({0, (0.5f - pos) * view.y});
            Guard("cell position", [&] { c->UpdatePosition(pos); });
        }
        // Without a loop, overshoot is clamped: with 10 items, 9.6 selects 9. In a loop both
        // bounds equal p, so nothing is clamped, and 9.6 rounds to 10, which wraps to 0.
        const int sel = Wrap(static_cast<int>(std::lround(std::clamp(p, loop ? p : 0.0f, loop ? p : MaxPosition()))));
        if (sel != selected_) {
            // Stored before the listeners run, so they read the new index from SelectedIndex(). As
            // selected_ starts at -1, the first layout with items reports a selection too.
            selected_ = sel;
            onSelectionChanged.Invoke(sel);
        }
    }

    TContext context_;
    CellMaker maker_;
    std::vector<TItemData> items_;
    std::vector<Ref<TCell>> cells_;
    std::map<TCell*, int> slotOf_;
    int selected_ = -1;
};

}  // namespace engine
