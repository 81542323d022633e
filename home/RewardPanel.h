#pragma once
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "home/RewardNoticeWindow.h"

// Announces one trophy-road notice (clothes, make-up, categories, pictures, a mode, diamonds or
// the rating reward) in a row of pooled cells. Opened with {std::shared_ptr<RewardDataItem>}.
class RewardPanel : public RewardNoticeWindow {
public:
    RewardPanel() : RewardNoticeWindow("RewardPanel") {}

    const engine::Template* itemTemplate = nullptr;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void CloseAnimation() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void RecycleItems();
    void OnClickClose() override;

private:
    engine::SceneObject& SpawnCell();

    engine::Connection recycle_;
};
