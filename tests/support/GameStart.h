#pragma once
// The start of the headless game that the tests and the benchmarks share; no GoogleTest here,
// so a benchmark includes it too.
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameManagers.h"
#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/ui/UiComponents.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/TableText.h"
#include "framework/WidgetComponents.h"

namespace testsupport {

// The app's settings on the sample resources; a caller changes what else it needs.
inline engine::AppConfig GameConfig(const std::string& resources = VESTRO_RESOURCES_DIR) {
    engine::AppConfig config;
    config.resourcesRoot = resources;
    return config;
}

// What comes before every start: the last run forgotten, the sample tables, every component and
// panel type registered, and the launcher's scene values.
inline void PrepareGameStart(const Zel::GameLanuch::SceneValues& values = {}) {
    ForgetGameManagers();
    Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
    engine::RegisterUiComponents();
    Zel::RegisterWidgetComponents();
    RegisterGameTypes();
    Zel::GameLanuch::Register(values);
}

// The start scene built on `app`, its saves in `data` (kept in memory without one); the
// launcher runs on the next frames.
inline void BuildGame(engine::App& app, const std::filesystem::path& data = {}) {
    if (!data.empty()) Zel::LocalDataManager::Instance().Library().SetStorageFolder(data);
    app::BuildStartScene(app);
}

}  // namespace testsupport
