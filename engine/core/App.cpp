/*
 * Runs the engine's frames and keeps track of which app is current. Step is the one path through a
 * frame, and both run loops repeat it until Quit sets a flag. Scene loads asked for inside a frame
 * wait in pendingScene_ until the destroy sweep is done. Hooks and focus listeners draw tokens
 * from one counter and are called from a copy of their map.
 */
#include "engine/core/App.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {
namespace {
App* g_current = nullptr;
// Apps alive, oldest first: when the current one goes, the newest remaining one takes over.
std::vector<App*>& LiveApps() {
    // Built on first use, so an app made during static initialisation still finds a constructed
    // list.
    static std::vector<App*> apps;
    return apps;
}
}  // namespace

std::string BuiltArtRoot() {
#ifdef VESTRO_ART_DIR
    return VESTRO_ART_DIR;
#else
    return {};
#endif
}

// Members initialise in the order the class declares them: config_ must stay ahead of what reads
// it, and time_ ahead of the three schedulers built from it.
App::App(AppConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      routines_(time_),
      delayedCalls_(time_),
      tweens_(time_),
      resources_(config_.resourcesRoot, config_.artRoot),
      scene_(std::make_unique<Scene>()),
      backend_(std::make_unique<AppBackend>()) {
    LiveApps().push_back(this);
    g_current = this;
    scene_->SetScreenSize({static_cast<float>(config_.width), static_cast<float>(config_.height)});
}

App::~App() {
    closing_ = true;
    g_current = this;  // OnDestroy and the services' destructors see this app
    // The scene goes while services, backend and schedulers still exist, because OnDestroy may
    // call on them. Services go before the backend for the same reason.
    scene_.reset();
    services_.clear();
    backend_.reset();
    auto& live = LiveApps();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    g_current = live.empty() ? nullptr : live.back();
}

App& App::Current() {
    if (!g_current) throw std::logic_error("no engine::App is running");
    return *g_current;
}

App* App::TryCurrent() { return g_current; }

void App::SetScreen(int width, int height, float dpi) {
    config_.width = width;
    config_.height = height;
    config_.dpi = dpi;
    scene_->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

// Hooks run in token order, which is the order they were added. One removed by an earlier hook is
// skipped; one added meanwhile waits for the next run.
void App::RunHooks(Hook where) {
    auto hooks = hooks_;  // a hook may remove itself
    for (auto& [token, h] : hooks)
        if (h.first == where && hooks_.count(token)) Guard("frame hook", h.second);
}

void App::Step(float dt) {
    App* outer = g_current;
    g_current = this;  // tests may keep two apps; the stepped one is current during its frame
    inFrame_ = true;
    time_.BeginFrame(dt);
    Guard("input", [&] { backend_->PollInput(*this); });
    RunHooks(Hook::AfterInput);
    scene_->RunStartAndUpdate();
    routines_.Step();
    tweens_.Step();
    RunHooks(Hook::AfterTweens);
    delayedCalls_.Step();
    scene_->SweepDestroyed();
    if (!pendingScene_.empty()) {
        // The name is cleared first so the load happens once. With inFrame_ off, a LoadScene
        // called by the builder loads at once instead of being parked.
        std::string name = std::exchange(pendingScene_, {});
        inFrame_ = false;
        LoadSceneNow(name);
        inFrame_ = true;
    }
    RunHooks(Hook::BeforeDraw);
    Guard("draw", [&] { backend_->Draw(*this); });
    inFrame_ = false;
    // Back to the app that was current, unless it was freed during the frame.
    auto& live = LiveApps();
    // The pointer is only compared with the live apps, not dereferenced, as it may be dangling by
    // now.
    g_current = std::find(live.begin(), live.end(), outer) != live.end() ? outer : this;
}

int App::Run(int frames, float dt) {
    // The flag is checked between frames, so a frame that calls Quit still finishes, drawing
    // included.
    for (int i = 0; (frames < 0 || i < frames) && !quit_; ++i) Step(dt);
    if (!quit_) Quit(0);
    return exitCode_;
}

void AppBackend::Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

int App::RunRealTime() {
    time_.UseWallClock();
    double last = time_.RealSeconds();
    while (!quit_) {
        double now = time_.RealSeconds();
        double dt = now - last;
        last = now;
        // A stall (debugger, dragged window) must not turn into one huge step.
        Step(static_cast<float>(dt > 0.1 ? 0.1 : dt));
        // Without vsync (or with nothing presented) a frame would end at once and the loop would
        // spin; a presented frame under vsync has taken its time already.
        const double left = now + backend_->FrameSeconds() - time_.RealSeconds();
        // With a 1/60 s refresh and 5 ms of work, about 11.7 ms are left to wait. A slower frame
        // gives a negative value and goes straight on.
        if (left > 0 && !quit_) backend_->Wait(left);
    }
    return exitCode_;
}

void App::SetBackend(std::unique_ptr<AppBackend> backend) {
    // Null brings back the do-nothing backend, so backend_ can be used without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<AppBackend>();
}

int App::AddHook(Hook where, std::function<void()> fn) {
    int token = nextToken_++;
    hooks_[token] = {where, std::move(fn)};
    return token;
}

void App::RemoveHook(int token) { hooks_.erase(token); }

Connection App::AddFocusListener(std::function<void(bool)> listener) {
    const int token = nextToken_++;
    (*focusListeners_)[token] = std::move(listener);
    // The connection holds the listener map weakly and not the app, so ending it after the app is
    // gone does nothing.
    return Connection([weak = std::weak_ptr<FocusListeners>(focusListeners_), token] {
        if (auto listeners = weak.lock()) listeners->erase(token);
    });
}

void App::SetFocus(bool hasFocus) {
    if (focused_ == hasFocus) return;
    // Set before the calls, so listeners that read focused() see the new state.
    focused_ = hasFocus;
    auto listeners = *focusListeners_;
    for (auto& entry : listeners)
        if (focusListeners_->count(entry.first)) Guard("focus listener", [&] { entry.second(hasFocus); });
}

void App::Quit(int exitCode) {
    // The first exit code stays: Quit(2) followed by Quit(0) leaves 2.
    if (quit_) return;
    SetFocus(false);
    quit_ = true;
    exitCode_ = exitCode;
}

void App::RegisterScene(const std::string& name, std::function<void(App&)> builder) {
    scenes_[name] = std::move(builder);
}

bool App::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        Log::Error("LoadScene: no scene named " + name);
        return false;
    }
    // A second call before the sweep replaces the first name. A call made while drawing waits for
    // the next frame's sweep.
    if (inFrame_)
        pendingScene_ = name;
    else
        LoadSceneNow(name);
    return true;
}

void App::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Error("LoadScene: no scene named " + name);
        return;
    }
    scene_->UnloadObjects();
    scene_->SweepDestroyed();
    // Copied so that a builder registering its own name again does not destroy the function being
    // run.
    auto builder = it->second;
    Guard("scene " + name, [&] { builder(*this); });
}

}  // namespace engine
