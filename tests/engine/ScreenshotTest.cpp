/*
 * Draws small UI scenes without a window and checks the resulting pixels. The fixture writes a red
 * picture into a temporary folder, starts an App on that folder with a headless backend, and puts
 * a scaled canvas into the scene. Tests add objects in design units, step or capture, then ask
 * Display where an object landed on screen and read the pixels there. The screen is half the
 * design size, so design lengths are halved when they become pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/anim/UiTweens.h"
#include "engine/core/App.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiComponents.h"
#include "support/Screenshots.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct ScreenFixture : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("vestro_screen_" + std::to_string(::getpid()));
    std::unique_ptr<App> app;
    SceneObject* canvas = nullptr;

    ScreenFixture() {
        // The folder and the picture must exist before the tests load "UI/red", which is looked up
        // under the folder handed to AppConfig.
        fs::create_directories(dir / "UI");
        Texture red(64, 64);
        red.Fill({230, 20, 20, 255});
        red.SavePNG((dir / "UI" / "red.png").string());
        app = std::make_unique<App>(AppConfig{dir.string(), 540, 960, 440});
        app->SetBackend(std::make_unique<HeadlessBackend>());
        canvas = &app->scene().Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();  // 540 x 960 is the 1080 x 1920 design at half size
    }
    ~ScreenFixture() override {
        // The app goes first, so that its resource folder is still there while it shuts down.
        app.reset();
        fs::remove_all(dir);
    }
    // Position and size are in design units, with y pointing up from the canvas centre. For
    // example, size {400, 300} covers 200 x 150 pixels. Without a parent the object goes directly
    // under the canvas, where later children are drawn over earlier ones.
    SceneObject& Child(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& o = app->scene().Create(name, parent ? parent : canvas);
        o.rect().SetAnchoredPosition(pos);
        o.rect().SetSizeDelta(size);
        return o;
    }
    // Reads the middle pixel, well away from edges where blending or rounding could change the
    // colour.
    static Color32 At(const Texture& t, PixelRect r) { return t.GetPixel(r.x + r.w / 2, r.y + r.h / 2); }
};

}  // namespace

TEST_F(ScreenFixture, HeadlessScreenshotShowsImageChineseTextAndButton) {
    SceneObject& picture = Child("Picture", {0, 500}, {400, 300});
    picture.AddComponent<Image>().SetSprite(UiAssets::LoadSprite("UI/red"));
    SceneObject& label = Child("Label", {0, 0}, {900, 200});
    Text& text = label.AddComponent<Text>();
    text.text = "你好世界";
    text.fontSize = 120;
    text.alignment = TextAlign::MiddleCenter;
    SceneObject& button = Child("StartButton", {0, -500}, {400, 160});
    // No such file exists, so the image is drawn as a box whose colour is worked out from the
    // sprite's name.
    button.AddComponent<Image>().SetSprite(UiAssets::LoadSprite("UI/no_such_picture"));
    button.AddComponent<Button>();
    app->Step(1 / 60.f);

    const fs::path file = dir / "shot.png";
    app->Service<Display>().Capture()->SavePNG(file.string());
    // Reading the saved file back puts the PNG writer and reader under test together with the
    // drawing.
    auto shot = Texture::LoadFile(file.string());
    EXPECT_EQ(shot->Width(), 540);
    EXPECT_EQ(shot->Height(), 960);

    Display& display = app->Service<Display>();
    EXPECT_EQ(At(*shot, display.ScreenRectOf(picture)), (Color32{230, 20, 20, 255}));
    const Color32 box = Color32::From(MissingSpriteColor("UI/no_such_picture"));
    // Sampled 10 pixels in from the corner rather than in the middle, with a tolerance of 2 for
    // rounding in the blend.
    Color32 b = shot->GetPixel(display.ScreenRectOf(button).x + 10, display.ScreenRectOf(button).y + 10);
    EXPECT_NEAR(b.r, box.r, 2);
    EXPECT_NEAR(b.g, box.g, 2);

    const PixelRect textRect = display.ScreenRectOf(label);
    auto zh = shot->GetPixels(textRect);
    int ink = 0;
    // Counts bright pixels: the text is light on a darker background, so a blank label would leave
    // the count near zero.
    for (auto& p : zh) ink += p.r > 128;
    EXPECT_GT(ink, 500);
    // The same font draws boxes for characters it lacks; the real glyphs must differ from that.
    text.text = "\xEE\x80\x80\xEE\x80\x81\xEE\x80\x82\xEE\x80\x83";
    // No Step runs between changing the text and this capture, so Capture has to pick up the new
    // text by itself. The rectangle is the same, which makes the two pixel lists comparable.
    auto boxes = display.Capture()->GetPixels(textRect);
    EXPECT_NE(zh, boxes);
}

TEST_F(ScreenFixture, SmallTemplateDrawsItsImageTextAndButtonHeadless) {
    {
        // The stream sits in its own block so that the file is flushed and closed before Resources
        // reads it.
        std::ofstream f(dir / "Card.json");
        f << R"({"name": "Card", "rect": {"size": [1080, 1920]},
                 "components": [{"type": "CanvasGroup"}],
                 "children": [
                   {"name": "Picture", "rect": {"pos": [0, 500], "size": [400, 300]},
                    "components": [{"type": "Image", "sprite": "UI/red"}]},
                   {"name": "Title", "rect": {"pos": [0, 0], "size": [900, 200]},
                    "components": [{"type": "Text", "text": "欢迎光临", "size": 120, "alignment": "MiddleCenter",
                                    "color": "#FFFFFFFF", "outlineWidth": 2}]},
                   {"name": "StartButton", "rect": {"pos": [0, -500], "size": [400, 160]},
                    "components": [{"type": "Image", "color": "#3366CCFF"}, {"type": "Button"}],
                    "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                  "components": [{"type": "Text", "text": "开始", "size": 60, "alignment": "MiddleCenter"}]}]}]})";
    }
    // The template names its components by strings such as "Image" and "Button", so those types
    // are registered before it is loaded and instantiated.
    RegisterUiComponents();
    const Template* card = Resources::Load<Template>("Card");
    ASSERT_NE(card, nullptr);
    SceneObject* copy = Instantiate(*card, canvas);
    ASSERT_NE(copy, nullptr);
    int clicks = 0;
    // Add returns a handle as a temporary; after Release the listener outlives it and still counts
    // the click made further down.
    copy->Find("StartButton")->GetComponent<Button>()->onClick.Add([&] { ++clicks; }).Release();
    app->Step(1 / 60.f);

    const fs::path file = dir / "card.png";
    app->Service<Display>().Capture()->SavePNG(file.string());
    auto shot = Texture::LoadFile(file.string());
    EXPECT_EQ(shot->Width(), 540);
    EXPECT_EQ(shot->Height(), 960);
    Display& display = app->Service<Display>();
    EXPECT_EQ(At(*shot, display.ScreenRectOf(*copy->Find("Picture"))), (Color32{230, 20, 20, 255}));
    const PixelRect title = display.ScreenRectOf(*copy->Find("Title"));
    auto glyphs = shot->GetPixels(title);
    copy->Find("Title")->GetComponent<Text>()->text = "\xEE\x80\x80\xEE\x80\x81\xEE\x80\x82\xEE\x80\x83";
    EXPECT_NE(glyphs, display.Capture()->GetPixels(title));

    auto& events = app->Service<EventSystem>();
    // The label is stretched over the whole button, so the pointer lands on the child and the
    // click has to reach the Button on its parent. Press and release get a frame each, and
    // together they must count as one click.
    auto c = copy->Find("StartButton/Label")->rect().worldRect().center();
    events.PointerDown(c);
    app->Step(1 / 60.f);
    events.PointerUp(c);
    app->Step(1 / 60.f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenFixture, PaintedMaskShowsTheImageOnlyWherePainted) {
    SceneObject& face = Child("Lip", {0, 0}, {256, 256});
    auto source = std::make_shared<Texture>(256, 256);
    source->Fill({200, 30, 120, 255});
    Image& image = face.AddComponent<Image>();
    image.SetSprite(Sprite::FromTexture(source, "lip"));
    image.SetMaterial(std::make_shared<Material>("MakeUpMask"));
    auto mask = std::make_shared<Texture>(256, 256);  // clear: nothing shows yet
    image.material()->SetTexture(Material::kMask, mask);
    app->Service<Display>().clearColor = {0, 0, 0, 1};

    Display& display = app->Service<Display>();
    auto before = display.Capture();
    const PixelRect r = display.ScreenRectOf(face);  // 128 x 128 on screen: half the texture
    EXPECT_EQ(At(*before, r), (Color32{0, 0, 0, 255}));

    // A disc of radius 15 around texture pixel (128, 128).
    for (int y = 113; y <= 143; ++y)
        for (int x = 113; x <= 143; ++x)
            if ((x - 128) * (x - 128) + (y - 128) * (y - 128) <= 225) mask->SetPixel(x, y, {0, 0, 0, 255});
    mask->Upload();
    EXPECT_EQ(mask->LastUpload(), (PixelRect{113, 113, 31, 31}));
    auto after = display.Capture();
    EXPECT_EQ(At(*after, r), (Color32{200, 30, 120, 255}));
    // Four screen pixels in from the corner is about texture pixel 8, far outside the disc, so it
    // must still show the background.
    EXPECT_EQ(after->GetPixel(r.x + 4, r.y + 4), (Color32{0, 0, 0, 255}));
    // A second small stroke uploads only its own square, and shows.
    for (int y = 8; y < 12; ++y)
        for (int x = 8; x < 12; ++x) mask->SetPixel(x, y, {0, 0, 0, 255});
    mask->Upload();
    EXPECT_EQ(mask->LastUpload(), (PixelRect{8, 8, 4, 4}));
    auto third = display.Capture();
    // Screen offset 5 covers texture pixels 10 and 11, which lie inside the square from 8 to 11
    // painted just above.
    EXPECT_EQ(third->GetPixel(r.x + 5, r.y + 5), (Color32{200, 30, 120, 255}));
}

TEST_F(ScreenFixture, GreyMaterialAndCameraRenderIntoAPicture) {
    SceneObject& o = Child("Locked", {0, 0}, {200, 200});
    Image& image = o.AddComponent<Image>();
    image.SetSprite(UiAssets::LoadSprite("UI/red"));
    image.SetMaterial(UiAssets::LoadMaterial("Vestro/Mats/UIGray"));  // no file: a plain material of that name
    EXPECT_EQ(image.material()->Shader(), "Vestro/Mats/UIGray");
    image.material()->SetShader("UIGray");
    auto pic = Camera::Render(*app, 540, 960);
    const Color32 p = At(*pic, app->Service<Display>().ScreenRectOf(o));
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
    // Equal channels alone would also hold for black, so this makes sure that the picture was
    // drawn at all.
    EXPECT_GT(p.r, 40);
    // A coloured image stays grey: its colour goes into the grey, it does not tint it again.
    image.color = {1, 0.8f, 0.2f, 1};
    const Color32 tinted = At(*Camera::Render(*app, 540, 960), app->Service<Display>().ScreenRectOf(o));
    EXPECT_EQ(tinted.r, tinted.g);
    EXPECT_EQ(tinted.g, tinted.b);
    image.color = kWhite;
    // Without a material the image goes back to plain drawing, and the exact red returns because
    // the colour was reset to white first.
    image.SetMaterial(nullptr);
    EXPECT_EQ(At(*Camera::Render(*app, 540, 960), app->Service<Display>().ScreenRectOf(o)),
              (Color32{230, 20, 20, 255}));
    auto jpg = pic->EncodeJPG(80);
    // JPEG loses detail, so the size is compared and not the pixels.
    EXPECT_EQ(Texture::Decode(jpg)->Width(), 540);
}

TEST_F(ScreenFixture, WidgetTweensReachTheirEndAndStopWithTheirTarget) {
    SceneObject& o = Child("Fade", {0, 0}, {100, 100});
    Image& image = o.AddComponent<Image>();
    image.type = ImageType::Filled;
    TweenAlpha(image, 0.25f, 0.5f);
    TweenFill(image, 0.0f, 0.5f);
    auto mat = std::make_shared<Material>("Shine");
    mat->SetFloat("_ShinyFX_Pos_1", -1);
    TweenFloat(*mat, "_ShinyFX_Pos_1", 1.3f, 0.5f);
    // 40 frames are about 0.67 s, past the 0.5 s of the three tweens, so the end values must be
    // reached exactly and not overshot.
    for (int i = 0; i < 40; ++i) app->Step(1 / 60.f);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_ShinyFX_Pos_1"), 1.3f);
    TweenAlpha(image, 1.0f, 1.0f);
    app->Step(1 / 60.f);
    Destroy(o);
    // 80 frames are about 1.33 s, longer than the 1 s tween. The image is freed in the first of
    // them, so the image reference must not be used from here on.
    for (int i = 0; i < 80; ++i) app->Step(1 / 60.f);  // the tween stops silently with its image
}

TEST_F(ScreenFixture, GuideMaskDarkensEverythingButItsHole) {
    // Design units from the canvas centre; the 540 x 960 screen halves them.
    struct Probe {
        Vec2 at;  // design units
        bool lit;
    };
    // In the table, type 0 is a round hole that uses radius, type 1 a rectangle that uses halfX
    // and halfY, and type 2 has no hole. With centred false, the material never gets a _Center.
    struct Case {
        const char* what;
        float type;
        bool centred;
        Vec2 centre;
        float radius, halfX, halfY;
        std::vector<Probe> probes;
    };
    // Probes sit on both sides of the edge. For the round hole of radius 150, (80, 80) is about
    // 113 from the centre and lit, while (140, 140) is about 198 away and dark. For the rectangle,
    // (280, -260) is off by 80 and 40, inside 100 and 50, while (200, -370) is off by 70
    // vertically and dark.
    const std::vector<Case> cases = {
        {"round hole",
         0,
         true,
         {0, 0},
         150,
         0,
         0,
         {{{0, 0}, true}, {{80, 80}, true}, {{140, 140}, false}, {{200, 0}, false}, {{0, -400}, false}}},
        {"round hole cut by the screen edge",
         0,
         true,
         {-540, 0},
         150,
         0,
         0,
         {{{-530, 0}, true}, {{-530, 200}, false}, {{-300, 0}, false}}},
        {"rectangular hole",
         1,
         true,
         {200, -300},
         0,
         100,
         50,
         {{{200, -300}, true}, {{280, -260}, true}, {{320, -300}, false}, {{200, -370}, false}}},
        {"no hole", 2, true, {0, 0}, 150, 0, 0, {{{0, 0}, false}}},
        {"no centre yet", 0, false, {0, 0}, 150, 0, 0, {{{0, 0}, false}}},
    };
    SceneObject& back = Child("Back", {0, 0}, {1080, 1920});
    back.AddComponent<Image>().color = kWhite;
    // Created after the white back, so the black mask is drawn over it: a bright pixel means that
    // the hole lets the back through.
    SceneObject& maskObject = Child("Mask", {0, 0}, {1080, 1920});
    Image& mask = maskObject.AddComponent<Image>();
    mask.color = kBlack;
    for (const Case& c : cases) {
        // A new material for each case, so that the one without a centre does not inherit _Center
        // from the case before it.
        auto material = std::make_shared<Material>(HoleMask::kShader);
        material->SetFloat("_MaskType", c.type);
        material->SetFloat("_Radius", c.radius);
        material->SetFloat("_SliderX", c.halfX);
        material->SetFloat("_SliderY", c.halfY);
        if (c.centred) material->SetVector("_Center", {c.centre.x, c.centre.y, 0, 0});
        mask.SetMaterial(material);
        app->Step(1 / 60.f);
        auto shot = app->Service<Display>().Capture();
        // The condition matches the first case alone, so one picture is saved and not overwritten
        // by later ones.
        if (c.type == 0 && c.centred && c.centre.x == 0) testsupport::SaveScreenshot(*shot, "guide-mask.png");
        for (const Probe& p : c.probes) {
            // Pixel y runs downwards while design y runs up, hence the minus. The probe (200,
            // -300) becomes pixel (370, 630).
            const Color32 px = shot->GetPixel(static_cast<int>(270 + p.at.x / 2), static_cast<int>(480 - p.at.y / 2));
            EXPECT_EQ(px.r > 128, p.lit) << c.what << " at " << p.at.x << ", " << p.at.y << ": " << int(px.r);
        }
    }
}
