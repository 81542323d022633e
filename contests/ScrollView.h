#pragma once
#include <functional>
#include <vector>

#include "contests/CityBannerScrollView.h"
#include "engine/ui/Carousel.h"
#include "framework/BaseGridView.h"

namespace engine {
class Template;
}

// The matching screen's wheel of theme banners: a looping carousel whose selection is the
// context's `SelectedIndex`. While it is not interactable, taps and drags leave it alone.
class ScrollView : public engine::Carousel<Zel::BaseItemData, Zel::BaseContext, CityBannerScrollView> {
public:
    const engine::Template* cityBanner = nullptr;
    std::function<void(int)> onSelectionChanged;
    bool interactable = true;

    void Initialize();
    void UpdateData(const std::vector<Zel::BaseItemData>& items);
    void SelectCell(int index);
    void SelectPrevCell();
    void SelectNextCell();
    void OnSelectionChanged(std::function<void(int)> callback) { onSelectionChanged = std::move(callback); }
    void UpdateSelection(int index);
    int Count() const { return static_cast<int>(Items().size()); }

    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;

private:
    bool initialized_ = false;
};
