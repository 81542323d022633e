// The end of a main-line contest as the player meets it: the game-over screen opened the way the
// dress-up screen opens it once the judging has played out, its trophies, bar and road tip, the
// hand-over to the reward window after 7 s, the bet screen and the bet's settlement.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "contests/BetPanel.h"
#include "contests/GameOverPanel.h"
#include "engine/core/App.h"
#include "engine/core/Connection.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "game/AdsController.h"
#include "game/GameManager.h"
#include "game/IAds.h"
#include "game/PlayerPrefsData.h"
#include "game/RewardCurrencyWindow.h"
#include "home/RewardManager.h"
#include "records/GameEventType.h"
#include "support/StartedGame.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGameOver = "CanvasRoot/Canvas/GameOverPanel(Clone)";
constexpr const char* kReward = "CanvasRoot/CanvasWindows/RewardCurrencyWindow(Clone)";
constexpr const char* kBet = "CanvasRoot/Canvas/BetPanel(Clone)";

// Rewarded videos that pay at once while `pays` is on.
struct PayingAds : Zel::IAds {
    static inline bool pays = true;
    static inline int asked = 0;
    void InitAds() override {}
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string&) override {
        ++asked;
        if (pays) onRewarded();
        return pays;
    }
    void PlayInsertAds(std::function<void()>, bool, const std::string&) override {}
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}
};

int g_homeContent = 0;
void OnHomeContent() { ++g_homeContent; }
int g_betSubmits = 0;
void OnBetSubmit() { ++g_betSubmits; }

// The game started on the sample data in a data folder of its own; a restart is a new process
// on the same folder.
class GameOver : public testsupport::StartedGame {
protected:
    GameOver() : StartedGame("game-over", 0.05f, 0.3f) {}
    void SetUp() override {
        StartedGame::SetUp();
        PayingAds::pays = true;
        PayingAds::asked = 0;
        g_homeContent = g_betSubmits = 0;
        Launch();
    }
    void TearDown() override {
        Disconnect();
        StartedGame::TearDown();
    }
    void AppMade() override { Zel::AdsController::Instance().Init(std::make_unique<PayingAds>()); }
    // The dress-up screen listens for these; it is not part of this test.
    void AtHome() override {
        homeContent_ = Zel::EventCenter::AddListener(GameEventType::HomeContentShowAni, &OnHomeContent);
        betSubmit_ = Zel::EventCenter::AddListener(GameEventType::BetButtonOnClick, &OnBetSubmit);
    }
    void Disconnect() {
        homeContent_.Disconnect();
        betSubmit_.Disconnect();
    }
    // The player leaves the app (which writes the saves) and the process ends.
    void Restart() {
        Disconnect();
        StartedGame::Restart(true);
    }
    // The process killed: nothing is written on the way out.
    void Kill() {
        Disconnect();
        StartedGame::Restart(false);
    }
    // A main-line contest in `country` judged with `won`, as the dress-up screen leaves it 1.5 s
    // after its result: the home screen closed by the versus screen, the outcome in the game state.
    GameOverPanel& Finish(bool won, int trophies, int country) {
        Zel::PanelController::Instance().Close("HomePanel");
        PlayerPrefsData::TrophyCount(trophies);
        GameManager& game = *GameManager::Instance();
        game.dressSceneType = DressSceneType::MainLine;
        game.CountryID = country;
        game.themeID = (country + 1) * 100 + 1;
        game.isNewMainLineGame = true;
        game.playerWon = won;
        Zel::PanelController::Instance().Open("GameOverPanel");
        auto* panel = dynamic_cast<GameOverPanel*>(Zel::PanelController::Instance().GetPanel("GameOverPanel"));
        if (!panel) throw std::runtime_error("the game-over screen did not open");
        return *panel;
    }
    RewardCurrencyWindow* Window() {
        return dynamic_cast<RewardCurrencyWindow*>(Zel::PanelController::Instance().GetPanel("RewardCurrencyWindow"));
    }
    // The amounts on the reward window's rows, in order.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        if (RewardCurrencyWindow* w = Window())
            for (engine::SceneObject* row : w->rewardContent->children())
                if (engine::SceneObject* label = row->Find("Text"))
                    rows.push_back(label->GetComponent<engine::Text>()->text);
        return rows;
    }
    // Floating tips on screen with that text id.
    int Tips(int id) {
        int n = 0;
        const std::string& wanted = Zel::CommonData::Instance().LanguageData.at(id).text;
        for (engine::SceneObject* child :
             Zel::PanelController::Instance().Layer(Zel::PanelOrder::CanvasTips)->children())
            if (child->activeSelf() && child->name().starts_with("Tip(Clone)"))
                if (engine::SceneObject* label = child->Find("Text"))
                    n += label->GetComponent<engine::Text>()->text == wanted;
        return n;
    }
    static int Gold() { return Zel::GameData::Instance().Gold(); }
    static int Diamonds() { return Zel::GameData::Instance().Diamond(); }

    engine::Connection homeContent_, betSubmit_;
};

}  // namespace

// Sample data: win +30, loss -10; countries open at 0, 60, 150, 250 and 350 trophies, the last
// one's bar runs to 432. Road rows at 10 (clothes), 20, 30, 40, 50 (a mode), 60 (Paris and a
// category), 70 (diamonds), ..., 130 (a plain step), 150 (London).

TEST_F(GameOver, AWonContestSavesItsTrophiesAndHandsOverToTheRewardWindowAfterSevenSeconds) {
    const int plays = PlayerPrefsData::PlayCount(), gold = Gold(), diamonds = Diamonds();
    GameOverPanel& panel = Finish(true, 20, 0);
    // Saved at once, before any animation.
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), 50);
    EXPECT_EQ(PlayerPrefsData::PlayCount(), plays + 1);
    EXPECT_EQ(GameManager::Instance()->exitpanel, ExitPanelType::gameoverpanel);
    EXPECT_EQ(TextAt(std::string(kGameOver) + "/Slider/Progress"), "20/60");
    EXPECT_FLOAT_EQ(panel.sliderFill->fillAmount, 20.0f / 60);
    EXPECT_FALSE(Shows(std::string(kGameOver) + "/WonPanel"));

    Wait(1.1f);
    EXPECT_TRUE(Shows(std::string(kGameOver) + "/WonPanel"));
    EXPECT_TRUE(Shows(std::string(kGameOver) + "/Slider"));
    EXPECT_FALSE(Shows(std::string(kGameOver) + "/FailPanel"));
    EXPECT_FALSE(Shows(std::string(kGameOver) + "/WonPanel/lihua"));
    Screenshot("game_over_won_banner.png");
    Wait(1.5f);
    EXPECT_TRUE(Shows(std::string(kGameOver) + "/WonPanel/lihua"));

    // The bar has slid in (2.5 s + 0.4 s), the counter ran 1 s later, the tip popped 0.5 s after.
    Wait(2.5f);
    EXPECT_NEAR(panel.slider->rect().anchoredPosition().x, 56, 0.01);
    EXPECT_EQ(TextAt(std::string(kGameOver) + "/Slider/Progress"), "50/60");
    EXPECT_FLOAT_EQ(panel.sliderFill->fillAmount, 50.0f / 60);
    // The mode at 50 is the last reward the new count reaches.
    ASSERT_NE(panel.roadRow, nullptr);
    EXPECT_EQ(panel.roadRow->docName, "road_practice");
    EXPECT_NEAR(panel.rewardTip->rect().localScale().x, 1, 0.01);
    EXPECT_NEAR(panel.rewardTip->rect().anchoredPosition().x, -330 + 670 * 50.0f / 60, 0.01);
    EXPECT_EQ(panel.rewardTipImage->sprite()->Name(), "road_practice");
    Screenshot("game_over_won_progress.png");

    Wait(6.9f - 5.1f);
    EXPECT_TRUE(IsOpen("GameOverPanel"));
    EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
    EXPECT_EQ(g_homeContent, 0);
    Wait(0.3f);
    EXPECT_FALSE(IsOpen("GameOverPanel"));
    ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
    EXPECT_EQ(g_homeContent, 1);
    // "win_gain": 100 gold and 5 diamonds, doubled by a video (200 / 100).
    EXPECT_EQ(Rows(), (std::vector<std::string>{"x100", "x5"}));
    EXPECT_EQ(Window()->multiple, 2);
    EXPECT_EQ(Window()->source, "home");
    Wait(0.5f);
    Screenshot("game_over_reward_window.png");
    Tap(std::string(kReward) + "/Content/B/OKBtn");
    EXPECT_EQ(PayingAds::asked, 1);
    EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
    EXPECT_EQ(Gold(), gold + 200);
    EXPECT_EQ(Diamonds(), diamonds + 10);

    Restart();
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), 50);
    EXPECT_EQ(PlayerPrefsData::PlayCount(), plays + 1);
    EXPECT_EQ(Gold(), gold + 200);
}

TEST_F(GameOver, AKilledProcessKeepsWhatWasSavedUpToASecondBefore) {
    const int gold = Gold();
    Finish(true, 20, 0);
    Zel::GameData::Instance().Gold(gold + 7);
    Wait(1.1f);
    Kill();
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), 50);
    EXPECT_EQ(Gold(), gold + 7);
}

TEST_F(GameOver, TrophiesStayWithinTheRoadAndTheCounterRunsBetweenTheSavedCounts) {
    struct Case {
        bool won;
        int trophies, country;
        int after, target;
        std::string endText;
        float fromShare, toShare;
        bool mainLineDone;
    };
    const std::vector<Case> cases{
        {true, 20, 0, 50, 60, "50/60", 20.0f / 60, 50.0f / 60, false},
        {false, 20, 0, 10, 60, "10/60", 20.0f / 60, 10.0f / 60, false},
        // Clamped at the bottom: 1 to 0.
        {false, 1, 0, 0, 60, "0/60", 1.0f / 60, 0, false},
        // Above the target: the bar stays full and the text shows the target.
        {true, 100, 0, 130, 60, "60/60", 1, 1, false},
        // Clamped at the top: the counter counts 430 to 432, not from 402. The last country's
        // bar runs to "the_coming_country", and the main line is complete from here on.
        {true, 430, 4, 432, 432, "432/432", 430.0f / 432, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.trophies) + (c.won ? " won" : " lost"));
        GameOverPanel& panel = Finish(c.won, c.trophies, c.country);
        EXPECT_EQ(PlayerPrefsData::TrophyCount(), c.after);
        EXPECT_EQ(panel.targetTrophies, c.target);
        EXPECT_EQ(PlayerPrefsData::IsCompleteAllLevel_MainLine(), c.mainLineDone);
        Wait(4.5f);
        EXPECT_EQ(panel.startScore, c.trophies);
        EXPECT_EQ(panel.targetScore, c.after);
        EXPECT_FLOAT_EQ(panel.oriProgress, c.fromShare);
        EXPECT_FLOAT_EQ(panel.targetProgress, c.toShare);
        EXPECT_FLOAT_EQ(panel.sliderFill->fillAmount, c.toShare);
        EXPECT_EQ(TextAt(std::string(kGameOver) + "/Slider/Progress"), c.endText);
        EXPECT_FALSE(panel.addScore);
        if (!c.won) {
            Screenshot("game_over_lost.png");
            EXPECT_TRUE(Shows(std::string(kGameOver) + "/FailPanel"));
            EXPECT_FALSE(Shows(std::string(kGameOver) + "/WonPanel"));
        }
        Wait(3);
        ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
        EXPECT_EQ(Rows(), (std::vector<std::string>{c.won ? "x100" : "x50", c.won ? "x5" : "x2"}));
        Zel::PanelController::Instance().Close("RewardCurrencyWindow");
        Wait(0.2f);
    }
}

TEST_F(GameOver, TheRoadTipShowsTheLastRewardReachedAndPopsOnlyForOtherThanACity) {
    struct Case {
        int trophies, country;
        std::string icon;
        bool reached, pops;
    };
    // The road was judged at 0 trophies when the home screen opened: the preview starts at the
    // first clothes row.
    const std::vector<Case> cases{
        {0, 0, "road_makeup", true, true},    // 30: clothes, pictures, make-up
        {40, 0, "road_diamond", true, true},  // 70: through Paris to the diamonds
        {120, 1, "London", true, false},      // 150: the city is the last reward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        GameOverPanel& panel = Finish(true, c.trophies, c.country);
        EXPECT_EQ(panel.roadRewardReached, c.reached);
        ASSERT_NE(panel.roadRow, nullptr);
        EXPECT_EQ(panel.roadRow->docName, c.icon);
        EXPECT_EQ(panel.rewardTipImage->sprite()->Name(), c.icon);
        Wait(5);
        EXPECT_NEAR(panel.rewardTip->rect().localScale().x, c.pops ? 1 : 0, 0.01);
        Wait(2.5f);
        Zel::PanelController::Instance().Close("RewardCurrencyWindow");
        Wait(0.2f);
    }
}

TEST_F(GameOver, TheTutorialContestCountsThePlayAndCompletesTheTutorialContest) {
    PlayerPrefsData::IsGuideComplete(false);
    PlayerPrefsData::PlayCount(1);
    Finish(true, 0, 0);
    EXPECT_EQ(PlayerPrefsData::PlayCount(), 2);
    EXPECT_TRUE(PlayerPrefsData::IsGuideComplete());
    Wait(7.5f);
    Restart();
    EXPECT_EQ(PlayerPrefsData::PlayCount(), 2);
    EXPECT_TRUE(PlayerPrefsData::IsGuideComplete());
}

TEST(GameOverSums, TheBarShareIsWithinZeroAndOneAndFullWithoutATarget) {
    struct Case {
        int count, target;
        float share;
        std::string label;
    };
    const std::vector<Case> cases{
        {30, 60, 0.5f, "30/60"}, {0, 60, 0, "0/60"}, {90, 60, 1, "60/60"}, {5, 0, 1, "0/0"}, {5, -3, 1, "-3/-3"},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GameOverPanel::Share(c.count, c.target), c.share) << c.count << "/" << c.target;
        EXPECT_EQ(GameOverPanel::ProgressLabel(c.count, c.target), c.label);
    }
}

TEST(GameOverSums, TheRewardMultipleNeedsCoinsToDivideBy) {
    struct Case {
        int coin, diamond, coinDouble, diamondDouble;
        int multiple;
        bool logged;
    };
    const std::vector<Case> cases{
        {100, 5, 200, 10, 2, false},  // the shipped win row
        {100, 5, 100, 5, 0, false},   // nothing doubles
        {100, 5, 250, 5, 2, false},   // whole numbers
        {0, 50, 0, 100, 0, true},     // diamonds double, but there are no coins to divide by
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        Reward row;
        row.stringID = "row";
        row.Coin = c.coin;
        row.Diamond = c.diamond;
        row.CoinDouble = c.coinDouble;
        row.DiamondDouble = c.diamondDouble;
        EXPECT_EQ(GameOverPanel::RewardMultiple(row), c.multiple) << c.coin << " " << c.diamond;
        EXPECT_EQ(engine::Log::Contains("\"row\" has no coins"), c.logged);
    }
}

// --- the bet ---

TEST_F(GameOver, AWonBetPaysTwiceTheStakeWithItsRateAndALostBetTakesTheStake) {
    GameManager& game = *GameManager::Instance();
    Zel::GameData::Instance().Gold(5000);
    game._isBet = true;
    game.bet_CurrentCoin = 2000;
    game.bet_rate = 1.0f;
    Finish(true, 20, 0);
    EXPECT_EQ(Gold(), 5000);  // nothing is taken on a win
    Wait(7.3f);
    ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"x8000", "x5"}));
    EXPECT_TRUE(Shows(std::string(kReward) + "/Content/C"));
    EXPECT_FALSE(Shows(std::string(kReward) + "/Content/B"));
    Screenshot("game_over_bet_won.png");
    Tap(std::string(kReward) + "/Content/C/OKBtn");
    EXPECT_EQ(PayingAds::asked, 0);
    EXPECT_EQ(Gold(), 13000);

    Wait(1);
    game._isBet = true;
    game.bet_CurrentCoin = 3000;
    game.bet_rate = 0.3f;
    Finish(false, 20, 0);
    EXPECT_EQ(Gold(), 10000);
    Wait(7.3f);
    // The loss row as it stands, with its double offer.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"x50", "x2"}));
    EXPECT_TRUE(Shows(std::string(kReward) + "/Content/B"));
}

TEST(BetSums, ThePayoutIsRoundedUpAndExactForTheRates) {
    EXPECT_EQ(RewardCurrencyWindow::BetPayout(1000, 0), 2000);
    EXPECT_EQ(RewardCurrencyWindow::BetPayout(1000, 0.3f), 2600);
    EXPECT_EQ(RewardCurrencyWindow::BetPayout(10000, 0.3f), 26000);
    EXPECT_EQ(RewardCurrencyWindow::BetPayout(3000, 0.6f), 9600);
    EXPECT_EQ(RewardCurrencyWindow::BetPayout(2000, 1.0f), 8000);
    EXPECT_EQ(RewardCurrencyWindow::BetPayout(1000, 0.33333f), 2667);
}

class Bet : public GameOver {
protected:
    BetPanel& OpenBet(int gold) {
        Zel::GameData::Instance().Gold(gold);
        Zel::PanelController::Instance().Open("BetPanel");
        Wait(0.5f);
        auto* panel = dynamic_cast<BetPanel*>(Zel::PanelController::Instance().GetPanel("BetPanel"));
        if (!panel) throw std::runtime_error("the bet screen did not open");
        return *panel;
    }
    void TapBet(const std::string& child) { Tap(std::string(kBet) + "/" + child); }
    std::string Stake() { return TextAt(std::string(kBet) + "/Content/CoinBg/CoinCount"); }
};

TEST_F(Bet, TheStakeRisesInStepsUpToTheGoldAndTheLimit) {
    BetPanel& poor = OpenBet(1999);
    EXPECT_TRUE(GameManager::Instance()->_isBet);
    EXPECT_EQ(Stake(), "1000");
    EXPECT_FALSE(poor._Component->ReduceButton->interactable);
    EXPECT_EQ(TextAt(std::string(kBet) + "/Content/Rate"), "1/3");
    TapBet("Content/PlusButton");
    EXPECT_EQ(Stake(), "1000");  // only 999 beside the stake
    EXPECT_EQ(Tips(10154), 1);
    TapBet("Content/CloseButton");
    EXPECT_FALSE(IsOpen("BetPanel"));
    EXPECT_FALSE(GameManager::Instance()->_isBet);
    Wait(3);

    BetPanel& rich = OpenBet(50000);
    for (int i = 0; i < 8; ++i) TapBet("Content/PlusButton");
    EXPECT_EQ(Stake(), "9000");
    EXPECT_TRUE(rich._Component->ReduceButton->interactable);
    TapBet("Content/PlusButton");
    EXPECT_EQ(Stake(), "10000");
    // Two refusals within a second: one toast.
    TapBet("Content/PlusButton");
    TapBet("Content/PlusButton");
    EXPECT_EQ(Tips(10155), 1);
    EXPECT_EQ(Stake(), "10000");
    for (int i = 0; i < 9; ++i) TapBet("Content/ReduceButton");
    EXPECT_EQ(Stake(), "1000");
    EXPECT_FALSE(rich._Component->ReduceButton->interactable);
    EXPECT_EQ(rich.residueCoin, 49000);
}

TEST_F(Bet, VideosRaiseTheRateAndTheConfidentBetSubmitsTheLook) {
    BetPanel& bet = OpenBet(20000);
    TapBet("Content/PlusButton");
    EXPECT_EQ(Stake(), "2000");
    const std::vector<std::string> rates{"2/3", "3/3", "3/3"};
    const std::vector<float> rateValues{0.3f, 0.6f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        TapBet("Content/AdsButton");
        EXPECT_EQ(bet.adsCount, i + 1);
        EXPECT_FLOAT_EQ(GameManager::Instance()->bet_rate, rateValues[i]);
        EXPECT_EQ(TextAt(std::string(kBet) + "/Content/Rate"), rates[i]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(bet._Component->extraArray[k]->enabled(), k == i);
    }
    EXPECT_FALSE(bet._Component->AdsButton->interactable);
    EXPECT_FALSE(GameManager::Instance()->_betExtraAds);
    TapBet("Content/AdsButton");  // disabled: no fourth video
    EXPECT_EQ(PayingAds::asked, 3);
    Screenshot("bet_card.png");

    TapBet("Content/GoButton");
    Wait(0.3f);
    EXPECT_EQ(GameManager::Instance()->bet_CurrentCoin, 2000);
    Screenshot("bet_warning.png");
    TapBet("Warning/ConfidentButton");
    EXPECT_FALSE(IsOpen("BetPanel"));
    EXPECT_EQ(g_betSubmits, 1);
    EXPECT_TRUE(GameManager::Instance()->_isBet);
    EXPECT_EQ(Gold(), 20000);  // nothing is taken when the bet is placed

    // Judged and won: the reward window pays 2 x 2000 x 2.
    Finish(true, 20, 0);
    Wait(7.3f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"x8000", "x5"}));
}

TEST_F(Bet, LaterAndTheWarningsCloseResetTheBetWithoutSubmitting) {
    for (const char* way : {"Warning/LaterButton", "Warning/CloseButton"}) {
        SCOPED_TRACE(way);
        OpenBet(5000);
        TapBet("Content/PlusButton");
        TapBet("Content/GoButton");
        Wait(0.3f);
        TapBet(way);
        EXPECT_FALSE(IsOpen("BetPanel"));
        EXPECT_EQ(g_betSubmits, 0);
        EXPECT_FALSE(GameManager::Instance()->_isBet);
        EXPECT_EQ(GameManager::Instance()->bet_CurrentCoin, 1000);
        Wait(0.5f);
    }
}

TEST_F(Bet, TheTipBubbleOpensAndAnyTouchHidesIt) {
    BetPanel& bet = OpenBet(5000);
    TapBet("Content/tipButton");
    Wait(0.3f);
    EXPECT_TRUE(bet.tipPanelShowing);
    EXPECT_NEAR(bet._Component->tipRect->rect().localScale().x, 1, 0.01);
    EXPECT_EQ(TextAt(std::string(kBet) + "/TipPanel/Tip/Text"),
              Zel::CommonData::Instance().LanguageData.at(10157).text);
    Screenshot("bet_tip.png");
    Tap(std::string(kBet) + "/TipPanel");  // a touch anywhere lands on the catcher
    EXPECT_FALSE(bet.tipPanelShowing);
    EXPECT_NEAR(bet._Component->tipRect->rect().localScale().x, 0, 0.01);
}
