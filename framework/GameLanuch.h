#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/IGame.h"

namespace engine {
class CanvasScaler;
class SceneObject;
}  // namespace engine

namespace Zel {

// The launcher: the one place where the engine enters the game. It fixes the start-up order,
// turns the first frame into FrameWorkInit / FrameWorkLanuch, new touches into OnMouseClickDown
// and focus changes into OnAppHome / OnAppBack, and hosts the routines of plain classes.
class GameLanuch : public engine::Component {
public:
    enum class MatchMode { Horizontal = 0, Vertical = 1 };

    // The one launcher; plain classes start their routines on it.
    static inline engine::Ref<GameLanuch> _instance;
    // The launcher's child "Canvas"; its rect gives the main canvas size.
    static inline engine::Ref<engine::SceneObject> MainCanvas;

    bool isDebug = false;
    bool isGM = true;  // a newly added launcher has the developer tools on; the settings decide
    float beforeTime = 0;
    float exitTime = 0;
    bool IsFramWorkInited = false;
    int AndroidSDKVersion = 0;

    // The start scene's values for a launcher built by name.
    struct SceneValues {
        bool isDebug = false;
        bool isGM = false;
        MatchMode matchMode = MatchMode::Vertical;
    };
    // Lets the start scene build the launcher by its type name "GameLanuch" with these values.
    static void Register(SceneValues values);
    // The start scene's layout orientation; set before the component is added.
    void SetMatchMode(MatchMode mode) { matchMode = mode; }
    MatchMode GetMatchMode() const { return matchMode; }
    bool IsPad() const { return isPad; }

    // The phone-or-tablet test: diagonal / (3 x dpi) of at least 7 is a tablet; a dpi of 0 gives
    // an infinite diagonal, hence a tablet.
    static bool IsPadScreen(int width, int height, float dpi);
    // The canvas scalers' width-or-height match for that decision.
    static float MatchFor(bool isPad, MatchMode mode);
    // That match, unless it would put part of the scaler's design off a screen of this shape (a
    // desktop window's); then the match of the side that keeps all of it.
    static float FitMatch(const engine::CanvasScaler& scaler, float match, engine::Vec2 screen);
    // Sets every scaler under the launcher for the screen's size; runs again when it changes.
    void AdaptScreen();

    // Called by name from the app's Android side with the eCPM of a splash ad, as plain decimal
    // text; a value that is not a finite number of at least 0 is logged and changes nothing.
    void GetSplashAdEcpm(const std::string& value);
    bool HasUserAuthorizedPermission();
    // Drops the table hub and panel manager (their next use builds empty ones) and loads a scene.
    void LoadSene(const std::string& sceneName);

    // Focus change from the app; quitting arrives here as a focus loss.
    void OnApplicationFocus(bool hasFocus);

    // Writes what changed since the last write (the global save file, then the preferences, then
    // the records a failure kept back); every second, and wherever a result must be on the disk
    // before it shows.
    static void FlushSaves();
    // The start of the toast that tells the player why progress could not be saved.
    static constexpr const char* kNotSaved = "Progress could not be saved: ";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    // Runs one focus-loss report; an exception is logged and goes no further.
    static void Report(const char* what, const std::function<void()>& report);
    // The five FrameWorkInit listeners, in their order.
    void InitTables();
    void InitLanguage();
    void InitPanels();
    void InitSDK();
    void StartGame();

    MatchMode matchMode = MatchMode::Vertical;
    bool isPad = false;
    engine::Vec2 adaptedTo_;    // the screen size the scalers were last set for
    bool panelsReady_ = false;  // toasts can open
    engine::Connection focus_;
    std::vector<engine::Connection> initListeners_;  // the five FrameWorkInit steps
    std::unique_ptr<IGame> game;                     // kept so the start sequence may hold state
};

}  // namespace Zel
