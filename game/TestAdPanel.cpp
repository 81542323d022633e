/*
 * Stands in for real ads on screen: OnShow reveals the banner or the full-screen part for the ad
 * type it is given, and the buttons report the outcome to the debug ad service through its
 * callbacks. Inited has to bind the parts and the service before OnShow runs. Both buttons and the
 * HideBanner event end in HidePart, which closes the panel once neither part is active.
 */
#include "game/TestAdPanel.h"

#include <any>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/EventCenter.h"
#include "game/AdsController.h"

void TestAdPanel::OnInit() {
    templatePath = "Prefabs/Panel/TestAdPanel";
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasTips;
}

void TestAdPanel::Inited() {
    engine::SceneObject& root = *panelTransform;
    videoPart = root.Find("Video");
    bannerPart = root.Find("Banner");
    if (auto* video = videoPart.get()) video->SetActive(false);
    if (auto* banner = bannerPart.get()) banner->SetActive(false);
    // Null when another kind of service is in use; the buttons then just hide the part and report
    // nothing.
    testService = dynamic_cast<ADS_TestSDK*>(Zel::AdsController::Instance().AdsInstance());
    if (auto* early = root.Find("Video/earlyBtn"))
        if (auto* button = early->GetComponent<engine::Button>())
            earlyClick_ = button->onClick.Add([this] { CloseEarly(); });
    if (auto* finish = root.Find("Video/finishBtn"))
        if (auto* button = finish->GetComponent<engine::Button>())
            finishClick_ = button->onClick.Add([this] { Finish(); });
    hideBanner_ = Zel::EventCenter::AddListener<Zel::EventType::HideBanner>(this, &TestAdPanel::HidePart);
}

void TestAdPanel::OnShow(const Zel::PanelArgs& para) {
    // The first argument must be a TestADType: an empty list makes at() throw, and another type
    // makes the cast throw.
    adType = std::any_cast<TestADType>(para.at(0));
    engine::SceneObject* video = videoPart.get();
    switch (adType) {
        case TestADType::Video:
        case TestADType::Insert:
            if (!video) break;
            video->SetActive(true);
            if (auto* name = video->Find("adName"))
                if (auto* text = name->GetComponent<engine::Text>())
                    text->SetText(adType == TestADType::Video ? "激励视频" : "插屏广告");
            break;
        case TestADType::Banner:
            if (auto* banner = bannerPart.get()) banner->SetActive(true);
            break;
    }
}

void TestAdPanel::CloseEarly() {
    if (testService) {
        if (adType == TestADType::Insert) testService->onInterstitialClose();
        if (adType == TestADType::Video) testService->onVideoClose();
    }
    HidePart();
}

void TestAdPanel::Finish() {
    // Unlike CloseEarly, a finished ad first runs the pending action, if one is set, and then
    // reports the close.
    if (testService) {
        if (adType == TestADType::Insert) {
            if (testService->tempIntersAction) testService->tempIntersAction("");
            testService->onInterstitialClose();
        }
        if (adType == TestADType::Video) {
            if (testService->tempStimulateAction) testService->tempStimulateAction("");
            testService->onVideoClose();
        }
    }
    HidePart();
}

void TestAdPanel::HidePart() {
    engine::SceneObject* part = (adType == TestADType::Banner ? bannerPart : videoPart).get();
    if (part) part->SetActive(false);
    const bool videoShown = videoPart.get() && videoPart->activeSelf();
    const bool bannerShown = bannerPart.get() && bannerPart->activeSelf();
    if (!videoShown && !bannerShown) Close();
    // The banner can still be up here only if the full-screen part was the one just hidden. Moving
    // the type to Banner makes the next HidePart act on the banner.
    if (bannerShown) adType = TestADType::Banner;
}

void TestAdPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    // Ends the subscription so that a later HideBanner event no longer reaches this panel.
    hideBanner_.Disconnect();
}
