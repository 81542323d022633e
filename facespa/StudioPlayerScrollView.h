#pragma once
#include <functional>
#include <vector>

#include "engine/ui/Carousel.h"
#include "facespa/StudioPlayerItem.h"
#include "framework/BaseGridView.h"

namespace engine {
class Template;
}

// The studio's carousel of customer cards, one card a screen, moved by the window's previous and
// next buttons.
class StudioPlayerScrollView : public engine::Carousel<Zel::BaseItemData, Zel::BaseContext, StudioPlayerItem> {
public:
    const engine::Template* PlayerItemContent = nullptr;  // the card template
    std::function<void(int)> onSelectionChanged;
    int _index = 0;  // the selected card as the window reads it

    void Initialize();
    void UpdateData(const std::vector<Zel::BaseItemData>& items);
    void SelectCell(int index);
    void SelectNextCell() { SelectCell(Context().SelectedIndex + 1); }
    void SelectPrevCell() { SelectCell(Context().SelectedIndex - 1); }
    void OnSelectionChanged(std::function<void(int)> callback) { onSelectionChanged = std::move(callback); }
    int Count() const { return static_cast<int>(Items().size()); }

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override { Initialize(); }

private:
    void ApplySelection(int index);
    bool initialized_ = false;
};
