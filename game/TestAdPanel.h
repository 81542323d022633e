#pragma once
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "framework/PanelBase.h"
#include "game/ADS_TestSDK.h"

namespace engine {
class SceneObject;
}

// The debug ad panel: a mock banner ("Banner") and a mock full-screen ad ("Video", with the
// buttons "earlyBtn" and "finishBtn" and the text "adName"). A banner and a full-screen mock can
// be shown together; the panel closes once both are hidden.
class TestAdPanel : public Zel::PanelBase {
public:
    TestADType adType = TestADType::Video;
    engine::Ref<engine::SceneObject> bannerPart;
    engine::Ref<engine::SceneObject> videoPart;
    // The service in use when it is the debug one; otherwise none.
    ADS_TestSDK* testService = nullptr;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void CloseEarly();
    void Finish();
    void HidePart();

private:
    engine::Connection hideBanner_;
    engine::Connection earlyClick_;
    engine::Connection finishClick_;
};
