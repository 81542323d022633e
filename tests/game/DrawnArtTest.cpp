// The pictures the build draws: stacked the way the doll stacks them, they line up and cover each
// other in layer order; painted make-up shows colour only where it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/AssetBundle.h"
#include "framework/AssetBundleLoader.h"
#include "support/Screenshots.h"

namespace fs = std::filesystem;

namespace {

// Probe coordinates count from this frame's top left corner, so changing the size moves every
// probe on the screen.
constexpr int kArtBodyW = 600, kArtBodyH = 1300;  // the body frame
// The face frame is 900 by 1200. Its pixel (450, 835) lies 235 below its centre, which scales to
// about 79, so it lands 389 above the body's centre. That is body pixel (269, 261), right by the
// lipstick probe at (269, 262).
constexpr float kFaceScale = 0.335f;              // the face frame on the body frame
constexpr engine::Vec2 kFaceAt{-31, 468};

// One picture on the doll. The number is both the sort key and the name of the scene object, and a
// slash in the picture decides which loader fetches it.
struct Layer {
    int number;
    std::string picture;  // item id, or a loose path
    bool makeUp;          // drawn on the face frame
};

// Body-frame pixel (x right, y down) to screen pixel, with the doll's centre at the screen's.
struct PixelProbe {
    // Printed when the probe fails, so it says what should be visible at that spot.
    const char* what;
    int x, y;
    engine::Color32 want;
};

// Compares each channel on its own, limits included, and ignores alpha. Callers that care about
// opacity have to test it themselves.
bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Gives text such as "#3f4a6e/255". The longest result is 11 characters and the terminator, which
// fits the 16.
std::string Hex(engine::Color32 c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x/%d", c.r, c.g, c.b, c.a);
    return text;
}

}  // namespace

TEST(DrawnArt, DollLayersLineUpAndStackInLayerOrder) {
    // The screen size is tied to the stage box and to the centre (540, 960) used for the probes
    // further down.
    widgettest::WidgetApp w(VESTRO_RESOURCES_DIR, 1080, 1920);
    w.app->SetBackend(std::make_unique<engine::HeadlessBackend>());
    Zel::AssetBundleLoader loader;
    // On a stage the tables name, as the dress-up screen shows it.
    auto& stage = w.Box("Stage", {0, 0}, {1080, 1920}).AddComponent<engine::Image>();
    // No native size is set here, unlike for the doll's pictures, so the background keeps the
    // full-screen box.
    stage.SetSprite(loader.GetABAsset("bg_101"));
    ASSERT_TRUE(stage.sprite()) << "no built background";
    engine::SceneObject& doll = w.Box("Doll", {0, 0}, {kArtBodyW, kArtBodyH});
    // Given out of order: the scene sorts them as the doll does, lowest number first.
    std::vector<Layer> layers = {{40, "11002", true},
                                 {33, "2004", false},
                                 {10, "Vestro/UI/Role/body", false},
                                 {22, "12003", true},
                                 {31, "3001", false},
                                 {30, "4001", false},
                                 {20, "Vestro/UI/Role/face", false},
                                 {21, "14003", true},
                                 {23, "13002", true},
                                 {24, "16002", true},
                                 {25, "15002", true},
                                 {26, "17002", true},
                                 {34, "7001", false},
                                 {11, "10007", false},
                                 {38, "9001", false},
                                 {37, "8006", false}};
    // The numbers are all different, so it does not matter that std::sort may reorder equal ones.
    std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.number < b.number; });
    for (const Layer& l : layers) {
        SCOPED_TRACE(l.picture);
        // Layers are created in ascending order under the doll, and later siblings draw over
        // earlier ones, so creation order is the stacking order being tested.
        engine::SceneObject& layer = w.app->scene().Create(std::to_string(l.number), &doll);
        if (l.makeUp) {
            // The layer carries the face transform and the item stays at its origin. Pictures
            // drawn on the body frame need no transform, as their frame matches the doll's box.
            layer.rect().SetLocalScale(kFaceScale);
            layer.rect().SetAnchoredPosition(kFaceAt);
        }
        engine::SceneObject& item = w.app->scene().Create("item", &layer);
        auto& image = item.AddComponent<engine::Image>();
        // Resources::Load gives a plain pointer that this test does not own, so it is wrapped with
        // a deleter that does nothing. A normal shared_ptr would delete the sprite when the image
        // let go of it.
        std::shared_ptr<engine::Sprite> sprite =
            l.picture.find('/') == std::string::npos
                ? loader.GetABAsset(l.picture)
                : std::shared_ptr<engine::Sprite>(engine::Resources::Load<engine::Sprite>(l.picture),
                                                  [](engine::Sprite*) {});
        // A sprite can be non-null and still report itself missing, so both are checked before it
        // is drawn.
        ASSERT_TRUE(sprite && !sprite->IsMissing()) << "no built picture " << l.picture;
        image.SetSprite(sprite);
        // Has to follow SetSprite, since the size comes from the picture. Make-up becomes 900 by
        // 1200 here and is shrunk by its layer.
        image.SetNativeSize();
    }
    w.Step(2);
    const fs::path file = testsupport::ScreenshotPath("doll.png");
    auto shot = w.app->Service<engine::Display>().Capture();
    // Saved before the probes run, so the picture is there to look at when one of them fails.
    shot->SavePNG(file.string());

    // The doll's top left corner on the screen, (240, 310). The lipstick probe at (269, 262)
    // therefore reads screen pixel (509, 572).
    const int left = 540 - kArtBodyW / 2, top = 960 - kArtBodyH / 2;
    // Several probes sit where pictures overlap or just past an edge. The waistband one fails if
    // the skirt draws over the jacket, and the chin one, 16 pixels under the lipstick probe, fails
    // if the make-up frame shifts down or paints too far.
    const std::vector<PixelProbe> probes = {
        {"the jacket at the chest", 220, 450, {0x3f, 0x4a, 0x6e, 255}},
        {"the jacket over the skirt's waistband", 232, 560, {0x3f, 0x4a, 0x6e, 255}},
        {"the skirt above the legs", 240, 660, {0x4b, 0x6a, 0xa8, 255}},
        {"the skirt between the knees' tops", 269, 690, {0x4b, 0x6a, 0xa8, 255}},
        {"the shoe at the left foot", 240, 1262, {0xe8, 0x73, 0x9a, 255}},
        {"the shoe at the right foot", 298, 1262, {0xe8, 0x73, 0x9a, 255}},
        {"bare skin at the shin", 236, 1100, {0xf6, 0xd2, 0xbd, 255}},
        {"the lipstick on the lower lip", 269, 262, {0xd8, 0x3a, 0x5a, 255}},
        {"bare skin on the chin, under the lips", 269, 278, {0xf6, 0xd2, 0xbd, 255}},
        {"the hair on the crown", 269, 84, {0x5a, 0x3a, 0x28, 255}},
        {"the earring's drop below the ear, clear of the hair", 187, 242, {0xc8, 0x32, 0x4f, 255}},
        {"the glasses' rim above the eye", 234, 169, {0x2e, 0x2b, 0x3f, 255}},
        {"the tattoo on the right ankle, over the skin", 297, 1150, {0x5a, 0x7e, 0x9f, 255}},
    };
    for (const PixelProbe& p : probes) {
        const engine::Color32 got = shot->GetPixel(left + p.x, top + p.y);
        // A tolerance of 24 per channel leaves room for shading and smoothing. As an expectation
        // rather than an assertion, it lets one run report all the wrong spots.
        EXPECT_TRUE(Near(got, p.want, 24))
            << p.what << " at (" << p.x << ", " << p.y << "): " << Hex(got) << ", want " << Hex(p.want);
    }
}

TEST(DrawnArt, PaintedMakeUpIsOpaqueOnlyWhereItGoes) {
    // Face-frame points: where each painted category shows, and places it must leave alone.
    struct Case {
        const char* item;
        // Texture pixels counted from the top left with y downwards, unscaled, unlike the
        // body-frame probes above.
        std::vector<std::pair<int, int>> inside, outside;
    };
    // Points inside one category serve as outside points for others: (450, 835) is on the lips and
    // must be clear in the four pictures that are not lip make-up, and the cheek point (310, 740)
    // must be clear in 12003.
    const std::vector<Case> cases = {
        {"12003", {{450, 835}, {420, 810}, {480, 810}}, {{450, 760}, {450, 880}, {300, 820}, {345, 622}, {310, 740}}},
        {"12007", {{450, 835}, {400, 818}}, {{450, 760}, {450, 880}, {560, 820}}},
        {"14003", {{310, 740}, {590, 740}}, {{450, 835}, {345, 622}, {450, 500}}},
        {"17002", {{345, 512}, {555, 512}}, {{345, 622}, {450, 835}, {450, 440}}},
        {"16002", {{345, 580}, {555, 580}}, {{345, 640}, {450, 835}, {310, 740}}},
        {"15002", {{345, 586}, {555, 586}}, {{345, 640}, {450, 835}, {345, 512}}},
    };
    const std::string art = engine::BuiltArtRoot();
    ASSERT_FALSE(art.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto bundle = Zel::AssetBundle::LoadFromFile(art + "/StreamingAssets/item/" + c.item + ".bytes");
        ASSERT_TRUE(bundle);
        auto sprite = bundle->LoadSprite(c.item);
        ASSERT_TRUE(sprite);
        const engine::Texture& t = *sprite->GetTexture();
        // The points mean something only on a frame of this size, so a picture of another size
        // stops the test here instead of giving misleading pixel failures.
        ASSERT_EQ(t.Width(), 900);
        ASSERT_EQ(t.Height(), 1200);
        // Soft edges are allowed inside, so alpha above 200 is enough. Outside it must be exactly
        // 0, because even a faint alpha would tint skin the make-up should leave alone.
        for (auto [x, y] : c.inside) EXPECT_GT(t.GetPixel(x, y).a, 200) << "inside at " << x << "," << y;
        for (auto [x, y] : c.outside) EXPECT_EQ(t.GetPixel(x, y).a, 0) << "outside at " << x << "," << y;
    }
}

// A dress or a skirt covers the doll's underwear at the hips: the body's underwear pixels there are
// all under an opaque pixel of the garment (the story's outfits included).
TEST(DrawnArt, DressesAndSkirtsCoverTheUnderwearAtTheHips) {
    widgettest::WidgetApp w(VESTRO_RESOURCES_DIR, 1080, 1920);
    const engine::Sprite* body = engine::Resources::Load<engine::Sprite>("Vestro/UI/Role/body");
    ASSERT_TRUE(body && !body->IsMissing());
    const engine::Texture& b = *body->GetTexture();
    // Body and garment are read at the same x and y without any conversion, which holds only if
    // both are drawn on the body frame.
    ASSERT_EQ(b.Width(), kArtBodyW);
    const engine::Color32 underwear{0xf4, 0xe7, 0xee, 255};
    std::vector<std::string> garments;
    for (int id = 1001; id <= 1008; ++id) garments.push_back(std::to_string(id));
    for (int id : {3001, 3003, 3005, 3007}) garments.push_back(std::to_string(id));  // the skirts
    // Chapter 2, outfit 3 gives 90023; the twelve ids run from 90011 to 90043. With the eight
    // dresses and four skirts, 24 garments are checked.
    for (int chapter = 1; chapter <= 4; ++chapter)
        for (int outfit = 1; outfit <= 3; ++outfit) garments.push_back(std::to_string(90000 + chapter * 10 + outfit));
    const std::string art = engine::BuiltArtRoot();
    for (const std::string& id : garments) {
        SCOPED_TRACE(id);
        auto bundle = Zel::AssetBundle::LoadFromFile(art + "/StreamingAssets/item/" + id + ".bytes");
        ASSERT_TRUE(bundle);
        auto sprite = bundle->LoadSprite(id);
        ASSERT_TRUE(sprite);
        const engine::Texture& g = *sprite->GetTexture();
        ASSERT_EQ(g.Width(), kArtBodyW);
        // The first uncovered pixel is packed into one number, and -1 means none has been found
        // yet.
        int shown = 0, first = -1;
        // The hip area is 250 by 160 pixels. A pixel counts when the body is opaque and within 6
        // of the underwear colour there while the garment's alpha is under 200; skin showing
        // beside a garment is not counted.
        for (int y = 560; y < 720; ++y)
            for (int x = 150; x < 400; ++x)
                if (Near(b.GetPixel(x, y), underwear, 6) && b.GetPixel(x, y).a > 200 && g.GetPixel(x, y).a < 200) {
                    // At (269, 600) this stores 600 * 600 + 269 = 360269. The message below gets x
                    // back as the remainder by the width and y as the quotient.
                    if (first < 0) first = y * kArtBodyW + x;
                    ++shown;
                }
        EXPECT_EQ(shown, 0) << "underwear shows beside it, first at (" << first % kArtBodyW << ", " << first / kArtBodyW
                            << ")";
    }
}

// The decoded copy the art step writes beside each loose picture, which the game reads instead of
// decoding the PNG, holds the very pixels the PNG decodes to.
TEST(DrawnArt, DecodedCopiesHoldThePixelsOfTheirPictures) {
    // Nothing is drawn in this test, so a tiny screen will do.
    widgettest::WidgetApp w(VESTRO_RESOURCES_DIR, 64, 64);
    int seen = 0;
    for (const auto& e : fs::recursive_directory_iterator(engine::BuiltArtRoot())) {
        if (!e.is_regular_file() || e.path().extension() != ".png") continue;
        fs::path raw = e.path();
        raw.replace_extension(".rgba");
        // Checked on disk first, because the load below names no file type and so could not show
        // by itself that the copy exists.
        ASSERT_TRUE(fs::exists(raw)) << raw;
        // Turns the file into the name resources are loaded by: Vestro/UI/Role/body.png under the
        // art root becomes "Vestro/UI/Role/body", with forward slashes on any platform.
        const std::string path = fs::relative(e.path(), engine::BuiltArtRoot()).replace_extension().generic_string();
        const auto png = engine::Texture::LoadFile(e.path().string());
        auto* read = engine::Resources::Load<engine::Texture>(path);
        ASSERT_TRUE(read) << path;
        ASSERT_EQ(read->Width(), png->Width()) << path;
        ASSERT_EQ(read->Height(), png->Height()) << path;
        // The cast comes before the multiplication, so the product is computed as size_t rather
        // than int.
        const std::size_t n = static_cast<std::size_t>(png->Width()) * png->Height();
        for (std::size_t i = 0; i < n; ++i) {
            const engine::Color32 a = read->Data()[i], b = png->Data()[i];
            // The sizes were found equal above, so one index is valid in both. An assertion stops
            // at the first difference instead of reporting one for each wrong pixel.
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a)
                << path << " pixel " << i << ": " << Hex(a) << " vs " << Hex(b);
        }
        ++seen;
    }
    // Without this, an art folder with no pictures in it would pass, since the loop would have
    // nothing to compare.
    EXPECT_GT(seen, 50);
}
