// The face-spa masks: the pure canvas (set-up counts, stamps, the stroke, the completion test)
// and the mask component on a headless canvas (the check's timer, each kind's completion, the
// lip mask's restart, the brush offset).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/GameManagers.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "facespa/FaceSpaMask.h"
#include "facespa/FaceSpaMaskCanvas.h"
#include "facespa/FaceSpaStepType.h"
#include "framework/EventCenter.h"
#include "support/HeadlessUi.h"

using engine::Vec2;

namespace {

// A w x h source whose shape is a disc of radius `r` at the centre (or everything, r < 0).
std::vector<std::uint8_t> Disc(int w, int h, float r) {
    std::vector<std::uint8_t> a(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = x + 0.5f - w / 2.0f, dy = y + 0.5f - h / 2.0f;
            a[static_cast<size_t>(y) * w + x] = r < 0 || dx * dx + dy * dy <= r * r ? 200 : 0;
        }
    return a;
}

int Count(const FaceSpaMaskCanvas& c, std::uint8_t value) {
    int n = 0;
    const std::uint8_t* d = c.Mask()->Data();
    for (int i = 0; i < c.Width() * c.Height(); ++i) n += d[i] == value;
    return n;
}

TEST(FaceSpaMaskCanvas, SetUpPutsTheShapeAtItsStartValueAndCountsItInBothModes) {
    const auto source = Disc(64, 48, 15);
    int shape = 0;
    for (auto a : source) shape += a != 0;
    ASSERT_GT(shape, 600);
    for (bool apply : {true, false}) {
        SCOPED_TRACE(apply ? "apply" : "erase");
        FaceSpaMaskCanvas c;
        c.Setup(64, 48, source, apply);
        EXPECT_EQ(c._targetColor, shape);
        EXPECT_EQ(c.colorA, 0);
        EXPECT_EQ(c.oriaphValue, apply ? 0 : 1);
        EXPECT_EQ(c.aphValue, apply ? 1 : 0);
        // Shape pixels wait at the start value; the rest already holds the painted one.
        const std::uint8_t start = apply ? 0 : 255, paint = apply ? 255 : 0;
        EXPECT_EQ(Count(c, start), shape);
        EXPECT_EQ(Count(c, paint), 64 * 48 - shape);
        EXPECT_EQ(c.Mask()->Get(32, 24), start);
        EXPECT_EQ(c.Mask()->Get(0, 0), paint);
        EXPECT_FALSE(c.Reached());
    }
}

TEST(FaceSpaMaskCanvas, AStampInsideTheStrictBoundsCountsOnlyThePixelsItChanges) {
    struct Case {
        const char* what;
        Vec2 at;
        bool inside;
    };
    // 101 x 81: the integer halves are 50 and 40.
    const Case cases[] = {
        {"centre", {0, 0}, true},
        {"just inside the right edge", {49.99f, 0}, true},
        {"on the right half", {50, 0}, false},
        {"on the left half", {-50, 0}, false},
        {"just inside the left edge", {-49.99f, 0}, true},
        {"on the top half", {0, 40}, false},
        {"just inside the bottom", {0, -39.99f}, true},
        {"on the bottom half", {0, -40}, false},
        {"far away", {500, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FaceSpaMaskCanvas canvas;
        canvas.brushSize = 10;
        canvas.Setup(101, 81, Disc(101, 81, -1), true);  // the whole picture is shape
        canvas.Mask()->Upload();
        EXPECT_EQ(canvas.Stamp(c.at), c.inside);
        EXPECT_EQ(canvas.colorA, Count(canvas, 255));
        EXPECT_EQ(canvas.colorA > 0, c.inside);
        EXPECT_EQ(canvas.Mask()->PendingUpload().Empty(), !c.inside);
        // The same disc again changes nothing, so nothing more is counted.
        const int once = canvas.colorA;
        canvas.Stamp(c.at);
        EXPECT_EQ(canvas.colorA, once);
    }
}

TEST(FaceSpaMaskCanvas, TheDiscIsTheStatedOneAndPixelsOutsideTheShapeNeverCount) {
    FaceSpaMaskCanvas canvas;
    canvas.Setup(200, 200, Disc(200, 200, -1), true);
    const Vec2 at{3.4f, -7.6f};
    ASSERT_TRUE(canvas.Stamp(at));
    // Every pixel (i, j) from the centre with i, j in [c - 30, c + 30) and (i - x)^2 + (j - y)^2 <= 30^2.
    int expected = 0;
    for (int j = -7 - 30; j < -7 + 30; ++j)
        for (int i = 3 - 30; i < 3 + 30; ++i) {
            const float dx = i - at.x, dy = j - at.y;
            const bool in = dx * dx + dy * dy <= 900.0f;
            expected += in;
            EXPECT_EQ(canvas.Mask()->Get(i + 100, 199 - (j + 100)), in ? 255 : 0) << i << "," << j;
        }
    EXPECT_EQ(canvas.colorA, expected);

    // Erase over a picture with a small shape: the disc covers much more, but only the shape counts.
    FaceSpaMaskCanvas erase;
    const auto source = Disc(100, 100, 8);
    erase.Setup(100, 100, source, false);
    ASSERT_TRUE(erase.Stamp({0, 0}));
    EXPECT_EQ(erase.colorA, erase._targetColor);
    EXPECT_EQ(Count(erase, 255), 0);
}

TEST(FaceSpaMaskCanvas, MovesStampTheNewPointAndTheCurveFromTheOldOne) {
    struct Case {
        float move;
        int curveSteps;  // n; 0: nothing painted
    };
    for (const Case& c :
         {Case{1, 0}, Case{0.4f, 0}, Case{1.5f, 1}, Case{9.9f, 1}, Case{23, 4}, Case{80, 10}, Case{400, 10}}) {
        SCOPED_TRACE(c.move);
        FaceSpaMaskCanvas canvas;
        std::vector<Vec2> stamps;
        auto record = [&](Vec2 p) { stamps.push_back(p); };
        const Vec2 from{300, 200}, to{300 + c.move, 200};
        canvas.OnDrag(from, record);  // the first point of the first stroke only records it
        EXPECT_TRUE(stamps.empty());
        EXPECT_TRUE(canvas.hasLastPoint);
        canvas.OnDrag(to, record);
        EXPECT_EQ(canvas.lastPoint, to);
        if (c.curveSteps == 0) {
            EXPECT_TRUE(stamps.empty());
            continue;
        }
        // The new point, then the curve's n + 1 points from the old point to the new one.
        ASSERT_EQ(stamps.size(), static_cast<size_t>(c.curveSteps) + 2);
        EXPECT_EQ(stamps.front(), to);
        EXPECT_EQ(stamps[1], from);
        EXPECT_EQ(stamps.back(), to);
    }
}

TEST(FaceSpaMaskCanvas, AMovesDiscsPaintAndCountAsTheyWouldOneByOne) {
    // The move's discs are joined per row before painting; the mask and count must be those of
    // the same discs stamped one at a time, for short, long and jumping moves.
    const auto source = Disc(300, 200, 90);
    for (Vec2 to : {Vec2{3, 2}, Vec2{60, 10}, Vec2{-140, 80}, Vec2{400, -300}}) {
        SCOPED_TRACE(to.x);
        FaceSpaMaskCanvas batched, single;
        batched.Setup(300, 200, source, true);
        single.Setup(300, 200, source, true);
        const Vec2 origin{500, 500};
        std::vector<Vec2> points;
        batched.OnDrag(origin + Vec2{-20, 5}, [](Vec2) {});
        batched.OnDrag(origin + to, [&](Vec2 p) {
            points.push_back(p);
            batched.Stamp(p - origin);
        });
        for (Vec2 p : points) single.Stamp(p - origin);
        EXPECT_EQ(batched.colorA, single.colorA);
        EXPECT_TRUE(std::equal(batched.Mask()->Data(), batched.Mask()->Data() + 300 * 200, single.Mask()->Data()));
    }
}

TEST(FaceSpaMaskCanvas, TheControlPointStartsAtTheOriginAndFollowsEachCurvesSecondToLastPoint) {
    FaceSpaMaskCanvas canvas;
    std::vector<Vec2> stamps;
    auto record = [&](Vec2 p) { stamps.push_back(p); };
    EXPECT_EQ(canvas.controlPoint, (Vec2{0, 0}));
    canvas.OnDrag({100, 100}, record);
    canvas.OnDrag({120, 100}, record);  // n = 4, bent toward the origin
    ASSERT_EQ(stamps.size(), 6u);
    const auto first = FaceSpaMaskCanvas::Beizier({0, 0}, {100, 100}, {120, 100}, 4);
    EXPECT_LT(first[2].y, 100);  // below the straight line: toward (0, 0)
    EXPECT_EQ(canvas.controlPoint, first[3]);
    // A one-step join keeps the control point.
    canvas.OnDrag({124, 100}, record);
    EXPECT_EQ(canvas.controlPoint, first[3]);
    // The next longer move bends toward the kept point and hands on its own second-to-last one.
    canvas.OnDrag({154, 100}, record);
    const auto third = FaceSpaMaskCanvas::Beizier(first[3], {124, 100}, {154, 100}, 6);
    EXPECT_EQ(canvas.controlPoint, third[5]);
    EXPECT_EQ(stamps.back(), (Vec2{154, 100}));
}

TEST(FaceSpaMaskCanvas, CompletionIsACountWithinThirtyPixelsOfTheShape) {
    FaceSpaMaskCanvas canvas;
    canvas.Setup(100, 100, Disc(100, 100, 20), true);
    const int target = canvas._targetColor;
    for (int painted : {0, target - 31, target - 30, target, target + 30, target + 31}) {
        canvas.colorA = painted;
        EXPECT_EQ(canvas.Reached(), std::abs(painted - target) <= 30) << painted;
    }
    // A shape of 30 pixels or fewer is already within the tolerance.
    FaceSpaMaskCanvas tiny;
    tiny.Setup(20, 20, Disc(20, 20, 2.5f), true);
    ASSERT_LE(tiny._targetColor, 30);
    EXPECT_TRUE(tiny.Reached());
}

TEST(FaceSpaMaskCanvas, ARestartClearsThePaintingAndTheCount) {
    FaceSpaMaskCanvas canvas;
    canvas.Setup(100, 100, Disc(100, 100, 30), true);
    canvas.Stamp({0, 0});
    ASSERT_GT(canvas.colorA, 0);
    canvas.ReStart();
    EXPECT_EQ(canvas.colorA, 0);
    EXPECT_EQ(Count(canvas, 0), canvas._targetColor);
    EXPECT_EQ(canvas.Mask()->PendingUpload(), canvas.Mask()->Bounds());
}

// The mask components on a headless canvas, their picture centred on the screen.
struct SpaMasks : testsupport::HeadlessUi {
    std::vector<std::string> said;  // the completion events heard
    std::vector<FaceSpaMask*> acneDone;
    std::vector<engine::Connection> listening;
    engine::SceneObject* tool = nullptr;

    SpaMasks() {
        ForgetGameManagers();
        for (auto key :
             {FaceSpaStepType::Lip_Complete, FaceSpaStepType::EyeBrow_Complete, FaceSpaStepType::Mask_Complete})
            listening.push_back(
                Zel::EventCenter::AddListener(key, [this, key] { said.push_back(std::string(EnumName(key))); }));
        listening.push_back(
            Zel::EventCenter::AddListener(FaceSpaStepType::Acne_CompleteOne, [this](Acne_FaceSpaMask* m) {
                said.push_back("Acne_CompleteOne");
                acneDone.push_back(m);
            }));
        tool = &app.scene().Create("tool", &canvas);
    }
    ~SpaMasks() override {
        listening.clear();
        ForgetGameManagers();
    }

    template <class M>
    M& Make(int w, int h, float r) {
        engine::SceneObject& o = app.scene().Create("mask", &canvas);
        auto tex = std::make_shared<engine::Texture>(w, h, "shape");
        const auto alpha = Disc(w, h, r);
        for (int i = 0; i < w * h; ++i) tex->Data()[i] = {200, 80, 120, alpha[static_cast<size_t>(i)]};
        tex->MarkChanged(tex->Bounds());
        auto& img = o.AddComponent<engine::Image>();
        img.SetSprite(engine::Sprite::FromTexture(tex, "shape"));
        img.SetNativeSize();
        auto& mask = o.AddComponent<M>();
        Frame();  // the set-up runs before the first frame
        return mask;
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) app.Step(1 / 60.f);
    }
    static Vec2 Centre() { return {540, 960}; }
};

TEST_F(SpaMasks, EachKindStartsInItsModeWithItsOffsetAndCompletesItsOwnWay) {
    struct Case {
        const char* kind;
        bool apply;
        engine::Vec3 offset;
        const char* event;
        bool hides;
    };
    const Case cases[] = {
        {"lip", true, {-40, 60, 0}, "Lip_Complete", false},
        {"eyebrow", false, {-40, 140, 0}, "EyeBrow_Complete", true},
        {"mask", true, {-75, 140, 0}, "Mask_Complete", false},
        {"acne", false, {-50, 150, 0}, "Acne_CompleteOne", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        said.clear();
        FaceSpaMask* m = nullptr;
        const std::string kind = c.kind;
        if (kind == "lip") m = &Make<Lip_FaceSpaMask>(80, 60, 20);
        if (kind == "eyebrow") m = &Make<EyeBrow_FaceSpaMask>(80, 60, 20);
        if (kind == "mask") m = &Make<Mask_FaceSpaMask>(80, 60, 20);
        if (kind == "acne") m = &Make<Acne_FaceSpaMask>(80, 60, 20);
        EXPECT_EQ(m->Is0To1, c.apply);
        EXPECT_EQ(m->offsetPos, c.offset);
        EXPECT_FALSE(m->M_Img->raycastTarget);
        EXPECT_EQ(m->Mat->GetAlphaMask(engine::Material::kMask), m->maskTex);
        EXPECT_EQ(m->texWidth, 80);

        m->Stamp(Centre());  // one disc of 30 covers the whole shape of radius 20
        EXPECT_TRUE(m->isStartEraser);
        EXPECT_TRUE(said.empty()) << "the first check runs at the timer step";
        Frame();
        EXPECT_TRUE(m->isEndEraser);
        EXPECT_FALSE(m->CheckRunning());
        EXPECT_EQ(said, std::vector<std::string>{c.event});
        EXPECT_EQ(m->M_Img->enabled(), !c.hides);
        if (kind == "acne") {
            EXPECT_EQ(acneDone, std::vector<FaceSpaMask*>{m});
        }
        // Complete: no more painting, no second event.
        const int painted = m->canvas.colorA;
        m->OnDrag({0, 0});
        m->OnDrag({500, 900});
        m->OnDrag({560, 960});
        Frame(40);
        EXPECT_EQ(m->canvas.colorA, painted);
        EXPECT_EQ(said.size(), 1u);
        engine::Destroy(m->object());
        Frame();
    }
}

TEST_F(SpaMasks, TheCheckRunsTwiceASecondFromTheFirstStampInsideUntilTheFingerIsLifted) {
    auto& m = Make<Mask_FaceSpaMask>(300, 200, -1);
    int starts = 0, ends = 0;
    m.eraserStartEvent = [&] { ++starts; };
    m.eraserEndEvent = [&] { ++ends; };
    // A stamp off the picture starts nothing.
    m.Stamp(Centre() + Vec2{400, 0});
    Frame(3);
    EXPECT_FALSE(m.isStartEraser);
    EXPECT_FALSE(m.CheckRunning());

    m.Stamp(Centre());
    m.Stamp(Centre() + Vec2{20, 0});
    EXPECT_EQ(starts, 1) << "the check starts once";
    EXPECT_TRUE(m.CheckRunning());
    Frame();  // the first check: far from done
    EXPECT_FALSE(m.isEndEraser);
    // The counts now meet, but the next check is due half a second after the first.
    m.canvas.colorA = m.canvas._targetColor;
    Frame(24);
    EXPECT_FALSE(m.isEndEraser);
    Frame(12);
    EXPECT_TRUE(m.isEndEraser);
    EXPECT_FALSE(m.CheckRunning());
    EXPECT_EQ(said, std::vector<std::string>{"Mask_Complete"});
    EXPECT_EQ(ends, 1);
}

TEST_F(SpaMasks, LiftingTheFingerStopsTheCheckAndTheNextStampStartsItAgain) {
    auto& m = Make<Lip_FaceSpaMask>(200, 60, 20);
    int ends = 0;
    m.eraserEndEvent = [&] { ++ends; };
    m.Stamp(Centre() + Vec2{45, 0});  // the disc only grazes the shape
    Frame();
    ASSERT_TRUE(m.CheckRunning());
    ASSERT_FALSE(m.isEndEraser);
    events.PointerDown(Centre());
    Frame();
    events.PointerUp(Centre());
    Frame();
    EXPECT_FALSE(m.isStartEraser);
    EXPECT_FALSE(m.CheckRunning());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(m.canvas.lastPoint, (Vec2{-10000, -10000}));
    m.Stamp(Centre());  // covers the rest
    EXPECT_TRUE(m.CheckRunning());
    Frame();
    EXPECT_TRUE(m.isEndEraser);
    EXPECT_EQ(said, std::vector<std::string>{"Lip_Complete"});
}

TEST_F(SpaMasks, ARestartedLipMaskStartsOverAndCompletesAgain) {
    auto& m = Make<Lip_FaceSpaMask>(80, 60, 20);
    m.Stamp(Centre());
    Frame();
    ASSERT_EQ(said, std::vector<std::string>{"Lip_Complete"});
    const auto uploads = m.maskTex->Uploads();
    m.ReStartState();
    EXPECT_FALSE(m.isEndEraser);
    EXPECT_EQ(m.canvas.colorA, 0);
    EXPECT_EQ(m.maskTex->Uploads(), uploads + 1);
    EXPECT_EQ(m.maskTex->Get(40, 30), 0) << "the lip colour is hidden again";
    EXPECT_EQ(m.Mat->GetAlphaMask(engine::Material::kMask), m.maskTex);
    EXPECT_TRUE(m.M_Img->enabled());
    // The check flag was left as it was, so this stamp starts no check; the next stroke's does.
    m.Stamp(Centre());
    Frame(40);
    EXPECT_EQ(said.size(), 1u);
    m.CancleInvoke();
    m.Stamp(Centre());
    Frame();
    EXPECT_EQ(said, (std::vector<std::string>{"Lip_Complete", "Lip_Complete"}));
}

TEST_F(SpaMasks, PaintingFollowsTheToolsTipOnlyWhileTurnedOnAndScalesTheOffset) {
    struct Case {
        float scale;
        Vec2 tip;  // from the tool, screen pixels
    };
    for (const Case& c : {Case{1, {-40, 140}}, Case{2, {-80, 280}}}) {
        SCOPED_TRACE(c.scale);
        // The tool on a canvas whose scaler draws the design `scale` screen pixels a unit.
        engine::SceneObject& toolCanvas = app.scene().Create("ToolCanvas");
        toolCanvas.AddComponent<engine::Canvas>();
        auto& scaler = toolCanvas.AddComponent<engine::CanvasScaler>();
        scaler.referenceResolution = {1080 / c.scale, 1920 / c.scale};
        scaler.Apply();
        tool->SetParent(&toolCanvas);
        auto& m = Make<EyeBrow_FaceSpaMask>(400, 400, -1);
        // The tool sits so that its tip is 50 px right of the picture's centre.
        const Vec2 toolAt = Centre() + Vec2{50, 0} - c.tip;
        tool->rect().SetPosition({toolAt.x, toolAt.y, 0});
        events.PointerDown({10, 10});
        Frame(3);
        EXPECT_EQ(m.canvas.colorA, 0) << "painting is off";
        m.CanOperation(true, &tool->rect());
        EXPECT_TRUE(m.M_Img->raycastTarget);
        EXPECT_EQ(m.toolRect.get(), tool);
        Frame();  // the first brush point of the first stroke is only recorded
        EXPECT_EQ(m.canvas.colorA, 0);
        EXPECT_EQ(m.canvas.lastPoint, (Centre() + Vec2{50, 0}));
        tool->rect().SetPosition({toolAt.x + 20, toolAt.y, 0});
        Frame();
        const int first = m.canvas.colorA;
        EXPECT_GT(first, 0);
        EXPECT_EQ(m.canvas.lastPoint, (Centre() + Vec2{70, 0}));
        EXPECT_EQ(m.maskTex->Get(270, 200), 0) << "erased under the tip";
        EXPECT_EQ(m.maskTex->Get(200 + 70 + 35, 200), 255) << "and only there";
        m.CanOperation(false, nullptr);
        EXPECT_FALSE(m.IsStart);
        tool->rect().SetPosition({toolAt.x - 100, toolAt.y, 0});
        Frame(3);
        EXPECT_EQ(m.canvas.colorA, first);
        events.PointerUp({10, 10});
        Frame();
        engine::Destroy(m.object());
        tool->SetParent(&canvas);
        engine::Destroy(toolCanvas);
        Frame();
    }
}

TEST_F(SpaMasks, PaintingAFramesStrokePublishesItsPixelsOnceAtTheEndOfTheFrame) {
    auto& m = Make<Lip_FaceSpaMask>(300, 200, -1);
    const auto uploads = m.maskTex->Uploads();
    m.OnDrag(Centre() - Vec2{100, 0});
    m.OnDrag(Centre() + Vec2{100, 0});  // 12 discs along the way
    EXPECT_EQ(m.maskTex->Uploads(), uploads);
    EXPECT_FALSE(m.maskTex->PendingUpload().Empty());
    Frame();
    EXPECT_EQ(m.maskTex->Uploads(), uploads + 1);
    EXPECT_TRUE(m.maskTex->PendingUpload().Empty());
}

}  // namespace
