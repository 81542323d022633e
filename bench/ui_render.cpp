// One 1080 x 1920 frame, software-rendered, of 300 images and 100 texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

static void BM_Frame300Images100Texts(benchmark::State& state) {
    App app(AppConfig{"resources", 1080, 1920, 440});
    SceneObject& canvas = app.scene().Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    // One texture and one sprite serve all 300 images. The largest x * 2 is 254, which still fits
    // the 8-bit channel.
    auto tex = std::make_shared<Texture>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            tex->SetPixel(x, y, {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 90, 255});
    auto sprite = Sprite::FromTexture(tex, "cell");
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = app.scene().Create("Image" + std::to_string(i), &canvas);
        o.rect().SetSizeDelta({120, 120});
        // Fills 20 rows of 15, from (-490, -900) for i = 0 to (490, 810) for i = 299. The steps of
        // 70 and 90 are smaller than the 120 size, so neighbours overlap by 50 across and 30 down.
        o.rect().SetAnchoredPosition(
            {static_cast<float>((i % 15) * 70 - 490), static_cast<float>((i / 15) * 90 - 900)});
        o.AddComponent<Image>().SetSprite(sprite);
    }
    for (int i = 0; i < 100; ++i) {
        SceneObject& o = app.scene().Create("Text" + std::to_string(i), &canvas);
        o.rect().SetSizeDelta({300, 60});
        // Makes 25 rows of 4, from (-390, -900) to (390, 900); neighbours in a row overlap by 40.
        o.rect().SetAnchoredPosition({static_cast<float>((i % 4) * 260 - 390), static_cast<float>((i / 4) * 75 - 900)});
        Text& t = o.AddComponent<Text>();
        // The number differs for each i, from 0 to 3663, so no two texts hold the same string.
        t.text = "得分 " + std::to_string(i * 37);
        t.fontSize = 40;
    }
    Display& display = app.Service<Display>();
    display.DrawFrame();  // texts render once and are kept
    for (auto _ : state) {
        display.DrawFrame();
        benchmark::DoNotOptimize(display.renderer().DrawCalls());
    }
    // Read once after the loop, not added up over the iterations.
    state.counters["draw_calls"] = display.renderer().DrawCalls();
}
BENCHMARK(BM_Frame300Images100Texts)->Unit(benchmark::kMillisecond);
