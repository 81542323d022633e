// One frame of the engine core under load: 10,000 running tweens, and a scene of 5,000 active
// objects with an update step. Aim: the tween step under 1 ms per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/App.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void OnUpdate() override {
        angle += 90 * engine::Time::Get().deltaTime();
        rect().SetRotation(angle);
    }
};

void MakeTweens(engine::App& app, int count, std::vector<float>& values) {
    auto& holder = app.scene().Create("Tweened");
    values.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            float* v = &values[static_cast<std::size_t>(i)];
            engine::Tween::Float(0, 1, 1.0f + (i % 7) * 0.1f, [v](float x) {
                *v = x;
            }).Loops(-1, engine::LoopMode::Yoyo);
        } else {
            // Half of them targeted, as the screens' moves and fades are.
            auto& o = app.scene().Create("T", &holder);
            engine::TweenAnchoredY(o, 100, 0.5f + (i % 5) * 0.1f)
                .Loops(-1, engine::LoopMode::Yoyo)
                .Ease(engine::Ease::OutBack);
        }
    }
}

void MakeScene(engine::App& app, int count) {
    // A few deep-ish branches, like canvases with panels and cells.
    auto& root = app.scene().Create("CanvasRoot");
    engine::SceneObject* parent = &root;
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) parent = &app.scene().Create("Panel", &root);
        app.scene().Create("Cell", parent).AddComponent<Spinner>();
    }
}

void BM_TweenFrame(benchmark::State& state) {
    engine::App app;
    std::vector<float> values;
    MakeTweens(app, 10000, values);
    app.Step(1.0f / 60);
    for (auto _ : state) {
        app.Step(1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(app.tweens().count());
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

void BM_SceneFrame(benchmark::State& state) {
    engine::App app;
    MakeScene(app, 5000);
    app.Step(1.0f / 60);
    for (auto _ : state) app.Step(1.0f / 60);
    state.counters["objects"] = static_cast<double>(app.scene().objectCount());
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

void BM_TweensAndSceneFrame(benchmark::State& state) {
    engine::App app;
    std::vector<float> values;
    MakeTweens(app, 10000, values);
    MakeScene(app, 5000);
    app.Step(1.0f / 60);
    for (auto _ : state) app.Step(1.0f / 60);
}
BENCHMARK(BM_TweensAndSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
