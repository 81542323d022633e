// Judging a submitted look on the headless game with the sample tables: the scores and their
// hearts, the staged result, the hand-offs per mode and the home content that follows.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "dressup/DressPanel.h"
#include "dressup/FaceSpaText.h"
#include "dressup/NPCRole.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "facespa/StudioDataManager.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/AdsController.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "game/RewardType.h"
#include "game/ScreenShootUti.h"
#include "game/ThemeAndPractiseData.h"
#include "records/GameEventType.h"
#include "support/FakeAds.h"
#include "support/ScreenParts.h"
#include "support/StartedGame.h"

namespace {

namespace fs = std::filesystem;
// Handed to the fixture's base and used again in Step for both the app and clock_. The three have
// to agree, or the times read from clock_ would drift from the time the game has simulated.
constexpr float kJudgingFrame = 1.0f / 60;
const std::string kDressScreen = "CanvasRoot/Canvas/DressPanel(Clone)";

// Stands in for a result screen that is not built yet (or whose arguments a test reads): records
// its openings with their arguments. The game-over double sends the home content's event as the
// real screen does.
struct Opening {
    // The panel name baked into the RecordingPanel type, which Count and Last compare by value.
    std::string name;
    Zel::PanelArgs args;
    // The value of clock_ when the screen opened, in simulated seconds since SetUp set it to 0.
    float at = 0;
};
// Kept outside the fixture because the panel controller creates the recording panels, and they
// hold no pointer to the running test. It outlives a single test, so SetUp empties it.
std::vector<Opening> openings;
// Simulated seconds, advanced by Judging::Step. RecordingPanel::OnShow reads it too, which is why
// it is not a fixture member.
float clock_ = 0;

// The name is a template argument, so each recorded screen is a type of its own that can be
// registered separately. Such an argument cannot be a string literal, hence the named constexpr
// arrays below.
template <const char* Name, bool SendsHomeContent = false>
class RecordingPanel : public Zel::PanelBase {
public:
    void OnInit() override {
        templatePath = "Vestro/Prefabs/FaceSpa/item/FaceSpaText";  // any small template
        cacheType = Zel::CacheType::RealTime;
        panelOrder = Zel::PanelOrder::CanvasWindows;
    }
    // Copies the arguments into the record, so a test can still read them after the call has
    // returned. The record is made before the broadcast, so whatever listens to that event runs
    // with the opening already counted.
    void OnShow(const Zel::PanelArgs& para) override {
        openings.push_back({Name, para, clock_});
        // Only the game-over double sends this. Without it the main-line contest would stop at the
        // recorded screen and the home content would not come up.
        if (SendsHomeContent) Zel::EventCenter::Broadcast<GameEventType::HomeContentShowAni>();
    }
};
constexpr char kGameOverName[] = "GameOverPanel", kPost[] = "PostDynamicsWindow", kUp[] = "RankingUpWindow",
               kNotUp[] = "RankingNotUpWindow", kReward[] = "RewardCurrencyWindow", kBet[] = "BetPanel";

// Fixture for the contest tests. StartToHome has to come first, because it starts the game and
// fills ads. Open then brings up the dress panel in a chosen mode, Wear fixes what the look is
// worth, and Step or Wait drives the frames.
class Judging : public testsupport::StartedGame {
protected:
    Judging() : StartedGame(nullptr, kJudgingFrame, kJudgingFrame) { coverChecked = false; }
    void SetUp() override {
        StartedGame::SetUp();
        // Doubles only for the screens the game does not have yet.
        // The game-over screen is recorded: these tests count its openings; its own tests play it.
        Zel::PanelController::Register<RecordingPanel<kGameOverName, true>>("GameOverPanel");
        // Registered only when the name is still free, so an existing screen keeps its place.
        // Tests that need the arguments of such a screen register the double themselves, as the
        // picture and bet tests do.
        if (!Zel::PanelController::IsRegistered("PostDynamicsWindow"))
            Zel::PanelController::Register<RecordingPanel<kPost>>("PostDynamicsWindow");
        if (!Zel::PanelController::IsRegistered("BetPanel"))
            Zel::PanelController::Register<RecordingPanel<kBet>>("BetPanel");
        // Both outlive the fixture object. Without the reset, a Count in one test would include
        // openings left by the test before it.
        openings.clear();
        clock_ = 0;
        // Lets the main-line test check at its end that no DressPanel error was logged during its
        // own run.
        engine::Log::Clear();
    }
    // The two guide flags are written as opposites, so the default is a finished guide that is not
    // running. That matters for the totals: with IsGuide set, SumPlayerScore gives 82 whatever is
    // worn.
    void StartToHome(bool tutorial = false, int screenWidth = 1080, int screenHeight = 1920) {
        engine::AppConfig config = Config();
        config.width = screenWidth;
        config.height = screenHeight;
        StartInMemory(
            [tutorial] {
                PlayerPrefsData::IsGuideComplete(!tutorial);
                PlayerPrefsData::IsGuide(tutorial);
            },
            config);
        // These start-up seconds count in clock_ as well. A limit such as clock_ < 30 in a later
        // loop is therefore measured from the start of the test, not from the submit.
        Wait(5);
        ads = testsupport::FakeAds::Install(true);
        ads->ready = false;
    }
    // Records the windows a test reads the arguments of instead of opening them.
    void RecordRankingAndReward() {
        // Call this before the windows can open. The registration is unconditional, so the
        // recording panel is used under these names even if a real window was registered.
        Zel::PanelController::Register<RecordingPanel<kUp>>("RankingUpWindow");
        Zel::PanelController::Register<RecordingPanel<kNotUp>>("RankingNotUpWindow");
        Zel::PanelController::Register<RecordingPanel<kReward>>("RewardCurrencyWindow");
    }
    // Mode and theme go into GameManager before the panel is opened, so they are in place for
    // anything its opening reads. Take the reference again after closing the panel or going home,
    // as the tests with several visits do.
    DressPanel& Open(DressSceneType scene = DressSceneType::MainLine, int theme = 101) {
        Game().dressSceneType = scene;
        Game().themeID = theme;
        Zel::PanelController::Instance().Open("DressPanel");
        Step(2);
        return *Panel();
    }
    // Gives null both when the controller has no such panel and when the panel is of another type.
    DressPanel* Panel() { return dynamic_cast<DressPanel*>(Zel::PanelController::Instance().GetPanel("DressPanel")); }
    // The clock moves after the app's step. An event recorded inside a frame thus carries the time
    // at which the frame began, while onFrame already sees the new time. The difference is one
    // frame, about 0.017 s, and the 0.05 s tolerances in the tests cover it.
    void Step(int frames) override {
        for (int i = 0; i < frames; ++i) {
            app->Step(kJudgingFrame);
            clock_ += kJudgingFrame;
            if (onFrame) onFrame();
        }
    }
    void Shot(const std::string& name) { Screenshot(name); }
    static int Count(const std::string& name) {
        int n = 0;
        for (auto& o : openings) n += o.name == name;
        return n;
    }
    // Searches from the back, so the newest opening wins. The pointer leads into the vector and
    // may dangle once another opening is recorded. It is null when nothing matches, so tests
    // assert Count before using it.
    static const Opening* Last(const std::string& name) {
        for (auto it = openings.rbegin(); it != openings.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    GameManager& Game() { return *GameManager::Instance(); }
    static Zel::CommonData& Hub() { return Zel::CommonData::Instance(); }
    // Only the given categories worn, with the rows' scores set as given.
    void Wear(const std::vector<std::tuple<BigEquipType, float, float>>& rows) {
        // Both tables are zeroed first, so a category the test does not name cannot add to a
        // total.
        for (auto& [key, row] : Hub().dic_DressUpEquipTypeData) row.Score = row.Score_ad = 0;
        for (auto& [key, row] : Hub().dic_MakeUpEquipTypeData) row.Score = row.Score_ad = 0;
        Game().ThumbItemDic.clear();
        // A category is looked up among the clothes first and then among the make-up. The scores
        // are written to the category's row, not to the item.
        for (auto& [type, score, scoreAd] : rows) {
            const int key = static_cast<int>(type);
            // Stays null when no item belongs to the category; the category is still entered in
            // the worn map.
            GameItemBase* item = nullptr;
            if (auto* r = Hub().dic_DressUpEquipTypeData.Find(key)) {
                r->Score = score;
                r->Score_ad = scoreAd;
                // There is no break, so the last matching item is the one worn. Which one hardly
                // matters for the score, but its ID is needed when a test marks it as bought.
                for (auto& [id, d] : Hub().dic_DressUpData)
                    if (d.BigEquipTypeID == type) item = &d;
            } else if (auto* m = Hub().dic_MakeUpEquipTypeData.Find(key)) {
                m->Score = score;
                m->Score_ad = scoreAd;
                for (auto& [id, d] : Hub().dic_MakeUpData)
                    if (d.BigEquipTypeID == type) item = &d;
            }
            Game().ThumbItemDic[type] = item;
        }
    }

    // Filled by StartToHome and null before that.
    std::shared_ptr<testsupport::FakeAds> ads;
    // Runs after each frame of Step. The tests' lambdas capture local variables by reference, so
    // it must be set back to nullptr before frames run without those locals.
    std::function<void()> onFrame;
};

// --- the totals ---

TEST_F(Judging, PlayerTotalTakesEachWornCategorysScoreOrItsBoughtScore) {
    StartToHome();
    DressPanel& panel = Open();
    // Each entry is the category, its normal score and its score once bought. Nothing is bought
    // yet, so the total is 10 + 4 + 7.5 = 21.5.
    Wear({{BigEquipType::Dress, 10, 15}, {BigEquipType::Shoes, 4, 6}, {BigEquipType::Lip, 7.5f, 9}});
    panel.SumPlayerScore();
    EXPECT_FLOAT_EQ(panel.playerTotalScore, 21.5f);
    // A bought dress scores its Score_ad; a bought lipstick too; category 18 never counts.
    PlayerPrefsData::SetDressItemUnLock(Game().ThumbItemDic.at(BigEquipType::Dress)->ID);
    PlayerPrefsData::SetMakeItemUnLock(Game().ThumbItemDic.at(BigEquipType::Lip)->ID);
    Game().ThumbItemDic[BigEquipType::Scene_Dec] = nullptr;
    panel.SumPlayerScore();
    // The shoes were not bought and keep their 4, so this is 28. Taking them off below leaves 24.
    EXPECT_FLOAT_EQ(panel.playerTotalScore, 15 + 4 + 9);
    // An emptied category is not in the worn map and adds nothing.
    Game().ThumbItemDic.erase(BigEquipType::Shoes);
    panel.SumPlayerScore();
    EXPECT_FLOAT_EQ(panel.playerTotalScore, 24);
    Game().ThumbItemDic.clear();
    panel.SumPlayerScore();
    EXPECT_FLOAT_EQ(panel.playerTotalScore, 0);
    // The tutorial's contest scores 82 whatever is worn.
    PlayerPrefsData::IsGuide(true);
    // The worn map is empty at this point, so the 82 cannot come from clothes.
    panel.SumPlayerScore();
    EXPECT_FLOAT_EQ(panel.playerTotalScore, 82);
    PlayerPrefsData::IsGuide(false);
}

// Collects the gap between the two totals over many draws and checks that exactly the whole
// numbers 1 to 10 occur, in both directions.
TEST_F(Judging, OpponentScoresOneToTenBelowAWinnerOrAboveALoser) {
    StartToHome();
    DressPanel& panel = Open();
    for (bool won : {true, false}) {
        Game().playerWon = won;
        std::set<int> seen;
        // If the ten gaps are equally likely, the chance that 300 draws miss one of them is about
        // 10 × 0.9^300, far below one in a billion.
        for (int i = 0; i < 300; ++i) {
            panel.playerTotalScore = 5;  // a low total lets the opponent go below 0
            panel.MakeNpcScore();
            const int d = static_cast<int>(panel.npcTotalScore - 5);
            // The sign is turned for a win, so both directions fold onto 1 to 10. A tie would add
            // 0 and an opponent on the wrong side would add a negative number, and either breaks
            // the comparison.
            seen.insert(won ? -d : d);
        }
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << won;
    }
}

TEST_F(Judging, FaceSpaTotalAddsMakeUpToTheSpaScoreFloorsAndClamps) {
    StartToHome();
    DressPanel& panel = Open();
    struct Case {
        float makeUp;
        int spa;
        float want;
    };
    // Worked through: 55.7 + 30 = 85.7 is floored to 85, 100 + 30 = 130 is capped at 100, and -50
    // + 10 = -40 is raised to 0.
    for (Case c : {Case{55.7f, 30, 85}, Case{100, 30, 100}, Case{-50, 10, 0}}) {
        Wear({{BigEquipType::Lip, c.makeUp, 0}, {BigEquipType::Dress, 40, 40}});  // dresses never count
        StudioDataManager::GetInstance()->facespaScore = c.spa;
        // Cleared for each case, so a result left over from the case before cannot pass for a new
        // one.
        panel.fromFaceSpaTotalScore = 0;
        panel.FromFaceSpaTotalScore();
        EXPECT_FLOAT_EQ(panel.fromFaceSpaTotalScore, c.want) << c.makeUp << " + " << c.spa;
    }
    // Flooring goes towards minus infinity; a plain cast to int would give 0 here.
    EXPECT_EQ(DressPanel::FloorScore(-0.5f), -1);
    EXPECT_EQ(DressPanel::ClampScore(130), 100);
}

// --- hand-offs ---

TEST_F(Judging, ThemeOpensTheUpWindowOnlyAboveTheBestWithTheScoreAsAnInt) {
    StartToHome();
    RecordRankingAndReward();
    DressPanel& panel = Open(DressSceneType::Theme);
    // The best is 70, so a score of exactly 70 does not beat it and leads to the not-up window.
    ThemeAndPractiseData::instance().playerRankingData.rankingScore = 70;
    panel.OnPlayThemeGameOver(70);
    Wait(0.4f);
    EXPECT_EQ(Count(kNotUp), 0);  // after half a second
    Wait(0.2f);
    ASSERT_EQ(Count(kNotUp), 1);
    // any_cast throws unless the stored type matches exactly, so this also proves that the score
    // was passed as an int and not as a float.
    EXPECT_EQ(std::any_cast<int>(Last(kNotUp)->args.at(0)), 70);
    // 70.9 beats 70 only while the fraction is still there. The comparison has to come before the
    // cut to an int, and the window then gets 70.
    panel.OnPlayThemeGameOver(70.9f);
    Wait(0.6f);
    ASSERT_EQ(Count(kUp), 1);
    EXPECT_EQ(std::any_cast<int>(Last(kUp)->args.at(0)), 70);
    EXPECT_FLOAT_EQ(panel.homeContentCG ? panel.homeContentCG->alpha : 1, 1);
}

TEST_F(Judging, PracticeMultiplierAndRewardWindow) {
    struct Case {
        int coin, diamond, coinDouble, diamondDouble, want;
    };
    // Both rewards doubled gives 2, only the coins doubled gives 1, and neither gives 0. With no
    // diamonds, or a negative count, the answer is 0 even though the coins double.
    for (Case c : {Case{100, 5, 200, 10, 2}, Case{100, 5, 200, 5, 1}, Case{100, 5, 100, 5, 0}, Case{100, 0, 200, 10, 0},
                   Case{100, -1, 200, 10, 0}})
        EXPECT_EQ(DressPanel::PractiseMultiple(c.coin, c.diamond, c.coinDouble, c.diamondDouble), c.want)
            << c.coin << " " << c.diamond << " " << c.coinDouble << " " << c.diamondDouble;

    StartToHome();
    RecordRankingAndReward();
    DressPanel& panel = Open(DressSceneType::Practise);
    // A reference into the live table, so the values set here are the ones the panel finds when
    // the practice ends.
    Reward& row = Hub().dic_Reward.at("prac_match");
    row.Coin = 100;
    row.Diamond = 5;
    row.CoinDouble = 200;
    row.DiamondDouble = 10;
    // Read beforehand, so the check at the end is for a rise of one and does not depend on the
    // starting count.
    const int before = ThemeAndPractiseData::instance().PracticeGetRewardCount();
    panel.OnPlayPractiseGameOver(33);
    // One frame is enough here, while the theme's ranking windows wait about half a second.
    Step(1);
    ASSERT_EQ(Count(kReward), 1);
    const Zel::PanelArgs& args = Last(kReward)->args;
    ASSERT_EQ(args.size(), 4u);
    // The extra parentheses keep the comma in the map's template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((std::any_cast<std::map<Zel::RewardType, int>>(args[0])),
              (std::map<Zel::RewardType, int>{{Zel::RewardType::Gold, 100}, {Zel::RewardType::Diamond, 5}}));
    // 200 is twice 100 and 10 is twice 5, which is the first case of the table above.
    EXPECT_EQ(std::any_cast<int>(args[1]), 2);
    EXPECT_EQ(std::any_cast<std::string>(args[3]), "practice");
    EXPECT_EQ(ThemeAndPractiseData::instance().PracticeGetRewardCount(), before + 1);
}

// --- hearts ---

// The player's doll alone (theme): its hearts count the box up part by part, then the side ends.
TEST_F(Judging, SixtyPointsComeAsSixWeightedHeartsThenTheThemeEnds) {
    StartToHome();
    RecordRankingAndReward();
    DressPanel& panel = Open(DressSceneType::Theme);
    // The normal and the bought score are equal, so the total is 60 whether or not the dress
    // counts as bought.
    Wear({{BigEquipType::Dress, 60, 60}});
    std::vector<float> counts;
    std::vector<float> ends;
    auto token =
        Zel::EventCenter::AddListener(GameEventType::PlayThemeGameOver, [&](float score) { ends.push_back(score); });
    // What the box shows between count-ups.
    std::vector<std::string> shown;
    // Samples after each frame. The text is taken only while no count-up runs, and only when it
    // has changed, so shown holds the resting values and not the numbers rolling by. The counts
    // list follows playerCurrentScore itself, starting from its first value above 0.
    onFrame = [&] {
        const std::string& t = panel.playerScoreTxt->text;
        if (!panel.playerAddAni && !t.empty() && t != "0" && (shown.empty() || shown.back() != t)) shown.push_back(t);
        if (counts.empty() ? panel.playerCurrentScore > 0 : panel.playerCurrentScore != counts.back())
            counts.push_back(panel.playerCurrentScore);
    };
    panel.SubmitLook();
    Step(1);
    std::vector<float> parts;
    // The weights add up to 12, so one share of 60 points is 5, and a heart of weight 3 brings 15.
    ASSERT_EQ(panel.beishu, (std::vector<int>{3, 1, 2, 3, 2, 1}));
    for (int w : panel.beishu) parts.push_back(60.f / 12 * static_cast<float>(w));
    EXPECT_EQ(parts, (std::vector<float>{15, 5, 10, 15, 10, 5}));
    EXPECT_EQ(panel.playerBezierFx.size(), 6u);
    EXPECT_FLOAT_EQ(panel.playerTotalScore, 60);
    Wait(8);
    onFrame = nullptr;
    // The running sums of the six parts: 15, 15 + 5, 20 + 10, 30 + 15, 45 + 10 and 55 + 5.
    EXPECT_EQ(shown, (std::vector<std::string>{"15", "20", "30", "45", "55", "60"}));
    // The last heart's count-up meets the side's end, which shows the total at once.
    EXPECT_EQ(counts, (std::vector<float>{15, 20, 30, 45, 55}));
    EXPECT_EQ(ends, (std::vector<float>{60}));
    EXPECT_EQ(panel.playerScoreTxt->text, "60");
    // A tap in a theme changes nothing visible.
    panel.PlayerContentOnClick();
    EXPECT_EQ(panel.playerScoreTxt->text, "60");
}

TEST_F(Judging, ScoresShowWholeNumbersWithGroupSeparators) {
    // Rounds to the nearest whole number and does not cut off: 12.6 becomes 13, while 1234.4 goes
    // down to 1,234.
    EXPECT_EQ(DressPanel::StringFormat(12.6f), "13");
    EXPECT_EQ(DressPanel::StringFormat(1234.4f), "1,234");
    EXPECT_EQ(DressPanel::StringFormat(-5), "-5");
    EXPECT_EQ(DressPanel::StringFormat(1234567), "1,234,567");
}

// The score boxes keep the heart beside the number; the winner mark is an untinted picture drawn
// at its own aspect, above the winning doll at the stage's centre; the exit window's label is centred.
TEST_F(Judging, ScoreBoxesWinnerMarkAndExitLabelLookRight) {
    StartToHome();
    DressPanel& panel = Open();
    for (engine::SceneObject* box : {panel.PlayerScoreRect.get(), panel.NpcScoreRect.get()}) {
        SCOPED_TRACE(box->name());
        const engine::Rect heart = box->Find("Heart")->rect().worldRect();
        const engine::Rect number = box->Find("Text")->rect().worldRect();
        // The heart's right edge may touch the number's left edge but must not pass it.
        EXPECT_LE(heart.max().x, number.min().x);
        EXPECT_EQ(box->Find("Text")->GetComponent<engine::Text>()->alignment, engine::TextAlign::MiddleCenter);
    }
    auto* mark = panel.winner->GetComponent<engine::Image>();
    ASSERT_TRUE(mark->sprite() && !mark->sprite()->IsMissing());
    // With channels that go no higher than 1, the product is 1 only when all three are 1.
    EXPECT_FLOAT_EQ(mark->color.r * mark->color.g * mark->color.b, 1.0f);  // untinted
    const engine::Vec2 size = panel.winner->rect().size();
    EXPECT_NEAR(size.x / size.y, static_cast<float>(mark->sprite()->Width()) / mark->sprite()->Height(), 0.01f);
    EXPECT_GT(panel.winner->rect().anchoredPosition().y, 600);  // over the head, not the chest
    engine::Text* ok = panel.ExitPanel_OK_Txt.get();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->alignment, engine::TextAlign::MiddleCenter);
    // Compared in world coordinates, because label and button may have different parents and their
    // local positions could not be set against each other.
    const engine::Vec2 label = ok->object().rect().worldRect().center();
    const engine::Vec2 button = panel.ExitPanel_OK->object().rect().worldRect().center();
    EXPECT_NEAR(label.x, button.x, 0.5f);
    EXPECT_NEAR(label.y, button.y, 0.5f);
}

TEST_F(Judging, EachModeEndsWithItsOwnEvent) {
    StartToHome();
    RecordRankingAndReward();
    // Both events are listened to in both modes. A mode that sent the other's event as well would
    // make the list longer and fail the comparison.
    for (DressSceneType type : {DressSceneType::Theme, DressSceneType::Practise}) {
        DressPanel& panel = Open(type);
        Wear({{BigEquipType::Dress, 30, 30}});
        std::vector<std::string> events;
        std::vector<engine::Connection> tokens;
        tokens.push_back(Zel::EventCenter::AddListener(
            GameEventType::PlayThemeGameOver, [&](float s) { events.push_back("theme " + std::to_string(int(s))); }));
        tokens.push_back(Zel::EventCenter::AddListener(GameEventType::PlayPractiseGameOver, [&](float s) {
            events.push_back("practise " + std::to_string(int(s)));
        }));
        panel.SubmitLook();
        Wait(7);
        EXPECT_EQ(events, (std::vector<std::string>{type == DressSceneType::Theme ? "theme 30" : "practise 30"}));
        // Closes the panel and gives it two frames, so the next mode begins with an opening of its
        // own.
        Zel::PanelController::Instance().Close("DressPanel");
        Step(2);
    }
}

// The main line from the submit: the opponent walks on, both sides' hearts count up, the result is
// staged, the game-over screen opens and its event brings up the home content.
TEST_F(Judging, MainLineContestFromSubmitToTheHomeContent) {
    StartToHome();
    DressPanel& panel = Open();
    Game().playerWon = true;  // the wardrobe's set-up decides it; the test overrides it
    // 40 for the dress and 20 for the lipstick make the player's 60, so clothes and make-up both
    // count in the main line.
    Wear({{BigEquipType::Dress, 40, 40}, {BigEquipType::Lip, 20, 20}});
    std::vector<std::pair<bool, float>> results;
    auto token =
        Zel::EventCenter::AddListener(GameEventType::GameResult, [&](bool won) { results.emplace_back(won, clock_); });
    panel.PreViewButtonOnClick();
    Wait(1.5f);
    // Goes through a real tap on the button, not through SubmitLook as in the other tests. The
    // button is disabled at once, which keeps a second tap from submitting again.
    Tap(*Find(kDressScreen + "/UI/SubmitLookButton"));
    EXPECT_FALSE(panel.SubmitLookButton->enabled());
    // Minus one means that the event has not come yet; the clock itself never goes below 0.
    float scoresAt = -1;
    auto stage = Zel::EventCenter::AddListener(GameEventType::PlayEffectScore, [&] { scoresAt = clock_; });
    Wait(1);
    EXPECT_FLOAT_EQ(panel.PlayerRect->rect().anchoredPosition().x, -238);
    ASSERT_NE(panel.npcRole, nullptr);
    while (scoresAt < 0 && clock_ < 30) Step(1);  // the opponent's entrance
    EXPECT_EQ(panel.NpcScoreTxt->text, "0") << "the opponent's box waits at 0 while the player's hearts fly";
    Shot("judging-main-line-hearts.png");
    // Time for the player's six hearts to arrive. The next wait of the same length is for the
    // opponent's side.
    Wait(6.5f);
    EXPECT_EQ(panel.playerScoreTxt->text, "60");
    EXPECT_FLOAT_EQ(panel.PlayerScoreRect->rect().anchoredPosition().x, -286);
    Wait(6.5f);
    // The opponent's total is drawn at random, so the text is checked against the panel's own
    // value. For a winning player with 60 it lies between 50 and 59.
    EXPECT_EQ(panel.NpcScoreTxt->text, DressPanel::StringFormat(panel.npcTotalScore));
    EXPECT_LT(panel.npcTotalScore, 60);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].first);
    Shot("judging-main-line-result.png");  // both scores, before the boxes leave
    // By now the result is staged: the winner stands near the middle at x 45, and the loser is
    // moved out to 400 and shrunk to 0.7.
    Wait(0.6f);
    EXPECT_TRUE(panel.winner->activeSelf());
    EXPECT_FLOAT_EQ(panel.PlayerRect->rect().anchoredPosition().x, 45);
    EXPECT_FLOAT_EQ(panel.npcRole->transform->rect().anchoredPosition().x, 400);
    EXPECT_FLOAT_EQ(panel.npcRole->transform->rect().localScale().x, 0.7f);
    Wait(1);
    ASSERT_EQ(Count(kGameOverName), 1);
    EXPECT_TRUE(Last(kGameOverName)->args.empty());
    // The recorded game-over screen has sent its event, and this half second lets the home content
    // finish appearing at full size and able to take taps.
    Wait(0.5f);
    EXPECT_FLOAT_EQ(panel.homeContentCG->alpha, 1);
    EXPECT_TRUE(panel.homeContentCG->blocksRaycasts);
    EXPECT_FLOAT_EQ(panel.homeContentCG->object().rect().localScale().x, 1);
    EXPECT_FLOAT_EQ(panel.PostButton->object().rect().localScale().x, 1);
    // The game-over double is only a window on top: close it to see the stage.
    Zel::PanelController::Instance().Close("GameOverPanel");
    Wait(0.5f);
    Shot("judging-main-line-home-content.png");
    // A second result does nothing.
    panel.GameResult(true);
    Wait(2);
    EXPECT_EQ(Count(kGameOverName), 1);
    EXPECT_FALSE(engine::Log::Contains("DressPanel", engine::LogLevel::Error));
}

// Taps skip the player's hearts while they leave, the opponent's after that.
enum class When { DuringPlayer, AfterPlayerLeft, DuringNpc };
// Each value of When runs as a test of its own, with a newly started game.
class JudgingSkip : public Judging, public ::testing::WithParamInterface<When> {};

TEST_P(JudgingSkip, TapsSkipTheSideWhoseHeartsArePlaying) {
    const When when = GetParam();
    {
        StartToHome();
        DressPanel& panel = Open();
        Game().playerWon = false;  // the wardrobe's set-up decides it; the test overrides it
        Wear({{BigEquipType::Dress, 60, 60}});
        std::vector<float> results;
        auto token = Zel::EventCenter::AddListener(GameEventType::GameResult, [&](bool) { results.push_back(clock_); });
        float scoresAt = -1;
        auto stage = Zel::EventCenter::AddListener(GameEventType::PlayEffectScore, [&] { scoresAt = clock_; });
        panel.SubmitLook();
        while (scoresAt < 0 && clock_ < 20) Step(1);
        // Tells the arrival of the event apart from the loop running into its time limit. The
        // waits below are timed from this moment and would mean nothing otherwise.
        ASSERT_GE(scoresAt, 0);
        if (when == When::DuringPlayer) {
            Wait(2);  // two hearts have left
            // The player's hearts are still leaving, so the tap ends that side: the flag drops and
            // the box reaches the full 60 without waiting for the other hearts.
            panel.PlayerContentOnClick();
            EXPECT_FALSE(panel.playerFxState);
            Wait(0.55f);
            EXPECT_EQ(panel.playerScoreTxt->text, "60");
            EXPECT_TRUE(panel.heartPlayerFx->activeSelf());
            Wait(1);  // the opponent's hearts started at once
            // The same handler as before, but the player's side is already over, so this tap goes
            // to the opponent's hearts.
            panel.PlayerContentOnClick();
            const float tapped = clock_;
            Wait(0.55f);
            EXPECT_EQ(panel.NpcScoreTxt->text, DressPanel::StringFormat(panel.npcTotalScore));
            Wait(1.1f);
            ASSERT_FALSE(results.empty());
            // The result follows 1.5 s after the tap. The waits since then add up to 1.65 s, so it
            // has arrived; the tolerance is three frames.
            EXPECT_NEAR(results[0] - tapped, 1.5f, 0.05f);
        } else if (when == When::AfterPlayerLeft) {
            Wait(5.8f);  // all six have left, the side ends at 6.4 s
            panel.PlayerContentOnClick();
            // The tap counted for the opponent although the player's side had not ended yet. What
            // decides is whether hearts are still to leave, not whether the score has finished
            // counting.
            EXPECT_TRUE(panel.playerFxState);
            EXPECT_FALSE(panel.npcFxState);
            Wait(2);
            ASSERT_FALSE(results.empty());
            EXPECT_EQ(panel.playerScoreTxt->text, "60");
        } else {
            // Longer than the 6.4 s of the player's side, so the opponent's hearts are the ones
            // playing when the tap comes.
            Wait(8);
            panel.PlayerContentOnClick();
            EXPECT_FALSE(panel.npcFxState);
            Wait(2);
            ASSERT_FALSE(results.empty());
        }
        Wait(8);
        // Whichever side was skipped, the box ends on the opponent's full total, which lies above
        // 60 because the player lost.
        EXPECT_EQ(panel.NpcScoreTxt->text, DressPanel::StringFormat(panel.npcTotalScore));
        EXPECT_GT(panel.npcTotalScore, 60);
        EXPECT_EQ(Count(kGameOverName), 1);  // however often the result is sent
        // The player lost: the doll stands aside, smaller.
        EXPECT_FLOAT_EQ(panel.PlayerRect->rect().anchoredPosition().x, -400);
        // The staging is that of a win with the sides swapped: the winner is at 45 again, and the
        // loser is at -400 where a losing opponent is at 400.
        EXPECT_FLOAT_EQ(panel.npcRole->transform->rect().anchoredPosition().x, 45);
    }
}
INSTANTIATE_TEST_SUITE_P(Taps, JudgingSkip,
                         ::testing::Values(When::DuringPlayer, When::AfterPlayerLeft, When::DuringNpc));

// --- the face spa ---

class JudgingFaceSpa : public Judging, public ::testing::WithParamInterface<bool> {};

TEST_P(JudgingFaceSpa, TipsComeEveryHalfSecondWhileTheScoreCountsUpAndATapEndsBoth) {
    const bool tap = GetParam();
    {
        StartToHome();
        DressPanel& panel = Open(DressSceneType::FromFaceSpa);
        // 55 from the lipstick and 30 from the spa make the 85 expected below.
        Wear({{BigEquipType::Lip, 55, 55}});
        StudioDataManager::GetInstance()->facespaScore = 30;
        std::vector<std::pair<std::string, float>> tips;
        const float start = clock_;
        // Looks for new tips on the windows layer after each frame. A tip that has been noted is
        // renamed to its own text, which marks that object as seen. A later tip with the same
        // text, such as the second "+ 17", is another object with another name and is still
        // counted.
        onFrame = [&] {
            engine::SceneObject* layer = Find("CanvasRoot/CanvasWindows");
            if (!layer) return;
            for (engine::SceneObject* child : layer->children())
                if (auto* t = child->GetComponent<FaceSpaText>(); t && !t->shown().empty()) {
                    bool seen = false;
                    for (auto& [text, at] : tips) seen |= child->name() == text;
                    if (!seen) {
                        child->SetName(t->shown());
                        tips.emplace_back(t->shown(), clock_ - start);
                    }
                }
        };
        panel.SubmitLook();
        EXPECT_FLOAT_EQ(panel.fromFaceSpaTotalScore, 85);
        // These parts add up to 84, while the box ends at 85. The box therefore counts to the
        // total itself and does not sum up the tips.
        EXPECT_EQ(panel.tip_score, (std::vector<int>{8, 17, 17, 17, 17, 8}));
        if (!tap) {
            Wait(3.1f);
            const int midway = std::stoi(panel.playerScoreTxt->text);  // linear: about half way
            // The count runs evenly over 6 s, so after 3.1 s it should be near 85 × 3.1 / 6, about
            // 44.
            EXPECT_NEAR(midway, 85 * 3.1f / 6, 2);
            Wait(3.5f);
            onFrame = nullptr;
            // Six texts and six scores take turns, half a second apart. The tip at index i comes
            // at (i + 1) × 0.5 s: index 3 at 2.0 s and index 11 at 6.0 s.
            ASSERT_EQ(tips.size(), 12u);
            auto& lang = Hub().LanguageData;
            EXPECT_EQ(tips[0].first, lang.at(10093).text);
            EXPECT_NEAR(tips[0].second, 0.5f, 0.05f);
            EXPECT_EQ(tips[1].first, "+ 8");
            EXPECT_NEAR(tips[1].second, 1.0f, 0.05f);
            EXPECT_EQ(tips[2].first, lang.at(10094).text);
            EXPECT_EQ(tips[3].first, "+ 17");
            EXPECT_NEAR(tips[3].second, 2.0f, 0.05f);
            EXPECT_EQ(tips[11].first, "+ 8");
            EXPECT_NEAR(tips[11].second, 6.0f, 0.05f);
            EXPECT_EQ(panel.playerScoreTxt->text, "85");
            EXPECT_TRUE(IsOpen("FaceSpaOverPanel"));
            // The spa score that went in as 30 now holds the whole total.
            EXPECT_EQ(StudioDataManager::GetInstance()->facespaScore, 85);
        } else {
            // Just past the fourth tip at 2.0 s, so exactly four have come before the tap.
            Wait(2.02f);
            panel.PlayerContentOnClick();
            Step(2);
            EXPECT_EQ(panel.playerScoreTxt->text, "85");
            // The score jumps to its end within two frames, but the closing screen follows a
            // little later, within the next 0.35 s.
            EXPECT_FALSE(IsOpen("FaceSpaOverPanel"));
            Wait(0.35f);
            EXPECT_TRUE(IsOpen("FaceSpaOverPanel"));
            // Long enough for several more tips at half-second steps, had the tap not stopped
            // them.
            Wait(3);
            onFrame = nullptr;
            EXPECT_EQ(tips.size(), 4u);  // no tip after the tap
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Spa, JudgingFaceSpa, ::testing::Bool());

// A tip's letters stand on its start point, wherever that is: "+ 15" does not run off to its left.
TEST_F(Judging, FaceSpaTipsStandCentredOnTheirPoints) {
    StartToHome();
    const auto* prefab = engine::Resources::Load<engine::Template>("Vestro/Prefabs/FaceSpa/item/FaceSpaText");
    ASSERT_NE(prefab, nullptr);
    engine::Display& display = app->Service<engine::Display>();
    // Several tips are tried because their start points can differ; the trace prints the x
    // position of the one that fails.
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject* tip = engine::Instantiate(*prefab, Find("CanvasRoot/CanvasWindows"));
        auto* text = tip->Find("Text")->GetComponent<engine::Text>();
        FaceSpaText* rising = tip->GetComponent<FaceSpaText>();
        (rising ? *rising : tip->AddComponent<FaceSpaText>()).OnStart("15");
        SCOPED_TRACE(tip->rect().anchoredPosition().x);
        Step(1);
        // Brings the layout up to date with the new text, so that the measured area fits what is
        // drawn.
        engine::UiLayout::Run(app->scene());
        const engine::PixelRect area = display.ScreenRectOf(*tip);
        const std::string shown = text->text;
        // The screen is captured once without the letters and once with them, and no frame runs in
        // between. The two pictures then differ only by the letters, whatever lies behind the tip.
        text->SetText("");
        const auto without = display.Capture();
        text->SetText(shown);
        const auto middle = testsupport::LettersMiddle(*display.Capture(), area, text->color, without.get());
        ASSERT_TRUE(middle);
        EXPECT_NEAR(middle->x, area.x + area.w / 2.0f, 3);
        // Removed, with a frame to follow, so the old tip is not in the next one's captures.
        engine::Destroy(*tip);
        Step(1);
    }
}

// --- after the result ---

TEST_F(Judging, PostBlockIsCentredAHundredAboveTheMiddleAndKeptInsideTheCanvas) {
    // The block is 692 by 974. Across, (1080 - 692) / 2 = 194; upwards, (1920 - 974) / 2 + 100 =
    // 573.
    EXPECT_EQ(ScreenShootUti::PostBlock(1080, 1920), (engine::PixelRect{194, 573, 692, 974}));
    // A canvas narrower than 692 cuts the block to its own width, starting at 0.
    EXPECT_EQ(ScreenShootUti::PostBlock(600, 1920), (engine::PixelRect{0, 573, 600, 974}));
    // (800 - 974) / 2 + 100 = 13, and from there only 800 - 13 = 787 rows are left.
    EXPECT_EQ(ScreenShootUti::PostBlock(600, 800), (engine::PixelRect{0, 13, 600, 787}));
    EXPECT_TRUE(ScreenShootUti::PostBlock(0, 0).Empty());
}

class JudgingPost : public Judging, public ::testing::WithParamInterface<bool> {};

TEST_P(JudgingPost, PictureLeavesTheStageAsItWasAfterALossAndAWin) {
    const bool won = GetParam();
    {
        StartToHome();
        Zel::PanelController::Register<RecordingPanel<kPost>>("PostDynamicsWindow");  // to read its picture
        DressPanel& panel = Open();
        // Called directly, so the buttons work without a contest being played first.
        panel.InitHomeContent();
        // The places where a finished contest leaves the player's doll after a win and after a
        // loss.
        const float x = won ? 45.f : -400.f;
        panel.PlayerRect->rect().SetAnchoredPosition({x, 187});
        panel.PlayerRect->rect().SetLocalScale(0.7f);
        panel.head = panel.PlayerRect->Find("HeadImg");
        std::vector<engine::Vec2> during;
        panel.PostButtonOnClick();
        // Read before any frame runs, while the doll is still posed for the picture. After the
        // steps below it has been put back.
        during.push_back(panel.PlayerRect->rect().anchoredPosition());
        EXPECT_FLOAT_EQ(panel.PlayerRect->rect().localScale().x, 0.6f);
        // The home content is hidden while the picture is taken, so its buttons do not show in it.
        EXPECT_FLOAT_EQ(panel.homeContentCG->alpha, 0);
        Step(3);
        // A winning doll keeps its place; a losing one is brought in from the side to 0, or it
        // would stand partly or wholly outside the block.
        EXPECT_EQ(during[0].x, won ? 45.f : 0.f);
        ASSERT_EQ(Count(kPost), 1);
        // The window gets the picture as encoded bytes in its first argument, so decoding it
        // checks both the format and the size.
        auto bytes = std::any_cast<std::vector<std::uint8_t>>(Last(kPost)->args.at(0));
        auto picture = engine::Texture::Decode(bytes);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), 692);
        EXPECT_EQ(picture->Height(), 974);
        EXPECT_FLOAT_EQ(panel.PlayerRect->rect().anchoredPosition().x, x);
        EXPECT_FLOAT_EQ(panel.PlayerRect->rect().anchoredPosition().y, 187);
        // The position returns to what it was before, but the scale ends at 0.8 and not at the 0.7
        // set above.
        EXPECT_FLOAT_EQ(panel.PlayerRect->rect().localScale().x, 0.8f);
        // The head image may not be found under the doll, and then there is no scale to check.
        if (panel.head) {
            EXPECT_FLOAT_EQ(panel.head->rect().localScale().x, 1);
        }
        EXPECT_FLOAT_EQ(panel.homeContentCG->alpha, 1);
        EXPECT_TRUE(panel.winner->activeSelf());
    }
}
INSTANTIATE_TEST_SUITE_P(Post, JudgingPost, ::testing::Bool());

// On a screen smaller than the canvas the picture still shows the whole block of the stage, not
// the screen's pixels one to one inside a black frame.
TEST_F(Judging, PictureOnASmallScreenFillsTheBlock) {
    // Exactly half the 1080 by 1920 canvas in both directions, so one screen pixel covers two
    // canvas units.
    StartToHome(false, 540, 960);
    Zel::PanelController::Register<RecordingPanel<kPost>>("PostDynamicsWindow");
    DressPanel& panel = Open();
    panel.InitHomeContent();
    panel.PostButtonOnClick();
    Step(3);
    ASSERT_EQ(Count(kPost), 1);
    auto picture = engine::Texture::Decode(std::any_cast<std::vector<std::uint8_t>>(Last(kPost)->args.at(0)));
    ASSERT_NE(picture, nullptr);
    const auto screen = app->Service<engine::Display>().Capture();
    // The block's left and right edges, halfway down, against the screen under them.
    for (const int x : {4, 687}) {
        const engine::Color32 got = picture->GetPixel(x, 487);
        // Maps a picture pixel back to the screen. The block starts 194 from the left and 1920 -
        // 573 - 974 = 373 from the top, and everything is halved: x 4 lands on 99, x 687 on 440,
        // and the row on 430.
        const engine::Color32 want = screen->GetPixel((194 + x) / 2, (373 + 487) / 2);
        EXPECT_NEAR(got.r, want.r, 24) << x;
        EXPECT_NEAR(got.g, want.g, 24) << x;
        EXPECT_NEAR(got.b, want.b, 24) << x;
    }
}

TEST_F(Judging, FirstReturnHomeShowsNoInterstitialTheNextDoes) {
    StartToHome();
    ASSERT_TRUE(PlayerPrefsData::IsFirstPlayInsert());
    DressPanel* panel = &Open();
    panel->InitHomeContent();
    panel->HomeButtonOnClick();
    Step(2);
    EXPECT_TRUE(ads->interstitials.empty());
    // The first return uses up this flag, so later visits are no longer spared on its account.
    EXPECT_FALSE(PlayerPrefsData::IsFirstPlayInsert());
    EXPECT_TRUE(IsOpen("HomePanel"));
    // A visit with a rewarded video shows none.
    panel = &Open();
    // Set by hand in place of watching a video. The test does not clear it, yet the next visit
    // shows an interstitial, so the game must have reset it in between.
    Game().isShowedRewardAD = true;
    panel->HomeButtonOnClick();
    Step(2);
    EXPECT_TRUE(ads->interstitials.empty());
    panel = &Open();
    panel->HomeButtonOnClick();
    Step(2);
    EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"home"}));
}

TEST_F(Judging, TwoShowUpsInARowEndAtFullSizeAndThemeShowsOnlyHome) {
    StartToHome();
    DressPanel& panel = Open();
    panel.InitHomeContent();
    panel.HomeContentShowAni();
    Wait(0.1f);
    // Starts a second animation while the first is still running. Neither may leave the scale or
    // the alpha at a value in between.
    panel.HomeContentShowAni();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(panel.homeContentCG->object().rect().localScale().x, 1);
    EXPECT_FLOAT_EQ(panel.homeContentCG->alpha, 1);
    EXPECT_TRUE(panel.homeContentCG->blocksRaycasts);
    // Only the mode changes and the panel stays open, so the show-up has to read the mode afresh
    // each time. In a theme the screenshot and post buttons shrink to 0 and the home button
    // remains.
    Game().dressSceneType = DressSceneType::Theme;
    panel.HomeContentShowAni();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(panel.ScreenShootButton->object().rect().localScale().x, 0);
    EXPECT_FLOAT_EQ(panel.PostButton->object().rect().localScale().x, 0);
    EXPECT_FLOAT_EQ(panel.HomeButton->object().rect().localScale().x, 1);
}

TEST_F(Judging, BetGateSubmitsBelowAThousandGold) {
    StartToHome();
    Zel::PanelController::Register<RecordingPanel<kBet>>("BetPanel");  // to count its openings
    DressPanel& panel = Open();
    // One below the limit: the look is submitted at once, which shows in the disabled button. With
    // exactly 1000 the bet panel opens instead.
    Zel::GameData::Instance().Gold(999);
    panel.SubmitLookOrBet();
    EXPECT_FALSE(panel.SubmitLookButton->enabled());
    EXPECT_EQ(Count(kBet), 0);
    Zel::GameData::Instance().Gold(1000);
    panel.SubmitLookOrBet();
    Step(1);
    EXPECT_EQ(Count(kBet), 1);
}

}  // namespace
