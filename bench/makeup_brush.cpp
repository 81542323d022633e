// One frame of dragging a make-up tool over a painted category whose masks are 1024 x 1024:
// every mask paints the frame's segment (a 60-pixel move: the end disc and 11 curve points) and
// the picture drawn through it takes the change. Aim: at most 50 microseconds a mask a frame.
// Beside it, the plain way: an RGBA mask re-sent whole, with its picture, after every disc.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "dressup/MakeUpMask.h"
#include "engine/core/App.h"
#include "engine/render/AlphaMask.h"
#include "engine/render/MaskedPicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace {

constexpr int kSize = 1024;
constexpr float kPath = 300;   // the brush circles the picture's centre at this distance
constexpr float kStep = 0.2f;  // radians a frame: a 60-pixel chord

std::shared_ptr<engine::Texture> Picture() {
    auto t = std::make_shared<engine::Texture>(kSize, kSize, "lips");
    t->Fill({205, 18, 64, 255});
    return t;
}

engine::Vec2 BrushAt(long frame) {
    const float a = frame * kStep;
    return {540 + kPath * std::cos(a), 960 + kPath * std::sin(a)};
}

void BM_DragFrameOverMasks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::AppConfig config;
    config.resourcesRoot = VESTRO_RESOURCES_DIR;
    engine::App app(config);
    auto renderer = engine::Renderer::CreateHeadless(64, 64);
    auto source = Picture();
    std::vector<MakeUpMask*> masks;
    std::vector<std::unique_ptr<engine::MaskedPicture>> pictures;
    for (int i = 0; i < count; ++i) {
        auto& o = app.scene().Create("mask");
        auto& image = o.AddComponent<engine::Image>();
        image.SetSprite(engine::Sprite::FromTexture(source, "lips"));
        image.SetNativeSize();
        o.rect().SetPosition({540, 960, 0});
        auto& mask = o.AddComponent<MakeUpMask>();
        mask.OnStart(i == count - 1);
        masks.push_back(&mask);
        pictures.push_back(std::make_unique<engine::MaskedPicture>());
        pictures.back()->Compose(source, mask.maskTexture).Bind(*renderer);
        const engine::Vec2 start = BrushAt(0);
        mask.OnDrag({start.x, start.y, 0});
    }
    long frame = 1;
    for (auto _ : state) {
        const engine::Vec2 p = BrushAt(frame);
        // Each lap the brush value turns, so the path always has pixels to change.
        const bool reveal = (frame * kStep / 6.2831853f) - std::floor(frame * kStep / 6.2831853f) < 0.5f;
        for (int i = 0; i < count; ++i) {
            MakeUpMask& mask = *masks[i];
            mask.aphValue = (i == count - 1) == reveal ? 1.0f : 0.0f;
            mask.OnDrag({p.x, p.y, 0});
            mask.maskTexture->Upload();
            pictures[i]->Compose(source, mask.maskTexture).Bind(*renderer);
        }
        ++frame;
    }
    // Seconds a mask a frame (printed with its unit prefix: "u" is microseconds).
    state.counters["per_mask"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragFrameOverMasks)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The plain way: each disc written into an RGBA mask, then the whole mask and its picture re-sent.
void BM_DragFrameOverMasksWholeUploads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto renderer = engine::Renderer::CreateHeadless(64, 64);
    auto source = Picture();
    std::vector<std::shared_ptr<engine::Texture>> masks;
    std::vector<std::unique_ptr<engine::MaskedPicture>> pictures;
    for (int i = 0; i < count; ++i) {
        masks.push_back(std::make_shared<engine::Texture>(kSize, kSize));
        masks.back()->Bind(*renderer);
        pictures.push_back(std::make_unique<engine::MaskedPicture>());
        pictures.back()->Compose(source, masks.back()).Bind(*renderer);
    }
    long frame = 1;
    for (auto _ : state) {
        const engine::Vec2 from = BrushAt(frame - 1), to = BrushAt(frame);
        const std::uint8_t value = (frame / 31) % 2 ? 0 : 255;
        for (int i = 0; i < count; ++i) {
            engine::Texture& mask = *masks[i];
            for (int d = 0; d <= 11; ++d) {
                const float t = d / 11.0f;
                const int cx = static_cast<int>(from.x + (to.x - from.x) * t) - 540 + kSize / 2;
                const int cy = static_cast<int>(from.y + (to.y - from.y) * t) - 960 + kSize / 2;
                for (int j = cy - 15; j < cy + 15; ++j)
                    for (int x = cx - 15; x < cx + 15; ++x)
                        if ((x - cx) * (x - cx) + (j - cy) * (j - cy) <= 225 && x >= 0 && j >= 0 && x < kSize &&
                            j < kSize) {
                            engine::Color32 px = mask.GetPixel(x, j);
                            if (px.a != value) {
                                px.a = value;
                                mask.SetPixel(x, j, px);
                            }
                        }
                mask.MarkChanged(mask.Bounds());
                mask.Upload();
                pictures[i]->Compose(source, masks[i]).Bind(*renderer);
            }
        }
        ++frame;
    }
    // Seconds a mask a frame (printed with its unit prefix: "u" is microseconds).
    state.counters["per_mask"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragFrameOverMasksWholeUploads)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
