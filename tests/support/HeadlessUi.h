#pragma once
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace testsupport {

// A headless 1080 x 1920 app with one scaled canvas and its event system, for widget tests:
// build under `canvas`, then press and release through the input layer.
struct HeadlessUi : ::testing::Test {
    engine::App app;
    engine::SceneObject& canvas;
    engine::EventSystem& events;

    explicit HeadlessUi(float dpi = 160)
        : app(engine::AppConfig{"resources", 1080, 1920, dpi}),
          canvas(app.scene().Create("Canvas")),
          events(app.Service<engine::EventSystem>()) {
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
    }
    void Press(engine::Vec2 p) {
        events.PointerDown(p);
        app.Step(1 / 60.f);
    }
    void Release(engine::Vec2 p) {
        events.PointerUp(p);
        app.Step(1 / 60.f);
    }
    void Tap(engine::Vec2 p) {
        Press(p);
        Release(p);
    }
};

}  // namespace testsupport
