// The contest stage as the dress-up screen holds it after a submit: the opponent doll walking
// on beside the player's doll, and the audience chat scrolling over the lower screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "DollTestSupport.h"
#include "dressup/DressStage.h"
#include "engine/anim/Tween.h"
#include "engine/core/Connection.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/ui/UiAssets.h"
#include "framework/AssetBundleLoader.h"
#include "framework/CommonData.h"
#include "game/GameConst.h"
#include "support/Screenshots.h"

using namespace dolltest;

namespace {

// The screen's UI rect with the dolls' stand and the chat column stretched over it.
const char* kStageTemplate = R"({"name": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "children": [
    {"name": "PlayerContent", "rect": {"size": [0, 0]}},
    {"name": "DialogContent", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "CanvasGroup", "alpha": 0}],
     "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"type": "RectMask"}],
       "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 300]}}]}]}]})";

// Adds a contest stage to the doll run and records the two watched events with the time they
// fired. Call BuildStage before using stage or ui; both are null until then.
struct StageRun : DollRun {
    engine::SceneObject* ui = nullptr;
    std::unique_ptr<DressStage> stage;
    std::vector<std::pair<GameEventType, float>> events;
    float clock = 0;
    std::vector<engine::Connection> tokens;

    StageRun() {
        // The opponent, dialog and emoji templates are the shipped ones, so the positions and
        // sizes checked below come from the real layouts. Only the surrounding screen is the small
        // template above.
        for (const char* path : {NPCRole::kTemplate, DressStage::kDialogTemplate, DialogPK::kEmjioTemplate})
            run.Write(path, Shipped(path));
        run.Write("Test/Stage", kStageTemplate);
        // The key is captured by value because the loop variable is gone when the event fires. The
        // listener also uses this, so a StageRun has to stay where it was built.
        for (GameEventType key : {GameEventType::PKMask, GameEventType::PlayEffectScore})
            tokens.push_back(Zel::EventCenter::AddListener(key, [this, key] { events.emplace_back(key, clock); }));
    }
    ~StageRun() {
        // The stage goes before the listeners, and both go while events, clock and the base's app
        // still exist. An event sent during the stage's teardown would therefore still have a
        // valid place to be recorded.
        stage.reset();
        tokens.clear();
    }
    void BuildStage(float screenHeight = 1920) {
        ui = engine::Instantiate(*engine::Resources::Load<engine::Template>("Test/Stage"), Canvas());
        // The template stretches over its parent, where the size delta is only a difference from
        // the parent's size. With both anchors on one point it becomes the size itself, so the
        // screen is exactly 1080 by screenHeight.
        ui->rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        ui->rect().SetSizeDelta({1080, screenHeight});
        stage = std::make_unique<DressStage>(ui, ui->Find("PlayerContent"));
    }
    void Tick(int n = 1, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            run.Step(1, dt);
            // The clock moves after the step, so an event fired inside a step is stamped with the
            // time at which that step began, one dt earlier than a value read after Tick. The 0.05
            // s tolerances below cover this.
            clock += dt;
        }
    }
};

// An outfit table of its own: theme 9001 with the rows given, categories offered as given.
struct OutfitFixture {
    std::vector<NPCDress> rows;
    // Points into rows. A copied fixture would still point at the rows of the original, so build
    // it in place.
    std::vector<NPCDress*> pointers;
    OutfitFixture(std::initializer_list<bool> best) {
        int id = 1;
        for (bool b : best) {
            NPCDress row;
            // IDs count from 1 in the order given, so the ID found in a test tells the position of
            // the row.
            row.ID = id++;
            row.Scene = 9001;
            row.wheterBestOrNot = b;
            rows.push_back(row);
        }
        // The pointers are taken only once all rows are in, since a growing vector moves its
        // elements and would leave earlier pointers dangling.
        for (auto& r : rows) pointers.push_back(&r);
    }
};

// Fills only the ID, the category and the layer; the other fields keep their defaults. The doll
// test below finds the ID again as the name of the sprite shown.
DressUpData Cloth(int id, BigEquipType type, int layer) {
    DressUpData item;
    item.ID = id;
    item.BigEquipTypeID = type;
    item.layerIndex01 = layer;
    return item;
}

}  // namespace

TEST(OpponentOutfit, TheRowFollowsTheOutcomeAndFallsBackWhenTheTableBreaksTheRules) {
    engine::Random random(7);
    struct Case {
        const char* what;
        std::initializer_list<bool> best;
        bool playerWon;
        std::set<int> rowsSeen;
    };
    // The sets hold row IDs. For {false, true, true} a lost contest must give row 2 each time, the
    // first best one, while a won contest may give any of 1, 2 and 3.
    const Case cases[] = {
        {"losing wears the first best row", {false, true, true}, false, {2}},
        {"winning draws every row, the best ones too", {false, true, true}, true, {1, 2, 3}},
        {"losing without a best row falls back to the first", {false, false}, false, {1}},
    };
    for (const Case& c : cases) {
        OutfitFixture table(c.best);
        std::set<int> seen;
        // The set must match exactly, so every allowed row has to turn up. With three equally
        // likely rows, 300 draws miss one with a chance of about (2/3)^300, and the fixed seed
        // makes each run the same.
        for (int i = 0; i < 300; ++i) seen.insert(NPCRole::ChooseOutfit(&table.pointers, c.playerWon, random)->ID);
        EXPECT_EQ(seen, c.rowsSeen) << c.what;
    }
    std::vector<NPCDress*> none;
    EXPECT_EQ(NPCRole::ChooseOutfit(&none, true, random), nullptr) << "a theme without rows";
    EXPECT_EQ(NPCRole::ChooseOutfit(nullptr, false, random), nullptr) << "a theme not in the table";
}

TEST(OpponentOutfit, ACategoryNeverGivesItsFirstItemUnlessItHasNoOther) {
    // All three share category and layer, so only their place in the list can decide which one is
    // worn.
    DressUpData a = Cloth(1, BigEquipType::UpCoat, 33), b = Cloth(2, BigEquipType::UpCoat, 33),
                c = Cloth(3, BigEquipType::UpCoat, 33);
    std::mt19937 random(3);
    struct Case {
        std::vector<DressUpData*> list;
        std::set<int> worn;  // 0: nothing
    };
    // With two items the first is skipped and only 2 can come out; with three it is 2 or 3. A
    // single item is worn although it is the first, and an empty list gives null, noted as 0.
    const Case cases[] = {{{&a, &b}, {2}}, {{&a, &b, &c}, {2, 3}}, {{&a}, {1}}, {{}, {0}}};
    for (const Case& k : cases) {
        std::set<int> worn;
        for (int i = 0; i < (k.list.size() >= 2 ? 200 : 2); ++i) {
            const DressUpData* item = NPCRole::ChooseItem(k.list, random, 2);
            worn.insert(item ? item->ID : 0);
        }
        EXPECT_EQ(worn, k.worn) << k.list.size() << " items";
    }
}

TEST(OpponentDoll, DressesInTheNextFrameWithTheOutfitOverTheDefaultsInLayerOrder) {
    StageRun s;
    s.BuildDoll(DressSceneType::MainLine);
    s.BuildStage();
    GameManager& game = s.game();
    auto& data = Zel::CommonData::Instance();
    // The theme offers tops (the default top's layer) and hair (make-up); no dress category.
    const GameItemBase& defaultTop = data.dic_DressUpData.at(2001);
    // The first top repeats the ID of the default and the second is new. As the first of two is
    // never chosen, the result is certain to be 2900 without fixing a seed. Both sit on the
    // default's layer, so the choice has to replace the default and not lie beside it.
    DressUpData top0 = Cloth(2001, BigEquipType::UpCoat, defaultTop.layerIndex01);
    DressUpData top1 = Cloth(2900, BigEquipType::UpCoat, defaultTop.layerIndex01);
    MakeUpData hair0, hair1;
    // Cloth returns a DressUpData, which is a different type from MakeUpData. Assigning through
    // the common base copies just the shared fields, among them ID, category and layer.
    static_cast<GameItemBase&>(hair0) = Cloth(11001, BigEquipType::Hair, 40);
    // The hair that will be chosen is on layer 5 and the one skipped on layer 40, so a wrong
    // choice would also show up on the wrong layer.
    static_cast<GameItemBase&>(hair1) = Cloth(11900, BigEquipType::Hair, 5);
    game.dic_DressItemData[BigEquipType::UpCoat] = {&top0, &top1};
    game.dic_MakeItemData[BigEquipType::Hair] = {&hair0, &hair1};
    NPCDress row;
    row.ID = 77;
    row.Scene = 9001;
    // The row names the categories to dress, hair before tops. The draw order checked below has to
    // come from the layer numbers and not from this order.
    row.part = {static_cast<int>(BigEquipType::Hair), static_cast<int>(BigEquipType::UpCoat)};
    row.wheterBestOrNot = true;
    data.dic_ThemeNPCDress.Add(9001, {&row});
    game.themeID = 9001;
    game.playerWon = false;

    NPCRole* npc = s.stage->ShowOpponent();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->transform->rect().localPosition().x, 238);
    EXPECT_EQ(npc->transform->rect().localPosition().y, 187);
    EXPECT_FLOAT_EQ(npc->transform->rect().localScale().x, 0.8f);
    EXPECT_EQ(npc->TimeTxt->text, "0:04");
    EXPECT_EQ(npc->fxSpawnList.size(), 6u);
    EXPECT_EQ(npc->orderLayer.size(), 1u) << "only the face base before the next frame";
    // ShowOpponent only sets up the doll; clothes and make-up arrive with the next frame. Reading
    // the layers before this tick would find the face base alone.
    s.Tick();

    // Returns the sprite names of the active items on a layer. The lookup uses at, so a layer that
    // was never made throws instead of passing for an empty one.
    auto shown = [&](int layer) {
        std::vector<std::string> names;
        for (auto* c : DollRun::Active(*npc->orderLayer.at(std::to_string(layer))))
            names.push_back(c->GetComponent<engine::Image>()->sprite()->Name());
        return names;
    };
    EXPECT_EQ(shown(defaultTop.layerIndex01), std::vector<std::string>{"2900"})
        << "the outfit's top replaced the default";
    EXPECT_EQ(shown(5), std::vector<std::string>{"11900"});
    // Layers draw in ascending order, the face base among them; the make-up frame is the face's.
    std::vector<int> drawn;
    // Children that are not layers are passed over. The names are compared as numbers, because as
    // text "40" would sort before "5".
    for (auto* child : npc->dollRect->children())
        if (npc->orderLayer.count(child->name())) drawn.push_back(std::stoi(child->name()));
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
    // Equal counts show that no layer was left out of the doll's children, which the sort check
    // alone would miss.
    EXPECT_EQ(drawn.size(), npc->layerIndex.size());
    engine::SceneObject& hairLayer = *npc->orderLayer.at("5");
    EXPECT_FLOAT_EQ(hairLayer.rect().localScale().x, 0.335f);
    EXPECT_EQ(hairLayer.rect().localPosition().x, -31);
    EXPECT_EQ(hairLayer.rect().localPosition().y, 468);
    // Clothes keep scale 1 and no offset, unlike the hair layer above, which is scaled and moved
    // into the face's frame.
    engine::SceneObject& topLayer = *npc->orderLayer.at(std::to_string(defaultTop.layerIndex01));
    EXPECT_FLOAT_EQ(topLayer.rect().localScale().x, 1);
    EXPECT_EQ(topLayer.rect().localPosition().x, 0);
}

TEST(OpponentDoll, CountsDownThenWalksOnAndStartsTheScoresOnTime) {
    StageRun s;
    s.BuildDoll(DressSceneType::MainLine);
    s.BuildStage();
    s.game().themeID = 424242;  // no outfit row: the doll still walks on, in its defaults
    NPCRole* npc = s.stage->ShowOpponent();
    ASSERT_NE(npc, nullptr);
    // Keeps each new countdown text with the time it was first seen, starting with the one shown
    // at once. A skipped or repeated number changes the size of the list.
    std::vector<std::pair<std::string, float>> texts{{npc->TimeTxt->text, 0}};
    float appeared = -1;
    // Seven seconds run past the last expected event, at about 6.12 s, so a third event shortly
    // after it would be caught too.
    while (s.clock < 7) {
        s.Tick();
        if (npc->TimeTxt->text != texts.back().first) texts.emplace_back(npc->TimeTxt->text, s.clock);
        // Only the first frame with a visible doll is kept; the test on appeared < 0 stops later
        // frames from overwriting it.
        if (appeared < 0 && npc->dollCG->alpha > 0) appeared = s.clock;
    }
    // The first number stays for 1.3 s and each later one for 1 s, so "0:00" is due at 4.3 s.
    const std::pair<const char*, float> expected[] = {
        {"0:04", 0}, {"0:03", 1.3f}, {"0:02", 2.3f}, {"0:01", 3.3f}, {"0:00", 4.3f}};
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].first, expected[i].first);
        EXPECT_NEAR(texts[i].second, expected[i].second, 0.05f) << expected[i].first;
    }
    EXPECT_NEAR(appeared, 5.62f + 0.2f, 0.05f) << "the doll fades in 0.2 s after its entrance";
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].first, GameEventType::PKMask);
    // The mask event comes as the doll starts to show, at 5.62 + 0.2 = 5.82 s, and the scores
    // follow 0.3 s later.
    EXPECT_NEAR(s.events[0].second, 5.82f, 0.05f);
    EXPECT_EQ(s.events[1].first, GameEventType::PlayEffectScore);
    EXPECT_NEAR(s.events[1].second, 6.12f, 0.05f);
    EXPECT_TRUE(npc->AppearEffect->activeSelf());
    EXPECT_NEAR(npc->shadow->color.a, 0.8f, 0.01f);
    EXPECT_NEAR(npc->dollCG->alpha, 1, 0.01f);
}

TEST(AudienceChat, EachBubbleGoesBelowTheLastAndTheContentGrowsByTheMaths) {
    StageRun s;
    s.BuildStage();
    engine::SceneObject& content = *s.ui->Find("DialogContent/Viewport/Content");
    DialogPK chat(content, engine::Resources::Load<engine::Template>(DressStage::kDialogTemplate));
    // The view height equals the content's height in the stage template. It is the 300 taken off
    // in the size check below.
    EXPECT_EQ(chat.viewHeight, 300);
    DialogData shortRow, longRow;
    shortRow.text = "So cute!";
    shortRow.great_times = 12;
    longRow.text = std::string(60, 'w') + " and then some more words to be sure it is long";
    longRow.emoji = {1, 2};
    longRow.great_times = 3;
    // Tracks where the next bubble starts, as the chat should do itself; it runs downwards, so it
    // is negative. If both bubbles were 100 high, the first would sit at -40 and leave y at -140
    // with a content height of 200 + 140 - 300 = 40. The second would sit at -180 and leave y at
    // -280 with a height of 180.
    float y = 0;
    for (const DialogData* row : {&shortRow, &longRow}) {
        engine::SceneObject* bubble = chat.Chat(*row);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->rect().anchoredPosition().x, 300);
        EXPECT_EQ(bubble->rect().anchoredPosition().y, y - 40);
        // The height is read from the laid-out bubble because it depends on how the text wraps.
        const float h = bubble->Find("Content")->rect().size().y;
        EXPECT_GT(h, 50);
        y = y - 40 - h;
        EXPECT_FLOAT_EQ(chat.nextY, y);
        EXPECT_FLOAT_EQ(content.rect().sizeDelta().y, 2 * h - y - 300);
        EXPECT_EQ(bubble->Find("Content/Head/Count")->GetComponent<engine::Text>()->text,
                  std::to_string(row->great_times));
        EXPECT_EQ(bubble->Find("Content/Head/Emjoi")->childCount(), row->emoji.size());
        auto* element = bubble->Find("Content/Text")->GetComponent<engine::LayoutElement>();
        // The limit is in the range from 500 up to but not including 700. It is read after each
        // call, since the checks on this bubble must use the limit that applied to it.
        EXPECT_GE(chat.maxTextWidth, 500);
        EXPECT_LT(chat.maxTextWidth, 700);
        if (row == &shortRow) {
            EXPECT_FALSE(element->enabled()) << "a short comment stays on one line";
        } else {
            EXPECT_TRUE(element->enabled());
            EXPECT_EQ(element->preferredWidth, chat.maxTextWidth) << "a long comment wraps at the drawn width";
            EXPECT_LE(bubble->Find("Content/Text")->rect().size().x, chat.maxTextWidth);
        }
    }
    // Emojis run right to left from x 47.
    engine::SceneObject& emojis = *content.children().back()->Find("Content/Head/Emjoi");
    // The second emoji sits 35 further left: 47 - 35 = 12.
    EXPECT_EQ(emojis.children()[0]->rect().anchoredPosition().x, 47);
    EXPECT_EQ(emojis.children()[1]->rect().anchoredPosition().x, 12);
}

TEST(AudienceChat, StartsWithTenLinesWrapsItsIndexAndFillsTheLowScreen) {
    struct Case {
        float screenHeight, area;
    };
    // The column is taller on the higher screen, 400 against 355 units, so both sizes are needed
    // to see the difference.
    for (Case c : {Case{1920, 355}, Case{2400, 400}}) {
        StageRun s;
        s.BuildStage(c.screenHeight);
        s.stage->StartChat();
        const std::size_t ids = s.stage->chatIds.size();
        ASSERT_GE(ids, 14u) << "the shipped comments";
        engine::SceneObject& content = *s.stage->dialogContent;
        EXPECT_EQ(content.childCount(), 11u) << "ten lines at once, then the first step";
        // The index counts the lines taken: ten at the start and one from the first step.
        EXPECT_EQ(s.stage->index, 11);
        engine::Rect area = s.stage->DialogContent_Rect->rect().worldRect();
        engine::Rect screen = s.ui->rect().worldRect();
        // The expected height is in UI units and worldRect is in world units, so the canvas scale
        // has to be applied.
        EXPECT_NEAR(area.height, c.area * s.ui->rect().lossyScale().y, 0.5f) << c.screenHeight;
        EXPECT_NEAR(area.y, screen.y, 0.5f) << "the column sits on the bottom edge";

        // The index runs to three short of the end and starts over.
        struct Step {
            int from, to;
        };
        const int n = static_cast<int>(ids);
        // With 20 comments the steps are 15 to 16, 16 to 0, 19 to 0 and 0 to 1. The third starts
        // beyond the usual turning point and shows that an index out there also goes back to 0.
        for (Step step : {Step{n - 5, n - 4}, Step{n - 4, 0}, Step{n - 1, 0}, Step{0, 1}}) {
            s.stage->index = step.from;
            s.stage->NextChatLine();
            EXPECT_EQ(s.stage->index, step.to) << "from " << step.from;
        }
    }
}

TEST(AudienceChat, StepsOnUntilStoppedAndASecondStopDoesNothing) {
    StageRun s;
    s.BuildStage();
    s.stage->StartChat();
    engine::SceneObject& content = *s.stage->dialogContent;
    const float y0 = content.rect().anchoredPosition().y;
    s.Tick(100);  // two seconds: several steps
    const std::size_t lines = content.childCount();
    EXPECT_GT(lines, 12u);
    EXPECT_GT(content.rect().anchoredPosition().y, y0 + 50) << "the column scrolled up";
    s.stage->StopChat();
    // The call returns how many tweens it ended, so 0 means that StopChat had already ended the
    // chat's own.
    EXPECT_EQ(engine::KillTweensWithId(DressStage::kChatTween), 0);
    s.stage->StopChat();
    // Two more seconds would bring several lines if a step were still pending.
    s.Tick(100);
    EXPECT_EQ(content.childCount(), lines) << "no line after the stop";
}

// The whole stage on the drawn art: the player's doll moved aside, the opponent walking on
// beside it and the chat scrolling below. Screenshots land in the build tree.
TEST(ContestStage, TheOpponentWalksOnBesideThePlayersDollWithTheChatScrolling) {
    StageRun s;
    // The loader is put in place before the doll and the stage are built, so that their art comes
    // from the bundles.
    Zel::LoaderManager::Instance().loader = std::make_unique<Zel::AssetBundleLoader>();
    Zel::ILoader& loader = *Zel::LoaderManager::Instance().loader;
    s.BuildDoll(DressSceneType::MainLine);
    s.BuildStage();
    Role& role = *s.role;
    for (auto [image, path] :
         {std::pair{role.body_img.get(), "Vestro/UI/Role/body"}, {role.head_img.get(), "Vestro/UI/Role/face"}}) {
        image->SetSprite(engine::UiAssets::LoadSprite(path));
        // The images take the size of the sprite just set, so this has to follow SetSprite.
        image->SetNativeSize();
    }
    auto& hub = Zel::CommonData::Instance();
    for (int id : {1001, 4001}) role.CreateDefaultItem(hub.dic_DressUpData.at(id));
    for (int id : {11001, 13001, 12000}) role.CreateDefaultItem(hub.dic_MakeUpData.at(id));
    role.rect().SetLocalPosition({-250, 60, 0});  // aside, as the submit leaves it
    role.rect().SetLocalScale(0.8f);

    // Theme 101's wardrobe as the set-up builds it, and an opponent who wins.
    GameManager& game = s.game();
    game.themeID = 101;
    game.playerWon = false;
    // An item belongs to the theme if its scene list holds 101 or the ID that stands for all
    // scenes.
    auto offered = [](const GameItemBase& item) {
        return std::count(item.appearScene.begin(), item.appearScene.end(), 101) ||
               std::count(item.appearScene.begin(), item.appearScene.end(), GameConst::ALLID);
    };
    // Only pointers are collected; the items stay in the shared tables, which have to outlive the
    // game's lists.
    for (auto& [type, list] : hub.dic_DressData)
        for (DressUpData* item : list)
            if (offered(*item)) game.dic_DressItemData[type].push_back(item);
    for (auto& [type, list] : hub.dic_MakeData)
        for (MakeUpData* item : list)
            if (offered(*item)) game.dic_MakeItemData[type].push_back(item);
    game.NPCHead = loader.GetGroupAssetsFromAB("profile", "2");
    game.NPCNameID = 1;

    NPCRole* npc = s.stage->ShowOpponent();
    ASSERT_NE(npc, nullptr);
    s.stage->StartChat();
    // One second in, the countdown is running and the doll is still invisible, which makes this
    // picture the background to compare with.
    s.Tick(50, 0.02f);
    auto& display = s.run.app->Service<engine::Display>();
    auto countdown = display.Capture();
    testsupport::SaveScreenshot(*countdown, "stage-countdown.png");
    // 330 steps add 6.6 s and bring the total to 7.6 s, while the scores start at about 6.12 s.
    s.Tick(330, 0.02f);  // past the entrance and the score start
    auto shot = display.Capture();
    testsupport::SaveScreenshot(*shot, "stage-opponent-chat.png");

    EXPECT_NEAR(npc->dollCG->alpha, 1, 0.01f);
    EXPECT_GT(s.stage->dialogContent->childCount(), 13u);
    // The opponent's doll now covers its stand: most pixels there changed since the countdown.
    const engine::Rect area = npc->dollRect->rect().worldRect();
    int changed = 0, total = 0;
    const int h = shot->Height();
    // Samples every fourth pixel in the middle 40 % of the doll's width, from 40 above its lower
    // edge up to 60 % of its height. The edges, where little of the doll may be, are left out.
    for (int y = static_cast<int>(area.y) + 40; y < static_cast<int>(area.y + area.height * 0.6f); y += 4)
        for (int x = static_cast<int>(area.x + area.width * 0.3f); x < static_cast<int>(area.x + area.width * 0.7f);
             x += 4) {
            if (x < 0 || x >= shot->Width() || y < 0 || y >= h) continue;
            // Rectangles measure y upwards and picture rows run downwards, so y = 0 reads row h -
            // 1.
            const auto a = countdown->GetPixel(x, h - 1 - y), b = shot->GetPixel(x, h - 1 - y);
            // A sample counts as changed when its three channel differences add up to more than
            // 30: 10 + 10 + 10 does not count, 10 + 10 + 11 does.
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
            ++total;
        }
    ASSERT_GT(total, 0);
    EXPECT_GT(changed, total / 3) << changed << " of " << total;
}
