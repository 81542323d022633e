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

// Announces one trophy-road notice (clothes, make-up, categories, pictures, a mode, diamonds or
// the rating reward) in a row of pooled cells. Opened with {std::shared_ptr<RewardDataItem>}.
class RewardPanel : public Zel::PanelBase {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> rewardContent;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> OKButton;
    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> rewardTitle;
    const engine::Template* itemTemplate = nullptr;
    std::shared_ptr<RewardDataItem> notice;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OpenAnimation() override;
    void CloseAnimation() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void RecycleItems();
    void OnClickClose();

private:
    engine::SceneObject& SpawnCell();
    void SettleScale();

    engine::Connection recycle_;
    std::vector<engine::Connection> closeClicks_;
};
