/*
 * Keeps one selected card for the buttons, taps and drags. SelectCell and a settled drag both end
 * in ApplySelection, which updates the context, refreshes the cards and then tells the window.
 */
#include "facespa/StudioPlayerScrollView.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"

void StudioPlayerScrollView::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("PlayerItemContent"); it != s.end()) PlayerItemContent = reader.LoadTemplate(*it);
    if (auto it = s.find("viewport"); it != s.end()) reader.BindRef(*it, viewport);
    cellInterval = s.value("cellInterval", 1.0f);
    scrollOffset = s.value("scrollOffset", 0.5f);
    loop = false;
}

void StudioPlayerScrollView::Initialize() {
    // A second run would add the drag listener again.
    if (initialized_) return;
    initialized_ = true;
    if (PlayerItemContent) SetCellTemplate(engine::CellsFrom(*PlayerItemContent));
    engine::Ref<StudioPlayerScrollView> self(this);
    Context().OnCellClicked = [self](int index) {
        if (StudioPlayerScrollView* view = self.get()) view->SelectCell(index);
    };
    Context().SelectedIndex = 0;
    // A drag that settles on another card makes it the selection, so the window's buttons and
    // OK always speak of the card in view.
    Carousel::onSelectionChanged
        .Add([self](int index) {
            StudioPlayerScrollView* view = self.get();
            // SelectCell sets SelectedIndex before it jumps, so a report of that same card is
            // ignored here.
            if (view && index != view->Context().SelectedIndex && index < view->Count()) {
                // No jump is needed, as the drag has already brought the card into view.
                view->_index = index;
                view->ApplySelection(index);
            }
        })
        .Release();
}

void StudioPlayerScrollView::UpdateData(const std::vector<Zel::BaseItemData>& items) { UpdateContents(items); }

void StudioPlayerScrollView::SelectCell(int index) {
    // The range test also stops the previous and next buttons at the first and last card.
    if (index < 0 || index >= Count() || index == Context().SelectedIndex) return;
    _index = index;
    ApplySelection(index);
    JumpTo(index);
}

void StudioPlayerScrollView::ApplySelection(int index) {
    Context().SelectedIndex = index;
    Refresh();
    if (onSelectionChanged) onSelectionChanged(index);
}
