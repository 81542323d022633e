#pragma once
#include <memory>
#include <vector>

#include "contests/PractiseBanner.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "framework/PanelBase.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The practice window behind the home screen's practice button: the period's practice themes
// and the time left in the practice period. Past the practice reward limit a start asks first,
// in the window's own limit dialog.
class PractiseEventWindow : public Zel::PanelBase {
public:
    std::vector<std::unique_ptr<PractiseBanner>> banners;
    engine::Ref<engine::SceneObject> tip;
    engine::Ref<engine::SceneObject> tipMask;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::SceneObject> rewardCountlimitWindow;
    bool limitDialogReady = false;
    int id = 0;

    void OnInit() override;
    void Inited() override;
    void OnClosed() override;

    void SetupWindow();
    void CreateBanners();
    void RefreshCountdown();
    void ShowLimitDialog(int themeId);
    void CloseLimitDialog(bool start);
    void OnLimitCancel() { CloseLimitDialog(false); }
    void OnLimitContinue() { CloseLimitDialog(true); }
    void ShowTip();
    void HideTip();
    void OnCloseClick();

private:
    std::vector<engine::Connection> connections_;
};
