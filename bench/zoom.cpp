// A picture the size of the doll's layers (600 x 1300, with clear and see-through parts) zoomed
// from its own size to four times it over 120 frames on a 1080 x 1920 screen, drawn two ways in
// the same run: keeping a resampled copy of every size, up to 16 of them, as the renderer once
// did ("kept"), and through the renderer's budget, which keeps none for a size that changes every
// frame and resamples only what is on screen ("budget"). Counters: kept_ms and budget_ms a frame,
// x_kept (kept over budget), kept_MB and budget_MB the copies' bytes at the end.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kW = 600, kH = 1300, kFrames = 120;

std::unique_ptr<engine::Texture> Layer() {
    auto t = std::make_unique<engine::Texture>(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int dx = x - kW / 2, dy = y - kH / 2;
            const int d = dx * dx * 4 + dy * dy;  // an upright ellipse, its rim half seen
            const std::uint8_t a = d < 240 * 240 * 4 ? 255 : d < 280 * 280 * 4 ? 128 : 0;
            t->Data()[static_cast<std::size_t>(y) * kW + x] = {static_cast<std::uint8_t>(x),
                                                               static_cast<std::uint8_t>(y), 120, a};
        }
    t->MarkChanged(t->Bounds());
    return t;
}

void Corners(int frame, engine::ScreenPoint q[4], int& w, int& h) {
    const float zoom = 1 + 3.0f * static_cast<float>(frame % kFrames) / (kFrames - 1);
    w = static_cast<int>(kW * zoom), h = static_cast<int>(kH * zoom);
    const float x = 540 - w * 0.5f, y = 700 - h * 0.4f;
    q[0] = {x, y}, q[1] = {x + w, y}, q[2] = {x + w, y + h}, q[3] = {x, y + h};
}

double Ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ZoomingPicture(benchmark::State& state) {
    auto layer = Layer();
    auto kept = engine::Renderer::CreateHeadless(1080, 1920);
    auto budget = engine::Renderer::CreateHeadless(1080, 1920);
    std::deque<std::unique_ptr<engine::Texture>> copies;  // the old way: a copy a size, 16 at most
    std::size_t keptBytes = 0;
    double keptMs = 0, budgetMs = 0;
    int frame = 0;
    for (auto _ : state) {
        engine::ScreenPoint q[4];
        int w = 0, h = 0;
        Corners(frame++, q, w, h);
        auto t0 = std::chrono::steady_clock::now();
        kept->Clear(engine::kBlack);
        auto copy = std::make_unique<engine::Texture>(w, h);
        SDL_SoftStretchLinear(layer->Surface(), nullptr, copy->Surface(), nullptr);
        copy->MarkChanged(copy->Bounds());
        kept->DrawTexture(*copy, copy->Bounds(), q, engine::kWhite);
        keptBytes += static_cast<std::size_t>(w) * h * 4;
        copies.push_back(std::move(copy));
        if (copies.size() > 16) {
            keptBytes -= static_cast<std::size_t>(copies.front()->Width()) * copies.front()->Height() * 4;
            copies.pop_front();
        }
        keptMs += Ms(t0);
        t0 = std::chrono::steady_clock::now();
        budget->Clear(engine::kBlack);
        budget->DrawTexture(*layer, layer->Bounds(), q, engine::kWhite);
        budgetMs += Ms(t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["kept_ms"] = keptMs / n;
    state.counters["budget_ms"] = budgetMs / n;
    state.counters["x_kept"] = budgetMs > 0 ? keptMs / budgetMs : 0;
    state.counters["kept_MB"] = static_cast<double>(keptBytes) / 1e6;
    state.counters["budget_MB"] = static_cast<double>(budget->scaledPictures().bytes()) / 1e6;
}
BENCHMARK(BM_ZoomingPicture)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace
