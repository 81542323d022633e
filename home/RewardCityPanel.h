#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "home/RewardNoticeWindow.h"

// Announces a new city of the trophy road. Opened with {std::shared_ptr<RewardDataItem>}.
class RewardCityPanel : public RewardNoticeWindow {
public:
    RewardCityPanel() : RewardNoticeWindow("RewardCityPanel") {}

    engine::Ref<engine::Text> okText;
    const engine::Template* cityItemTemplate = nullptr;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;

    void OnClickClose() override;
};
