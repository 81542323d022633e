/*
 * Dresses the doll on a headless game and checks what ends up on it: layer order, replaced and
 * stacked items, frames, masks, pooling, the fade-in and a studio customer's own look. The tests
 * put items on through Role and then read the scene objects, the pool and the mask lists that
 * result. The fixture builds the tool column before the doll, while the fade-in and customer tests
 * make their own DollRun because they choose the scene type. Time moves by explicit steps, so
 * results do not depend on the real clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DollTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "facespa/StudioDataManager.h"
#include "game/PlayerPrefsData.h"

using namespace dolltest;

namespace {

// gtest makes a new fixture per test, so items, masks and pools start afresh. The doll is built
// with the default scene type, Theme.
struct Doll : ::testing::Test {
    DollRun doll;
    void SetUp() override {
        doll.BuildTools();
        doll.BuildDoll();
    }
    // The numbered layers among the doll's children, in draw order.
    std::vector<int> LayerOrder() {
        // Children such as appearFx and nameTag are skipped because their names are not all
        // digits. The empty check matters: all_of is true for an empty name, and stoi would then
        // throw.
        std::vector<int> out;
        for (auto* c : doll.role->object().children())
            if (!c->name().empty() && std::all_of(c->name().begin(), c->name().end(), ::isdigit))
                out.push_back(std::stoi(c->name()));
        return out;
    }
};

TEST_F(Doll, LayersDrawInAscendingOrderWithTheDollsOwnBodyAndFace) {
    // The sample tables put the body at 10 and the face at 20.
    EXPECT_EQ(doll.role->BodyLayer, "10");
    EXPECT_EQ(doll.role->HeadLayer, "20");
    // The template lists the face before the body, so renaming alone gives 20, 10. Adding the
    // first item is what triggers the sort.
    EXPECT_EQ(LayerOrder(), (std::vector<int>{20, 10}));  // the template's order until a layer is added
    doll.role->CreateItem(Item(1001, BigEquipType::Dress, 30));
    doll.role->CreateItem(Item(4001, BigEquipType::Shoes, 5));
    doll.role->CreateItem(Item(9001, BigEquipType::Glasses, 12));
    // The items went on as 30, 5, 12, so this order cannot come from appending. The scene children
    // and layerIndex have to agree.
    EXPECT_EQ(LayerOrder(), (std::vector<int>{5, 10, 12, 20, 30}));
    EXPECT_EQ(doll.role->layerIndex, (std::vector<int>{5, 10, 12, 20, 30}));
    // The base images keep their pictures under their new names.
    EXPECT_EQ(doll.role->object().Find("20"), &doll.role->head_img->object());
    EXPECT_EQ(doll.role->object().Find("10"), &doll.role->body_img->object());
}

TEST_F(Doll, ASecondItemInAClothesLayerReplacesTheFirstWhilePaintedItemsStack) {
    Role& role = *doll.role;
    role.CreateItem(Item(1001, BigEquipType::Dress, 30));
    // Kept as a bare address for comparing later, since the second dress is expected to reuse this
    // very object.
    engine::SceneObject* first = role.dic_gameObject.at(1001).get();
    role.CreateItem(Item(1002, BigEquipType::Dress, 30));
    auto shown = DollRun::Active(*doll.Layer(30));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], role.dic_gameObject.at(1002).get());
    EXPECT_EQ(shown[0]->GetComponent<engine::Image>()->sprite()->Name(), "1002");
    EXPECT_EQ(shown[0], first);  // the first went back to its pool and came out again for the second
    // One object in total has served both dresses, so the swap returned the old one before asking
    // for the new one.
    EXPECT_EQ(Zel::PoolManager::FindPool(*role.roleItemObj)->totalCount(), 1);
    EXPECT_TRUE(role.dic_gameObject.count(1001));  // entries are replaced, never removed

    // Painted items share layer 22 without replacing each other, so three calls leave three active
    // objects.
    for (int id : {12001, 12002, 12003}) role.CreateItem(Item(id, BigEquipType::Lip, 22));
    auto lips = DollRun::Active(*doll.Layer(22));
    ASSERT_EQ(lips.size(), 3u);
    EXPECT_EQ(lips.back(), role.dic_gameObject.at(12003).get());  // the newest draws on top
    // A reference to the game's own list, so the emptiness check at the end sees what
    // WearOutMakeUp did to it.
    auto& masks = doll.Masks(BigEquipType::Lip);
    ASSERT_EQ(masks.size(), 3u);
    // The mask list runs parallel to the draw order: index 0 is the oldest and lowest item, index
    // 2 the newest.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(&masks[i]->object(), lips[i]);

    // Taking off: a clothes item goes, a painted one stays until its layer is wiped.
    role.RemoveItem(Item(1002, BigEquipType::Dress, 30));
    EXPECT_TRUE(DollRun::Active(*doll.Layer(30)).empty());
    role.RemoveItem(Item(12003, BigEquipType::Lip, 22));
    EXPECT_EQ(DollRun::Active(*doll.Layer(22)).size(), 3u);
    // Given one lip item, this clears all three in the layer and empties the mask list with them.
    role.WearOutMakeUp(Item(12003, BigEquipType::Lip, 22));
    EXPECT_TRUE(DollRun::Active(*doll.Layer(22)).empty());
    EXPECT_TRUE(masks.empty());
}

TEST_F(Doll, MakeUpLayersSitOnTheFaceFrameAndClothesOnTheBodyFrame) {
    struct Case {
        BigEquipType type;
        int layer;
        bool faceFrame;
    };
    const Case cases[] = {
        {BigEquipType::Lip, 22, true},     {BigEquipType::Hair, 40, true},   {BigEquipType::Eyes, 23, true},
        {BigEquipType::EyeBrow, 26, true}, {BigEquipType::Dress, 30, false}, {BigEquipType::Tattoo, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        // The id is built from the type so that the cases do not collide: Lip, numbered 12 in the
        // tools template, gives 12001.
        doll.role->CreateItem(Item(static_cast<int>(c.type) * 1000 + 1, c.type, c.layer));
        engine::SceneObject* layer = doll.Layer(c.layer);
        const engine::Vec3 scale = layer->rect().localScale();
        const engine::Vec3 pos = layer->rect().localPosition();
        // Scale and offset belong to the layer, not to the item, so whatever is put in a face
        // layer lands on the face without its own placement.
        if (c.faceFrame) {
            EXPECT_FLOAT_EQ(scale.x, 0.335f);
            EXPECT_FLOAT_EQ(scale.y, 0.335f);
            EXPECT_EQ(pos, (engine::Vec3{-31, 468, 0}));
        } else {
            EXPECT_FLOAT_EQ(scale.x, 1);
            EXPECT_EQ(pos, (engine::Vec3{0, 0, 0}));
        }
        // The item itself sits at the layer's origin at scale 1 and native size.
        engine::SceneObject* item = DollRun::Active(*layer).back();
        EXPECT_EQ(item->rect().localPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_FLOAT_EQ(item->rect().localScale().x, 1);
        // 64 by 64 is the size of the grey square DollLoader returns for a name it does not hold.
        EXPECT_EQ(item->rect().size(), (engine::Vec2{64, 64}));
    }
}

TEST_F(Doll, ATappedPaintedItemStartsHiddenAndSlidesTheToolsInWhileTheDefaultLookShowsFully) {
    int shows = 0;
    // Adding the bool counts the show broadcasts and ignores the hide ones, which add 0.
    auto token = Zel::EventCenter::AddListener(GameEventType::MakeUpContentAni, [&](bool show) { shows += show; });
    doll.role->CreateDefaultItem(Item(12000, BigEquipType::Lip, 22));
    EXPECT_EQ(shows, 0);
    doll.role->CreateItem(Item(12001, BigEquipType::Lip, 22));
    EXPECT_EQ(shows, 1);
    // Clothes leave the count at 1: the tools slide in for painted items, not for a dress.
    doll.role->CreateItem(Item(1001, BigEquipType::Dress, 30));
    EXPECT_EQ(shows, 1);
    // The listener captures a local by reference, so it is disconnected as soon as the counting is
    // done.
    token.Disconnect();

    auto& masks = doll.Masks(BigEquipType::Lip);
    ASSERT_EQ(masks.size(), 2u);
    struct Expect {
        bool is0To1;
        float oriaph, aph;
        std::uint8_t maskValue;
    };
    // Row 0 is the default look, with its mask full at 255 and alpha set to go from 1 to 0. Row 1
    // is the tapped item, with its mask empty at 0 and alpha set to go from 0 to 1.
    const Expect expected[] = {{false, 1, 0, 255}, {true, 0, 1, 0}};
    for (int i = 0; i < 2; ++i) {
        MakeUpMask& m = *masks[i];
        EXPECT_EQ(m.Is0To1, expected[i].is0To1);
        EXPECT_EQ(m.oriaphValue, expected[i].oriaph);
        EXPECT_EQ(m.aphValue, expected[i].aph);
        ASSERT_TRUE(m.maskTexture);
        EXPECT_EQ(m.maskWidth, 64);
        EXPECT_EQ(m.maskTexture->Width(), 64);
        // Two corners and the centre stand for the whole mask; 63 is the last index of a 64 pixel
        // side.
        for (auto [x, y] : {std::pair{0, 0}, {32, 32}, {63, 63}})
            EXPECT_EQ(m.maskTexture->Get(x, y), expected[i].maskValue);
        EXPECT_EQ(m.M_Img()->material()->GetAlphaMask(engine::Material::kMask), m.maskTexture);
        EXPECT_EQ(m.M_Img()->material()->Shader(), "MakeUpMask");
        // With one shared material, setting the mask of one picture would change the others too.
        EXPECT_NE(m.M_Img()->material(), doll.game().MakeUpMat());  // each picture has its own
    }
}

TEST_F(Doll, ClosingTheScreenReturnsEveryItemToItsPool) {
    doll.role->CreateItem(Item(1001, BigEquipType::Dress, 30));
    doll.role->CreateItem(Item(12001, BigEquipType::Lip, 22));
    Zel::EventCenter::Broadcast(PoolRecycle::RecycleRoleItem);
    EXPECT_TRUE(DollRun::Active(*doll.Layer(30)).empty());
    EXPECT_TRUE(DollRun::Active(*doll.Layer(22)).empty());
    // A doll that is gone no longer answers.
    engine::Ref<engine::SceneObject> dollObject(&doll.role->object());
    // doll.role is a plain pointer, so it is not used after this. The Ref taken above can still be
    // asked whether the object lives.
    doll.run.app->scene().Destroy(doll.role->object());
    doll.Frames();
    EXPECT_FALSE(dollObject);
    EXPECT_FALSE(Role::Instance);
    EXPECT_NO_THROW(Zel::EventCenter::Broadcast(PoolRecycle::RecycleRoleItem));
}

// The fade-in per scene type: the doll's alpha and the appear effect at points in time.
struct FadeCase {
    // Seconds count from the building of the doll; alpha and effectShown are what is expected at
    // that moment.
    DressSceneType scene;
    float seconds;
    float alpha;
    bool effectShown;
};

struct DollFadeIn : ::testing::TestWithParam<FadeCase> {};

std::string FadeCaseName(const ::testing::TestParamInfo<FadeCase>& info) {
    // Indexed by the enum's number, so the order here must match DressSceneType. The added 0.5
    // rounds to the nearest millisecond: 1.96 s becomes "MainLineAt1960ms".
    const char* const names[] = {"MainLine", "Theme", "Practise", "FromFaceSpa"};
    return std::string(names[static_cast<int>(info.param.scene)]) + "At" +
           std::to_string(static_cast<int>(info.param.seconds * 1000 + 0.5f)) + "ms";
}

TEST_P(DollFadeIn, FollowsTheSceneTypesSchedule) {
    const FadeCase c = GetParam();
    DollRun doll;
    // DollLoader looks up group, slash, name and returns null when it finds nothing, so the
    // portrait is registered before the doll is built.
    doll.loader->groups["profile/" + std::to_string(PlayerPrefsData::CurrentHeadImg())] =
        Picture("portrait", 8, 8, [](float, float) {
            return Color32{1, 2, 3, 255};
        });
    doll.BuildDoll(c.scene);
    const float dt = 0.02f;
    // Rounded to whole steps, as 2.4 s is 120 steps of 0.02 and a float quotient just under that
    // would otherwise lose one.
    doll.run.Step(static_cast<int>(c.seconds / dt + 0.5f), dt);
    EXPECT_NEAR(doll.role->m_CG->alpha, c.alpha, 0.04f);
    EXPECT_EQ(doll.role->appearFx->activeSelf(), c.effectShown);
    EXPECT_EQ(doll.role->NameTxt->text, "You");
    ASSERT_TRUE(doll.role->HeadImg->sprite());
    EXPECT_EQ(doll.role->HeadImg->sprite()->Name(), "portrait");
    // One entry for each of the three children, p0 to p2, under fxContent in the template.
    EXPECT_EQ(doll.role->fxSpawnList.size(), 3u);
}

// The times bracket each change. On MainLine the effect appears between 1.5 s and 1.7 s, while
// alpha is still 0 at 1.96 s, half at 2.4 s and full by 2.9 s. FromFaceSpa is full after one step
// and has no effect even at 3 s.
INSTANTIATE_TEST_SUITE_P(Schedules, DollFadeIn,
                         ::testing::Values(FadeCase{DressSceneType::MainLine, 1.5f, 0, false},
                                           FadeCase{DressSceneType::MainLine, 1.7f, 0, true},
                                           FadeCase{DressSceneType::MainLine, 1.96f, 0, true},
                                           FadeCase{DressSceneType::MainLine, 2.4f, 0.5f, true},
                                           FadeCase{DressSceneType::MainLine, 2.9f, 1, true},
                                           FadeCase{DressSceneType::Theme, 0.06f, 0, true},
                                           FadeCase{DressSceneType::Theme, 0.8f, 0.5f, true},
                                           FadeCase{DressSceneType::Theme, 1.3f, 1, true},
                                           FadeCase{DressSceneType::Practise, 0.8f, 0.5f, true},
                                           FadeCase{DressSceneType::FromFaceSpa, 0.02f, 1, false},
                                           FadeCase{DressSceneType::FromFaceSpa, 3, 1, false}),
                         FadeCaseName);

TEST(DollCustomer, AStudioCustomerWearsHerOwnBodyAndFace) {
    DollRun doll;
    StudioData customer;
    customer.body = "studio_body_3";
    customer.face = "studio_face_3";
    // The manager keeps the address of this local, so Forget at the end of the test has to run
    // before customer goes out of scope.
    StudioDataManager::GetInstance()->_StudioData = &customer;
    // The customer stays set for both rounds, so the second shows that the scene type decides, not
    // the mere presence of customer data.
    for (DressSceneType scene : {DressSceneType::FromFaceSpa, DressSceneType::MainLine}) {
        doll.BuildDoll(scene);
        doll.Frames();
        const bool customerShown = scene == DressSceneType::FromFaceSpa;
        ASSERT_TRUE(doll.role->body_img->sprite() || !customerShown);
        // Comparing against customerShown checks both ways: her picture must show in the studio
        // and must not show on MainLine, where no sprite at all is accepted too.
        EXPECT_EQ(doll.role->body_img->sprite() && doll.role->body_img->sprite()->Name() == "studio_body_3",
                  customerShown);
        EXPECT_EQ(doll.role->head_img->sprite() && doll.role->head_img->sprite()->Name() == "studio_face_3",
                  customerShown);
        // The first doll is still in the scene in the second round, so the newer one has to take
        // over Instance.
        EXPECT_EQ(Role::Instance.get(), doll.role);  // the newest doll
    }
    StudioDataManager::GetInstance()->Forget();
}

}  // namespace
