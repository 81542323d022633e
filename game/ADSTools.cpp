/*
 * Counts towards raising two request flags in the table hub, one step for each initTimer call, and
 * passes rewarded-video requests to the current ad service.
 */
#include "game/ADSTools.h"

#include "framework/CommonData.h"
#include "framework/GameLanuch.h"
#include "game/AdsController.h"

void ADSTools::initTimer() {
    if (auto* launcher = Zel::GameLanuch::_instance.get()) launcher->StartRoutine(Tick());
}

engine::Routine ADSTools::Tick() {
    co_await engine::WaitSeconds(1);
    Zel::CommonData& data = Zel::CommonData::Instance();
    // Counting runs only while the flag is down: with repetitiontime 30, the thirtieth tick raises
    // it and resets the counter.
    if (!data.adsrequire) {
        data.adstime += 1;
        if (data.adstime >= data.repetitiontime) {
            data.adstime = 0;
            data.adsrequire = true;
        }
    }
    if (!data.insertrequire) {
        data.inserttime += 1;
        if (data.inserttime >= data.repetitiontime) {
            data.inserttime = 0;
            data.insertrequire = true;
        }
    }
}

void ADSTools::playVideo(std::function<void()> onRewarded, const std::string& scene) {
    if (auto* ads = Zel::AdsController::Instance().AdsInstance()) ads->PlayStimulateAds(std::move(onRewarded), scene);
}
