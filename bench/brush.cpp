// One brush step on a 1024 x 1024 make-up mask: a disc 64 pixels across written pixel by
// pixel, the mask uploaded, and the masked picture recomposed and re-sent.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/MaskedPicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

static void BM_BrushStep64On1024Mask(benchmark::State& state) {
    auto renderer = Renderer::CreateHeadless(64, 64);
    auto source = std::make_shared<Texture>(1024, 1024);
    source->Fill({200, 40, 120, 255});
    auto mask = std::make_shared<Texture>(1024, 1024);
    MaskedPicture picture;
    picture.Compose(source, mask).Bind(*renderer);
    mask->Bind(*renderer);
    const int radius = 32;
    int step = 0;
    for (auto _ : state) {
        // Walk the brush across the mask, alternating reveal and erase.
        const int cx = 64 + (step * 7) % 896, cy = 64 + (step * 13) % 896;
        const std::uint8_t alpha = (step / 128) % 2 ? 0 : 255;
        for (int j = cy - radius; j < cy + radius; ++j)
            for (int i = cx - radius; i < cx + radius; ++i)
                if ((i - cx) * (i - cx) + (j - cy) * (j - cy) <= radius * radius) {
                    Color32 p = mask->GetPixel(i, j);
                    if (p.a != alpha) {
                        p.a = alpha;
                        mask->SetPixel(i, j, p);
                    }
                }
        mask->Upload();
        picture.Compose(source, mask).Bind(*renderer);
        ++step;
    }
    state.counters["last_upload_px"] = mask->LastUpload().w * mask->LastUpload().h;
}
BENCHMARK(BM_BrushStep64On1024Mask)->Unit(benchmark::kMicrosecond);
