/*
 * Keeps one selected cell in a carousel. Taps, the previous and next steps and settled drags all
 * end in UpdateSelection, which stores the index in the shared context, refreshes the cells and
 * calls the listener. SelectCell scrolls to the cell as well.
 */
#include "contests/ScrollView.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Ease.h"
#include "engine/core/Template.h"
#include "framework/SoundManager.h"

void ScrollView::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("cityBanner"); it != s.end()) cityBanner = reader.LoadTemplate(*it);
    if (auto it = s.find("viewport"); it != s.end()) reader.BindRef(*it, viewport);
    cellInterval = s.value("cellInterval", cellInterval);
    scrollOffset = s.value("scrollOffset", scrollOffset);
    loop = s.value("loop", true);
    axis = s.value("vertical", false) ? Axis::Vertical : Axis::Horizontal;
}

void ScrollView::OnCreate() { Initialize(); }

void ScrollView::Initialize() {
    // Initialize is public and also runs from OnCreate, so a second call must not add the
    // selection handler again.
    if (initialized_) return;
    initialized_ = true;
    if (cityBanner) SetCellTemplate(engine::CellsFrom(*cityBanner));
    engine::Ref<ScrollView> self(this);
    Context().OnCellClicked = [self](int index) {
        ScrollView* view = self.get();
        if (view && view->interactable) view->SelectCell(index);
    };
    // A drag that settles on a banner makes it the selection.
    Carousel::onSelectionChanged
        .Add([self](int index) {
            if (ScrollView* view = self.get(); view && view->interactable) view->UpdateSelection(index);
        })
        .Release();
}

void ScrollView::UpdateData(const std::vector<Zel::BaseItemData>& items) { UpdateContents(items); }

void ScrollView::SelectCell(int index) {
    if (Count() == 0) return;
    // Stepping back from the first cell asks for -1 and wraps to the end: with five items, -1
    // becomes 4.
    if (index < 0) index = Count() - 1;
    UpdateSelection(index);
    ScrollTo(index, 0.35f, engine::Ease::OutCubic);
}

void ScrollView::SelectPrevCell() {
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlaySound();
    SelectCell(Context().SelectedIndex - 1);
}

void ScrollView::SelectNextCell() {
    if (Context().SelectedIndex + 1 < Count()) SelectCell(Context().SelectedIndex + 1);
}

void ScrollView::UpdateSelection(int index) {
    // Reporting the index that is already selected neither refreshes the cells nor calls the
    // listener, so a tap followed by a settle on the same cell is announced once.
    if (index == Context().SelectedIndex) return;
    Context().SelectedIndex = index;
    Refresh();
    if (onSelectionChanged) onSelectionChanged(index);
}

void ScrollView::OnBeginDrag(engine::PointerEvent& e) {
    if (interactable) Carousel::OnBeginDrag(e);
}
void ScrollView::OnDrag(engine::PointerEvent& e) {
    if (interactable) Carousel::OnDrag(e);
}
void ScrollView::OnEndDrag(engine::PointerEvent& e) {
    if (interactable) Carousel::OnEndDrag(e);
}
