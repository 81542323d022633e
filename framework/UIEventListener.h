#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class SceneObject;
class Toggle;
}  // namespace engine

namespace Zel {

// Turns the pointer, drag and selection events of one object into callbacks that code sets.
class UIEventListener : public engine::Component,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerClickHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public engine::SelectHandler,
                        public engine::UpdateSelectedHandler {
public:
    using VoidDelegate = std::function<void(engine::SceneObject&)>;
    using ToggleDelegate = std::function<void(engine::Toggle*)>;
    using EventDelegate = std::function<void(engine::PointerEvent&)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VoidDelegate onDrag;
    VoidDelegate onEndDrag;
    VoidDelegate onBeginDrag;
    ToggleDelegate onToggleChange;
    EventDelegate onPointerDown;
    EventDelegate onPointerUp;
    EventDelegate onDraging;

    // The listener of the component's object, added when it has none (logged).
    static UIEventListener& Get(engine::Component& component);

    void OnPointerEnter(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    // The event system's selection: a press on this object selects it, and every frame while it
    // stays selected brings an update.
    void OnUpdateSelected(engine::SelectEvent& e) override;
    void OnSelect(engine::SelectEvent& e) override;
};

}  // namespace Zel
