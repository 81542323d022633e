#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PanelBase.h"
#include "home/RewardDataItem.h"

// Announces a new city of the trophy road. Opened with {std::shared_ptr<RewardDataItem>}.
class RewardCityPanel : public Zel::PanelBase {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> rewardContent;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> OKButton;
    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> rewardTitle;
    engine::Ref<engine::Text> okText;
    const engine::Template* cityItemTemplate = nullptr;
    std::shared_ptr<RewardDataItem> notice;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OpenAnimation() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void OnClickClose();

private:
    std::vector<engine::Connection> closeClicks_;
};
