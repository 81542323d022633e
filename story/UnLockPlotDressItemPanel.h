#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Connection.h"
#include "story/UnLockDialog.h"

class PlotDressItem;

// Offers a locked strip choice for its price in diamonds; a purchase picks it at once.
class UnLockPlotDressItemPanel : public UnLockDialog {
public:
    UnLockPlotDressItemPanel();

    std::weak_ptr<PlotDressItem> item;
    std::function<void()> buyCallback;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void OnConfirm();

private:
    int price_ = 0;
    engine::Connection language_, cancel_, confirm_;
};
