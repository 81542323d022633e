#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PanelBase.h"
#include "home/RewardDataItem.h"

// What the two trophy-road notice windows share: a box that pops in, a row for the rewards under
// a title, and a close and an OK button that both close. Opened with
// {std::shared_ptr<RewardDataItem>}; closing shows the next queued notice.
class RewardNoticeWindow : public Zel::PanelBase {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> rewardContent;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> OKButton;
    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> rewardTitle;
    std::shared_ptr<RewardDataItem> notice;

    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OpenAnimation() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    virtual void OnClickClose() = 0;

protected:
    explicit RewardNoticeWindow(const char* window) : window_(window) {}
    const char* window() const { return window_; }

private:
    void SettleScale();

    const char* window_;
    std::vector<engine::Connection> closeClicks_;
};
