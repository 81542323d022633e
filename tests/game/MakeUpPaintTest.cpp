/*
 * Exercises painting make-up onto a doll: dragging a tool out of its column paints discs into the
 * masks of the pictures worn in that tool's category. The fixture builds the tools and the doll,
 * Put adds a picture and returns its mask, and ScreenAt and FingerFor turn points of a picture
 * into the finger positions that reach them. Some tests call the mask directly; others go through
 * the pointer, where beginning a drag arms the masks, moves paint and lifting disarms them. Along
 * a stroke the newest mask goes to 255 and older ones go to 0. Frames run between pointer events
 * so that each is handled before results are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DollTestSupport.h"
#include "engine/render/Camera.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"
#include "records/GuideType.h"

using namespace dolltest;
using engine::Vec2;

namespace {

// A doll with the tool column, the lip tool showing and the column slid in.
struct Painting : ::testing::Test {
    // A member, so each test starts with its own tools, doll and empty mask lists.
    DollRun doll;
    void SetUp() override {
        doll.BuildTools();
        doll.BuildDoll();
        Zel::EventCenter::Broadcast<GameEventType::SwitchMakeUpTool>(BigEquipType::Lip);
    }
    // The two ways of creating differ in the mask they start with: a tapped item begins at 0
    // everywhere and has to be painted in, while a default item begins at 255 and is already
    // showing. The new mask is the last in its category's list. The returned reference stays good
    // when more items are put on, because the list holds handles to the masks and not the masks
    // themselves.
    MakeUpMask& Put(int id, int w, int h, bool byTap = true) {
        doll.loader->items[std::to_string(id)] = Picture(std::to_string(id), w, h, [](float, float) {
            return Color32{200, 60, 90, 255};
        });
        GameItemBase item = Item(id, BigEquipType::Lip, 22);
        if (byTap)
            doll.role->CreateItem(item);
        else
            doll.role->CreateDefaultItem(item);
        doll.Frames(20);  // the column is in place
        return *doll.Masks(BigEquipType::Lip).back();
    }
    // The screen point of a picture's own point (mask pixels from its centre, y up).
    static Vec2 ScreenAt(MakeUpMask& mask, Vec2 local) {
        engine::LayoutRect& r = mask.M_Img()->rect();
        // Local points count from the rect's pivot, so adding the rect's centre makes `local`
        // count from the middle whatever the pivot is. In mask pixels the column is w/2 + x and
        // the row h/2 - y: (0, 30) on a 100 x 80 picture is column 50, row 10.
        const Vec2 world = r.localToWorld().Apply(local + r.rect().center());
        return engine::Camera::WorldToScreen({world.x, world.y, 0});
    }
    engine::SceneObject& LipTool() { return *doll.tools->lip; }
    // Read at the moment of the call, so a second stroke finds the tool only once it has gone back
    // to its place.
    Vec2 ToolScreen() { return LipTool().rect().position().xy(); }
    // The finger that puts the lip tool's tip at `tip`.
    static Vec2 FingerFor(Vec2 tip) { return tip - Vec2{0, 40}; }
};

// The expected rectangles follow from a radius of 15 clipped to the picture. At the centre, pixel
// (50, 40), columns 35..64 and rows 25..54 change. At x = -48 the disc is centred on column 2, and
// only columns 0..16 are left, 17 wide. A disc whose centre lies outside is dropped whole: at x =
// -51 the centre is column -1, and a clipped disc would still have reached into the picture.
TEST_F(Painting, ADiscChangesOnlyPixelsInsideThePictureAndNothingOutsideIt) {
    struct Case {
        const char* what;
        Vec2 at;  // from the picture's centre, y up
        engine::PixelRect changed;
    };
    // A 100 x 80 picture: columns -50..49, rows counted from the top.
    const Case cases[] = {
        {"centre", {0, 0}, {35, 25, 30, 30}},
        {"near the left edge", {-48, 0}, {0, 25, 17, 30}},
        {"near the top edge", {0, 30}, {35, 0, 30, 25}},
        {"left of the picture", {-51, 0}, {}},
        {"right of the picture", {60, 0}, {}},
        {"above the picture", {0, 41}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new mask for each case: the outside cases expect no opaque pixel at all, which discs
        // left from an earlier case would spoil.
        MakeUpMask& mask = Put(12001, 100, 80);
        // The frames inside Put may already have uploaded the texture, so the count is compared
        // with this starting value and not with zero.
        const auto uploads = mask.maskTexture->Uploads();
        mask.PaintDisc(ScreenAt(mask, c.at));
        EXPECT_EQ(mask.maskTexture->PendingUpload(), c.changed);
        int opaque = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x) opaque += mask.maskTexture->Get(x, y) == 255;
        if (c.changed.Empty()) {
            EXPECT_EQ(opaque, 0);
        } else {
            // For the centre case the rectangle has 900 pixels and a disc of radius 15 covers
            // about 707 of them, between the bounds of 450 and 900.
            EXPECT_GT(opaque, c.changed.w * c.changed.h / 2);
            EXPECT_LT(opaque, c.changed.w * c.changed.h);  // a disc, not a square
        }
        // Painting only widens the pending rectangle; the next frame uploads it once and empties
        // it. A disc that changed nothing must not cost an upload.
        doll.Frames();
        EXPECT_EQ(mask.maskTexture->Uploads(), uploads + (c.changed.Empty() ? 0 : 1));
        EXPECT_TRUE(mask.maskTexture->PendingUpload().Empty());
    }
}

// Moves of one pixel or less paint nothing, yet they still advance lastPoint. Longer moves paint
// more discs up to a ceiling: 10 pixels give 4, while 60 and 300 both give 12, so a fast finger
// cannot make a single move arbitrarily expensive.
TEST_F(Painting, ABrushMovePaintsItsEndAndTheCurvePointsBetween) {
    struct Case {
        float move;
        std::uint64_t discs;
    };
    for (const Case& c : {Case{1, 0}, Case{0.5f, 0}, Case{10, 4}, Case{60, 12}, Case{300, 12}}) {
        SCOPED_TRACE(c.move);
        // DiscsPainted adds up over a mask's life and the first drag point is special, so each
        // length needs a mask that has not been dragged on yet.
        MakeUpMask& mask = Put(12001, 100, 80);
        const Vec2 start = ScreenAt(mask, {-20, 0});
        mask.OnDrag({start.x, start.y, 0});  // the first point only sets the start
        EXPECT_EQ(mask.DiscsPainted(), 0u);
        mask.OnDrag({start.x + c.move, start.y, 0});
        EXPECT_EQ(mask.DiscsPainted(), c.discs);
        EXPECT_EQ(mask.lastPoint, (Vec2{start.x + c.move, start.y}));
    }
}

TEST_F(Painting, CurvePointsRunFromStartToEnd) {
    // The arguments are control point, start, end and number of segments. One segment gives just
    // the two ends.
    const auto one = MakeUpMask::Beizier({0, 0}, {0, 0}, {10, 0}, 1);
    EXPECT_EQ(one, (std::vector<Vec2>{{0, 0}, {10, 0}}));
    // Four segments give five points, so index 2 is t = 1/2. With the start at the origin the
    // point there is (2, 5): a quarter of the end's 8, and half of the control's 10.
    const auto four = MakeUpMask::Beizier({0, 10}, {0, 0}, {8, 0}, 4);
    ASSERT_EQ(four.size(), 5u);
    EXPECT_EQ(four.front(), (Vec2{0, 0}));
    EXPECT_EQ(four.back(), (Vec2{8, 0}));
    EXPECT_FLOAT_EQ(four[2].x, 0.5f * 0.5f * 8);       // t = 1/2: t^2 of the end
    EXPECT_FLOAT_EQ(four[2].y, 2 * 0.5f * 0.5f * 10);  // and 2t(1-t) of the control
}

TEST(PaintingTools, BeginningADragArmsEveryMaskTheNewestToRevealAndEndingItDisarmsThem) {
    // No mask at all is a valid state: the tool must still follow the finger and return home. With
    // three, only the last may reveal and the other two must erase.
    for (int count : {0, 1, 3}) {
        SCOPED_TRACE(count);
        DollRun run;
        run.BuildTools();
        run.BuildDoll();
        Zel::EventCenter::Broadcast<GameEventType::SwitchMakeUpTool>(BigEquipType::Lip);
        for (int i = 0; i < count; ++i) run.role->CreateItem(Item(12001 + i, BigEquipType::Lip, 22));
        Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(true);
        // The column has to finish sliding before the tool's home position is read, or the return
        // at the end would be compared with a place on the way.
        run.Frames(20);
        engine::SceneObject& tool = *run.tools->lip;
        const engine::Vec3 home = tool.rect().localPosition();
        const Vec2 at = tool.rect().position().xy();
        run.pointer().PointerDown(at);
        run.Frames();
        run.pointer().PointerMove(at + Vec2{40, 30});
        run.Frames();
        auto& masks = run.Masks(BigEquipType::Lip);
        ASSERT_EQ(masks.size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const bool newest = i == count - 1;
            EXPECT_TRUE(masks[i]->M_Img()->raycastTarget);
            EXPECT_EQ(masks[i]->toolRect.get(), &tool);
            EXPECT_EQ(masks[i]->Is0To1, newest);
            EXPECT_EQ(masks[i]->aphValue, newest ? 1 : 0);
            // The painting point hangs 110 below the tool, and the held tool sits 150 above the
            // finger, so paint lands 40 above the finger. That is the 40 FingerFor takes off.
            EXPECT_EQ(masks[i]->offsetPos, (engine::Vec3{0, -110, 0}));
        }
        // The tool follows the finger, tilted.
        const Vec2 held = tool.rect().position().xy(), expected = at + Vec2{40, 30} + Vec2{0, 150};
        EXPECT_NEAR(held.x, expected.x, 0.01f);
        EXPECT_NEAR(held.y, expected.y, 0.01f);
        // The position is right within a frame, but the tilt is animated and needs these frames to
        // reach 25 degrees.
        run.Frames(15);
        EXPECT_NEAR(tool.rect().rotation(), 25, 0.01f);

        run.pointer().PointerUp(at + Vec2{40, 30});
        run.Frames();
        for (auto& m : masks) EXPECT_FALSE(m->M_Img()->raycastTarget);
        run.Frames(20);
        EXPECT_NEAR(tool.rect().rotation(), 0, 0.01f);
        EXPECT_NEAR(tool.rect().localPosition().x, home.x, 0.01f);
        EXPECT_NEAR(tool.rect().localPosition().y, home.y, 0.01f);
    }
}

// The tip goes to column 100 of row 150, then 20 to the right. The first move only gives the brush
// its start, so the second is what paints column 103. The point named `far` is column 300 of the
// same row, well beyond the reach of those discs.
TEST_F(Painting, LiftingTheFingerStopsPaintingAtOnce) {
    MakeUpMask& mask = Put(12001, 400, 300);
    const Vec2 tip = ScreenAt(mask, {-100, 0});
    doll.pointer().PointerDown(ToolScreen());
    doll.Frames();
    doll.pointer().PointerMove(FingerFor(tip));
    doll.Frames();
    doll.pointer().PointerMove(FingerFor(tip + Vec2{20, 0}));
    doll.Frames();
    ASSERT_EQ(mask.maskTexture->Get(200 - 100 + 3, 150), 255);  // painted under the tip
    const Vec2 far = ScreenAt(mask, {100, 0});
    ASSERT_EQ(mask.maskTexture->Get(300, 150), 0);
    // The finger leaves the screen over another part of the picture: nothing more is painted.
    doll.pointer().PointerUp(FingerFor(far));
    doll.Frames();
    EXPECT_EQ(mask.maskTexture->Get(300, 150), 0);
    // Touching the picture without the tool paints nothing either.
    doll.pointer().PointerDown(FingerFor(far));
    doll.Frames();
    // Moves the finger so that this is a real drag and not just a press. The pixels checked, rows
    // 150 and 147, are where the tip would be if the tool were held.
    doll.pointer().PointerMove(FingerFor(far) + Vec2{0, 5});
    doll.Frames();
    doll.pointer().PointerUp(FingerFor(far) + Vec2{0, 5});
    doll.Frames();
    EXPECT_EQ(mask.maskTexture->Get(300, 150), 0);
    EXPECT_EQ(mask.maskTexture->Get(300, 150 - 3), 0);
}

TEST_F(Painting, AStrokeOverAnOlderLipstickErasesItAndRevealsTheNewest) {
    // Eleven moves 30 apart carry the tip from column 50 to column 350. The checks look at columns
    // 60 to 340 on row 150, and at row 100, which is 50 rows away and out of reach of a disc of
    // radius 15. The 20 frames after the lift let the tool return to its place, where the next
    // stroke has to press it.
    auto stroke = [&](MakeUpMask& over) {
        const Vec2 from = ScreenAt(over, {-150, 0}), to = ScreenAt(over, {150, 0});
        doll.pointer().PointerDown(ToolScreen());
        doll.Frames();
        for (int k = 0; k <= 10; ++k) {
            doll.pointer().PointerMove(FingerFor(from + (to - from) * (k / 10.0f)));
            doll.Frames();
        }
        doll.pointer().PointerUp(FingerFor(to));
        doll.Frames(20);
    };
    MakeUpMask& older = Put(12001, 400, 300);
    // While it is the only mask the lipstick is also the newest, so this stroke reveals it. The
    // same stroke after the second one is put on erases it.
    stroke(older);
    for (int x = 60; x <= 340; x += 20) ASSERT_EQ(older.maskTexture->Get(x, 150), 255) << x;
    MakeUpMask& newer = Put(12002, 400, 300);
    stroke(newer);
    for (int x = 60; x <= 340; x += 20) {
        SCOPED_TRACE(x);
        EXPECT_EQ(older.maskTexture->Get(x, 150), 0);
        EXPECT_EQ(newer.maskTexture->Get(x, 150), 255);
        EXPECT_EQ(older.maskTexture->Get(x, 100), 0);  // off the stroke nothing was painted
        EXPECT_EQ(newer.maskTexture->Get(x, 100), 0);
    }
}

TEST_F(Painting, AStrokeOverTheDefaultLookErasesItWhereItPasses) {
    // Put on as a default item, so its mask is full from the start. Off the stroke it therefore
    // stays at 255, where the tapped lipstick stays at 0.
    MakeUpMask& none = Put(12000, 400, 300, false);
    MakeUpMask& lipstick = Put(12001, 400, 300);
    const Vec2 from = ScreenAt(lipstick, {-150, 0}), to = ScreenAt(lipstick, {150, 0});
    doll.pointer().PointerDown(ToolScreen());
    doll.Frames();
    for (int k = 0; k <= 10; ++k) {
        doll.pointer().PointerMove(FingerFor(from + (to - from) * (k / 10.0f)));
        doll.Frames();
    }
    doll.pointer().PointerUp(FingerFor(to));
    doll.Frames();
    for (int x = 60; x <= 340; x += 20) {
        SCOPED_TRACE(x);
        EXPECT_EQ(none.maskTexture->Get(x, 150), 0);
        EXPECT_EQ(lipstick.maskTexture->Get(x, 150), 255);
        EXPECT_EQ(none.maskTexture->Get(x, 100), 255);
        EXPECT_EQ(lipstick.maskTexture->Get(x, 100), 0);
    }
}

TEST_F(Painting, TheToolColumnSwitchesOnlyBetweenPaintedCategories) {
    MakeUpToolsContent& tools = *doll.tools;
    struct Step {
        BigEquipType tap;
        engine::SceneObject* shown;
    };
    // The steps build on each other, so their order matters: Hair, Eyes and Dress have no tool
    // here and must leave the one chosen before them showing. Dress, for example, keeps the eye
    // shadow tool from the step above it.
    const Step steps[] = {
        {BigEquipType::Hair, tools.lip.get()},           {BigEquipType::Eyes, tools.lip.get()},
        {BigEquipType::EyeShadow, tools.eyeShdow.get()}, {BigEquipType::Dress, tools.eyeShdow.get()},
        {BigEquipType::Face, tools.face.get()},          {BigEquipType::Lip, tools.lip.get()},
    };
    EXPECT_EQ(tools.oldBigType, BigEquipType::Lip);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(EnumName(s.tap)));
        Zel::EventCenter::Broadcast<GameEventType::SwitchMakeUpTool>(s.tap);
        for (engine::SceneObject* tool :
             {tools.face.get(), tools.lip.get(), tools.eyeShdow.get(), tools.eyeBrow.get(), tools.eyeLash.get()})
            EXPECT_EQ(tool->activeSelf(), tool == s.shown) << tool->name();
    }
    // The registry holds every painted category's tool with an empty list.
    auto& registry = doll.game().dic_Tools;
    ASSERT_EQ(registry.size(), 5u);
    EXPECT_EQ(registry.at(BigEquipType::EyeBrow)->toolsitem.get(), tools.eyeBrow.get());
    EXPECT_TRUE(registry.at(BigEquipType::Face)->listItem.empty());
}

TEST_F(Painting, TheColumnSlidesOnUnscaledTimeAndHidingItTellsTheTutorial) {
    // With scaled time stopped, the column can only move if its animation runs on unscaled time.
    doll.run.app->time().SetTimeScale(0);
    int tutorialHides = 0;
    auto token = Zel::EventCenter::AddListener(GuideType::GuideLipOnMouseDown, [&] { ++tutorialHides; });
    engine::SceneObject& column = *doll.tools->MakeUpOperationContent;
    Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(true);
    // Twenty steps of 1/60 s, a third of a second, are enough for the whole slide.
    doll.run.Step(20, 1 / 60.f);
    EXPECT_FLOAT_EQ(column.rect().anchoredPosition().x, 87.5f);
    EXPECT_EQ(tutorialHides, 0);
    Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(false);
    // The event goes out during the broadcast itself, before any frame is stepped, and showing the
    // column does not send it.
    EXPECT_EQ(tutorialHides, 1);
    doll.run.Step(20, 1 / 60.f);
    EXPECT_FLOAT_EQ(column.rect().anchoredPosition().x, -102);
    token.Disconnect();
}

TEST_F(Painting, AChosenLipstickShowsOnTheLipTool) {
    // The tool's picture is looked up by the item's id, and the image takes on the picture's own
    // size, 40 x 52.
    doll.loader->groups["lipstick_tool/12004"] =
        Picture("tool12004", 40, 52, [](float, float) { return kLipstickRed; });
    Zel::EventCenter::Broadcast<GameEventType::LipstickTool>(Item(12004, BigEquipType::Lip, 22));
    ASSERT_TRUE(doll.tools->lipstick->sprite());
    EXPECT_EQ(doll.tools->lipstick->sprite()->Name(), "tool12004");
    EXPECT_EQ(doll.tools->lipstick->rect().size(), (Vec2{40, 52}));
}

// Only masks of the dragged tool's category are armed. The Face list is empty, so the lip mask
// stays untouched even though the tip passes right over its centre, column 200 of row 150.
TEST_F(Painting, DraggingAToolWhoseCategoryHasNoMaskPaintsNothing) {
    MakeUpMask& lips = Put(12001, 400, 300);
    Zel::EventCenter::Broadcast<GameEventType::SwitchMakeUpTool>(BigEquipType::Face);
    engine::SceneObject& face = *doll.tools->face;
    const Vec2 tip = ScreenAt(lips, {0, 0});
    doll.pointer().PointerDown(face.rect().position().xy());
    doll.Frames();
    for (int k = 0; k < 4; ++k) {
        doll.pointer().PointerMove(FingerFor(tip + Vec2{k * 10.0f, 0}));
        doll.Frames();
    }
    doll.pointer().PointerUp(FingerFor(tip));
    doll.Frames();
    EXPECT_EQ(lips.DiscsPainted(), 0u);
    EXPECT_EQ(lips.maskTexture->Get(200, 150), 0);
}

}  // namespace

namespace {

TEST(LipToolInTheTutorial, PressingAndReleasingTheLipToolDriveTheTutorialOnlyWhileItRuns) {
    // The tutorial pass comes first, so the second pass also shows that the flag set by the press
    // does not carry over into a new run.
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        DollRun doll;
        PlayerPrefsData::IsGuide(tutorial);
        // These flags live in a shared instance, so they are set explicitly to the state in which
        // releasing the tool is expected to ask for the Preview step.
        GuideCtr::Instance().isClickDressitem = true;
        GuideCtr::Instance().isPreviewShow = false;
        doll.BuildTools();
        doll.BuildDoll();
        Zel::EventCenter::Broadcast<GameEventType::SwitchMakeUpTool>(BigEquipType::Lip);
        Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(true);
        doll.Frames(20);
        int hides = 0;
        std::vector<GuideType> steps;
        auto hideToken = Zel::EventCenter::AddListener(GuideType::GuideLipOnMouseDown, [&] { ++hides; });
        auto stepToken = Zel::EventCenter::AddListener(GuideType::GuideStep, [&](GuideType s) { steps.push_back(s); });
        const Vec2 at = doll.tools->lip->rect().position().xy();
        doll.pointer().PointerDown(at);
        doll.Frames();
        // The press hides the tutorial's hint and records the click; the next step is announced
        // only on release.
        EXPECT_EQ(hides, tutorial ? 1 : 0);
        EXPECT_EQ(GuideCtr::Instance().isClickLipItemTuMo, tutorial);
        EXPECT_TRUE(steps.empty());
        doll.pointer().PointerMove(at + Vec2{50, 50});
        doll.Frames();
        doll.pointer().PointerUp(at + Vec2{50, 50});
        doll.Frames();
        EXPECT_EQ(steps, tutorial ? std::vector<GuideType>{GuideType::ToPreviewButton} : std::vector<GuideType>{});
        // Both listeners write to locals of this pass, so they are disconnected before those go
        // out of scope.
        hideToken.Disconnect();
        stepToken.Disconnect();
    }
}

}  // namespace
