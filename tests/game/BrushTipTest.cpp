// Where the paint goes at every screen size: a player drags the lipstick tool of the dress-up
// screen and the lip tool of the face spa, and the brush must sit under the tool's tip, measured
// in the design's canvas units, at the phone sizes the game is played at and after the window
// is resized.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FingerTestSupport.h"
#include "dressup/DressPanel.h"
#include "dressup/LittleItem.h"
#include "dressup/MakeUpMask.h"
#include "dressup/MakeUpToolsItemState.h"
#include "dressup/MenuBigEquipItem.h"
#include "dressup/Role.h"
#include "facespa/FaceSpaDrag.h"
#include "facespa/FaceSpaMask.h"
#include "facespa/FaceSpaPlayer.h"
#include "facespa/StudioDataManager.h"
#include "game/GameManager.h"

namespace {

using namespace fingertest;

class BrushTip : public FingerGame {
protected:
    // The guide flags are set in the callable given to Start. Both tests go straight to one
    // screen, so the guide is marked complete and not running; studioDone also marks the studio's
    // guide, which only the face spa test asks for.
    void StartReturning(bool studioDone = false) {
        Start([studioDone] {
            PlayerPrefsData::IsGuideComplete(true);
            PlayerPrefsData::IsGuide(false);
            if (studioDone) PlayerPrefsData::Guide_Studio_Completed(true);
        });
    }
};

TEST_P(BrushTip, TheLipstickPaintsUnderTheToolsDrawnTip) {
    StartReturning();
    GameManager& game = *GameManager::Instance();
    game.dressSceneType = DressSceneType::MainLine;
    game.themeID = 102;
    Zel::PanelController::Instance().Open("DressPanel");
    Wait(3);
    const std::string panel = "CanvasRoot/Canvas/DressPanel(Clone)";
    Press(panel + "/UI/Right/MakeUpButton", 1.5f);
    Resize();
    Press(game.dic_MenuBigEquipItem.at(BigEquipType::Lip)->object());
    Press(panel + "/UI/BottomParent/ClosetButton");  // the lipsticks the player owns
    engine::SceneObject* cell = FirstWearable(BigEquipType::Lip, false);
    ASSERT_NE(cell, nullptr);
    Press(*cell);
    // The list belongs to the game's tool for the lips, and its last entry is taken as the
    // lipstick just pressed. The emptiness check must come first, since back() on an empty list is
    // undefined.
    const auto& worn = game.dic_Tools.at(BigEquipType::Lip)->listItem;
    ASSERT_FALSE(worn.empty()) << "no lipstick was put on";
    MakeUpMask& lipstick = *worn.back();
    Screenshot(ShotName("brush-lips-before"));

    engine::SceneObject& tool = *Find(panel + "/UI/MakeUp/content/lip");
    Vec2 finger = Grab(tool);
    const auto& head = *tool.Find("head")->GetComponent<engine::Image>();
    // Measured after the grab, because the brush's last point is compared with where the tool
    // stands once the finger holds it, not with its place in the tray.
    const Vec2 tip = DrawnTop(head);
    EXPECT_LE(UnitsApart(lipstick.lastPoint, tip), 2.0f) << "the brush is off the lipstick's drawn tip";

    // Across the lips with the tip: they take the colour where it passed.
    const Vec2 lips = DrawnMiddle(*lipstick.M_Img());
    Sweep(finger, tip, lips, tool, 40);
    Screenshot(ShotName("brush-lips-stroke"));
    Release(finger);
    Screenshot(ShotName("brush-lips-after"));
    // Turns the swept point into a mask cell: first into the image's local space, then into an
    // offset from the rect's centre, so that zero falls on the middle of the mask whatever the
    // pivot.
    const Vec2 local = lipstick.M_Img()->rect().worldToLocal().Apply(lips) - lipstick.M_Img()->rect().rect().center();
    const engine::Rect r = lipstick.M_Img()->rect().rect();
    // Scales the offset from rect units to mask cells and moves the origin to the mask's edge.
    // With a rect 200 wide, a mask 100 wide and an offset of 20, the column is 20 * 100 / 200 + 50
    // = 60.
    const int col = static_cast<int>(local.x * lipstick.maskWidth / r.width) + lipstick.maskWidth / 2;
    const int up = static_cast<int>(local.y * lipstick.maskHeight / r.height) + lipstick.maskHeight / 2;
    // Local y grows upwards but the mask is read with its rows counted downwards, hence the flip:
    // in a mask 100 high, 60 up is row 39.
    EXPECT_EQ(lipstick.maskTexture->Get(col, lipstick.maskHeight - 1 - up), 255) << "the middle of the lips is painted";
}

TEST_P(BrushTip, TheFaceSpaLipToolPaintsAtItsOffsetFromTheTool) {
    StartReturning(true);
    // Only lip tools: their page is the first one.
    auto& table = Zel::CommonData::Instance().dic_FaceSpaData;
    // Empties the shared table itself, through the reference. This has to happen before the panel
    // is opened below, so that the panel finds the single row and no other tools.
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
    // The offset is added after the tool's position is converted, so it counts in canvas units and
    // does not grow with the screen: a tool at (500, 300) with an offset of (0, 120) must paint at
    // (500, 420).
    const Vec2 tip = InCanvasUnits(toolAt) + lip.offsetPos.xy();
    EXPECT_LE((InCanvasUnits(lip.canvas.lastPoint) - tip).Length(), 2.0f) << "the brush is off the tool's tip";

    // The sweep is aimed by the brush's own last point, so it is the brush, not the tool's centre,
    // that ends on the middle of the lips.
    Sweep(finger, lip.canvas.lastPoint, lip.M_Img->rect().worldRect().center(), *tool.m_Rect, 60);
    Screenshot(ShotName("brush-facespa-lips"));
    Release(finger);
    EXPECT_GT(lip.canvas.colorA, 0) << "the lips took the colour";
}

INSTANTIATE_TEST_SUITE_P(Screens, BrushTip, ::testing::ValuesIn(PlayedScreens()), ScreenName);

}  // namespace
