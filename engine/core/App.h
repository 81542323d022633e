#pragma once
// engine::App: owns the scene, the clocks, the random source and the schedulers, and runs frames.
// Frame order: input; OnStart of new components; OnUpdate; routines; tweens (scaled, then unscaled);
// delayed calls; end-of-frame destroy sweep (and a pending scene load); draw.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Invoke.h"
#include "engine/anim/RoutineRunner.h"
#include "engine/anim/Tween.h"
#include "engine/core/Connection.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class App;

// Where the window, input and drawing plug in. The default does nothing, which is the headless app.
class AppBackend {
public:
    virtual ~AppBackend() = default;
    virtual void PollInput(App& app) {}  // first step of the frame: read and dispatch input
    virtual void Draw(App& app) {}       // last step of the frame
    virtual bool headless() const { return true; }
    // Real-time runs: the shortest time a frame may take (the display's refresh), and how the
    // rest of a quicker frame is spent.
    virtual double FrameSeconds() const { return 1.0 / 60; }
    virtual void Wait(double seconds);
};

// The folder the build draws the game's pictures into; empty when the build made none.
std::string BuiltArtRoot();

struct AppConfig {
    std::string resourcesRoot = "resources";  // folder that Resources paths are relative to
    int width = 1080;                         // screen pixels
    int height = 1920;
    float dpi = 440;
    std::uint32_t seed = 5489u;            // the random source's seed
    std::string artRoot = BuiltArtRoot();  // searched after resourcesRoot
};

class App {
public:
    explicit App(AppConfig config = {});
    ~App();  // frees the scene first, so OnDestroy may still use the app
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();     // the app most recently made and still alive; throws when there is none
    static App* TryCurrent();  // the same, or null

    const AppConfig& config() const { return config_; }
    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    RoutineRunner& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    TweenManager& tweens() { return tweens_; }
    Resources& resources() { return resources_; }

    int screenWidth() const { return config_.width; }
    int screenHeight() const { return config_.height; }
    float dpi() const { return config_.dpi; }
    void SetScreen(int width, int height, float dpi);  // a resized window reports here

    void Step(float dt);  // runs one frame of `dt` unscaled seconds
    // Runs `frames` frames of 1/60 s (for ever while `frames` < 0) or until Quit; a run that ends
    // without Quit quits then. Returns the exit code.
    int Run(int frames, float dt = 1.0f / 60.0f);
    // Runs frames timed by the real clock until Quit, for a windowed backend; never more of them
    // a second than the backend's refresh allows.
    int RunRealTime();

    void SetBackend(std::unique_ptr<AppBackend> backend);
    AppBackend& backend() { return *backend_; }

    // Extra work at fixed points of the frame, for services that need no component.
    enum class Hook { AfterInput, AfterTweens, BeforeDraw };
    int AddHook(Hook where, std::function<void()> fn);  // returns a token for RemoveHook
    void RemoveHook(int token);

    // Focus: listeners hear false when the app loses focus and true when it comes back.
    // The connection removes the listener when it ends, and may outlive the app.
    Connection AddFocusListener(std::function<void(bool hasFocus)> listener);
    void SetFocus(bool hasFocus);  // only a change reaches the listeners
    bool focused() const { return focused_; }

    // Quitting counts as losing focus first, so saves reach the disk.
    void Quit(int exitCode = 0);
    bool quitRequested() const { return quit_; }
    // True while the app is torn down, its quit's last step: its scene frees its objects, the
    // ones kept across loads last.
    bool closing() const { return closing_; }
    int exitCode() const { return exitCode_; }

    // Scenes by name: LoadScene frees every object not kept across loads at the frame's end and
    // then runs the named builder.
    void RegisterScene(const std::string& name, std::function<void(App&)> builder);
    bool LoadScene(const std::string& name);     // false when no builder has that name
    void LoadSceneNow(const std::string& name);  // at once; only outside a frame

    // Services of other layers that hang off the app, made on first use and freed with it.
    template <typename T>
    T& Service() {
        auto& slot = services_[&ServiceKey<T>];
        if (!slot) slot = std::shared_ptr<void>(new T(*this), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

private:
    template <typename T>
    static inline char ServiceKey = 0;
    void RunHooks(Hook where);

    AppConfig config_;
    Time time_;
    Random random_;
    RoutineRunner routines_;
    DelayedCalls delayedCalls_;
    TweenManager tweens_;
    Resources resources_;
    std::map<const void*, std::shared_ptr<void>> services_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<AppBackend> backend_;
    std::map<int, std::pair<Hook, std::function<void()>>> hooks_;
    using FocusListeners = std::map<int, std::function<void(bool)>>;
    std::shared_ptr<FocusListeners> focusListeners_ = std::make_shared<FocusListeners>();
    std::map<std::string, std::function<void(App&)>> scenes_;
    std::string pendingScene_;
    int nextToken_ = 1;
    bool focused_ = true;
    bool quit_ = false;
    bool closing_ = false;
    bool inFrame_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
