/*
 * Loads pictures from the data folder into RawImage targets through the LoadTools singleton and
 * checks what reaches the image, the callback, the texture cache and the log. A first request is
 * only started by the call, and Run lets the app's frames finish it; a cached name is answered
 * inside the call. The cache belongs to the singleton and would outlast a test, so the fixture
 * resets it on both sides of each one. Failures must leave the target and the cache untouched and
 * log an error.
 */
#include "framework/LoadTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color32;
using engine::LogLevel;
using Zel::LoadTools;

constexpr Color32 kRed{255, 0, 0, 255};
// Its alpha of 64 shows whether transparency survives the trip through the PNG file and the
// loader.
constexpr Color32 kSeeThrough{0, 0, 255, 64};

// The launcher running on the sample data, with pictures written into its data folder.
struct LocalImages : gameservices::StartedServices {
    void SetUp() override {
        StartedServices::SetUp();
        // Drops textures cached under the same names by an earlier test, which would be served
        // without reading the new files.
        LoadTools::Reset();
        // The save library is the app's own: it learns the data folder once the app exists.
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        // Comes last, so the launcher starts with the storage folder already pointing at the
        // test's own.
        Start();
    }
    void TearDown() override {
        LoadTools::Reset();
        StartedServices::TearDown();
    }
    // Only the last pixel of the last row differs from the red fill, so a picture loaded flipped
    // or mirrored would show it in another corner. Names may contain subfolders, which are created
    // first.
    void WritePicture(const std::string& name, int width, int height) {
        engine::Texture picture(width, height);
        picture.Fill(kRed);
        picture.SetPixel(width - 1, height - 1, kSeeThrough);
        std::filesystem::create_directories((dir / name).parent_path());
        picture.SavePNG((dir / name).string());
    }
    engine::RawImage& NewImage(const std::string& name) {
        auto& image = app->scene().Create(name).AddComponent<engine::RawImage>();
        // No picture in these tests is 50 by 50, so the size tells whether a load has touched the
        // target.
        image.rect().SetSize({50, 50});
        return image;
    }
    LoadTools& tools() { return LoadTools::Instance(); }
};

TEST_F(LocalImages, APictureFromTheDataFolderIsShownReadableAtItsOwnSizeThenServedFromTheCache) {
    WritePicture("photos/look.png", 3, 2);
    auto& image = NewImage("Photo");
    int calls = 0;
    // The requested 100 by 100 differs from the file's 3 by 2 on purpose: the checks below expect
    // the picture's own size to win.
    tools().LoadWebImg("photos/look.png", 100, 100, &image, [&] { ++calls; });
    EXPECT_EQ(calls, 0) << "a file is read by the launcher's routine, not inside the call";
    EXPECT_EQ(image.texture, nullptr);

    Run(0.2f);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(image.texture, nullptr);
    EXPECT_EQ(image.texture->Width(), 3);
    EXPECT_EQ(image.texture->Height(), 2);
    EXPECT_EQ(image.texture->GetPixel(0, 0), kRed);
    EXPECT_EQ(image.texture->GetPixel(2, 1), kSeeThrough);
    EXPECT_FLOAT_EQ(image.rect().size().x, 3);
    EXPECT_FLOAT_EQ(image.rect().size().y, 2);
    // The cache key is the name exactly as it was passed, without the folder.
    EXPECT_EQ(tools().dic_Textures.at("photos/look.png"), image.texture);

    auto& other = NewImage("Other");
    // No Run follows this call, so both the callback and the texture must come from the call
    // itself.
    tools().LoadWebImg("photos/look.png", 1, 1, &other, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "a cached name is shown before the call returns";
    EXPECT_EQ(other.texture, image.texture);
    EXPECT_EQ(engine::Log::Count(LogLevel::Error), 0u);
}

TEST_F(LocalImages, NamesLeavingTheDataFolderAreRefused) {
    // A real picture beside the data folder, which an unchecked join would reach.
    const std::string beside = dir.filename().string() + "-outside.png";
    engine::Texture outside(2, 2);
    outside.Fill(kRed);
    outside.SavePNG((dir.parent_path() / beside).string());
    // Three ways out of the folder: a step up at once, a step into a subfolder followed by two up,
    // and an absolute path.
    for (const std::string& name : {"../" + beside, "photos/../../" + beside, (dir.parent_path() / beside).string()}) {
        SCOPED_TRACE(name);
        engine::Log::Clear();
        auto& image = NewImage("Photo");
        bool called = false;
        tools().LoadWebImg(name, 10, 10, &image, [&] { called = true; });
        // Time passes before the checks, so a load that was merely postponed would be noticed too.
        Run(0.2f);
        EXPECT_FALSE(called);
        EXPECT_EQ(image.texture, nullptr);
        EXPECT_TRUE(tools().dic_Textures.empty());
        EXPECT_TRUE(
            engine::Log::Contains("LoadWebImg refuses a name outside the data folder: " + name, LogLevel::Error));
    }
    // The picture lies beside the data folder and not in it, so the test removes it itself.
    std::filesystem::remove(dir.parent_path() / beside);
}

// Two separate failures with their own messages: a file that cannot be read, and one that is read
// but is no picture.
TEST_F(LocalImages, AMissingOrBrokenFileLogsTheFailureAndLeavesTheTargetAsItWas) {
    { std::ofstream(dir / "broken.png", std::ios::binary) << "not a picture"; }
    struct Case {
        const char* name;
        const char* logged;
    };
    for (const Case& c :
         {Case{"missing.png", "LoadWebImg fail  url:"}, Case{"broken.png", "LoadWebImg cannot decode  url:"}}) {
        SCOPED_TRACE(c.name);
        engine::Log::Clear();
        auto& image = NewImage(c.name);
        // The target starts with a texture of its own, because an empty one could not show whether
        // a failure clears it.
        auto before = std::make_shared<engine::Texture>(4, 4);
        image.texture = before;
        bool called = false;
        tools().LoadWebImg(c.name, 10, 10, &image, [&] { called = true; });
        Run(0.2f);
        EXPECT_FALSE(called);
        EXPECT_EQ(image.texture, before);
        EXPECT_FLOAT_EQ(image.rect().size().x, 50);
        EXPECT_TRUE(tools().dic_Textures.empty());
        EXPECT_TRUE(
            engine::Log::Contains(std::string(c.logged) + "file://" + dir.string() + "/" + c.name, LogLevel::Error));
    }
    // The root ends with a slash, so a name can be appended directly, as the logged addresses
    // above show.
    EXPECT_EQ(tools().LocalFileRoot(), "file://" + dir.string() + "/");
}

TEST_F(LocalImages, AfterUnloadingTheFileIsReadAgain) {
    WritePicture("face.png", 2, 2);
    auto& image = NewImage("Face");
    tools().LoadWebImg("face.png", 0, 0, &image);
    Run(0.2f);
    ASSERT_NE(image.texture, nullptr);
    // Holding the first texture keeps it alive, so the later one cannot get the same address and
    // the pointer comparison stays meaningful.
    const auto first = image.texture;

    // The new file has another size, so width and height tell which version was loaded.
    WritePicture("face.png", 5, 4);
    tools().LoadWebImg("face.png", 0, 0, &image);
    EXPECT_EQ(image.texture, first) << "the cache answers until it is emptied";

    // The picture is still shown by the image at this point, and the cache must let go of it all
    // the same.
    tools().UnloadUnUserSprite(false);
    tools().LoadWebImg("face.png", 0, 0, &image);
    Run(0.2f);
    ASSERT_NE(image.texture, first);
    EXPECT_EQ(image.texture->Width(), 5);
    EXPECT_EQ(image.texture->Height(), 4);
}

// All three requests are made before any frame runs, so none of them can be answered from the
// cache.
TEST_F(LocalImages, TwoRequestsInFlightShareOnePictureAndAGoneTargetIsSkipped) {
    WritePicture("pair.png", 2, 3);
    auto& first = NewImage("First");
    auto& second = NewImage("Second");
    auto& gone = NewImage("Gone");
    int calls = 0;
    tools().LoadWebImg("pair.png", 0, 0, &first, [&] { ++calls; });
    tools().LoadWebImg("pair.png", 0, 0, &second, [&] { ++calls; });
    tools().LoadWebImg("pair.png", 0, 0, &gone, [&] { ++calls; });
    // The target disappears while its request is still waiting. Its callback is dropped with it,
    // so two calls are expected and not three, and no error is logged.
    engine::Destroy(gone.object());
    Run(0.2f);
    EXPECT_EQ(calls, 2);
    ASSERT_NE(first.texture, nullptr);
    // Comparing the pointers shows that the two images share one texture and do not hold equal
    // copies.
    EXPECT_EQ(second.texture, first.texture);
    EXPECT_EQ(tools().dic_Textures.size(), 1u);
    EXPECT_EQ(engine::Log::Count(LogLevel::Error), 0u);
}

}  // namespace
