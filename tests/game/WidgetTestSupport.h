/*
 * Builds an app that moves only when a test steps it, so time and input are fully in the test's
 * hands. The constructor resets the preferences, registers the component types and clears the log
 * before it creates the app and its canvas. Tests then add boxes to the canvas, press and release
 * on them through the event system, and step frames to let things happen.
 */
#pragma once
// A headless app on the shipped resources (sounds included) with one canvas, in-memory
// preferences, and the framework's widgets registered, for the widget and sound tests.
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/MordaData.h"
#include "framework/WidgetComponents.h"

namespace widgettest {

struct WidgetApp {
    std::unique_ptr<engine::App> app;
    engine::SceneObject* canvas = nullptr;

    explicit WidgetApp(std::string resources = VESTRO_RESOURCES_DIR, int width = 1080, int height = 1920) {
        Zel::MordaData::Reset();
        engine::RegisterUiComponents();
        Zel::RegisterWidgetComponents();
        engine::Log::Clear();
        engine::AppConfig config;
        config.resourcesRoot = std::move(resources);
        config.width = width;
        config.height = height;
        app = std::make_unique<engine::App>(config);
        canvas = &app->scene().Create("Canvas");
        canvas->rect().Stretch();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
    }
    // The app goes first, so that none of its components is still alive when the preferences are
    // reset.
    ~WidgetApp() {
        app.reset();
        Zel::MordaData::Reset();
    }

    void Step(int frames = 1, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) app->Step(dt);
    }
    // Frames of `dt` until `seconds` of unscaled time have passed.
    void Wait(float seconds, float dt = 1 / 60.f) { Step(static_cast<int>(seconds / dt + 0.5f), dt); }

    // Without a parent the box is placed directly on the canvas.
    engine::SceneObject& Box(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                             engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = app->scene().Create(name, parent ? parent : canvas);
        o.rect().SetAnchoredPosition(pos);
        o.rect().SetSizeDelta(size);
        return o;
    }
    engine::EventSystem& events() { return app->Service<engine::EventSystem>(); }
    engine::Vec2 CentreOf(engine::SceneObject& o) { return o.rect().worldRect().center(); }
    // The pointer stays down after this until ReleaseOn, so a test can step frames in between to
    // make a long press. Each half runs one frame of its own.
    void PressOn(engine::SceneObject& o) {
        events().PointerDown(CentreOf(o));
        Step();
    }
    void ReleaseOn(engine::SceneObject& o) {
        events().PointerUp(CentreOf(o));
        Step();
    }
};

}  // namespace widgettest
