// A customer's treatment as the face-spa screen will hold it, on the built art: her face with
// the masks (three acne spots, stray brow hairs, the face mask, two lip colours) and a page of
// tools from the sample tool table. Each tool is dragged over its mask through the input layer
// until the step's mask completes; a stand-in for the customer turns the masks on and off from
// the tools' events, as she will. Screenshots: build/screenshots/facespa-*.png (before, cleansing, trimming,
// lips, treated, masking, masked).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FaceSpaTestSupport.h"
#include "engine/render/Display.h"
#include "framework/AssetBundleLoader.h"
#include "framework/CommonData.h"
#include "support/Screenshots.h"

using namespace spatest;
using engine::Color32;

namespace {

// The customer at 2.5 times the body frame, so her face fills the screen; the face frame on
// her head as the doll carries make-up; the masks cut from the face frame at their places.
const char* kScene = R"({"name": "FaceSpa", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "children": [
    {"name": "bg", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "Image", "color": "#F6DCE6FF", "raycastTarget": false}]},
    {"name": "customer", "rect": {"pos": [77.5, -950], "scale": [2.5, 2.5], "size": [600, 1300]}, "children": [
      {"name": "body", "rect": {"size": [600, 1300]}, "components": [{"type": "Image", "raycastTarget": false}]},
      {"name": "head", "rect": {"size": [600, 1300]}, "components": [{"type": "Image", "raycastTarget": false}]},
      {"name": "face", "rect": {"pos": [-31, 468], "scale": [0.335, 0.335], "size": [900, 1200]}, "children": [
        {"name": "dirt", "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/dirt", "nativeSize": true, "raycastTarget": false}]},
        {"name": "foam", "active": false, "children": [
          {"name": "b1", "rect": {"pos": [-170, 160]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/foam", "nativeSize": true, "raycastTarget": false}]},
          {"name": "b2", "rect": {"pos": [150, 200]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/foam", "nativeSize": true, "raycastTarget": false}]},
          {"name": "b3", "rect": {"pos": [-190, -110]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/foam", "nativeSize": true, "raycastTarget": false}]},
          {"name": "b4", "rect": {"pos": [200, -90]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/foam", "nativeSize": true, "raycastTarget": false}]},
          {"name": "b5", "rect": {"pos": [0, -300]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/foam", "nativeSize": true, "raycastTarget": false}]}]},
        {"name": "acne1", "rect": {"pos": [-150, -120]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/acne", "nativeSize": true, "raycastTarget": false}, {"type": "Acne_FaceSpaMask"}]},
        {"name": "acne2", "rect": {"pos": [160, -100]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/acne", "nativeSize": true, "raycastTarget": false}, {"type": "Acne_FaceSpaMask"}]},
        {"name": "acne3", "rect": {"pos": [90, 190]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/acne", "nativeSize": true, "raycastTarget": false}, {"type": "Acne_FaceSpaMask"}]},
        {"name": "brows", "rect": {"pos": [0, 82]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/brow_hairs", "nativeSize": true, "raycastTarget": false}, {"type": "EyeBrow_FaceSpaMask", "shadow": {"ref": "customer/face/browHint"}}]},
        {"name": "mask", "rect": {"pos": [0, 0]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/face_mask", "nativeSize": true, "raycastTarget": false}, {"type": "Mask_FaceSpaMask"}]},
        {"name": "lip1", "rect": {"pos": [0, -222]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/lip_colour_1", "nativeSize": true, "raycastTarget": false}, {"type": "Lip_FaceSpaMask"}]},
        {"name": "lip2", "rect": {"pos": [0, -222]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/lip_colour_2", "nativeSize": true, "raycastTarget": false}, {"type": "Lip_FaceSpaMask"}]},
        {"name": "browHint", "active": false, "rect": {"pos": [0, 82]}, "components": [{"type": "Image", "sprite": "Vestro/UI/FaceSpa/brow_hint", "nativeSize": true, "raycastTarget": false}]}]}]},
    {"name": "page", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pos": [0, 190], "size": [0, 260]},
     "components": [{"type": "Image", "color": "#FFFFFFB0", "raycastTarget": false}]}]})";

bool Greenish(Color32 c) { return c.g > c.r + 20 && c.g > c.b + 20; }
bool Pink(Color32 c) { return c.r > 200 && c.b > c.g + 20; }
// Red pixels of the spot around a point of the screen.
int RedAround(const engine::Texture& shot, Vec2 p) {
    int n = 0;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            const Color32 c = shot.GetPixel(static_cast<int>(p.x) + dx, shot.Height() - 1 - static_cast<int>(p.y) - dy);
            n += c.r > 180 && c.g < 140 && c.b < 130;
        }
    return n;
}

// Turns the masks on and off from the tools' events, as the customer will.
struct StandInCustomer {
    std::vector<Acne_FaceSpaMask*> acne;
    EyeBrow_FaceSpaMask* brows = nullptr;
    Mask_FaceSpaMask* mask = nullptr;
    std::vector<Lip_FaceSpaMask*> lips;
    std::vector<engine::Connection> c;
    StandInCustomer() {
        using K = FaceSpaStepType;
        c.push_back(Zel::EventCenter::AddListener(K::Acne_BeginDrag, [this](bool on, engine::LayoutRect* r) {
            for (auto* m : acne)
                if (!m->isEndEraser) m->CanOperation(on, r);
        }));
        c.push_back(Zel::EventCenter::AddListener(
            K::EyeBrow_BeginDrag, [this](bool on, engine::LayoutRect* r) { brows->CanOperation(on, r); }));
        c.push_back(Zel::EventCenter::AddListener(
            K::Mask_BeginDrag, [this](bool on, engine::LayoutRect* r) { mask->CanOperation(on, r); }));
        c.push_back(Zel::EventCenter::AddListener(
            K::Lip_BeginDrag, [this](bool on, engine::LayoutRect* r, Labial_FaceSpaDrag* tool) {
                lips.at(static_cast<size_t>(tool->listIndex))->CanOperation(on, r);
            }));
    }
};

struct Treatment : ::testing::Test {
    SpaRun spa;
    SpaEvents events;
    StandInCustomer customer;
    engine::SceneObject* scene = nullptr;
    std::vector<FaceSpaDrag*>
        tools;  // facial1, acne_removing1, eyebrow_trimmer1, mask1, labial_membrane1, labial_membrane2

    void SetUp() override {
        Zel::LoaderManager::Instance().loader = std::make_unique<Zel::AssetBundleLoader>();
        spa.loader = nullptr;
        spa.run.Write("Test/FaceSpaScene", kScene);
        scene = engine::Instantiate(*engine::Resources::Load<engine::Template>("Test/FaceSpaScene"), spa.Canvas());
        auto& loader = *Zel::LoaderManager::Instance().loader;
        for (auto [path, sprite] : {std::pair{"customer/body", "studio_body_1"}, {"customer/head", "studio_face_1"}}) {
            auto* image = scene->Find(path)->GetComponent<engine::Image>();
            image->SetSprite(loader.GetABAsset(sprite));
        }
        auto mask = [&](const char* name) { return scene->Find(std::string("customer/face/") + name); };
        for (const char* a : {"acne1", "acne2", "acne3"})
            customer.acne.push_back(mask(a)->GetComponent<Acne_FaceSpaMask>());
        customer.brows = mask("brows")->GetComponent<EyeBrow_FaceSpaMask>();
        customer.mask = mask("mask")->GetComponent<Mask_FaceSpaMask>();
        customer.lips = {mask("lip1")->GetComponent<Lip_FaceSpaMask>(), mask("lip2")->GetComponent<Lip_FaceSpaMask>()};

        // One tool of each step and the second, ad-unlocked lip tool, spread over the page.
        auto& table = Zel::CommonData::Instance().dic_FaceSpaData;
        engine::SceneObject* page = scene->Find("page");
        const std::vector<std::pair<int, int>> rowsAndPlaces = {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}, {10, 2}};
        const float w = 1080;
        for (size_t i = 0; i < rowsAndPlaces.size(); ++i) {
            FaceSpaData* row = table.Find(rowsAndPlaces[i].first);
            ASSERT_NE(row, nullptr);
            const float x = w / (rowsAndPlaces.size() + 1) * (i + 1) - w / 2;
            tools.push_back(&spa.Tool(*row, rowsAndPlaces[i].second, page, {x, 0}));
        }
        spa.Frames(2);  // the masks' set-up
    }

    std::unique_ptr<engine::Texture> Shot(const std::string& name) {
        auto shot = spa.run.app->Service<engine::Display>().Capture();
        testsupport::SaveScreenshot(*shot, "facespa-" + name + ".png");
        return shot;
    }
    engine::SceneObject& Foam() { return *scene->Find("customer/face/foam"); }
    static Color32 At(const engine::Texture& shot, Vec2 p) {
        return shot.GetPixel(static_cast<int>(p.x), shot.Height() - 1 - static_cast<int>(p.y));
    }
    static Vec2 Centre(FaceSpaMask& m) { return m.M_Img->rect().worldRect().center(); }

    // The finger positions that sweep the tool's brush over the masks' rectangles row by row
    // (rows 24 px apart, 20 px a frame), then hold still until the checks have run.
    std::vector<Vec2> Sweep(FaceSpaDrag& tool, const FaceSpaMask& kind, const std::vector<FaceSpaMask*>& over) {
        const Vec2 lift = Vec2{tool.m_offset.x, tool.m_offset.y} + kind.offsetPos.xy();
        std::vector<Vec2> path{SpaRun::Grip(tool) + Vec2{0, 30}};
        bool right = true;
        for (FaceSpaMask* m : over) {
            const engine::Rect r = m->M_Img->rect().worldRect();
            for (float y = r.y + 2; y < r.y + r.height; y += 24, right = !right)
                for (float k = 0; k <= 1.0001f; k += 20 / std::max(r.width - 4, 20.0f)) {
                    const float x = right ? r.x + 2 + k * (r.width - 4) : r.x + r.width - 2 - k * (r.width - 4);
                    path.push_back(Vec2{x, std::min(y, r.y + r.height - 2)} - lift);
                }
        }
        for (int i = 0; i < 40; ++i) path.push_back(path.back());
        return path;
    }
    // The drag of that path with a screenshot halfway.
    void DragWithShot(FaceSpaDrag& tool, const std::vector<Vec2>& path, const std::string& name) {
        const size_t half = path.size() / 2;
        spa.Drag(tool, std::vector<Vec2>(path.begin(), path.begin() + static_cast<long>(half)), false);
        Shot(name);
        for (size_t i = half; i < path.size(); ++i) {
            spa.pointer().PointerMove(path[i]);
            spa.Frames();
        }
        spa.pointer().PointerUp(path.back());
        spa.Frames();
    }
    void Heard(const std::string& what, int times = 1) {
        EXPECT_EQ(std::count(events.heard.begin(), events.heard.end(), what), times) << what;
    }
};

TEST_F(Treatment, EachToolDraggedOverItsMaskCompletesItsStep) {
    auto before = Shot("before");
    for (auto* a : customer.acne) EXPECT_GT(RedAround(*before, Centre(*a)), 40) << "the spots show";
    EXPECT_FALSE(Pink(At(*before, Centre(*customer.lips[0])))) << "no lip colour yet";
    EXPECT_TRUE(tools[5]->ads->object().activeSelf()) << "the second lip tool waits for a video";

    // The cleanser: its drag is told to the customer; it paints no mask. Its foam and the
    // clean skin are the customer's doing; here the scene shows them by hand.
    spa.Drag(*tools[0], {SpaRun::Grip(*tools[0]) + Vec2{0, 40}, {540, 1200}, {600, 1150}}, false);
    Foam().SetActive(true);
    spa.Frames();
    Shot("cleansing");
    spa.pointer().PointerUp({600, 1150});
    spa.Frames();
    EXPECT_EQ(events.heard, (std::vector<std::string>{"studio_finger", "paoMoOnBeginDrag 1", "AllOnBeginDragScore",
                                                      "paoMoOnBeginDrag 0"}));
    Foam().SetActive(false);
    scene->Find("customer/face/dirt")->SetActive(false);
    spa.Frames(30);

    // The acne tool treats every spot in one drag; each spot reports itself.
    std::vector<FaceSpaMask*> spots(customer.acne.begin(), customer.acne.end());
    spa.Drag(*tools[1], Sweep(*tools[1], *customer.acne[0], spots));
    Heard("Acne_CompleteOne", 3);
    for (auto* a : customer.acne) EXPECT_FALSE(a->M_Img->enabled());
    spa.Frames(30);

    // The trimmer takes the stray hairs away.
    DragWithShot(*tools[2], Sweep(*tools[2], *customer.brows, {customer.brows}), "trimming");
    spa.Frames(30);
    Heard("EyeBrow_Complete");
    EXPECT_FALSE(customer.brows->M_Img->enabled());

    // The first lip tool lays its colour on.
    DragWithShot(*tools[4], Sweep(*tools[4], *customer.lips[0], {customer.lips[0]}), "lips");
    Heard("Lip_Complete");
    spa.Frames(30);
    auto treated = Shot("treated");
    for (auto* a : customer.acne) EXPECT_EQ(RedAround(*treated, Centre(*a)), 0) << "the spots are gone";
    EXPECT_TRUE(Pink(At(*treated, Centre(*customer.lips[0]) + Vec2{20, -12}))) << "the lips are coloured";

    // The face mask goes on last.
    DragWithShot(*tools[3], Sweep(*tools[3], *customer.mask, {customer.mask}), "masking");
    spa.Frames(30);
    Heard("Mask_Complete");
    auto masked = Shot("masked");
    const Vec2 forehead = Centre(*customer.mask) + Vec2{0, 180};
    EXPECT_FALSE(Greenish(At(*before, forehead)));
    EXPECT_TRUE(Greenish(At(*masked, forehead))) << "the mask is on";
    EXPECT_TRUE(customer.mask->M_Img->enabled()) << "the customer takes the mask off herself";

    // Every mask completed once; the locked lip tool was never dragged.
    // (cleanser 4; acne begin 2, end 1, spots 3; brows, lips and mask begin 2, end 1, done 1 each)
    EXPECT_EQ(events.heard.size(), 4u + 6 + 3 * 4);
    for (auto* m : std::vector<FaceSpaMask*>{customer.acne[0], customer.acne[1], customer.acne[2], customer.brows,
                                             customer.mask, customer.lips[0]})
        EXPECT_TRUE(m->isEndEraser);
    EXPECT_FALSE(customer.lips[1]->isEndEraser);
}

}  // namespace
