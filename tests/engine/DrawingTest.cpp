#include <SDL.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "engine/render/MaskedPicture.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
ScreenPoint kQuad[4] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};

std::shared_ptr<Texture> Solid(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture>(w, h);
    t->Fill(c);
    return t;
}
}  // namespace

TEST(Drawing, HeadlessRendererDrawsTexturesIntoItsSurface) {
    auto r = Renderer::CreateHeadless(64, 48);
    EXPECT_EQ(r->Width(), 64);
    EXPECT_EQ(r->Height(), 48);
    r->Clear(kBlack);
    auto red = Solid(4, 4, {255, 0, 0, 255});
    r->DrawTexture(*red, red->Bounds(), kQuad, kWhite);
    auto shot = r->ReadPixels();
    EXPECT_EQ(shot->GetPixel(20, 20), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel(5, 5), (Color32{0, 0, 0, 255}));
    // Rotated quads go through the triangle path and still land where asked.
    ScreenPoint diamond[4] = {{40, 5}, {55, 20}, {40, 35}, {25, 20}};
    r->DrawTexture(*red, red->Bounds(), diamond, Color{0, 1, 0, 1});
    shot = r->ReadPixels();
    EXPECT_EQ(shot->GetPixel(40, 20).g, 0);  // green tint on red leaves black
    EXPECT_EQ(shot->GetPixel(40, 20).r, 0);
}

TEST(Drawing, PngAndJpgRoundTrip) {
    auto t = std::make_shared<Texture>(8, 6);
    t->Fill({10, 200, 30, 255});
    t->SetPixel(1, 1, {250, 0, 0, 128});
    auto png = t->EncodePNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = Texture::Decode(png, "x");
    EXPECT_EQ(back->Width(), 8);
    EXPECT_EQ(back->GetPixel(1, 1), (Color32{250, 0, 0, 128}));
    auto jpg = t->EncodeJPG(95);
    ASSERT_GT(jpg.size(), 4u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    auto j = Texture::Decode(jpg, "j");
    EXPECT_EQ(j->Height(), 6);
    EXPECT_NEAR(j->GetPixel(5, 4).g, 200, 12);
    EXPECT_THROW(Texture::LoadFile("/nonexistent/a.png"), std::runtime_error);
}

TEST(Drawing, RenderTargetCapturesIntoAPicture) {
    auto r = Renderer::CreateHeadless(32, 32);
    RenderTarget target(40, 40);
    r->SetTarget(&target);
    r->Clear(Color{0, 0, 1, 1});
    auto green = Solid(2, 2, {0, 255, 0, 255});
    r->DrawTexture(*green, green->Bounds(), kQuad, kWhite);
    auto pic = r->ReadPixels();
    r->SetTarget(nullptr);
    EXPECT_EQ(pic->Width(), 40);
    EXPECT_EQ(pic->GetPixel(20, 20), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(pic->GetPixel(35, 35), (Color32{0, 0, 255, 255}));
}

TEST(Drawing, UploadSendsOnlyTheChangedRectangle) {
    auto r = Renderer::CreateHeadless(16, 16);
    Texture t(256, 256);
    t.Bind(*r);  // first use sends everything
    EXPECT_EQ(t.UploadedPixels(), 256u * 256u);
    t.SetPixel(10, 20, {1, 2, 3, 4});
    t.SetPixel(13, 22, {1, 2, 3, 4});
    t.Upload();
    EXPECT_EQ(t.LastUpload(), (PixelRect{10, 20, 4, 3}));
    EXPECT_EQ(t.UploadedPixels(), 256u * 256u + 12u);
    t.Upload();
    EXPECT_TRUE(t.LastUpload().Empty());
}

TEST(Drawing, MaskMultipliesTheImageAlphaAndRecomposesOnlyWhatWasPainted) {
    auto source = Solid(100, 50, {200, 100, 50, 255});
    auto mask = std::make_shared<Texture>(100, 50);  // fully transparent: nothing shows
    MaskedPicture picture;
    Texture& out = picture.Compose(source, mask);
    EXPECT_EQ(out.GetPixel(50, 25).a, 0);
    EXPECT_EQ(out.GetPixel(50, 25).r, 200);
    for (int y = 20; y < 30; ++y)
        for (int x = 40; x < 48; ++x) mask->SetPixel(x, y, {0, 0, 0, 255});
    auto r = Renderer::CreateHeadless(8, 8);
    out.Bind(*r);
    const auto before = out.UploadedPixels();
    Texture& again = picture.Compose(source, mask);
    EXPECT_EQ(&again, &out);
    EXPECT_EQ(again.GetPixel(45, 25).a, 255);
    EXPECT_EQ(again.GetPixel(39, 25).a, 0);
    EXPECT_EQ(again.LastUpload(), (PixelRect{40, 20, 8, 10}));
    EXPECT_EQ(again.UploadedPixels() - before, 80u);
}

TEST(Drawing, MissingSpriteColourIsStablePerName) {
    EXPECT_EQ(MissingSpriteColor("Vestro/UI/a"), MissingSpriteColor("Vestro/UI/a"));
    EXPECT_FALSE(MissingSpriteColor("Vestro/UI/a") == MissingSpriteColor("Vestro/UI/b"));
    auto s = Sprite::Missing("x");
    EXPECT_TRUE(s->IsMissing());
}

TEST(Drawing, MaterialCloneIsIndependent) {
    Material m("UI/Mask");
    m.SetFloat("_ShinyFX_Pos_1", -1);
    auto copy = m.Clone();
    copy->SetFloat("_ShinyFX_Pos_1", 1.3f);
    EXPECT_EQ(m.GetFloat("_ShinyFX_Pos_1"), -1);
    EXPECT_FLOAT_EQ(copy->GetFloat("_ShinyFX_Pos_1"), 1.3f);
}

// The quick paths (own fills, skipped unseen draws) against SDL's plain path, over a
// background of every shade, for fills and pictures of many alphas, places and clips.
TEST(Drawing, QuickPathsMatchThePlainPathPixelForPixel) {
    auto paint = [](Renderer& r, bool quick) {
        r.SetShortcuts(quick);
        r.Clear(Color{0.2f, 0.4f, 0.6f, 1});
        // A ramp under everything, so each blend meets many destination values.
        auto ramp = std::make_shared<Texture>(96, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 96; ++x)
                ramp->SetPixel(x, y,
                               {static_cast<std::uint8_t>(x * 255 / 95), static_cast<std::uint8_t>(y * 4),
                                static_cast<std::uint8_t>((x * y) & 255), static_cast<std::uint8_t>(255 - y * 2)});
        ScreenPoint whole[4] = {{0, 0}, {96, 0}, {96, 64}, {0, 64}};
        r.DrawTexture(*ramp, ramp->Bounds(), whole, kWhite);
        struct Fill {
            float x0, y0, x1, y1;
            Color c;
        };
        const Fill fills[] = {
            {2, 2, 40, 30, {1, 0, 0, 1}},                            // opaque
            {10.6f, 5.4f, 70.2f, 50.9f, {0, 1, 0.5f, 0.5f}},         // half, fractional edges
            {-7.5f, -3.2f, 20.3f, 12.7f, {0.3f, 0.1f, 0.9f, 0.2f}},  // partly off screen
            {50, 20, 50.4f, 60, {1, 1, 1, 0.7f}},                    // thinner than a pixel
            {80, 40, 120, 90, {0.1f, 0.9f, 0.1f, 0.9f}},             // over the bottom-right edge
            {30, 30, 10, 50, {0.5f, 0.5f, 0.5f, 0.3f}},              // corners given right to left
            {200, 200, 260, 240, {1, 0, 0, 1}},                      // wholly off screen
            {0, 0, 96, 64, {0, 0, 0, 0.001f}},                       // invisible
        };
        for (const Fill& f : fills) {
            ScreenPoint q[4] = {{f.x0, f.y0}, {f.x1, f.y0}, {f.x1, f.y1}, {f.x0, f.y1}};
            r.FillQuad(q, f.c);
        }
        r.PushClip({20, 10, 30, 25});
        ScreenPoint big[4] = {{0, 0}, {96, 0}, {96, 64}, {0, 64}};
        r.FillQuad(big, Color{1, 0.5f, 0, 0.6f});
        ScreenPoint outside[4] = {{60, 40}, {90, 40}, {90, 60}, {60, 60}};
        r.FillQuad(outside, Color{1, 1, 1, 1});
        r.PopClip();
        ScreenPoint turned[4] = {{48, 2}, {70, 24}, {48, 46}, {26, 24}};
        r.FillQuad(turned, Color{0, 0, 1, 0.4f});
        r.OutlineQuad(turned, Color{0, 0, 0, 0.8f}, 2);
        return r.ReadPixels();
    };
    auto r = Renderer::CreateHeadless(96, 64);
    auto plain = paint(*r, false);
    auto quick = paint(*r, true);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            const Color32 a = quick->GetPixel(x, y), b = plain->GetPixel(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a)
                << x << "," << y << ": " << int(a.r) << " " << int(a.g) << " " << int(a.b) << " " << int(a.a) << " vs "
                << int(b.r) << " " << int(b.g) << " " << int(b.b) << " " << int(b.a);
        }
}

// Pictures blitted by their rows' runs (transparent skipped, long opaque stretches copied)
// against the per-pixel sums, plain and tinted, clipped and partly off screen, and again after
// some rows of the picture changed.
TEST(Drawing, PictureBlitsMatchThePerPixelBlend) {
    auto pic = std::make_shared<Texture>(70, 40);
    auto shade = [&](int seed) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 70; ++x) {
                // Bands of transparent, half and opaque pixels, some opaque stretches long, some short.
                const int band = (x + y * 3 + seed) % 50;
                const std::uint8_t a = band < 8 ? 0 : band < 20 ? static_cast<std::uint8_t>(band * 12) : 255;
                pic->SetPixel(x, y,
                              {static_cast<std::uint8_t>(x * 3 + seed), static_cast<std::uint8_t>(y * 6),
                               static_cast<std::uint8_t>(x * y), a});
            }
    };
    auto expect = [&](const Texture& under, const Texture& got, int dx, int dy, PixelRect clip, Color32 tint) {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 96; ++x) {
                Color32 want = under.GetPixel(x, y);
                const int px = x - dx, py = y - dy;
                if (px >= 0 && py >= 0 && px < 70 && py < 40 && x >= clip.x && y >= clip.y && x < clip.x + clip.w &&
                    y < clip.y + clip.h) {
                    const Color32 s = pic->GetPixel(px, py);
                    const unsigned a = s.a * tint.a / 255u, ia = 255 - a;
                    const unsigned r = s.r * tint.r / 255u, g = s.g * tint.g / 255u, b = s.b * tint.b / 255u;
                    want = {static_cast<std::uint8_t>((r * a + want.r * ia) / 255u),
                            static_cast<std::uint8_t>((g * a + want.g * ia) / 255u),
                            static_cast<std::uint8_t>((b * a + want.b * ia) / 255u),
                            static_cast<std::uint8_t>(a + want.a * ia / 255u)};
                }
                const Color32 have = got.GetPixel(x, y);
                ASSERT_TRUE(have.r == want.r && have.g == want.g && have.b == want.b && have.a == want.a)
                    << x << "," << y << " tint " << int(tint.r) << "/" << int(tint.a);
            }
    };
    auto r = Renderer::CreateHeadless(96, 64);
    auto ramp = std::make_shared<Texture>(96, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            ramp->SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 4),
                            static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(128 + y)});
    ScreenPoint whole[4] = {{0, 0}, {96, 0}, {96, 64}, {0, 64}};
    const struct {
        int dx, dy;
        PixelRect clip;
        Color tint;
        int seed;
    } cases[] = {
        {5, 7, {0, 0, 96, 64}, kWhite, 0},
        {40, 30, {0, 0, 96, 64}, {1, 0.5f, 0.25f, 1}, 0},   // tinted, off the corner
        {-20, -5, {10, 4, 40, 30}, {0.5f, 1, 1, 0.6f}, 0},  // clipped, half seen
        {5, 7, {0, 0, 96, 64}, kWhite, 17},                 // the picture changed
    };
    int seed = 0;
    shade(seed);
    for (const auto& c : cases) {
        if (c.seed != seed) shade(seed = c.seed);
        r->Clear(kBlack);
        r->DrawTexture(*ramp, ramp->Bounds(), whole, kWhite);
        const auto under = r->ReadPixels();
        r->PushClip(c.clip);
        ScreenPoint q[4] = {{float(c.dx), float(c.dy)},
                            {float(c.dx + 70), float(c.dy)},
                            {float(c.dx + 70), float(c.dy + 40)},
                            {float(c.dx), float(c.dy + 40)}};
        r->DrawTexture(*pic, pic->Bounds(), q, c.tint);
        r->PopClip();
        expect(*under, *r->ReadPixels(), c.dx, c.dy, c.clip, Color32::From(c.tint));
    }
}

// Every source alpha against many destinations, in runs of every length (the wide rows are done
// several pixels at a time, their ends one by one): blits plain and under tints, and fills of
// every alpha, give the one-pixel sums exactly.
TEST(Drawing, EveryAlphaBlendsToTheOnePixelSums) {
    constexpr int W = 288, H = 64;
    auto under = std::make_shared<Texture>(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            under->SetPixel(x, y,
                            {static_cast<std::uint8_t>(x * 5 + y), static_cast<std::uint8_t>(y * 4),
                             static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>((x * y) & 255)});
    // Alpha is the column (opaque from 256 on, a run long enough to be copied); rows of odd
    // widths end the picture at every remainder.
    auto pic = std::make_shared<Texture>(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W - (y % 5); ++x)
            pic->SetPixel(x, y,
                          {static_cast<std::uint8_t>(y * 4 + 3), static_cast<std::uint8_t>(x * 7 + y),
                           static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(std::min(x, 255))});
    auto r = Renderer::CreateHeadless(W, H);
    ScreenPoint whole[4] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
    auto mul = [](unsigned a, unsigned b) { return a * b / 255u; };
    for (const Color tint : {kWhite, Color{1, 0.5f, 0.25f, 1}, Color{0.5f, 1, 0.75f, 0.6f}}) {
        SCOPED_TRACE(tint.a);
        r->Clear(kBlack);
        r->DrawTexture(*under, under->Bounds(), whole, kWhite);
        const auto base = r->ReadPixels();
        r->DrawTexture(*pic, pic->Bounds(), whole, tint);
        const auto got = r->ReadPixels();
        const Color32 m = Color32::From(tint);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Color32 s = pic->GetPixel(x, y), d = base->GetPixel(x, y), have = got->GetPixel(x, y);
                const unsigned a = mul(s.a, m.a), ia = 255 - a;
                const Color32 want{static_cast<std::uint8_t>((mul(s.r, m.r) * a + d.r * ia) / 255u),
                                   static_cast<std::uint8_t>((mul(s.g, m.g) * a + d.g * ia) / 255u),
                                   static_cast<std::uint8_t>((mul(s.b, m.b) * a + d.b * ia) / 255u),
                                   static_cast<std::uint8_t>(a + d.a * ia / 255u)};
                ASSERT_TRUE(have.r == want.r && have.g == want.g && have.b == want.b && have.a == want.a)
                    << x << "," << y;
            }
    }
    // Fills: row y of alpha 4y + 1, each over the picture drawn under it, as wide as the row.
    r->Clear(kBlack);
    r->DrawTexture(*under, under->Bounds(), whole, kWhite);
    const auto base = r->ReadPixels();
    for (int y = 0; y < H; ++y) {
        const float w = static_cast<float>(W - y % 7);
        ScreenPoint row[4] = {{0, float(y)}, {w, float(y)}, {w, float(y + 1)}, {0, float(y + 1)}};
        r->FillQuad(row, Color{0.9f, 0.3f, 0.6f, (y * 4 + 1) / 255.0f});
    }
    const auto filled = r->ReadPixels();
    for (int y = 0; y < H; ++y) {
        const Color32 c = Color32::From(Color{0.9f, 0.3f, 0.6f, (y * 4 + 1) / 255.0f});
        const unsigned ia = 255 - c.a;
        for (int x = 0; x < W; ++x) {
            const Color32 d = base->GetPixel(x, y), have = filled->GetPixel(x, y);
            const Color32 want = x >= W - y % 7 ? d
                                                : Color32{static_cast<std::uint8_t>(mul(ia, d.r) + mul(c.r, c.a)),
                                                          static_cast<std::uint8_t>(mul(ia, d.g) + mul(c.g, c.a)),
                                                          static_cast<std::uint8_t>(mul(ia, d.b) + mul(c.b, c.a)),
                                                          static_cast<std::uint8_t>(mul(ia, d.a) + c.a)};
            ASSERT_TRUE(have.r == want.r && have.g == want.g && have.b == want.b && have.a == want.a) << x << "," << y;
        }
    }
}

// A picture drawn at a new size every frame (a zoom) is resampled on the fly, with no copy kept;
// its pixels are those of a copy made by SDL's linear stretch and blitted, as it was drawn before:
// zoomed in and out, a part of the picture, off the screen's edges, clipped, tinted.
TEST(Drawing, ZoomingPictureMatchesItsResampledCopyPixelForPixel) {
    constexpr int W = 120, H = 90;
    auto pic = std::make_shared<Texture>(61, 47);
    for (int y = 0; y < 47; ++y)
        for (int x = 0; x < 61; ++x) {
            // Clear, half and opaque bands, so the skipped clear columns meet every kind of edge.
            const int band = (x * 2 + y) % 29;
            const std::uint8_t a = band < 6 ? 0 : band < 14 ? static_cast<std::uint8_t>(band * 17) : 255;
            pic->SetPixel(x, y,
                          {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                           static_cast<std::uint8_t>(x * y + 7), a});
        }
    auto ramp = std::make_shared<Texture>(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ramp->SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2),
                            static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(100 + y)});
    const ScreenPoint whole[4] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
    const struct {
        PixelRect src;
        int x, y, w, h;
        PixelRect clip;
        Color tint;
    } frames[] = {
        {{0, 0, 61, 47}, 3, 4, 100, 80, {0, 0, W, H}, kWhite},                     // zoomed in
        {{0, 0, 61, 47}, 10, 9, 33, 21, {0, 0, W, H}, kWhite},                     // zoomed out
        {{0, 0, 61, 47}, -70, -40, 250, 190, {0, 0, W, H}, kWhite},                // far past every edge
        {{5, 3, 30, 20}, 20, 15, 77, 51, {0, 0, W, H}, {1, 0.5f, 0.25f, 1}},       // a part, tinted
        {{0, 0, 61, 47}, 8, 6, 96, 71, {30, 20, 41, 37}, {0.5f, 1, 1, 0.6f}},      // clipped, see-through
        {{40, 10, 1, 30}, 50, 10, 9, 60, {0, 0, W, H}, kWhite},                    // one column wide
        {{0, 20, 61, 1}, 0, 40, 118, 5, {0, 0, W, H}, kWhite},                     // one row high
        {{0, 0, 61, 47}, 2, 2, 62, 47, {0, 0, W, H}, Color{0.9f, 0.8f, 0.7f, 1}},  // one pixel wider
    };
    auto r = Renderer::CreateHeadless(W, H);
    auto reference = Renderer::CreateHeadless(W, H);
    for (const auto& f : frames) {
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h << " at " << f.x << "," << f.y);
        const ScreenPoint q[4] = {{float(f.x), float(f.y)},
                                  {float(f.x + f.w), float(f.y)},
                                  {float(f.x + f.w), float(f.y + f.h)},
                                  {float(f.x), float(f.y + f.h)}};
        r->BeginRecording();
        r->Clear(kBlack);
        r->DrawTexture(*ramp, ramp->Bounds(), whole, kWhite);
        r->PushClip(f.clip);
        r->DrawTexture(*pic, f.src, q, f.tint);
        r->PopClip();
        r->EndRecording();
        r->Replay();
        EXPECT_EQ(r->scaledPictures().count(), 0u);
        const auto got = r->ReadPixels();

        Texture copy(f.w, f.h);
        SDL_Rect s{f.src.x, f.src.y, f.src.w, f.src.h};
        ASSERT_EQ(SDL_SoftStretchLinear(pic->Surface(), &s, copy.Surface(), nullptr), 0);
        copy.MarkChanged(copy.Bounds());
        reference->Clear(kBlack);
        reference->DrawTexture(*ramp, ramp->Bounds(), whole, kWhite);
        reference->PushClip(f.clip);
        reference->DrawTexture(copy, copy.Bounds(), q, f.tint);
        reference->PopClip();
        const auto want = reference->ReadPixels();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Color32 a = got->GetPixel(x, y), b = want->GetPixel(x, y);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a)
                    << x << "," << y << ": " << int(a.r) << " " << int(a.g) << " " << int(a.b) << " " << int(a.a)
                    << " vs " << int(b.r) << " " << int(b.g) << " " << int(b.b) << " " << int(b.a);
            }
    }
}

// Copies are made for sizes drawn again in a later frame, shared by the whole renderer, and the
// least recently used go first when the budget is full; one larger than the budget is never made.
TEST(Drawing, ScaledCopiesStayWithinTheirBudget) {
    auto r = Renderer::CreateHeadless(64, 64);
    auto a = Solid(10, 10, {200, 10, 10, 255}), b = Solid(10, 10, {10, 200, 10, 128});
    int frames = 0;
    auto frame = [&](std::initializer_list<std::pair<Texture*, int>> draws) {
        r->BeginRecording();
        r->Clear(kBlack);
        // A corner that changes, so no frame is the one before again (that one is not drawn at all).
        const ScreenPoint corner[4] = {{60, 60}, {64, 60}, {64, 64}, {60, 64}};
        r->FillQuad(corner, Color{0, 0, static_cast<float>(++frames % 2), 1});
        for (auto [tex, size] : draws) {
            const float s = static_cast<float>(size);
            const ScreenPoint q[4] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
            r->DrawTexture(*tex, tex->Bounds(), q, kWhite);
        }
        r->EndRecording();
        r->Replay();
    };
    ScaledPictures& kept = r->scaledPictures();
    kept.SetBudget(2 * 20 * 20 * 4);
    frame({{a.get(), 20}, {b.get(), 20}});
    EXPECT_EQ(kept.count(), 0u) << "a size seen once is drawn directly";
    frame({{a.get(), 20}, {b.get(), 20}});
    EXPECT_EQ(kept.count(), 2u);
    EXPECT_EQ(kept.bytes(), 2u * 20 * 20 * 4);
    frame({{a.get(), 16}, {b.get(), 20}});
    frame({{a.get(), 16}, {b.get(), 20}});
    EXPECT_EQ(kept.count(), 2u) << "a at 20 went, the one used longest ago";
    EXPECT_LE(kept.bytes(), kept.budget());
    for (int size = 21; size < 40; ++size) frame({{a.get(), size}});
    EXPECT_LE(kept.count(), 2u) << "a zoom keeps no copy of its own";
    frame({{a.get(), 41}});
    frame({{a.get(), 41}});
    EXPECT_LE(kept.bytes(), kept.budget()) << "41 x 41 is over the budget";
    kept.SetBudget(0);
    EXPECT_EQ(kept.count(), 0u);
    EXPECT_EQ(kept.bytes(), 0u);
}

// A frame that records what the surface already shows is not drawn again; one drawn outside a
// replay in between, or a changed picture, is.
TEST(Drawing, FrameLikeTheLastIsNotDrawnAgain) {
    auto r = Renderer::CreateHeadless(32, 32);
    auto pic = Solid(8, 8, {200, 100, 50, 255});
    const ScreenPoint q[4] = {{4, 4}, {12, 4}, {12, 12}, {4, 12}};
    auto frame = [&] {
        r->BeginRecording();
        r->Clear(kBlack);
        r->DrawTexture(*pic, pic->Bounds(), q, kWhite);
        r->EndRecording();
        r->Replay();
        return r->ReadPixels();
    };
    frame();
    const ScreenPoint all[4] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    r->FillQuad(all, Color{0, 1, 0, 1});  // drawn straight onto the surface
    EXPECT_EQ(frame()->GetPixel(20, 20).g, 0) << "the surface was drawn on: the frame is drawn again";
    EXPECT_EQ(frame()->GetPixel(6, 6).r, 200);
    pic->Fill({10, 20, 30, 255});
    EXPECT_EQ(frame()->GetPixel(6, 6).r, 10) << "the picture changed";
}
