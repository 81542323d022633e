#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/MordaData.h"
#include "game/ARPUCtr.h"
#include "game/AdsSettings.h"
#include "game/AnalyticsMgr.h"
#include "game/AttributionSDK.h"
#include "game/EventAnalyticsSDK.h"
#include "game/GameManager.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/attribution/AttributionService.h"

namespace gameservices {

using Json = nlohmann::ordered_json;

// A fresh headless app with in-memory preferences and services, and every service singleton of
// the game dropped, so each test is a new install's first run.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSingletons();
        engine::Log::Clear();
        app = std::make_unique<engine::App>();
    }
    void TearDown() override {
        ResetSingletons();
        app.reset();
    }
    static void ResetSingletons() {
        Zel::CommonData::Reset();
        Zel::MordaData::Reset();
        Zel::GameData::Reset();
        Zel::EventAnalyticsSDK::Reset();
        Zel::AdsSettings::Reset();
        AnalyticsMgr::Reset();
        ARPUCtr::Reset();
        AttributionSDK::Reset();
    }

    services::analytics::ProductAnalytics& analytics() {
        return app->Service<services::analytics::ProductAnalytics>();
    }
    services::attribution::AttributionService& attribution() {
        return app->Service<services::attribution::AttributionService>();
    }
    GameManager& game() { return *GameManager::Instance(); }

    // The analytics lines of one kind ("event", "user", "timeEvent", "autoTrack").
    std::vector<Json> Lines(const std::string& kind) {
        std::vector<Json> out;
        for (auto& line : analytics().Lines())
            if (line["kind"] == kind) {
                line.erase("time");
                out.push_back(line);
            }
        return out;
    }
    std::vector<Json> Events() { return Lines("event"); }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (auto& e : Events()) names.push_back(e["name"]);
        return names;
    }
    // Real seconds pass as unscaled frame time in a headless app.
    void Wait(float seconds) { app->Step(seconds); }

    std::unique_ptr<engine::App> app;
};

}  // namespace gameservices
