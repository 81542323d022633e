/*
 * Checks how the loader finds templates and pictures, what it caches and what it lets go. The
 * tests write real zip bundles under the run's StreamingAssets folder, ask for pictures by name
 * and look into dic_Bundles and dic_Templates to see what is kept. Misses are kept too, as null
 * entries. Where a bundle file is rewritten, the caches are emptied before the next request, so
 * that the new file is read.
 */
#include "framework/AssetBundleLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <zip.h>

#include "PanelTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/LoaderManager.h"
#include "framework/PanelBase.h"

using paneltest::GameRun;
using Zel::AssetBundleLoader;

namespace {

namespace fs = std::filesystem;

// A minimal panel, there so that the release test has a screen to open and close.
struct Screen : Zel::PanelBase {
    void OnInit() override { templatePath = "Test/Panel"; }
};

// A bundle file: a zip of PNGs, each of the given width, its pixels a pattern of the width.
void WriteBundle(const fs::path& file, const std::map<std::string, int>& pictures) {
    fs::create_directories(file.parent_path());
    fs::remove(file);
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // An ASSERT here returns from this helper only; the calling test is marked as failed but runs
    // on.
    ASSERT_NE(z, nullptr);
    // libzip does not copy these buffers and reads them only in zip_close(), so every PNG has to
    // live until then. When the outer vector grows, the inner ones are moved and their bytes stay
    // where they are.
    std::vector<std::vector<std::uint8_t>> keep;
    for (auto& [name, width] : pictures) {
        engine::Texture t(width, 4, name);
        // x % 4 stays inside the height of 4. The red value wraps at 256, so x = 13 gives 260 and
        // is stored as 4. The width goes into the green value, so pictures of different widths
        // differ in their pixels too.
        for (int x = 0; x < width; ++x)
            t.SetPixel(x, x % 4, {static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(width), 90, 255});
        keep.push_back(t.EncodePNG());
        zip_source_t* src = zip_source_buffer(z, keep.back().data(), keep.back().size(), 0);
        ASSERT_GE(zip_file_add(z, (name + ".png").c_str(), src, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

struct Loader : ::testing::Test {
    GameRun game{false};
    AssetBundleLoader loader;
    fs::path bundles() { return game.root() / "StreamingAssets"; }
    // Registers the name under which the release test closes the screen.
    void SetUp() override { Zel::PanelController::Register<Screen>("Tests.Screen"); }
};

}  // namespace

TEST_F(Loader, ATemplatePathGivesTheSameObjectAlsoAfterTheCachesAreEmptied) {
    const engine::Template* first = loader.LoadPrefab("Test/Item");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(loader.LoadPrefab("Test/Item"), first);
    // The loader hands out the object that Resources holds, not a copy of its own, which is why
    // emptying dic_Templates below does not change the pointer.
    EXPECT_EQ(first, engine::Resources::Load<engine::Template>("Test/Item"));
    loader.UnloadUnUsedAtlas(false);
    EXPECT_TRUE(loader.dic_Templates.empty());
    EXPECT_EQ(loader.LoadPrefab("Test/Item"), first) << "pools keep keying on it";
    EXPECT_EQ(loader.LoadPrefab("Test/Nothing"), nullptr);
    // A path without a template gets an entry as well, holding null.
    EXPECT_EQ(loader.dic_Templates.count("Test/Nothing"), 1u);
}

TEST_F(Loader, PicturesComeFromTheirItemAndGroupBundles) {
    // The file name is the picture name in lower case, while the picture inside keeps its own
    // case: Dress_01 is looked for in item/dress_01. For a group, Common leads to thumb/common and
    // the picture name picks the entry.
    WriteBundle(bundles() / "item" / "dress_01.bytes", {{"Dress_01", 8}});
    WriteBundle(bundles() / "thumb" / "common.bytes", {{"Icon", 16}, {"Star", 24}});
    auto dress = loader.GetABAsset("Dress_01");
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(dress->Name(), "Dress_01");
    EXPECT_EQ(dress->Width(), 8);
    auto icon = loader.GetGroupAssetsFromAB("Common", "Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width(), 16);
    EXPECT_EQ(loader.GetGroupAssetsFromAB("common", "Star")->Width(), 24);
    EXPECT_EQ(loader.GetGroupAssetsFromAB("COMMON", "Icon"), icon) << "one bundle, one cache entry";
    // One entry for item/dress_01 and one for thumb/common; the different spellings of the group
    // added none.
    EXPECT_EQ(loader.dic_Bundles.size(), 2u);
    // Missing files and missing names give nothing and do not fail.
    EXPECT_EQ(loader.GetGroupAssetsFromAB("Common", "Moon"), nullptr);
    EXPECT_EQ(loader.GetABAsset("Hat_99"), nullptr);
    EXPECT_EQ(loader.GetGroupAssetsFromAB("../../etc", "passwd"), nullptr);
    // Checked before the line below, because operator[] would itself insert a null entry and hide
    // a missing one.
    EXPECT_EQ(loader.dic_Bundles.count("item/hat_99"), 1u);
    EXPECT_EQ(loader.dic_Bundles["item/hat_99"], nullptr);
}

TEST_F(Loader, DestroyingAScreenReleasesTheBundlesAndTheNextRequestReadsTheFileAgain) {
    WriteBundle(bundles() / "thumb" / "road.bytes", {{"Point", 10}});
    // Closing a panel clears the loader that LoaderManager holds, so this test installs one there
    // and leaves the fixture's own loader aside.
    Zel::LoaderManager::Instance().Init(std::make_unique<AssetBundleLoader>());
    auto& installed = static_cast<AssetBundleLoader&>(*Zel::LoaderManager::Instance().loader);
    auto& pc = game.panels();
    pc.Open<Screen>();
    auto shown = installed.GetGroupAssetsFromAB("Road", "Point");
    ASSERT_NE(shown, nullptr);
    installed.LoadPrefab("Test/Item");
    pc.Close("Tests.Screen");
    EXPECT_TRUE(installed.dic_Bundles.empty());
    EXPECT_TRUE(installed.dic_Templates.empty());
    EXPECT_EQ(shown->Width(), 10) << "a picture on screen stays";

    WriteBundle(bundles() / "thumb" / "road.bytes", {{"Point", 12}});
    // A width of 12 instead of 10 shows that the file was read again and not answered from a
    // cache.
    EXPECT_EQ(installed.GetGroupAssetsFromAB("Road", "Point")->Width(), 12);
}

TEST_F(Loader, APictureReadAgainSharesTheCopyStillHeldAndOnceLetGoReadsTheSamePixelsFromItsFile) {
    WriteBundle(bundles() / "item" / "dress_02.bytes", {{"Dress_02", 8}});
    const auto first = loader.GetABAsset("Dress_02");
    ASSERT_NE(first, nullptr);
    const auto picture = first->GetTexture();
    // A copy of the pixels, taken before anything is released, to compare with later.
    const auto pixels = picture->GetPixels(picture->Bounds());
    loader.UnloadUnUsedAtlas(false);
    EXPECT_EQ(loader.GetABAsset("Dress_02")->GetTexture(), picture) << "the same bytes: one copy";

    ASSERT_TRUE(picture->ReleasePixels());
    EXPECT_EQ(picture->GetPixels(picture->Bounds()), pixels) << "read again from the bundle file";

    loader.UnloadUnUsedAtlas(false);
    // The caches are emptied first, so the next request meets the new file. Width 9 instead of 8
    // changes the bytes under the same name.
    WriteBundle(bundles() / "item" / "dress_02.bytes", {{"Dress_02", 9}});
    const auto rewritten = loader.GetABAsset("Dress_02")->GetTexture();
    EXPECT_NE(rewritten, picture) << "other bytes under the same name are another picture";
    EXPECT_EQ(rewritten->Width(), 9);
    // The old picture must go on giving its width-8 pixels although its file now holds another
    // one.
    EXPECT_EQ(picture->GetPixels(picture->Bounds()), pixels);
}
