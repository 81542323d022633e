/*
 * Passes each request to the base class first and then adds the mock side: the temporary actions
 * are set, and only after that does TestAdPanel open in the matching mode. HideBanner opens
 * nothing and broadcasts an event instead.
 */
#include "game/ADS_TestSDK.h"

#include "framework/EventCenter.h"
#include "framework/PanelController.h"
#include "game/TestAdPanel.h"

ADS_TestSDK::ADS_TestSDK() {
    // The check keeps a second instance from registering the same panel name again.
    if (!Zel::PanelController::IsRegistered("TestAdPanel")) Zel::PanelController::Register<TestAdPanel>("TestAdPanel");
}

void ADS_TestSDK::InitAds() { ADS_BaseSDK::InitAds(); }

void ADS_TestSDK::PlayInsertAds(std::function<void()> done, bool countsForTimer, const std::string& scene) {
    ADS_BaseSDK::PlayInsertAds(std::move(done), countsForTimer, scene);
    if (tempIntersAction) cleanTempIntersAction();
    setTempIntersAction();
    Zel::PanelController::Instance().Open<TestAdPanel>({TestADType::Insert});
}

bool ADS_TestSDK::PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) {
    ADS_BaseSDK::PlayStimulateAds(std::move(onRewarded), scene);
    if (tempStimulateAction) cleanTempStimulateAction();
    setTempStimulateAction();
    videoHandle();
    Zel::PanelController::Instance().Open<TestAdPanel>({TestADType::Video});
    // No ad has to load here, so the request succeeds unconditionally.
    return true;
}

void ADS_TestSDK::ShowBanner(int position) {
    ADS_BaseSDK::ShowBanner(position);
    Zel::PanelController::Instance().Open<TestAdPanel>({TestADType::Banner});
}

void ADS_TestSDK::HideBanner() {
    ADS_BaseSDK::HideBanner();
    Zel::EventCenter::Broadcast<Zel::EventType::HideBanner>();
}
