#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

// State a scroll view shares with its cells (subclassed by the screens).
struct ScrollContext {
    virtual ~ScrollContext() = default;
};

class Template;

// Makes one cell object under a parent; the object carries the view's cell component.
using CellMaker = std::function<SceneObject&(SceneObject& parent)>;
// Cells as copies of a template (which must outlive the view; loaded templates do).
CellMaker CellsFrom(const Template& cellTemplate);

// A cell of a snapping scroll view: made once from the cell template, then given items as
// the view scrolls. `position` runs from 0 to 1 across the viewport (top to bottom, or left
// to right).
template <class TItemData, class TContext>
class ScrollCell : public Component {
public:
    int Index() const { return index_; }
    TContext& Context() const { return *context_; }
    bool HasContext() const { return context_ != nullptr; }

    virtual void Initialize() {}
    virtual void UpdateContent(const TItemData& item) {}
    virtual void UpdatePosition(float position) {}

    // Used by the views.
    void Attach(TContext* context) { context_ = context; }
    void SetIndex(int index) { index_ = index; }

private:
    TContext* context_ = nullptr;
    int index_ = -1;
};

}  // namespace engine
