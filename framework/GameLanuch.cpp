#include "framework/GameLanuch.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/LanguageManager.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/ToastTip.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AnalyticsMgr.h"
#include "game/SDKManager.h"
#include "services/SaveHealth.h"
#include "services/android/AndroidSide.h"

namespace Zel {

bool GameLanuch::IsPadScreen(int width, int height, float dpi) {
    const long long squares = static_cast<long long>(width) * width + static_cast<long long>(height) * height;
    const float d = std::sqrt(static_cast<float>(squares)) / (3.0f * dpi);
    return d >= 7.0f;
}

float GameLanuch::MatchFor(bool pad, MatchMode mode) {
    if (pad) return mode == MatchMode::Horizontal ? 0.0f : 1.0f;
    return mode == MatchMode::Vertical ? 0.0f : 1.0f;
}

void GameLanuch::Register(SceneValues values) {
    engine::ComponentRegistry::Register("GameLanuch", [values] {
        auto launcher = std::make_unique<GameLanuch>();
        launcher->isDebug = values.isDebug;
        launcher->isGM = values.isGM;
        launcher->matchMode = values.matchMode;
        return std::unique_ptr<engine::Component>(std::move(launcher));
    });
}

void GameLanuch::AdaptScreen() {
    engine::App& app = engine::App::Current();
    auto scalers = object().FindComponents<engine::CanvasScaler>();
    isPad = IsPadScreen(app.screenWidth(), app.screenHeight(), app.dpi());
    adaptedTo_ = {static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
    for (auto* scaler : scalers) {
        scaler->matchWidthOrHeight = FitMatch(*scaler, MatchFor(isPad, matchMode), adaptedTo_);
        scaler->Apply();
    }
}

float GameLanuch::FitMatch(const engine::CanvasScaler& scaler, float match, engine::Vec2 screen) {
    const engine::Vec2 reference = scaler.referenceResolution;
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return match;
    const float byWidth = screen.x / reference.x, byHeight = screen.y / reference.y;
    // Phones are taller than the design and tablets wider, so the decision keeps all of it in view;
    // a desktop window can take any shape and is matched by the side that keeps the whole design.
    if (match == 0 && byWidth > byHeight) return 1;
    if (match == 1 && byHeight > byWidth) return 0;
    return match;
}

void GameLanuch::OnCreate() {
    _instance = this;
    // Multi-touch is off engine-wide: only the first touch is ever seen.
    engine::SceneObject* canvas = object().Find("Canvas");
    MainCanvas = canvas;
    if (!canvas) engine::Log::Error("GameLanuch: the launcher has no child \"Canvas\"");
    Tools::Instance().RepeatInterval(-1, 1, [] {
        EventCenter::Broadcast<EventType::UpdateEverySecond>();
        // A killed process never sees the loss of focus, so what changed reaches the disk
        // within a second.
        FlushSaves();
    });
    AdaptScreen();

    for (void (GameLanuch::*step)() : {&GameLanuch::InitTables, &GameLanuch::InitLanguage, &GameLanuch::InitPanels,
                                       &GameLanuch::InitSDK, &GameLanuch::StartGame})
        initListeners_.push_back(EventCenter::AddListener<FrameEventType::FrameWorkInit>(this, step));
    IsFramWorkInited = true;

    engine::App& app = engine::App::Current();
    focus_ = app.AddFocusListener([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    auto& android = app.Service<services::android::AndroidSide>();
    AndroidSDKVersion = android.GetAndroidVersion();
    engine::Ref<GameLanuch> self(this);
    android.SetReceiver("GetSplashAdEcpm", [self](const std::string& value) {
        if (GameLanuch* launcher = self.get()) launcher->GetSplashAdEcpm(value);
    });
}

void GameLanuch::OnStart() { StartRoutine(StartUp()); }

engine::Routine GameLanuch::StartUp() {
    EventCenter::Broadcast<FrameEventType::FrameWorkInit>();
    co_await engine::NextFrame();
    EventCenter::Broadcast<FrameEventType::FrameWorkLanuch>();
}

void GameLanuch::OnUpdate() {
    engine::App& app = engine::App::Current();
    // A resized window is adapted to as the first screen was.
    if (adaptedTo_.x != static_cast<float>(app.screenWidth()) || adaptedTo_.y != static_cast<float>(app.screenHeight()))
        AdaptScreen();
    if (app.Service<engine::EventSystem>().PointerWentDownThisFrame())
        EventCenter::Broadcast<FrameEventType::OnMouseClickDown>();
    // Once the panels stand, the player hears at once when progress stops reaching the disk.
    if (panelsReady_)
        if (const std::string cause = app.Service<services::SaveHealth>().TakeNews(); !cause.empty())
            PanelController::Instance().Open<ToastTip>({ToastType::Text, std::string(kNotSaved) + cause});
}

void GameLanuch::FlushSaves() {
    // The global file first: it holds the rewards still to pay, which must never reach the disk
    // later than the results (in the preferences) that earned them.
    if (LocalDataManager::Instance().isInit) LocalDataManager::Instance().FlushChanges();
    MordaData::Instance().FlushChanges();
    if (engine::App* app = engine::App::TryCurrent()) app->Service<services::SaveHealth>().Retry();
}

void GameLanuch::OnDestroy() {
    focus_.Disconnect();
    if (auto* app = engine::App::TryCurrent()) {
        // Messages wait for the next launcher rather than reach a gone one.
        app->Service<services::android::AndroidSide>().RemoveReceiver("GetSplashAdEcpm");
    }
    if (_instance.get() == this) _instance.reset();
}

void GameLanuch::InitTables() { CommonData::Instance().Init(); }

void GameLanuch::InitLanguage() { LanguageManager::Instance().Init(); }

void GameLanuch::InitPanels() {
    PanelController::Instance().Init();
    panelsReady_ = true;
}

void GameLanuch::InitSDK() { SDKManager::Instance().Init(); }

void GameLanuch::StartGame() {
    std::string name;
    for (const auto& type : Tools::GetType<IGame>()) name = type.name;
    std::unique_ptr<IGame> created;
    try {
        created = Tools::CreateInstance<IGame>(name);
    } catch (const TypeNotFound&) {
        engine::Log::Error("未检测到IGame启动实例!");
        return;
    }
    game = std::move(created);
    game->InitGame();
}

void GameLanuch::OnApplicationFocus(bool hasFocus) {
    const float now = engine::Time::Get().realTime();
    if (!hasFocus) {
        beforeTime = now;
        EventCenter::Broadcast<FrameEventType::OnAppHome>();
        if (IsFramWorkInited) {
            // A report that fails must not keep the saves below from the disk.
            Report("AnalyticsMgr.UserProoerty", [] { AnalyticsMgr::Instance().UserProoerty(); });
            Report("ARPUCtr.Arpu", [] { ARPUCtr::Instance().Arpu(); });
        }
        LocalDataManager::Instance().SyncGlobleData();
        MordaData::Instance().Save();
        engine::App::Current().Service<services::SaveHealth>().Retry();
    } else {
        exitTime = now - beforeTime;
        EventCenter::Broadcast<FrameEventType::OnAppBack>(exitTime);
    }
}

// Adds to the first-day revenue sum on any day; only the first day's reports read it.
void GameLanuch::GetSplashAdEcpm(const std::string& value) { ARPUCtr::Instance().AddEcpm(value, "GetSplashAdEcpm"); }

void GameLanuch::Report(const char* what, const std::function<void()>& report) {
    try {
        report();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(what) + " failed: " + e.what());
    }
}

bool GameLanuch::HasUserAuthorizedPermission() {
    auto& android = engine::App::Current().Service<services::android::AndroidSide>();
    const std::string permission = services::android::AndroidSide::kStoragePermission;
    if (AndroidSDKVersion >= 30 || android.HasPermission(permission)) return true;
    android.RequestPermission(permission);  // the answer counts from a later call on
    return false;
}

void GameLanuch::LoadSene(const std::string& sceneName) {
    SingleTon<CommonData>::Reset();
    SingleTon<PanelController>::Reset();
    engine::App::Current().LoadScene(sceneName);
}

}  // namespace Zel
