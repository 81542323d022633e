// A player's first make-up stroke: the doll in its default look with the tool column beside it,
// a lipstick chosen, and the lip tool dragged across the doll's lips through the input layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "DollTestSupport.h"
#include "engine/render/Display.h"
#include "engine/ui/UiAssets.h"
#include "framework/AssetBundleLoader.h"
#include "framework/CommonData.h"
#include "game/PlayerPrefsData.h"
#include "support/Screenshots.h"

using namespace dolltest;
using engine::Vec2;

namespace {

// The two colour tests cannot both accept a pixel: lipstick needs green below 70, natural lips
// need it above 125. A half-painted blend with green around 100 counts as neither.
bool IsLipstick(Color32 c) { return c.r > 170 && c.g < 70 && c.b > 35 && c.b < 100; }
bool IsNatural(Color32 c) { return c.r > 190 && c.g > 125 && c.g < 175 && c.b > 115 && c.b < 165; }

// The lips as an ellipse in screen pixels. A positive grow adds the same margin to both radii, so
// Inside(p, 3) also accepts points a little beyond the outline.
struct Lips {
    Vec2 centre, radii;  // on screen, y up
    bool Inside(Vec2 p, float grow = 0) const { return InEllipse(p.x, p.y, centre, {radii.x + grow, radii.y + grow}); }
};

// Pixel tallies of one screenshot. The inner total is the base the tests take their shares from,
// so the limits hold whatever size the doll is drawn at.
struct Counts {
    int innerLipstick = 0, innerNatural = 0, inner = 0, outsideLipstick = 0;
};

// Reads the screenshot inside the doll's rectangle: the inner lips (80% of their size) and
// everything clear of the lips' outline.
Counts Read(const engine::Texture& shot, const Lips& lips, engine::Rect doll) {
    Counts c;
    const int h = shot.Height();
    for (int y = static_cast<int>(doll.y); y < static_cast<int>(doll.y + doll.height); ++y)
        for (int x = static_cast<int>(doll.x); x < static_cast<int>(doll.x + doll.width); ++x) {
            // The pixel's centre is tested rather than its corner, so the ellipse is sampled
            // evenly on all sides.
            const Vec2 p{x + 0.5f, y + 0.5f};
            // Screen y runs up while texture rows run down from the top: in a shot 100 high, y = 0
            // reads row 99.
            const int row = h - 1 - y;
            // The doll's rectangle may reach past the screenshot, so pixels beyond its edges are
            // skipped before GetPixel is asked for them.
            if (x < 0 || row < 0 || x >= shot.Width() || row >= h) continue;
            const Color32 px = shot.GetPixel(x, row);
            if (InEllipse(p.x, p.y, lips.centre, lips.radii * 0.8f)) {
                ++c.inner;
                c.innerLipstick += IsLipstick(px);
                c.innerNatural += IsNatural(px);
            } else if (!lips.Inside(p, 3)) {
                // The ring from 80% of the lips to 3 pixels beyond their outline falls in neither
                // branch. Its blended edge pixels would otherwise spoil the exact zero expected
                // outside.
                c.outsideLipstick += IsLipstick(px);
            }
        }
    return c;
}

// Runs on flat drawn shapes with known colours and a known lip ellipse, so the result can be
// judged by counting pixels: one shot before the stroke, one after, and the same regions read in
// both.
TEST(LipstickOnTheDoll, DraggingTheLipToolPaintsTheChosenLipstickOnTheLipsAndNowhereElse) {
    DollRun doll;
    auto& items = doll.loader->items;
    doll.loader->groups["profile/" + std::to_string(PlayerPrefsData::CurrentHeadImg())] =
        Picture("portrait", 56, 56, [](float x, float y) {
            return InEllipse(x, y, {0, 0}, {27, 27}) ? Color32{250, 196, 120, 255} : Color32{0, 0, 0, 0};
        });
    items["1001"] = Picture("1001", kBodyW, kBodyH, [](float x, float y) {
        return InEllipse(x, y, {-30, -260}, {230, 330}) ? Color32{70, 110, 200, 255} : Color32{0, 0, 0, 0};
    });
    // Both lip pictures come from the same helper and differ in colour, so a change in the counts
    // comes from which one shows and not from its shape.
    items["12000"] = LipsPicture("12000", kNaturalLips);
    items["12001"] = LipsPicture("12001", kLipstickRed);
    doll.loader->groups["lipstick_tool/12001"] =
        Picture("tool12001", 50, 60, [](float, float) { return kLipstickRed; });

    doll.BuildTools();
    doll.BuildDoll(DressSceneType::Theme);
    Role& role = *doll.role;
    // Picture coordinates start at the centre with y up: the head lies at y = 468, the torso
    // around -150. Head, neck and torso overlap into one silhouette, which gives the lips skin
    // around them.
    role.body_img->SetSprite(Picture("body", kBodyW, kBodyH, [](float x, float y) {
        const bool head = InEllipse(x, y, {-31, 468}, {150, 178});
        const bool neck = x > -75 && x < 15 && y > 250 && y < 330;
        const bool torso = InEllipse(x, y, {-30, -150}, {190, 430});
        return head || neck || torso ? kSkin : Color32{0, 0, 0, 0};
    }));
    role.head_img->SetSprite(Picture("face", kBodyW, kBodyH, [](float x, float y) {
        for (float side : {-55.0f, 55.0f}) {
            if (InEllipse(x, y, {-31 + side, 505}, {22, 13})) return Color32{60, 40, 50, 255};
            if (InEllipse(x, y, {-31 + side, 545}, {32, 6})) return Color32{110, 75, 55, 255};
        }
        return Color32{0, 0, 0, 0};
    }));
    role.body_img->SetNativeSize();
    role.head_img->SetNativeSize();

    // The default look, then a lipstick tapped as its category and cell would do.
    role.CreateDefaultItem(Item(1001, BigEquipType::Dress, 30));
    role.CreateDefaultItem(Item(12000, BigEquipType::Lip, 22));
    // The tool column is switched to lips first, then the doll receives the item and the tool its
    // colour. Both get the same id, 12001.
    Zel::EventCenter::Broadcast<GameEventType::SwitchMakeUpTool>(BigEquipType::Lip);
    role.CreateItem(Item(12001, BigEquipType::Lip, 22));
    Zel::EventCenter::Broadcast<GameEventType::LipstickTool>(Item(12001, BigEquipType::Lip, 22));
    doll.Frames(90);  // the doll has faded in and the column slid in

    engine::Image& lipstick = *role.dic_gameObject.at(12001)->GetComponent<engine::Image>();
    const engine::Affine2D toWorld = lipstick.rect().localToWorld();
    // The centre is a point, so the image's transform carries it to the screen. The radii are
    // lengths and are only multiplied by the make-up scale.
    const Lips lips{toWorld.Apply(kLipsCentre), kLipsRadii * role.kMakeUpScale};
    const engine::Rect dollRect = role.rect().worldRect();

    auto before = doll.run.app->Service<engine::Display>().Capture();
    testsupport::SaveScreenshot(*before, "doll-lipstick-before.png");
    const Counts was = Read(*before, lips, dollRect);
    EXPECT_EQ(was.innerLipstick, 0) << "a tapped lipstick shows only where it is painted";
    // The strict comparison also catches an empty region: with no inner pixels both sides are 0
    // and the check fails.
    EXPECT_GT(was.innerNatural, was.inner * 9 / 10) << "the default lips show fully";

    // Press the lip tool, then sweep its tip across the lips line by line.
    engine::SceneObject& tool = *doll.tools->lip;
    ASSERT_TRUE(tool.activeSelf());
    auto& pointer = doll.pointer();
    // The tip is 40 above the finger, so a target is reached by moving the pointer to the target
    // minus this offset, 40 below it.
    const Vec2 tipOffset{0, 150 - 110};  // the tool rides above the finger, its tip below its centre
    pointer.PointerDown(tool.rect().position().xy());
    // The press gets its own frame at the tool's place before the first move.
    doll.Frames();
    bool leftToRight = true;
    for (float dy = -18; dy <= 18; dy += 6) {
        for (int k = 0; k <= 8; ++k) {
            // Nine points 15 apart, from -60 to 60. Every second line runs backwards (k = 0 gives
            // 60), so the tool only steps up by 6 between lines and does not cross the lips
            // diagonally.
            const float dx = -60 + 15.0f * (leftToRight ? k : 8 - k);
            pointer.PointerMove(lips.centre + Vec2{dx, dy} - tipOffset);
            doll.Frames();
        }
        leftToRight = !leftToRight;
    }
    pointer.PointerUp(lips.centre - tipOffset);
    doll.Frames(30);  // the tool has gone home

    auto after = doll.run.app->Service<engine::Display>().Capture();
    testsupport::SaveScreenshot(*after, "doll-lipstick.png");
    const Counts now = Read(*after, lips, dollRect);
    EXPECT_GT(now.innerLipstick, now.inner * 9 / 10) << "the lips carry the lipstick";
    // The lipstick has to replace the default lips and not merely cover part of them: under 5% of
    // the inner pixels may still look natural.
    EXPECT_LT(now.innerNatural, now.inner / 20) << "the stroke erased the default lips";
    EXPECT_EQ(now.outsideLipstick, 0) << "no lipstick off the lips";
    // Once released, the tool must also be upright again, whatever tilt it had during the drag.
    EXPECT_NEAR(tool.rect().rotation(), 0, 0.01f);
}

// The same stroke on the drawn art: the screen changes only where the lipstick's picture is
// opaque, and there it shows the lipstick.
TEST(LipstickOnTheDoll, OnTheDrawnArtTheStrokeChangesTheScreenOnlyOnTheLips) {
    // Here the lips' shape is not known beforehand, so the regions are worked out from the
    // lipstick picture's own alpha.
    DollRun doll;
    // The loader is replaced before the tools and the doll are built, so that what they load from
    // here on comes through this one.
    Zel::LoaderManager::Instance().loader = std::make_unique<Zel::AssetBundleLoader>();
    doll.BuildTools();
    doll.BuildDoll(DressSceneType::Theme);
    Role& role = *doll.role;
    for (auto [image, path] :
         {std::pair{role.body_img.get(), "Vestro/UI/Role/body"}, {role.head_img.get(), "Vestro/UI/Role/face"}}) {
        image->SetSprite(engine::UiAssets::LoadSprite(path));
        // A sprite can be present and still be marked missing, so both are checked before its
        // native size is used.
        ASSERT_TRUE(image->sprite() && !image->sprite()->IsMissing()) << path;
        image->SetNativeSize();
    }
    auto& hub = Zel::CommonData::Instance();
    role.CreateDefaultItem(hub.dic_DressUpData.at(1001));
    role.CreateDefaultItem(hub.dic_MakeUpData.at(12000));
    const GameItemBase& chosen = hub.dic_MakeUpData.at(12002);
    Zel::EventCenter::Broadcast<GameEventType::SwitchMakeUpTool>(BigEquipType::Lip);
    role.CreateItem(chosen);
    Zel::EventCenter::Broadcast<GameEventType::LipstickTool>(chosen);
    doll.Frames(90);

    engine::Image& lipstick = *role.dic_gameObject.at(12002)->GetComponent<engine::Image>();
    const engine::Texture& picture = *lipstick.sprite()->GetTexture();
    const engine::Affine2D toLocal = lipstick.rect().worldToLocal();
    const int pw = picture.Width(), ph = picture.Height();
    // The lipstick picture's alpha under a screen point (y up), 0 off the picture.
    auto alphaAt = [&](Vec2 screen, Vec2 nudge = {}) {
        // The nudge is added after the transform, so it is measured in the picture's units and not
        // in screen pixels.
        const Vec2 local = toLocal.Apply(screen) + nudge;
        // The picture's origin is its centre with y up, its rows run down from the top. Floor
        // matters at the edge: -0.2 becomes -1 and counts as off the picture, where a plain cast
        // would give column 0.
        const int col = static_cast<int>(std::floor(local.x + pw / 2.0f)),
                  row = static_cast<int>(std::floor(ph / 2.0f - local.y));
        return col < 0 || row < 0 || col >= pw || row >= ph ? 0 : picture.GetPixel(col, row).a;
    };
    // Called for inner points only, which lie on the picture; the clamp keeps the indices in range
    // whatever is passed.
    auto colourAt = [&](Vec2 screen) {
        const Vec2 local = toLocal.Apply(screen);
        return picture.GetPixel(std::clamp(static_cast<int>(local.x + pw / 2.0f), 0, pw - 1),
                                std::clamp(static_cast<int>(ph / 2.0f - local.y), 0, ph - 1));
    };
    const engine::Rect dollRect = role.rect().worldRect();
    std::vector<Vec2> inner, outer;
    // Only x and y of this box are used, as the smallest inner coordinates; the largest are kept
    // in maxX and maxY. The huge start values give way to the first inner point.
    engine::Rect lipsBox{1e9f, 1e9f, 0, 0};
    float maxX = -1e9f, maxY = -1e9f;
    for (int y = static_cast<int>(dollRect.y); y < static_cast<int>(dollRect.y + dollRect.height); ++y)
        for (int x = static_cast<int>(dollRect.x); x < static_cast<int>(dollRect.x + dollRect.width); ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            bool all = true, none = true;
            // The point itself and four neighbours 9 units away must agree. A point 5 units inside
            // a straight edge has one neighbour beyond it, so it is neither inner nor outer and
            // soft edges are left out.
            for (Vec2 n : {Vec2{0, 0}, Vec2{9, 0}, Vec2{-9, 0}, Vec2{0, 9}, Vec2{0, -9}}) {
                const int a = alphaAt(p, n);
                all = all && a == 255;
                none = none && a == 0;
            }
            if (all) {
                inner.push_back(p);
                lipsBox.x = std::min(lipsBox.x, p.x);
                lipsBox.y = std::min(lipsBox.y, p.y);
                maxX = std::max(maxX, p.x);
                maxY = std::max(maxY, p.y);
            } else if (none) {
                outer.push_back(p);
            }
        }
    // Also guards the sweep below, whose limits mean nothing if no inner point was found.
    ASSERT_GT(inner.size(), 200u) << "the lipstick picture is opaque on the lips";
    auto shot = [&] { return doll.run.app->Service<engine::Display>().Capture(); };
    auto pixel = [](const engine::Texture& t, Vec2 p) {
        return t.GetPixel(static_cast<int>(p.x), t.Height() - 1 - static_cast<int>(p.y));
    };
    // Allows 40 levels of difference in each colour channel and ignores alpha.
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 40 && std::abs(a.g - b.g) <= 40 && std::abs(a.b - b.b) <= 40;
    };
    const auto before = shot();
    int shownBefore = 0;
    for (Vec2 p : inner) shownBefore += near(pixel(*before, p), colourAt(p));
    // A fifth is allowed instead of none because near() accepts any similar colour, whatever put
    // it there.
    EXPECT_LT(shownBefore, static_cast<int>(inner.size()) / 5) << "a tapped lipstick shows only where it is painted";

    engine::SceneObject& tool = *doll.tools->lip;
    auto& pointer = doll.pointer();
    const Vec2 tipOffset{0, 150 - 110};
    pointer.PointerDown(tool.rect().position().xy());
    doll.Frames();
    bool leftToRight = true;
    // The sweep starts 2 below the lowest opaque point and ends at most 2 above the highest.
    for (float y = lipsBox.y - 2; y <= maxY + 2; y += 6) {
        for (int k = 0; k <= 8; ++k) {
            const float t = (leftToRight ? k : 8 - k) / 8.0f;
            // Each line overshoots the lips by 10 on both sides. With opaque points from x = 100
            // to 180 it runs from 90 to 190 in steps of 12.5.
            pointer.PointerMove(Vec2{lipsBox.x - 10 + (maxX - lipsBox.x + 20) * t, y} - tipOffset);
            doll.Frames();
        }
        leftToRight = !leftToRight;
    }
    pointer.PointerUp(Vec2{maxX, maxY} - tipOffset);
    // The outer pixels are compared exactly, so a tool still travelling over the doll would count
    // as a change.
    doll.Frames(30);

    const auto after = shot();
    testsupport::SaveScreenshot(*after, "doll-lipstick-drawn-art.png");
    int shownAfter = 0, changedOutside = 0;
    for (Vec2 p : inner) shownAfter += near(pixel(*after, p), colourAt(p));
    for (Vec2 p : outer) changedOutside += pixel(*after, p) != pixel(*before, p);
    EXPECT_GT(shownAfter, static_cast<int>(inner.size()) * 9 / 10) << "the lips carry the lipstick";
    EXPECT_EQ(changedOutside, 0) << "nothing changed off the lips";
}

}  // namespace
