/*
 * Runs the minute counter on the launcher, and starts nothing while there is no launcher.
 */
#include "game/AttributionSDK.h"

#include "framework/GameLanuch.h"
#include "framework/MordaData.h"

void AttributionSDK::StartMinuteCounter() {
    if (auto* launcher = Zel::GameLanuch::_instance.get()) launcher->StartRoutine(MinuteCounter());
}

engine::Routine AttributionSDK::MinuteCounter() {
    while (true) {
        co_await engine::WaitSeconds(60);
        auto& prefs = Zel::MordaData::Instance();
        // The first tick picks up the saved total, so a stored 41 becomes 42.
        if (totalMins == 0) totalMins = prefs.GetInt("totalMins", 0);
        totalMins += 1;
        prefs.SetInt("totalMins", totalMins);
    }
}
