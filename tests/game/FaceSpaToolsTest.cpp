// The face-spa tools on a headless game, dragged and tapped through the input layer: their icon
// from the row and place, the events each kind sends, the turn, follow and glide home, and the
// rewarded video that frees a locked tool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FaceSpaTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/SoundManager.h"
#include "game/GameManager.h"

using namespace spatest;

namespace {

// Each case registers its picture under the group key FaceSpa/ plus the step's name and the place,
// so mask at place 3 is FaceSpa/mask3. That has to happen before the tool is made, as the icon is
// checked straight after with no frame run in between.
TEST(FaceSpaTools, TheIconIsTheStepsNameAndPlaceFromTheFaceSpaGroupAndTheLipToolKeepsItsIndex) {
    struct Case {
        SPAType type;
        int k;
        bool locked;
        const char* sprite;
    };
    const Case cases[] = {
        {SPAType::facial, 1, false, "facial1"},
        {SPAType::mask, 3, true, "mask3"},
        {SPAType::labial_membrane, 3, false, "labial_membrane3"},
        {SPAType::eyebrow_trimmer, 2, true, "eyebrow_trimmer2"},
    };
    SpaRun spa;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        // The uneven 77 by 66 size lets the size check below tell width from height.
        auto picture = dolltest::Picture(c.sprite, 77, 66, [](float, float) { return engine::Color32{1, 2, 3, 255}; });
        spa.loader->groups[std::string("FaceSpa/") + c.sprite] = picture;
        FaceSpaDrag& tool = spa.Tool(spa.Row(c.type, c.locked), c.k, spa.Canvas(), {0, 0});
        EXPECT_EQ(tool.icon->sprite(), picture);
        EXPECT_EQ(tool.iconSprite, picture);
        EXPECT_EQ(tool.icon->rect().size(), (Vec2{77, 66})) << "at native size";
        EXPECT_EQ(tool.isNeedUnlock, c.locked);
        EXPECT_EQ(tool.ads->object().activeSelf(), c.locked);
        // The cast succeeds for the labial_membrane case alone. Places count from 1 and listIndex
        // from 0, so place 3 gives index 2.
        if (auto* lip = dynamic_cast<Labial_FaceSpaDrag*>(&tool)) {
            EXPECT_EQ(lip->listIndex, c.k - 1);
        }
    }
}

// Runs the five kinds both unlocked and locked, ten drags in all, each on a fresh game so that no
// event, tween or row carries over. The checks come at three moments: with the finger still down,
// one frame after the release, and once the glide home is over.
TEST(FaceSpaTools, EachKindSendsItsEventsTurnsFollowsAndGoesHomeAndALockedOneStaysPut) {
    // The expected results for one kind: begin and end are the exact events in order, angle is the
    // rotation once the turn has settled, and swapsIcon says whether the held tool shows a
    // different picture.
    struct Case {
        SPAType type;
        std::vector<std::string> begin, end;
        float angle;
        bool swapsIcon;
        // A locked tool's release still ends its step's drag, except the lip tool's: that would
        // make it the lip tool in use and restart the lips painted so far.
        bool lockedEndSends = true;
    };
    const Case cases[] = {
        {SPAType::facial,
         {"studio_finger", "paoMoOnBeginDrag 1", "AllOnBeginDragScore"},
         {"paoMoOnBeginDrag 0"},
         25,
         true},
        {SPAType::acne_removing, {"Acne_BeginDrag 1", "AllOnBeginDragScore"}, {"Acne_BeginDrag 0"}, 10, false},
        {SPAType::eyebrow_trimmer, {"EyeBrow_BeginDrag 1", "AllOnBeginDragScore"}, {"EyeBrow_BeginDrag 0"}, 10, false},
        {SPAType::mask, {"Mask_BeginDrag 1", "AllOnBeginDragScore"}, {"Mask_BeginDrag 0"}, 0, true},
        {SPAType::labial_membrane, {"Lip_BeginDrag 1", "AllOnBeginDragScore"}, {"Lip_BeginDrag 0"}, 0, true, false},
    };
    for (const Case& c : cases)
        for (bool locked : {false, true}) {
            SCOPED_TRACE(std::string(SpaTypeName(c.type)) + (locked ? " locked" : " unlocked"));
            SpaRun spa;
            SpaEvents events;
            FaceSpaData& row = spa.Row(c.type, locked);
            const std::string name = std::string(SpaTypeName(c.type)) + "1";
            spa.loader->groups["FaceSpa/" + name] = dolltest::Picture(name, 180, 180, [](float, float) {
                return engine::Color32{250, 220, 230, 255};
            });
            FaceSpaDrag& tool = spa.Tool(row, 1, spa.Canvas(), {-200, -600});
            engine::SceneObject& moving = *tool.m_Rect;
            // Home is kept as a local position because the tool must return to its place under its
            // parent, while the grip and the finger are screen positions.
            const engine::Vec3 home = moving.rect().localPosition();
            const Vec2 grip = SpaRun::Grip(tool), finger = grip + Vec2{30, 260};
            const auto picture = tool.icon->sprite();
            auto* fx = dynamic_cast<EyeBrow_FaceSpaDrag*>(&tool);
            // The cleanser's contact sensor comes with the customer; any component stands in for it here.
            engine::Component* sensor = nullptr;
            if (auto* cleanser = dynamic_cast<Facial_FaceSpaDrag*>(&tool)) {
                sensor = &moving.Find("collider")->AddComponent<engine::CanvasGroup>();
                sensor->SetEnabled(false);
                cleanser->_Collider2D = engine::Ref<engine::Component>(sensor);
            }

            // The final false leaves the finger down, so the checks that follow see a drag in
            // progress; the release is sent separately further down.
            spa.Drag(tool, {grip + Vec2{0, 20}, grip + Vec2{10, 120}, finger}, false);
            // Checked before more frames run: the begin events go out with the drag itself and do
            // not wait for the turn to finish.
            EXPECT_EQ(events.heard, locked ? std::vector<std::string>{} : c.begin);
            spa.Frames(20);  // the turn takes 0.2 s
            if (locked) {
                EXPECT_EQ(moving.rect().position().xy(), grip) << "a locked tool does not move";
                EXPECT_EQ(moving.rect().rotation(), 0);
                EXPECT_EQ(tool.icon->sprite(), picture);
            } else {
                // A held tool sits 110 above the finger. The finger stops at the grip plus (30,
                // 260), so the tool is expected at the grip plus (30, 370).
                const Vec2 held = moving.rect().position().xy(), expected = finger + Vec2{0, 110};
                EXPECT_NEAR(held.x, expected.x, 0.01f);
                EXPECT_NEAR(held.y, expected.y, 0.01f);
                EXPECT_NEAR(moving.rect().rotation(), c.angle, 0.01f);
                EXPECT_FALSE(tool.shadow->object().activeSelf());
                // Compared both ways: kinds that swap must show another picture, and the rest must
                // keep the one they started with.
                EXPECT_EQ(tool.icon->sprite() != picture, c.swapsIcon);
                if (fx) {
                    EXPECT_TRUE(fx->eyebrowFx->activeSelf());
                }
                EXPECT_EQ(events.row, &row);
                // The sensor was switched off before the drag, so finding it on shows that the
                // drag itself enabled it.
                if (sensor) {
                    EXPECT_TRUE(sensor->enabled());
                }
                // The cleanser is left out here; the other kinds' begin events hand over the rect
                // of the moving part, the one a mask is given to follow.
                if (c.type != SPAType::facial) {
                    EXPECT_EQ(events.rect, &moving.rect());
                }
                if (c.type == SPAType::labial_membrane) {
                    EXPECT_EQ(events.lipTool, &tool);
                }
            }

            spa.pointer().PointerUp(finger);
            // One frame handles the release but is too short for the glide, so the homeward tweens
            // can still be counted. Later they would have finished.
            spa.Frames();
            // Only a tool that was dragged turns back and glides home.
            EXPECT_EQ(engine::CountTweens(moving) > 0, !locked);
            // An unlocked facial tool gives its three begin events and then "paoMoOnBeginDrag 0".
            // A locked one gives that last event alone, and a locked lip tool gives none.
            std::vector<std::string> all = locked ? std::vector<std::string>{} : c.begin;
            if (!locked || c.lockedEndSends) all.insert(all.end(), c.end.begin(), c.end.end());
            EXPECT_EQ(events.heard, all);
            // The shadow is back at the release, while the icon's own picture is checked only
            // after the way home.
            EXPECT_TRUE(tool.shadow->object().activeSelf());
            if (sensor) {
                EXPECT_FALSE(sensor->enabled());
            }
            if (fx) {
                EXPECT_FALSE(fx->eyebrowFx->activeSelf());
            }
            spa.Frames(20);  // the glide home takes 0.3 s
            EXPECT_NEAR(moving.rect().localPosition().x, home.x, 0.01f);
            EXPECT_NEAR(moving.rect().localPosition().y, home.y, 0.01f);
            EXPECT_NEAR(moving.rect().rotation(), 0, 0.01f);
            EXPECT_EQ(tool.icon->sprite(), picture) << "the icon is back when the turn back ends";
        }
}

TEST(FaceSpaTools, ATapOnALockedToolPlaysAVideoWhoseRewardFreesItAndCountsItAsUsed) {
    SpaRun spa;
    SpaEvents events;
    FaceSpaData& row = spa.Row(SPAType::acne_removing, true, 15);
    FaceSpaDrag& tool = spa.Tool(row, 2, spa.Canvas(), {0, -600});
    FaceSpaDrag& free = spa.Tool(spa.Row(SPAType::acne_removing, false), 1, spa.Canvas(), {-300, -600});
    // Press and release fall on the same point with a frame between them, so the input layer sees
    // a click and not a drag.
    auto tap = [&](FaceSpaDrag& t) {
        spa.pointer().PointerDown(SpaRun::Grip(t));
        spa.Frames();
        spa.pointer().PointerUp(SpaRun::Grip(t));
        spa.Frames();
    };
    tap(free);
    EXPECT_EQ(spa.ads->asked, 0) << "an unlocked tool ignores taps";

    // The request is counted even when no video is ready, so asked goes to 1 while the lock stays.
    spa.ads->ready = false;  // no video: the tool stays locked
    tap(tool);
    EXPECT_EQ(spa.ads->asked, 1);
    EXPECT_TRUE(tool.isNeedUnlock);

    spa.ads->ready = true;
    tap(tool);
    EXPECT_EQ(spa.ads->asked, 2);
    EXPECT_TRUE(tool.isNeedUnlock) << "freed only when the video has been watched";
    EXPECT_TRUE(tool.ads->object().activeSelf());
    // Cleared first, so that finding it true after Watch can only come from the reward.
    GameManager::Instance()->isShowedRewardAD = false;
    spa.ads->Watch();
    EXPECT_FALSE(tool.isNeedUnlock);
    EXPECT_FALSE(tool.ads->object().activeSelf());
    EXPECT_TRUE(GameManager::Instance()->isShowedRewardAD);
    EXPECT_EQ(Zel::SoundManager::Instance()->dic_Clips.count("Sound/studio_UnLockItem"), 1u);
    // This is everything heard since the test began: the taps sent nothing, and the reward sends
    // the score event without the step's own begin-drag event.
    EXPECT_EQ(events.heard, std::vector<std::string>{"AllOnBeginDragScore"});
    EXPECT_EQ(events.row, &row);

    // Now it drags.
    const Vec2 grip = SpaRun::Grip(tool);
    spa.Drag(tool, {grip + Vec2{0, 30}, grip + Vec2{0, 200}}, false);
    // The finger stops 200 above the grip and the tool is held higher still, hence strictly
    // greater.
    EXPECT_GT(tool.m_Rect->rect().position().y, grip.y + 200);
    spa.pointer().PointerUp(grip + Vec2{0, 200});
    spa.Frames();

    // A video that ends after its tool has gone does nothing.
    FaceSpaDrag& other = spa.Tool(spa.Row(SPAType::mask, true), 1, spa.Canvas(), {300, -600});
    // The video is still ready, so this tap leaves a reward pending when the tool is destroyed.
    tap(other);
    engine::Destroy(other.object());
    spa.Frames();
    // The drag above has filled the list, so it is emptied to leave only what the late reward
    // might send.
    events.heard.clear();
    spa.ads->Watch();
    EXPECT_TRUE(events.heard.empty());
}

}  // namespace
