#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/MaskedPicture.h"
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
