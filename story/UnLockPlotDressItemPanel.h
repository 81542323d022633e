#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "framework/PanelBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class PlotDressItem;

// Offers a locked strip choice for its price in diamonds; a purchase picks it at once.
class UnLockPlotDressItemPanel : public Zel::PanelBase {
public:
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> contentTxt;
    engine::Ref<engine::Text> cancelTxt;
    engine::Ref<engine::Text> confirmTxt;
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> confirmButton;
    std::weak_ptr<PlotDressItem> item;
    std::function<void()> buyCallback;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void InitText();
    void OnCancel();
    void OnConfirm();

private:
    int price_ = 0;
    engine::Connection language_, cancel_, confirm_;
};
