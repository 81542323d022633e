// Pictures that let their pixels go while nothing draws them, and read them again when used.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/platform/AppBackends.h"
#include "engine/platform/FontLibrary.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiServices.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A picture with clear and opaque parts, so a wrong row or a lost page shows.
std::shared_ptr<Texture> Pattern(int w, int h) {
    // Rows from h / 3 down the index range get an opaque pixel in every third column, and the rest
    // stays clear. At 300 x 200 that is rows 66 to 199. Red wraps past 255, so column 258 holds
    // red 2.
    auto t = std::make_shared<Texture>(w, h, "pattern", Texture::PixelMemory::Pages);
    for (int y = h / 3; y < h; ++y)
        for (int x = 0; x < w; x += 3)
            t->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
    return t;
}

TEST(PicturePixels, GoOnlyWhenTheirSourceCanGiveTheSameOnesBack) {
    struct Case {
        const char* what;
        bool withSource;
        std::function<void(Texture&)> after;  // what happens to the picture once loaded
        bool released;
    };
    // Pixels may go only if a source is set and nothing has written to them since. A write makes
    // the picture differ from what the source would return, so letting it go would lose the
    // change; reading does not count as a write.
    const Case cases[] = {
        {"made in code, no source", false, {}, false},
        {"read from a source", true, {}, true},
        {"one pixel set", true,
         [](Texture& t) {
             t.SetPixel(1, 1, {1, 2, 3, 4});
         },
         false},
        {"a block set", true,
         [](Texture& t) {
             t.SetPixels({0, 0, 1, 1}, std::vector<Color32>{{9, 9, 9, 9}});
         },
         false},
        {"filled", true,
         [](Texture& t) {
             t.Fill({5, 5, 5, 5});
         },
         false},
        {"written through Data", true,
         [](Texture& t) {
             t.Data()[0] = {7, 7, 7, 7};
             t.MarkChanged({0, 0, 1, 1});
         },
         false},
        {"only read", true, [](Texture& t) { (void)t.GetPixels(t.Bounds()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto picture = Pattern(300, 200);
        // The source is set before the case's change, so that the change counts as made after
        // loading. It builds the same pattern again, which is why the pixels can be compared
        // exactly later.
        if (c.withSource) picture->SetPixelSource([] { return Pattern(300, 200); });
        if (c.after) c.after(*picture);
        // Read before the release, because reading afterwards would bring the pixels back.
        const std::vector<Color32> before = picture->GetPixels(picture->Bounds());
        // This total and the reload count below are shared by all textures, so the test compares
        // differences and not absolute values.
        const std::size_t inMemory = Texture::PixelBytesInMemory();
        EXPECT_EQ(picture->ReleasePixels(), c.released);
        EXPECT_EQ(picture->PixelsInMemory(), !c.released);
        if (c.released) {
            EXPECT_EQ(Texture::PixelBytesInMemory(), inMemory - picture->PixelBytes());
        }
        const auto reloads = Texture::PixelReloads();
        // For a released picture this read is what calls the source, raising the reload count by
        // one. A kept picture answers from memory and the count stays put.
        EXPECT_EQ(picture->GetPixels(picture->Bounds()), before) << "the same pixels, read again or kept";
        EXPECT_EQ(Texture::PixelReloads(), reloads + (c.released ? 1 : 0));
        EXPECT_EQ(picture->Width(), 300);
    }
}

TEST(PicturePixels, APictureWhoseSourceCannotGiveThemBackShowsClearAndSaysSo) {
    struct Case {
        const char* what;
        Texture::PixelSource source;
    };
    // A null result, a picture whose size does not match 300 x 200 and an exception are all
    // handled alike: the caller of GetPixel gets a clear pixel and no exception.
    const Case cases[] = {
        {"nothing read", [] { return std::shared_ptr<Texture>(); }},
        {"another size", [] { return Pattern(10, 10); }},
        {"a failure", []() -> std::shared_ptr<Texture> { throw std::runtime_error("file gone"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so the error found below cannot be one logged by an earlier case.
        Log::Clear();
        auto picture = Pattern(300, 200);
        picture->SetPixelSource(c.source);
        ASSERT_TRUE(picture->ReleasePixels());
        // Taken after the release and before GetPixel, since the failed read is what has to move
        // the version on.
        const std::uint64_t version = picture->Version();
        // Pattern makes pixel (0, 199) opaque, being in column 0 and below row 66, so a clear
        // result cannot be the old pixel.
        EXPECT_EQ(picture->GetPixel(0, 199), Color32{}) << "clear, not garbage";
        EXPECT_NE(picture->Version(), version) << "what was made from the old pixels sees a change";
        EXPECT_TRUE(Log::Contains("could not be read again", LogLevel::Error));
        // The failed source is dropped, and without one the next ReleasePixels refuses.
        EXPECT_FALSE(picture->HasPixelSource());
        EXPECT_FALSE(picture->ReleasePixels()) << "what it shows now is all it has";
    }
}

TEST(PicturePixels, CopyIntoClearedCopiesEveryByteAndLeavesClearOnesAlone) {
    struct Case {
        const char* what;
        std::size_t offset, bytes;
        std::vector<std::size_t> set;  // source bytes that are not zero
    };
    // Offsets and lengths are chosen around multiples of 4096. In the fifth case the length is
    // 8199, so 8198 is the last byte, and source byte 4000 lands at 4100 in the destination.
    const Case cases[] = {
        {"all clear", 0, 3 * 4096, {}},
        {"one byte at the start", 0, 3 * 4096, {0}},
        {"one byte at the end", 0, 3 * 4096, {3 * 4096 - 1}},
        {"on both sides of a page's edge", 0, 3 * 4096, {4095, 4096}},
        {"not from a page's start", 100, 2 * 4096 + 7, {4000, 8000, 8198}},
        {"shorter than a page", 3000, 50, {10, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The destination must start all zero, as a zero source byte then already has its right
        // value there. It is larger than any case needs, leaving room to spot writes past the end.
        std::vector<unsigned char> source(c.bytes, 0), page(4 * 4096 + 64, 0);
        // Gives values from 1 to 251, never zero, and different for neighbours: byte 4095 becomes
        // 80 and byte 4096 becomes 81.
        for (std::size_t i : c.set) source[i] = static_cast<unsigned char>(i % 251 + 1);
        CopyIntoCleared(page.data() + c.offset, source.data(), source.size());
        EXPECT_EQ(std::memcmp(page.data() + c.offset, source.data(), source.size()), 0);
        // The bytes before and after the copied range must still be zero.
        EXPECT_TRUE(AllZero(page.data(), c.offset));
        EXPECT_TRUE(AllZero(page.data() + c.offset + c.bytes, page.size() - c.offset - c.bytes));
        EXPECT_EQ(AllZero(source.data(), source.size()), c.set.empty());
    }
}

// A loose picture in a resources folder of the test's own, shown by images on a headless canvas.
struct UnusedAssets : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("vestro_unused_" + std::to_string(::getpid()));
    std::unique_ptr<App> app;
    SceneObject* canvas = nullptr;

    UnusedAssets() {
        fs::create_directories(dir / "UI");
        // The file has to exist before the first LoadSprite or LoadTexture, which find it by its
        // path without the extension.
        Pattern(300, 200)->SavePNG((dir / "UI" / "pattern.png").string());
        RegisterUiComponents();
        app = std::make_unique<App>(AppConfig{dir.string(), 540, 960, 440, 1, ""});
        app->SetBackend(std::make_unique<HeadlessBackend>());
        canvas = &app->scene().Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    ~UnusedAssets() override {
        // The app goes before its resources folder is deleted. Left to the member's own
        // destruction, it would outlive the folder, because members are destroyed after this body
        // has run.
        app.reset();
        fs::remove_all(dir);
    }
    Image& Show(const std::string& name) {
        SceneObject& o = app->scene().Create(name, canvas);
        auto& image = o.AddComponent<Image>();
        image.SetSprite(UiAssets::LoadSprite("UI/pattern"));
        image.SetNativeSize();
        return image;
    }
    // Holding the returned pointer does not count as showing the picture: the tests keep it and
    // still expect the pixels to go.
    std::shared_ptr<Texture> Picture() { return UiAssets::LoadTexture("UI/pattern"); }
};

// Destroys its object and asks for the unloading in the same frame, as a screen's destruction does.
struct GoesAndUnloads : Component {
    void OnUpdate() override {
        // The object is still in the scene while its own update runs, so the unloading has to wait
        // for the frame's sweep to find the picture unused.
        object().scene().Destroy(object());
        UiAssets::UnloadUnusedAssets();
    }
};

TEST_F(UnusedAssets, GoOnceTheFramesSweepHasTakenWhatShowedThemAndDrawTheSameWhenShownAgain) {
    // At its own size, and zoomed, which resamples the pixels read again.
    for (const float scale : {1.0f, 1.7f}) {
        SCOPED_TRACE(scale);
        Image& shown = Show("first");
        shown.object().rect().SetLocalScale(scale);
        const auto picture = Picture();
        ASSERT_TRUE(picture);
        // Drawn before the pixels go, as the reference for the second drawing. Capturing also
        // needs the pixels, which the next check confirms are in memory.
        const auto before = app->Service<Display>().Capture();
        ASSERT_TRUE(picture->PixelsInMemory());
        shown.object().AddComponent<GoesAndUnloads>();
        app->Step(1 / 60.f);
        EXPECT_FALSE(picture->PixelsInMemory()) << "nothing shows it once the frame's sweep has run";
        EXPECT_EQ(Picture(), picture) << "the same path gives the same object";
        EXPECT_EQ(UiAssets::LoadSprite("UI/pattern")->GetTexture(), picture);
        app->Service<Display>().Capture();  // a frame without it, so the next one draws it anew

        Image& again = Show("again");
        again.object().rect().SetLocalScale(scale);
        const auto after = app->Service<Display>().Capture();
        EXPECT_TRUE(picture->PixelsInMemory());
        EXPECT_EQ(after->GetPixels(after->Bounds()), before->GetPixels(before->Bounds()));
        // Removes the second image and steps once to sweep it, so the next scale starts from an
        // empty canvas.
        app->scene().Destroy(again.object());
        app->Step(1 / 60.f);
    }
}

TEST_F(UnusedAssets, StayWhileAnActiveImageShowsThemAndGoWhenItIsHiddenOrOff) {
    struct Case {
        const char* what;
        std::function<void(Image&)> change;
        bool kept;
    };
    // What counts is whether an active, enabled image shows the picture. In the last case the
    // first image is hidden, but the second one hangs directly under the canvas and keeps the
    // pixels.
    const Case cases[] = {
        {"shown", [](Image&) {}, true},
        {"its object hidden", [](Image& i) { i.object().SetActive(false); }, false},
        {"a parent hidden", [](Image& i) { i.object().parent()->SetActive(false); }, false},
        {"the image turned off", [](Image& i) { i.SetEnabled(false); }, false},
        {"held by a second, shown image",
         [this](Image& i) {
             i.object().SetActive(false);
             Show("second");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own parent, so hiding it leaves the canvas active for the cases that
        // follow.
        SceneObject& parent = app->scene().Create("parent", canvas);
        Image& image = Show("image");
        image.object().SetParent(&parent, false);
        app->Service<Display>().Capture();
        (void)Picture()->GetPixel(0, 0);  // in memory, whatever an earlier case let go
        c.change(image);
        app->Service<UiServices>().ReleaseUnused();
        // Asking for the texture by path does not read its pixels back, so this sees the state
        // ReleaseUnused left.
        EXPECT_EQ(Picture()->PixelsInMemory(), c.kept);
        app->scene().Destroy(parent);
        // The second image is not under parent and needs its own removal; in the other cases Find
        // returns null.
        if (SceneObject* second = app->scene().Find("Canvas/second")) app->scene().Destroy(*second);
        app->Step(1 / 60.f);
    }
}

TEST_F(UnusedAssets, FontsNotAskedForSinceTheLastTimeAreClosed) {
    FontLibrary& fonts = app->Service<UiServices>().fonts();
    fonts.Get(20);
    fonts.Get(30);
    auto& services = app->Service<UiServices>();
    // Each call closes the fonts not requested since the previous one and starts a new interval.
    // Sizes 20 and 30 survive the first call; only 20 is requested again, so the second call
    // closes 30.
    services.ReleaseUnused();
    EXPECT_EQ(fonts.openCount(), 2u) << "both were asked for since the start";
    fonts.Get(20);
    services.ReleaseUnused();
    EXPECT_EQ(fonts.openCount(), 1u);
    EXPECT_NE(fonts.Get(30), nullptr) << "opens again when asked for";
}

}  // namespace
