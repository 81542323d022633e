#pragma once
// The game's start as the tests drive it: a headless app with the start scene, the launcher's
// start-up on its first frame, test templates in a throw-away resources folder, and a fake
// asset-bundle loader installed by the test's start sequence.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameManagers.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/GameLanuch.h"
#include "framework/IGame.h"
#include "framework/LoaderManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"

namespace paneltest {

namespace fs = std::filesystem;

// Counts what the panels ask of the loader.
struct FakeLoader : Zel::ILoader {
    static inline int unloads = 0;
    static inline int inits = 0;
    engine::Routine Init() override {
        ++inits;
        co_return;
    }
    const engine::Template* LoadPrefab(const std::string& path) override {
        return engine::Resources::Load<engine::Template>(path);
    }
    std::shared_ptr<engine::Sprite> GetGroupAssetsFromAB(const std::string&, const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<engine::Sprite> GetABAsset(const std::string&) override { return nullptr; }
    void UnloadUnUsedAtlas(bool unloadAll) override {
        if (!unloadAll) ++unloads;
    }
};

inline bool g_installLoader = true;

struct TestGame : Zel::IGame {
    void InitGame() override {
        if (g_installLoader) Zel::LoaderManager::Instance().Init(std::make_unique<FakeLoader>());
    }
};

// A resources folder of its own, with the shipped toast template and the sample tables.
class GameRun {
public:
    explicit GameRun(bool installLoader = true) {
        static int counter = 0;
        root_ = fs::temp_directory_path() / ("panels-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder left by a killed run with the same process id must not leak into this one.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Windows");
        fs::copy_file(fs::path(VESTRO_RESOURCES_DIR) / "Windows" / "Toast.json", root_ / "Windows" / "Toast.json");
        Write("Test/Panel", R"({"name": "Panel", "components": [{"type": "CanvasGroup"}],
            "children": [{"name": "Body", "children": [{"name": "Button", "components": [{"type": "Button"}]}]}]})");
        Write("Test/NoGroup", R"({"name": "NoGroup", "children": [{"name": "Body"}]})");
        Write("Test/Item", R"({"name": "Item", "children": [{"name": "Text", "components": [{"type": "Text"}]}]})");

        previousTables_ = Zel::TableRoot();
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        g_installLoader = installLoader;
        FakeLoader::unloads = 0;
        FakeLoader::inits = 0;
        Zel::Tools::ClearTypes<Zel::IGame>();
        Zel::Tools::RegisterType<Zel::IGame, TestGame>("TestGame");
        ForgetGameManagers();
        engine::RegisterUiComponents();
        Zel::GameLanuch::Register({});
        engine::Log::Clear();

        engine::AppConfig config;
        config.resourcesRoot = root_.string();
        app = std::make_unique<engine::App>(config);
        app::BuildStartScene(*app);
        Step(2);  // FrameWorkInit, then FrameWorkLanuch
    }
    ~GameRun() {
        app.reset();
        Zel::PanelController::Reset();
        Zel::LoaderManager::Reset();
        Zel::Tools::ClearTypes<Zel::IGame>();
        Zel::SetTableRoot(previousTables_);
        fs::remove_all(root_);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    void Write(const std::string& path, const std::string& json) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / (path + ".json"), std::ios::binary) << json;
    }
    void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) app->Step(dt);
    }
    // Runs frames of `dt` until `seconds` of game time have passed.
    void Wait(float seconds, float dt = 0.1f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(frames, dt);
    }
    Zel::PanelController& panels() { return Zel::PanelController::Instance(); }
    bool IsOpen(const std::string& name) {
        Zel::PanelBase* p = panels().GetPanel(name);
        return p && !p->isCaching;
    }
    const fs::path& root() const { return root_; }

    std::unique_ptr<engine::App> app;

private:
    fs::path root_;
    std::string previousTables_;
};

}  // namespace paneltest
