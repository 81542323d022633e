/*
 * Checks that edits to an alpha mask reach the composed picture, that only the edited rectangle is
 * sent again, and that the resulting alpha is right. Each test puts a source texture and a mask
 * through a MaskedPicture and reads pixels and upload counters of the texture that Compose hands
 * back. Set only gathers a pending rectangle and Upload publishes it, so an edit has to go through
 * Set, Upload and Compose in that order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/render/AlphaMask.h"
#include "engine/render/MaskedPicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
std::shared_ptr<Texture> SolidTexture(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture>(w, h);
    t->Fill(c);
    return t;
}
}  // namespace

TEST(AlphaMask, EditsPublishOnceAsOneRectangleAndTheComposedPictureResendsOnlyThat) {
    auto renderer = Renderer::CreateHeadless(64, 64);
    auto source = SolidTexture(64, 32, {200, 40, 120, 255});
    auto mask = std::make_shared<AlphaMask>(64, 32, 0);
    MaskedPicture picture;
    Texture& out = picture.Compose(source, mask);
    // The first bind sends the whole picture, so it comes before the counters are read; later
    // differences then measure only what was sent again.
    out.Bind(*renderer);
    EXPECT_EQ(out.GetPixel(10, 10).a, 0);

    // Two separate edits in one frame go out as one rectangle covering both.
    mask->Set(5, 6, 255);
    mask->Set(20, 10, 128);
    mask->Set(-1, 3, 255);  // outside: ignored
    // x runs from 5 to 20, which is 16 columns, and y from 6 to 10, which is 5 rows. The ignored
    // point at x -1 would have widened this had it counted.
    EXPECT_EQ(mask->PendingUpload(), (PixelRect{5, 6, 16, 5}));
    const auto uploadsBefore = mask->Uploads();
    mask->Upload();
    EXPECT_EQ(mask->Uploads(), uploadsBefore + 1);
    EXPECT_TRUE(mask->PendingUpload().Empty());
    mask->Upload();  // nothing pending: nothing published
    EXPECT_EQ(mask->Uploads(), uploadsBefore + 1);

    const auto sentBefore = out.UploadedPixels();
    picture.Compose(source, mask);
    EXPECT_EQ(out.LastUpload(), (PixelRect{5, 6, 16, 5}));
    EXPECT_EQ(out.UploadedPixels() - sentBefore, 16u * 5u);
    EXPECT_EQ(out.GetPixel(5, 6), (Color32{200, 40, 120, 255}));
    EXPECT_EQ(out.GetPixel(20, 10).a, 128);
    // Inside the rectangle sent again but never set, so it has to stay transparent.
    EXPECT_EQ(out.GetPixel(6, 6).a, 0);

    // A further compose with nothing new sends nothing.
    const auto sentAfter = out.UploadedPixels();
    picture.Compose(source, mask);
    EXPECT_EQ(out.UploadedPixels(), sentAfter);
}

TEST(AlphaMask, AMaskOfAnotherSizeStretchesOverThePicture) {
    auto source = SolidTexture(40, 40, {0, 0, 255, 200});
    auto mask = std::make_shared<AlphaMask>(4, 4, 0);
    MaskedPicture picture;
    picture.Compose(source, mask);
    // Each mask cell covers 10 x 10 pixels, so cell (3, 0) covers x 30 to 39 and y 0 to 9. The
    // pixels read below lie in that cell, its left neighbour and the one under it.
    mask->Set(3, 0, 255);  // top-right quarter-of-a-quarter
    mask->Upload();
    Texture& out = picture.Compose(source, mask);
    EXPECT_EQ(out.GetPixel(35, 5).a, 200);
    EXPECT_EQ(out.GetPixel(25, 5).a, 0);
    EXPECT_EQ(out.GetPixel(35, 15).a, 0);
}

// Both kinds of mask, at the picture's size and stretched, give alpha * mask / 255 rounded.
TEST(AlphaMask, EveryMaskKindAndSizeMultipliesAlphaRounded) {
    const std::uint8_t alphas[] = {0, 1, 2, 127, 128, 200, 254, 255};
    for (int stretch : {1, 2}) {
        const int n = static_cast<int>(std::size(alphas));
        auto source = std::make_shared<Texture>(n * stretch, n * stretch);
        // Source alpha changes by column and mask alpha by row, so every pair of values in the
        // list meets.
        for (int y = 0; y < n * stretch; ++y)
            for (int x = 0; x < n * stretch; ++x) source->SetPixel(x, y, {10, 20, 30, alphas[x / stretch]});
        auto byte = std::make_shared<AlphaMask>(n, n, 0);
        auto picture = std::make_shared<Texture>(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                byte->Set(x, y, alphas[y]);
                picture->SetPixel(x, y, {0, 0, 0, alphas[y]});
            }
        byte->Upload();
        MaskedPicture throughByte, throughPicture;
        Texture& a = throughByte.Compose(source, byte);
        Texture& b = throughPicture.Compose(source, picture);
        for (int y = 0; y < n * stretch; ++y)
            for (int x = 0; x < n * stretch; ++x) {
                // Adding 127 rounds to nearest: 127 * 128 = 16256 gives 64, where plain division
                // would give 63.
                const int want = (alphas[x / stretch] * alphas[y / stretch] + 127) / 255;
                EXPECT_EQ(a.GetPixel(x, y), (Color32{10, 20, 30, static_cast<std::uint8_t>(want)})) << x << "," << y;
                EXPECT_EQ(b.GetPixel(x, y), a.GetPixel(x, y)) << x << "," << y;
            }
    }
}
