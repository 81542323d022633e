// Where the paint goes at every screen size: a player drags the lipstick tool of the dress-up
// screen and the lip tool of the face spa, and the brush must sit under the tool's tip, measured
// in the design's canvas units, at the phone sizes the game is played at and after the window
// is resized.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dressup/DressPanel.h"
#include "dressup/LittleItem.h"
#include "dressup/MakeUpMask.h"
#include "dressup/MakeUpToolsItemState.h"
#include "dressup/MenuBigEquipItem.h"
#include "dressup/Role.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "facespa/FaceSpaDrag.h"
#include "facespa/FaceSpaMask.h"
#include "facespa/FaceSpaPlayer.h"
#include "facespa/StudioDataManager.h"
#include "game/GameManager.h"
#include "support/StartedGame.h"

namespace {

using engine::Vec2;

struct Screen {
    const char* name;
    int width, height;
    int resizedWidth = 0, resizedHeight = 0;  // the window's size once the screen is open, when it changes
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

const Screen kScreens[] = {
    {"540x960", 540, 960},
    {"720x1280", 720, 1280},
    {"1080x1920", 1080, 1920},
    {"1080x2400", 1080, 2400},
    {"540x960_resized_to_720x1280", 540, 960, 720, 1280},
};

class BrushTip : public testsupport::StartedGame, public ::testing::WithParamInterface<Screen> {
protected:
    BrushTip() : StartedGame(nullptr, 1.0f / 30, 0.5f) {}

    void Start(const std::function<void()>& prefs) {
        engine::AppConfig config = Config();
        config.width = GetParam().width;
        config.height = GetParam().height;
        StartInMemory(
            [prefs] {
                PlayerPrefsData::IsGuideComplete(true);
                PlayerPrefsData::IsGuide(false);
                if (prefs) prefs();
            },
            config);
        Wait(5);
        ASSERT_TRUE(IsOpen("HomePanel"));
    }
    // The window changes its size as a player's hand would, with the screen open.
    void Resize() {
        const Screen& s = GetParam();
        if (s.resizedWidth == 0) return;
        app->SetScreen(s.resizedWidth, s.resizedHeight, app->dpi());
        Wait(0.2f);
    }

    // A point on screen in the design's units: the root canvas's own coordinates.
    Vec2 InCanvasUnits(Vec2 screen) { return Find("CanvasRoot")->rect().worldToLocal().Apply(screen); }
    float UnitsApart(Vec2 a, Vec2 b) { return (InCanvasUnits(a) - InCanvasUnits(b)).Length(); }

    // Presses where a finger meets the object, moves far enough to drag and holds there.
    Vec2 Grab(engine::SceneObject& o) {
        engine::UiLayout::Run(app->scene());
        const std::optional<Vec2> at = engine::ScreenSpace::VisibleCentre(o);
        EXPECT_TRUE(at) << o.path() << " is off the screen";
        if (!at) return {};
        auto& events = app->Service<engine::EventSystem>();
        engine::SceneObject* hit = events.Raycast(*at);
        EXPECT_TRUE(hit && hit->IsChildOf(o)) << o.path() << " is covered by " << (hit ? hit->path() : "nothing");
        events.PointerDown(*at);
        Step(1);
        Vec2 finger = *at;
        for (int i = 0; i < 3; ++i) {
            finger = finger + Vec2{15, 15};
            events.PointerMove(finger);
            Step(1);
        }
        Wait(0.4f);  // the tool has tilted
        return finger;
    }
    // Moves the held finger in steps of a few pixels, a frame each.
    void MoveTo(Vec2& finger, Vec2 to) {
        auto& events = app->Service<engine::EventSystem>();
        const Vec2 d = to - finger;
        const int steps = std::max(1, static_cast<int>(d.Length() / 6));
        for (int i = 1; i <= steps; ++i) {
            events.PointerMove(finger + d * (static_cast<float>(i) / steps));
            Step(1);
        }
        finger = to;
    }
    void Release(Vec2 finger) {
        app->Service<engine::EventSystem>().PointerUp(finger);
        Wait(0.5f);
    }
};

// The top of a picture as it is drawn: the middle of its highest opaque row, on screen.
Vec2 DrawnTop(const engine::Image& image) {
    const auto& sprite = image.sprite();
    if (!sprite || sprite->IsMissing()) return image.rect().position().xy();
    const engine::Texture& t = *sprite->GetTexture();
    const engine::PixelRect r = sprite->Rect();
    for (int row = 0; row < r.h; ++row) {
        int first = -1, last = -1;
        for (int col = 0; col < r.w; ++col)
            if (t.GetPixel(r.x + col, r.y + row).a > 128) {
                if (first < 0) first = col;
                last = col;
            }
        if (first < 0) continue;
        const engine::Rect local = image.rect().rect();
        const Vec2 p{local.x + (first + last + 1) * 0.5f / r.w * local.width,
                     local.y + (1 - (row + 0.5f) / r.h) * local.height};
        return image.rect().localToWorld().Apply(p);
    }
    return image.rect().position().xy();
}

// The middle of the opaque part of a picture, on screen.
Vec2 DrawnMiddle(const engine::Image& image) {
    const engine::Texture& t = *image.sprite()->GetTexture();
    const engine::PixelRect r = image.sprite()->Rect();
    int minCol = r.w, maxCol = -1, minRow = r.h, maxRow = -1;
    for (int row = 0; row < r.h; ++row)
        for (int col = 0; col < r.w; ++col)
            if (t.GetPixel(r.x + col, r.y + row).a > 128) {
                minCol = std::min(minCol, col), maxCol = std::max(maxCol, col);
                minRow = std::min(minRow, row), maxRow = std::max(maxRow, row);
            }
    const engine::Rect local = image.rect().rect();
    const Vec2 p{local.x + (minCol + maxCol + 1) * 0.5f / r.w * local.width,
                 local.y + (1 - (minRow + maxRow + 1) * 0.5f / r.h) * local.height};
    return image.rect().localToWorld().Apply(p);
}

TEST_P(BrushTip, TheLipstickPaintsUnderTheToolsDrawnTip) {
    Start({});
    GameManager& game = *GameManager::Instance();
    game.dressSceneType = DressSceneType::MainLine;
    game.themeID = 102;
    Zel::PanelController::Instance().Open("DressPanel");
    Wait(3);
    const std::string panel = "CanvasRoot/Canvas/DressPanel(Clone)";
    TapFound(panel + "/UI/Right/MakeUpButton");
    Wait(1.5f);
    Resize();
    Tap(game.dic_MenuBigEquipItem.at(BigEquipType::Lip)->object());
    TapFound(panel + "/UI/BottomParent/ClosetButton");  // the lipsticks the player owns
    // The first lipstick shown that is not the category's empty one.
    const int none =
        Zel::CommonData::Instance().dic_MakeUpEquipTypeData.at(static_cast<int>(BigEquipType::Lip)).DeleteID;
    engine::SceneObject* cell = nullptr;
    for (engine::SceneObject* c : game.dic_LittleEquipTypeContent.at(BigEquipType::Lip)->content->children())
        if (auto* item = c->GetComponent<LittleItem>();
            !cell && c->activeInHierarchy() && item && item->gameItemBase && item->gameItemBase->ID != none)
            cell = c;
    ASSERT_NE(cell, nullptr);
    Tap(*cell);
    Wait(0.5f);
    MakeUpMask& lipstick = *game.dic_Tools.at(BigEquipType::Lip)->listItem.back();
    Screenshot(std::string("brush-lips-before-") + GetParam().name + ".png");

    engine::SceneObject& tool = *Find(panel + "/UI/MakeUp/content/lip");
    Vec2 finger = Grab(tool);
    const auto& head = *tool.Find("head")->GetComponent<engine::Image>();
    const Vec2 tip = DrawnTop(head);
    EXPECT_LE(UnitsApart(lipstick.lastPoint, tip), 2.0f) << "the brush is off the lipstick's drawn tip";

    // Across the lips with the tip: they take the colour where it passed.
    const Vec2 lips = DrawnMiddle(*lipstick.M_Img());
    const Vec2 grip = finger - tip;
    const Vec2 across = engine::ScreenSpace::UnitsToPixels(tool, {40, 0});
    MoveTo(finger, lips - across + grip);
    MoveTo(finger, lips + across + grip);
    Screenshot(std::string("brush-lips-stroke-") + GetParam().name + ".png");
    Release(finger);
    Screenshot(std::string("brush-lips-after-") + GetParam().name + ".png");
    const Vec2 local = lipstick.M_Img()->rect().worldToLocal().Apply(lips) - lipstick.M_Img()->rect().rect().center();
    const engine::Rect r = lipstick.M_Img()->rect().rect();
    const int col = static_cast<int>(local.x * lipstick.maskWidth / r.width) + lipstick.maskWidth / 2;
    const int up = static_cast<int>(local.y * lipstick.maskHeight / r.height) + lipstick.maskHeight / 2;
    EXPECT_EQ(lipstick.maskTexture->Get(col, lipstick.maskHeight - 1 - up), 255) << "the middle of the lips is painted";
}

TEST_P(BrushTip, TheFaceSpaLipToolPaintsAtItsOffsetFromTheTool) {
    Start([] { PlayerPrefsData::Guide_Studio_Completed(true); });
    // Only lip tools: their page is the first one.
    auto& table = Zel::CommonData::Instance().dic_FaceSpaData;
    table = {};
    FaceSpaData row;
    row.ID = 1;
    row.Tool = "labial_membrane1";
    row.SPAType = SPAType::labial_membrane;
    row.Score1 = 10;
    table.Add(1, row);
    StudioDataManager& studio = *StudioDataManager::GetInstance();
    studio._StudioData = &Zel::CommonData::Instance().dic_StudioData.at(1);
    studio.playerIndex = 1;
    Zel::PanelController::Instance().Close("HomePanel");
    Zel::PanelController::Instance().Open("FaceSpaPanel");
    Wait(1);
    ASSERT_TRUE(IsOpen("FaceSpaPanel"));
    Resize();

    const std::string spa = "CanvasRoot/Canvas/FaceSpaPanel(Clone)";
    auto& tool = *Find(spa + "/Tray/viewPort/labial_membrane/labial_membrane1")->GetComponent<FaceSpaDrag>();
    auto* customer =
        Zel::PanelController::Instance().GetPanel("FaceSpaPanel")->panelTransform->GetComponent<FaceSpaPlayer>();
    Lip_FaceSpaMask& lip = *customer->list_LipFaceSpaMask.at(0);
    Vec2 finger = Grab(*tool.m_Rect);
    const Vec2 toolAt = tool.m_Rect->rect().position().xy();
    const Vec2 tip = InCanvasUnits(toolAt) + lip.offsetPos.xy();
    EXPECT_LE((InCanvasUnits(lip.canvas.lastPoint) - tip).Length(), 2.0f) << "the brush is off the tool's tip";

    const Vec2 lips = lip.M_Img->rect().worldRect().center();
    const Vec2 grip = finger - lip.canvas.lastPoint;
    const Vec2 across = engine::ScreenSpace::UnitsToPixels(*tool.m_Rect, {60, 0});
    MoveTo(finger, lips - across + grip);
    MoveTo(finger, lips + across + grip);
    Screenshot(std::string("brush-facespa-lips-") + GetParam().name + ".png");
    Release(finger);
    EXPECT_GT(lip.canvas.colorA, 0) << "the lips took the colour";
}

INSTANTIATE_TEST_SUITE_P(Screens, BrushTip, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
