#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <filesystem>

#include <unistd.h>

#include "app/GameManagers.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AdsController.h"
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
    static void ResetSingletons() { ForgetGameManagers(); }

    services::analytics::ProductAnalytics& analytics() { return app->Service<services::analytics::ProductAnalytics>(); }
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

struct NoGame : Zel::IGame {
    void InitGame() override {}
};

// The start scene on the sample resources, with the preferences and the global save file kept
// in a throw-away data folder: the launcher's start-up runs the services as the game does.
struct StartedServices : ServicesTest {
    std::filesystem::path dir;
    std::string previousTables;

    void SetUp() override {
        ServicesTest::SetUp();
        dir =
            std::filesystem::temp_directory_path() / ("services-start-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        previousTables = Zel::TableRoot();
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        engine::RegisterUiComponents();
        ResetSingletons();  // what the app made at its start
        Zel::Tools::ClearTypes<Zel::IGame>();
        Zel::Tools::RegisterType<Zel::IGame, NoGame>("NoGame");
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        Zel::MordaData::Instance().UseStore(std::make_unique<engine::Preferences>(dir / "prefs.json"));
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        app.reset();
        app = std::make_unique<engine::App>(config);
    }
    void TearDown() override {
        ResetSingletons();
        app.reset();
        Zel::Tools::ClearTypes<Zel::IGame>();
        Zel::SetTableRoot(previousTables);
        ServicesTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    void Start(bool isDebug = false) {
        Zel::GameLanuch::Register({isDebug, false, Zel::GameLanuch::MatchMode::Vertical});
        app::BuildStartScene(*app);
        for (int i = 0; i < 3; ++i) app->Step(1.0f / 60);
    }
    // Runs frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.1f) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) app->Step(dt);
    }
    std::vector<std::string> Ltv() {
        std::vector<std::string> names;
        for (auto& line : attribution().Lines())
            if (line["kind"] == "event") names.push_back(line["name"]);
        return names;
    }
};

}  // namespace gameservices
