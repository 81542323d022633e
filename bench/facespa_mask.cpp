// One frame of painting a face-spa mask the size of the face mask (520 x 680): the tool's tip
// moves 60 pixels, so the brush of radius 30 stamps the new point and the 11 points of the
// curve, counting every pixel it changes; then the frame publishes the change once and the
// picture drawn through the mask takes it. Aim: at most 50 microseconds a frame.
// Beside it, the counting stamps alone on the pure canvas.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/AlphaMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "facespa/FaceSpaMask.h"
#include "facespa/FaceSpaMaskCanvas.h"

namespace {

constexpr int kW = 520, kH = 680;
constexpr float kPath = 200;   // the tip circles the picture's centre at this distance
constexpr float kStep = 0.3f;  // radians a frame: a 60-pixel chord
constexpr long kLap = 21;      // frames a lap; each lap starts on a fresh mask

std::shared_ptr<engine::Texture> Picture() {
    auto t = std::make_shared<engine::Texture>(kW, kH, "face_mask");
    t->Fill({168, 217, 154, 255});
    return t;
}

engine::Vec2 TipAt(long frame) {
    const float a = frame * kStep;
    return {540 + kPath * std::cos(a), 960 + kPath * std::sin(a)};
}

void BM_FaceSpaMaskFrame(benchmark::State& state) {
    engine::AppConfig config;
    config.resourcesRoot = VESTRO_RESOURCES_DIR;
    engine::App app(config);
    auto renderer = engine::Renderer::CreateHeadless(64, 64);
    auto source = Picture();
    auto& o = app.scene().Create("mask");
    auto& image = o.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::FromTexture(source, "face_mask"));
    image.SetNativeSize();
    o.rect().SetPosition({540, 960, 0});
    auto& mask = o.AddComponent<Mask_FaceSpaMask>();
    mask.OnStart();
    engine::MaskedPicture picture;
    picture.Compose(source, mask.maskTex).Bind(*renderer);
    mask.OnDrag(TipAt(0));
    long frame = 1;
    std::int64_t changed = 0;
    for (auto _ : state) {
        if (frame % kLap == 0) {
            state.PauseTiming();
            changed += mask.canvas.colorA;
            mask.canvas.ReStart();
            mask.maskTex->Upload();
            picture.Compose(source, mask.maskTex).Bind(*renderer);
            state.ResumeTiming();
        }
        mask.OnDrag(TipAt(frame));
        benchmark::DoNotOptimize(mask.canvas.Reached());
        mask.maskTex->Upload();
        picture.Compose(source, mask.maskTex).Bind(*renderer);
        ++frame;
    }
    state.counters["pixels_per_frame"] =
        benchmark::Counter(static_cast<double>(changed + mask.canvas.colorA), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FaceSpaMaskFrame)->Unit(benchmark::kMicrosecond);

// The stamps of a frame alone, on the canvas: 12 discs of radius 30 with their count.
void BM_FaceSpaCanvasStamps(benchmark::State& state) {
    FaceSpaMaskCanvas canvas;
    canvas.Setup(kW, kH, std::vector<std::uint8_t>(static_cast<size_t>(kW) * kH, 255), true);
    long frame = 1;
    auto stamp = [&](engine::Vec2 p) { canvas.Stamp(p - engine::Vec2{540, 960}); };
    canvas.OnDrag(TipAt(0), stamp);
    for (auto _ : state) {
        if (frame % kLap == 0) {
            state.PauseTiming();
            canvas.ReStart();
            state.ResumeTiming();
        }
        canvas.OnDrag(TipAt(frame), stamp);
        benchmark::DoNotOptimize(canvas.Reached());
        ++frame;
    }
}
BENCHMARK(BM_FaceSpaCanvasStamps)->Unit(benchmark::kMicrosecond);

}  // namespace
