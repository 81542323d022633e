#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/PlayerPrefsData.h"
#include "services/analytics/ProductAnalytics.h"
#include "support/GameRun.h"

namespace testsupport {

// The headless game started as a player starts it, for the tests that drive its screens: taps go
// through the input layer, time moves in steps of `step` seconds.
//
// With a `folder` name the game keeps its saves in a data folder of the test's own (removed
// afterwards) and `Launch` starts it as a new process on that folder would; without one the saves
// stay in the app's memory and `StartInMemory` starts it.
class StartedGame : public ::testing::Test {
protected:
    // `settle`: how long a tap waits for what it opens to pop in.
    explicit StartedGame(const char* folder = nullptr, float frame = 0.05f, float afterTap = 0.4f)
        : folder_(folder ? folder : ""), step(frame), settle(afterTap) {}

    void SetUp() override {
        Forget();
        previousTables_ = Zel::TableRoot();
        if (!folder_.empty()) {
            static int counter = 0;
            dir = std::filesystem::temp_directory_path() /
                  (folder_ + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
            ClearData();
        }
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        engine::RegisterUiComponents();
        Zel::RegisterWidgetComponents();
        RegisterGameTypes();
        engine::Log::Clear();
    }
    void TearDown() override {
        app.reset();
        Zel::PoolManager::DestroyAllPools();
        Forget();
        // Panels a test stood in for take their names back.
        RegisterGameTypes();
        Zel::SetTableRoot(previousTables_);
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    static void Forget() {
        ForgetGameRun();
        Zel::LocalDataManager::Reset();
        Zel::Tools::Reset();
    }

    // --- a game on the data folder ---

    // A new process on the data folder, up to the home screen. `prefs` runs on the saved
    // preferences before the start; a returning player has finished the tutorial.
    void Launch(const std::function<void()>& prefs = {}, bool returning = true) {
        Forget();
        Zel::MordaData::Instance().UseStore(std::make_unique<engine::Preferences>(dir / "prefs.json"));
        if (returning) PlayerPrefsData::IsGuideComplete(true);
        SavedBeforeLaunch();
        if (prefs) prefs();
        engine::Log::Clear();
        app = std::make_unique<engine::App>(Config());
        AppMade();
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        Zel::GameLanuch::Register({});
        app::BuildStartScene(*app);
        Wait(5);
        ASSERT_TRUE(IsOpen("HomePanel"));
        AtHome();
    }
    // What every launch of the test has saved before the start (after `returning`, before `prefs`).
    virtual void SavedBeforeLaunch() {}
    // Stand-ins the new app takes before the game starts on it.
    virtual void AppMade() {}
    // Each launch, once the home screen is open.
    virtual void AtHome() {}
    // The process ends. With `focusLost` the player left the app first, which writes every save;
    // without it the process is as if killed: only what the game wrote on its own is on disk.
    void Quit(bool focusLost = true) {
        if (focusLost) app->SetFocus(false);
        app.reset();
    }
    void Restart(bool focusLost = true) {
        Quit(focusLost);
        Launch();
    }
    // A new install: the data folder emptied.
    void ClearData() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    // --- a game on saves in memory ---

    // The app's settings on `resources`; a test changes what else it needs (the screen's size).
    static engine::AppConfig Config(const std::string& resources = VESTRO_RESOURCES_DIR) {
        engine::AppConfig config;
        config.resourcesRoot = resources;
        return config;
    }
    // A new app from its first frame, its saves in the app's memory; `prefs` runs on them once
    // the app stands, before the start scene.
    void StartInMemory(const std::function<void()>& prefs, const engine::AppConfig& config = Config(),
                       bool gm = false) {
        Zel::GameLanuch::Register({false, gm, Zel::GameLanuch::MatchMode::Vertical});
        app = std::make_unique<engine::App>(config);
        if (prefs) prefs();
        app::BuildStartScene(*app);
        Step(2);
    }

    // --- time and touches ---

    virtual void Step(int frames) {
        for (int i = 0; i < frames; ++i) app->Step(step);
    }
    void Wait(float seconds) { Step(static_cast<int>(seconds / step + 0.5f)); }
    engine::ScriptRunner::Result Script(const std::string& text) { return engine::ScriptRunner(*app, step).Run(text); }
    // A script's "tap" on the object at `path`, then the settle time.
    void Tap(const std::string& path) {
        auto result = Script("tap " + path);
        ASSERT_TRUE(result.ok) << result.message;
        Wait(settle);
    }
    // A finger on the object's centre, through the input layer, then the settle time. Unless
    // `through` (or the fixture clears `coverChecked`), the object must be what the finger meets.
    void Tap(engine::SceneObject& o, bool through = false) {
        engine::UiLayout::Run(app->scene());  // where the layout groups put it this frame
        auto c = o.rect().worldCorners();
        const engine::Vec2 p{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        auto& events = app->Service<engine::EventSystem>();
        if (coverChecked && !through) {
            engine::SceneObject* hit = events.Raycast(p);
            ASSERT_TRUE(hit && (hit == &o || hit->IsChildOf(o)))
                << o.path() << " is covered by " << (hit ? hit->path() : "nothing");
        }
        events.PointerDown(p);
        Step(1);
        events.PointerUp(p);
        Wait(settle);
    }
    // The finger on the object found at `path`.
    void TapFound(const std::string& path, bool through = false) {
        engine::SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        Tap(*o, through);
    }

    // --- what the screen shows ---

    bool IsOpen(const std::string& name) {
        Zel::PanelBase* p = Zel::PanelController::Instance().GetPanel(name);
        return p && !p->isCaching && p->panelTransform.get();
    }
    engine::SceneObject* Find(const std::string& path) { return app->scene().Find(path); }
    bool Shows(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        engine::SceneObject* o = Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // The text of the floating tip on screen, "" without one.
    std::string TipShown() {
        engine::SceneObject* layer = Find("CanvasRoot/CanvasTips");
        if (!layer) return "";
        for (engine::SceneObject* tip : layer->children())
            if (tip->activeInHierarchy())
                if (engine::SceneObject* t = tip->Find("Text"))
                    if (auto* text = t->GetComponent<engine::Text>()) return text->text;
        return "";
    }
    static const std::string& Language(int id) { return Zel::CommonData::Instance().LanguageData.at(id).text; }
    // The properties of every analytics event of that name, oldest first.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& line : app->Service<services::analytics::ProductAnalytics>().Lines())
            if (line["kind"] == "event" && line["name"] == name) out.push_back(line["properties"]);
        return out;
    }
    bool Sent(const std::string& event) {
        for (auto& line : app->Service<services::analytics::ProductAnalytics>().Lines())
            if (line["kind"] == "event" && line["name"] == event) return true;
        return false;
    }
    // Into the build tree's "screenshots" folder.
    void Screenshot(const std::string& name) {
        const std::filesystem::path out = std::filesystem::path(VESTRO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(out);
        app->Service<engine::Display>().Capture()->SavePNG((out / name).string());
    }

    std::filesystem::path dir;  // the data folder
    std::unique_ptr<engine::App> app;
    const std::string folder_;
    float step, settle;
    bool coverChecked = true;

private:
    std::string previousTables_;
};

}  // namespace testsupport
