/*
 * Forwards events to the service held by AnalyticsController and looks it up anew for each one, so
 * a service given later is used from the next event on. Until then events are dropped, not queued
 * for it.
 */
#include "game/AnalyticsTools.h"

#include "game/AnalyticsController.h"

void AnalyticsTools::EventDetailInsertADTrack(Zel::DetailInsertScene) {
    EventTrack("detail_insertad", "insertscene", "level");
}

void AnalyticsTools::EventDetailRewardADTrack(Zel::DetailRewardItemScene) {
    EventTrack("detail_adrewardItem", "rewardscene", "level");
}

void AnalyticsTools::EventTrack(const std::string& name, const std::string& parameter, const std::string& value) {
    if (auto* service = Zel::AnalyticsController::Instance().analyticsInstance())
        service->EventTrack(name, parameter, value);
}

void AnalyticsTools::EventTrack(const std::string& name) {
    if (auto* service = Zel::AnalyticsController::Instance().analyticsInstance()) service->EventTrack(name);
}
