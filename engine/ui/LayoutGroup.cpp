/*
 * Sizes and places objects according to what their children ask for. UiLayout::Run compares each
 * layout input's hash with the last one seen, marks the owners whose settings changed, applies the
 * canvas scalers and then walks the tree, children before parents. On each marked object the
 * fitter sets the size first and the group then places children inside it. Groups measure through
 * PreferredSizeOf, which calls back into nested groups, and position through Place.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

namespace engine {

void LayoutElement::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    preferredWidth = s.value("preferredWidth", preferredWidth);
    preferredHeight = s.value("preferredHeight", preferredHeight);
    ignoreLayout = s.value("ignoreLayout", ignoreLayout);
}

void LayoutGroup::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    if (s.contains("padding")) {
        auto& p = s["padding"];  // [left, right, top, bottom]
        // Reads all four numbers before assigning, and at() throws on a shorter array, so a bad
        // entry leaves the old padding whole.
        padding = {p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>(), p.at(3).get<float>()};
    }
    spacing = s.value("spacing", spacing);
    if (s.contains("childAlignment")) childAlignment = ReadTextAlign(s["childAlignment"].get<std::string>());
    childControlWidth = s.value("childControlWidth", childControlWidth);
    childControlHeight = s.value("childControlHeight", childControlHeight);
    childForceExpandWidth = s.value("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = s.value("childForceExpandHeight", childForceExpandHeight);
}

// An enabled group outranks an enabled text on the same object, and a layout element then
// overrides each axis by itself. A text asking for 120 by 30 with preferredWidth 200 and
// preferredHeight -1 yields 200 by 30. Zero is a real override; only negative values are skipped.
Vec2 LayoutGroup::PreferredSizeOf(SceneObject& o) {
    Vec2 size = o.rect().size();
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->enabled())
        size = g->PreferredSize();
    else if (auto* t = o.GetComponent<Text>(); t && t->enabled())
        size = {t->PreferredWidth(), t->PreferredHeight()};
    if (auto* e = o.GetComponent<LayoutElement>()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

// Measuring and placing both start from this list, so a skipped child takes up neither room nor
// spacing in either.
std::vector<SceneObject*> LayoutGroup::LaidOutChildren() const {
    std::vector<SceneObject*> out;
    for (SceneObject* c : object().children()) {
        if (!c->activeSelf()) continue;
        if (auto* e = c->GetComponent<LayoutElement>(); e && e->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

void LayoutGroup::Place(SceneObject& child, float x, float y, float w, float h) {
    LayoutRect& r = child.rect();
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta({w, h});
    const Vec2 pv = r.pivot();
    const Vec3 sc = r.localScale();
    // The anchored position is that of the pivot, so the pivot's distance from the top-left corner
    // is added. With x 10, w 100 and pivot 0.5 the result is 60. Scaling happens about the pivot,
    // hence the factor: at scale 2 the pivot goes to 110, and the doubled width still starts at
    // 10.
    r.SetAnchoredPosition({x + w * pv.x * sc.x, -(y + h * (1 - pv.y) * sc.y)});
}

namespace {
// Part 0 is the start, 1 the middle and anything else the end: a room of 60 gives 0, 30 or 60.
// Negative room gives a negative offset, so a centred item sticks out equally on both sides.
float AlignOffset(int part, float room) { return part == 0 ? 0 : part == 1 ? room / 2 : room; }
// Returns a reference, so the same code can write either axis as well as read it.
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// Adds up along the line and takes the largest across it. In a row with 10 of padding left and
// right and spacing 5, children of 50 by 20 and 70 by 30 ask for 145 by 30 plus the vertical
// padding. Without children only the padding is left.
Vec2 LayoutGroup::LinePreferredSize(bool horizontal) {
    const int main = horizontal ? 0 : 1, cross = 1 - main;
    auto kids = LaidOutChildren();
    Vec2 total{padding.left + padding.right, padding.top + padding.bottom};
    float longest = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 p = PreferredSizeOf(*kids[i]);
        Along(total, main) += Along(p, main) + (i ? spacing : 0);
        longest = std::max(longest, Along(p, cross));
    }
    Along(total, cross) += longest;
    return total;
}

void LayoutGroup::LayOutLine(bool horizontal) {
    auto kids = LaidOutChildren();
    // Also protects the spacing sum below: size() is unsigned, so subtracting 1 from zero would
    // wrap to a huge number.
    if (kids.empty()) return;
    const int main = horizontal ? 0 : 1, cross = 1 - main;
    const bool controlMain = horizontal ? childControlWidth : childControlHeight;
    const bool controlCross = horizontal ? childControlHeight : childControlWidth;
    const bool expandMain = horizontal ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = horizontal ? childForceExpandHeight : childForceExpandWidth;
    const Vec2 size = rect().size();
    Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const float innerMain = Along(inner, main), innerCross = Along(inner, cross);
    std::vector<Vec2> sizes;
    float total = spacing * (kids.size() - 1);
    for (auto* k : kids) {
        Vec2 own = k->rect().size();
        // Measuring can run through whole nested groups, so it is skipped when neither axis is
        // controlled.
        Vec2 p = childControlWidth || childControlHeight ? PreferredSizeOf(*k) : own;
        Vec2 s;
        Along(s, main) = controlMain ? Along(p, main) : Along(own, main);
        // Across the line, a controlled child fills the inner size or takes its preferred one; an
        // uncontrolled child keeps its own.
        Along(s, cross) = controlCross ? (expandCross ? innerCross : Along(p, cross)) : Along(own, cross);
        sizes.push_back(s);
        total += Along(s, main);
    }
    float extra = innerMain - total;
    // Shares the spare room equally, not in proportion. With 300 inside, children of 50 and 70 and
    // spacing 10, extra is 170, and they become 135 and 155. Setting extra to zero then leaves
    // nothing for the alignment to shift.
    if (expandMain && controlMain && extra > 0) {
        for (auto& s : sizes) Along(s, main) += extra / kids.size();
        extra = 0;
    }
    const int mainPart = horizontal ? HorizontalPart(childAlignment) : VerticalPart(childAlignment);
    const int crossPart = horizontal ? VerticalPart(childAlignment) : HorizontalPart(childAlignment);
    // When the children don't fit, the line still starts at the padding and runs over at its far
    // end, whatever the alignment.
    float along = (horizontal ? padding.left : padding.top) + AlignOffset(mainPart, std::max(0.0f, extra));
    const float crossStart = horizontal ? padding.top : padding.left;
    for (size_t i = 0; i < kids.size(); ++i) {
        const float across = crossStart + AlignOffset(crossPart, innerCross - Along(sizes[i], cross));
        if (horizontal)
            Place(*kids[i], along, across, sizes[i].x, sizes[i].y);
        else
            Place(*kids[i], across, along, sizes[i].x, sizes[i].y);
        along += Along(sizes[i], main) + spacing;
    }
}

Vec2 HorizontalLayoutGroup::PreferredSize() { return LinePreferredSize(true); }
void HorizontalLayoutGroup::ApplyLayout() { LayOutLine(true); }
Vec2 VerticalLayoutGroup::PreferredSize() { return LinePreferredSize(false); }
void VerticalLayoutGroup::ApplyLayout() { LayOutLine(false); }

void GridLayoutGroup::ReadTemplate(const nlohmann::json& s, TemplateReader& reader) {
    LayoutGroup::ReadTemplate(s, reader);
    if (s.contains("cellSize")) cellSize = ReadVec2(s["cellSize"]);
    if (s.contains("cellSpacing")) cellSpacing = ReadVec2(s["cellSpacing"]);
    const std::string c = s.value("constraint", std::string("Flexible"));
    constraint = c == "FixedColumnCount" ? Constraint::FixedColumnCount
                 : c == "FixedRowCount"  ? Constraint::FixedRowCount
                                         : Constraint::Flexible;
    constraintCount = std::max(1, s.value("constraintCount", constraintCount));
}

// Can return more columns than there are children when the column count is fixed; both callers cap
// it.
int GridLayoutGroup::Columns(float innerWidth, int count) const {
    if (count <= 0) return 1;
    if (constraint == Constraint::FixedColumnCount) return constraintCount;
    // Division rounded up: 7 children in 3 rows need 3 columns.
    if (constraint == Constraint::FixedRowCount) return (count + constraintCount - 1) / constraintCount;
    // The last column has no spacing after it, so one spacing is added to the width before
    // dividing: 320 with cells of 100 and spacing 10 gives 330 / 110, or 3 columns. The small
    // addend keeps a rounding error from losing a column that fits exactly, and a too narrow group
    // still gets one.
    return std::max(1,
                    static_cast<int>(std::floor((innerWidth + cellSpacing.x + 0.001f) / (cellSize.x + cellSpacing.x))));
}

// In flexible mode the column count comes from the current width, so the height asked for depends
// on it too. An empty grid asks for one column's width and no rows.
Vec2 GridLayoutGroup::PreferredSize() {
    const int n = static_cast<int>(LaidOutChildren().size());
    const float innerW = rect().size().x - padding.left - padding.right;
    const int cols = std::min(std::max(n, 1), Columns(innerW, n));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    return {padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * cellSpacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y};
}

void GridLayoutGroup::ApplyLayout() {
    auto kids = LaidOutChildren();
    if (kids.empty()) return;
    const Vec2 size = rect().size();
    const float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
    const int n = static_cast<int>(kids.size());
    // Capping at n makes the block as wide as the columns in use, so alignment works on what is
    // visible: 2 children under a fixed count of 4 are centred as a block of two.
    const int cols = std::min(n, Columns(innerW, n));
    const int rows = (n + cols - 1) / cols;
    const float blockW = cols * cellSize.x + (cols - 1) * cellSpacing.x,
                blockH = rows * cellSize.y + (rows - 1) * cellSpacing.y;
    const float x0 = padding.left + AlignOffset(HorizontalPart(childAlignment), innerW - blockW);
    const float y0 = padding.top + AlignOffset(VerticalPart(childAlignment), innerH - blockH);
    // Fills row by row. With 3 columns, child 5 goes to column 2 of row 1; cells of 100 and
    // spacing 10 put it 220 right of and 110 below the block's corner.
    for (int i = 0; i < n; ++i)
        Place(*kids[i], x0 + (i % cols) * (cellSize.x + cellSpacing.x), y0 + (i / cols) * (cellSize.y + cellSpacing.y),
              cellSize.x, cellSize.y);
}

void ContentSizeFitter::ApplyFit() {
    if (horizontalFit == Fit::Unconstrained && verticalFit == Fit::Unconstrained) return;
    // Measures both axes at once, but an unconstrained axis keeps its present size below.
    Vec2 pref = LayoutGroup::PreferredSizeOf(object());
    Vec2 size = rect().size();
    if (horizontalFit == Fit::PreferredSize) size.x = pref.x;
    if (verticalFit == Fit::PreferredSize) size.y = pref.y;
    rect().SetSize(size);
}

void ContentSizeFitter::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    auto fit = [](const std::string& v) {
        // MinSize is treated just like PreferredSize, and an unknown word leaves the axis
        // unconstrained.
        return v == "PreferredSize" || v == "MinSize" ? Fit::PreferredSize : Fit::Unconstrained;
    };
    horizontalFit = fit(s.value("horizontalFit", std::string("Unconstrained")));
    verticalFit = fit(s.value("verticalFit", std::string("Unconstrained")));
}

// Run notices changed settings only through these hashes. A new setting that affects layout has to
// be added to its class's hash, or changing it will not mark the object.
std::uint64_t LayoutElement::LayoutFingerprint() const {
    return LayoutHash{}.Add(preferredWidth).Add(preferredHeight).Add(ignoreLayout).h;
}

std::uint64_t LayoutGroup::LayoutFingerprint() const {
    LayoutHash f;
    f.Add(padding.left).Add(padding.right).Add(padding.top).Add(padding.bottom).Add(spacing).Add(childAlignment);
    f.Add(childControlWidth).Add(childControlHeight).Add(childForceExpandWidth).Add(childForceExpandHeight);
    return f.h;
}

std::uint64_t GridLayoutGroup::LayoutFingerprint() const {
    // Starts from the base class's hash, so a change to the padding or alignment shows up here as
    // well.
    LayoutHash f{LayoutGroup::LayoutFingerprint()};
    return f.Add(cellSize.x)
        .Add(cellSize.y)
        .Add(cellSpacing.x)
        .Add(cellSpacing.y)
        .Add(constraint)
        .Add(constraintCount)
        .h;
}

std::uint64_t ContentSizeFitter::LayoutFingerprint() const {
    return LayoutHash{}.Add(horizontalFit).Add(verticalFit).h;
}

void UiLayout::Visit(SceneObject& o) {
    // An inactive object returns before its flags are cleared, so its pending layout waits until
    // it is active again.
    if (!o.activeSelf() || !o.layoutBelow_) return;
    // Cleared before the children are visited, so a mark set on it during their layout is not
    // wiped out.
    o.layoutBelow_ = false;
    for (std::size_t i = 0, n = o.childCount(); i < n; ++i) Visit(*o.child(i));
    if (!o.layoutDirty_) return;
    o.layoutDirty_ = false;
    // The fitter goes first because the group below reads the size it sets.
    if (auto* f = o.GetComponent<ContentSizeFitter>(); f && f->enabled())
        Guard("ContentSizeFitter", [&] { f->ApplyFit(); });
    // Setting the parent's own flag is enough here: the parent is still in its Visit, looping over
    // its children, and tests layoutDirty_ once the loop ends.
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->enabled()) {
        Guard("LayoutGroup", [&] { g->ApplyLayout(); });
        // Its preferred size follows its children: a group above asks for it again.
        if (SceneObject* p = o.parent())
            if (auto* pg = p->GetComponent<LayoutGroup>(); pg && pg->enabled()) p->layoutDirty_ = true;
    }
}

void UiLayout::Run(Scene& scene) {
    std::vector<std::pair<int, CanvasScaler*>> scalers;
    for (LayoutInput* in : scene.layoutInputs()) {
        const std::uint64_t seen = in->LayoutFingerprint();
        // The new hash is stored at once, so one change marks its object a single time.
        if (seen != in->seen_) {
            in->seen_ = seen;
            in->component_->object().MarkLayoutDirty();
        }
        if (auto* s = dynamic_cast<CanvasScaler*>(in); s && s->enabled() && s->object().activeInHierarchy()) {
            // Depth is the number of ancestors, so a scaler on a top-level object has 0.
            int depth = 0;
            for (SceneObject* p = s->object().parent(); p; p = p->parent()) ++depth;
            scalers.emplace_back(depth, s);
        }
    }
    // Outer canvases first, as the scene's order has them: an inner one undoes its parents' scale.
    std::stable_sort(scalers.begin(), scalers.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Runs before the walk, so groups and fitters see the sizes the scalers leave behind.
    for (auto& [depth, s] : scalers) s->Apply();
    auto roots = scene.roots();
    // Twice, so sizes a group gives its children reach the groups inside them.
    for (int pass = 0; pass < 2; ++pass)
        for (SceneObject* r : roots) Visit(*r);
}

// Marking everything first keeps Visit from skipping unchanged branches; inactive objects are
// still passed over.
void UiLayout::RunAll(Scene& scene) {
    scene.MarkAllLayoutDirty();
    Run(scene);
}

}  // namespace engine
