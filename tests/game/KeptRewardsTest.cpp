// Rewards that survive the end of a run: a result's gold and diamonds are kept from the result
// until the reward window pays them, so a process killed at any moment in between pays them once,
// at the next start, through the reward window. The main line, the practice, the theme league's
// climb and the face spa.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dressup/DressPanel.h"
#include "engine/core/Log.h"
#include "facespa/StudioDataManager.h"
#include "facespa/StudioPlayerPanel.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/PanelController.h"
#include "game/GameManager.h"
#include "game/PendingRewards.h"
#include "game/PlayerPrefsData.h"
#include "game/RewardCurrencyWindow.h"
#include "game/ThemeAndPractiseData.h"
#include "services/ads/MediationService.h"
#include "support/StartedGame.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kWindow = "CanvasRoot/CanvasWindows/RewardCurrencyWindow(Clone)";

class KeptRewards : public testsupport::StartedGame {
protected:
    // Short settle times, so a tap's own wait never runs into the next second's save.
    KeptRewards() : StartedGame("kept-rewards", 0.05f, 0.05f) {}
    void SetUp() override {
        StartedGame::SetUp();
        Launch();
    }
    // The process killed: nothing is written on the way out.
    void Kill() { Restart(false); }
    // The player leaves the app, which writes every save, and the process ends.
    void Leave() { Restart(true); }

    RewardCurrencyWindow* Window() {
        return IsOpen("RewardCurrencyWindow") ? dynamic_cast<RewardCurrencyWindow*>(
                                                    Zel::PanelController::Instance().GetPanel("RewardCurrencyWindow"))
                                              : nullptr;
    }
    // The amounts the window's rows read, as the player sees them.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int i = 0; Shows(std::string(kWindow) + "/Content/RewardContent/#" + std::to_string(i)); ++i)
            rows.push_back(TextAt(std::string(kWindow) + "/Content/RewardContent/#" + std::to_string(i) + "/Text"));
        return rows;
    }
    // The plain amounts: the x2 box unticked where there is one, then OK.
    void TakePlain() {
        RewardCurrencyWindow* w = Window();
        ASSERT_NE(w, nullptr);
        if (w->multiple > 0) {
            Tap(std::string(kWindow) + "/Content/B/Toggle");
            Tap(std::string(kWindow) + "/Content/B/OKBtn");
        } else {
            Tap(std::string(kWindow) + "/Content/C/OKBtn");
        }
        Wait(1.5f);  // the coins fly; the window is gone
        EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
    }
    // A main-line contest judged `won`, its game-over screen opened as the dress-up screen opens it.
    void MainLineResult(bool won, int trophies) {
        Zel::PanelController::Instance().Close("HomePanel");
        PlayerPrefsData::TrophyCount(trophies);
        GameManager& game = *GameManager::Instance();
        game.dressSceneType = DressSceneType::MainLine;
        game.CountryID = 0;
        game.themeID = 101;
        game.playerWon = won;
        Zel::PanelController::Instance().Open("GameOverPanel");
    }
    static int Gold() { return Zel::GameData::Instance().Gold(); }
    static int Diamonds() { return Zel::GameData::Instance().Diamond(); }
};

// Sample data: a win is +30 trophies and "win_gain" pays 100 gold and 5 diamonds (twice with the
// video); the game-over screen hands over to the reward window after 7 s.
TEST_F(KeptRewards, AKillAtAnyMomentBetweenTheResultAndThePaymentPaysTheContestOnce) {
    struct Moment {
        const char* name;
        std::function<void()> reach;
        bool paid;  // the payment reached the disk before the kill
    };
    const Moment moments[] = {
        {"as the result shows", [] {}, false},
        {"while the result plays out", [this] { Wait(4); }, false},
        {"with the reward window open", [this] { Wait(7.2f); }, false},
        {"during the reward video",
         [this] {
             Wait(7.2f);
             Tap(std::string(kWindow) + "/Content/B/OKBtn");
             Wait(2);
             EXPECT_TRUE(app->Service<services::ads::MediationService>().IsShowing());
         },
         false},
        {"paid, before the next second's save",
         [this] {
             Wait(7.2f);
             TakePlain();
         },
         false},
        {"paid and saved",
         [this] {
             Wait(7.2f);
             TakePlain();
             Wait(1.1f);
         },
         true},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        Leave();
        const int gold = Gold(), diamonds = Diamonds(), plays = PlayerPrefsData::PlayCount();
        MainLineResult(true, 20);
        m.reach();
        Kill();
        // What the result saved is there.
        EXPECT_EQ(PlayerPrefsData::TrophyCount(), 50);
        EXPECT_EQ(PlayerPrefsData::PlayCount(), plays + 1);
        if (!m.paid && Gold() == gold) {
            ASSERT_TRUE(IsOpen("RewardCurrencyWindow")) << "the start offers the kept reward";
            EXPECT_EQ(Rows(), (std::vector<std::string>{"x100", "x5"}));
            EXPECT_EQ(Window()->multiple, 2);
            EXPECT_EQ(Window()->source, "home");
            TakePlain();
        }
        EXPECT_EQ(Gold(), gold + 100);
        EXPECT_EQ(Diamonds(), diamonds + 5);
        // Paid once: never offered again.
        Leave();
        EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
        EXPECT_EQ(Gold(), gold + 100);
        EXPECT_EQ(Diamonds(), diamonds + 5);
        EXPECT_EQ(PendingRewards::Instance().Count(), 0u);
    }
}

TEST_F(KeptRewards, AResultWhosePlayCountMissedTheDiskIsPlayedAgainAndItsKeptRewardDropped) {
    const fs::path prefs = dir / "prefs.json";
    Wait(1.1f);
    const auto before = [&prefs] {
        std::ifstream in(prefs, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    const int gold = Gold(), plays = PlayerPrefsData::PlayCount();
    MainLineResult(true, 20);
    Wait(1.1f);
    // Killed between the save file's write (the kept reward) and the preferences' (the count).
    std::ofstream(prefs, std::ios::binary | std::ios::trunc) << before;
    Kill();
    EXPECT_EQ(PlayerPrefsData::PlayCount(), plays);
    EXPECT_FALSE(IsOpen("RewardCurrencyWindow")) << "the contest is not counted: it pays when played again";
    EXPECT_EQ(PendingRewards::Instance().Count(), 0u);

    MainLineResult(true, 20);
    Wait(7.2f);
    TakePlain();
    Leave();
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(PlayerPrefsData::PlayCount(), plays + 1);
}

TEST_F(KeptRewards, APracticeTheLeaguesClimbAndTheFaceSpaKeepTheirRewardsThroughAKill) {
    // Practice: "prac_match" pays 80 gold and 3 diamonds, and counts against the day's practices.
    {
        SCOPED_TRACE("practice");
        const int gold = Gold(), diamonds = Diamonds();
        const int taken = ThemeAndPractiseData::instance().PracticeGetRewardCount();
        GameManager::Instance()->dressSceneType = DressSceneType::Practise;
        GameManager::Instance()->themeID = 101;
        Zel::PanelController::Instance().Open("DressPanel");
        Step(2);
        dynamic_cast<DressPanel&>(*Zel::PanelController::Instance().GetPanel("DressPanel")).OnPlayPractiseGameOver(33);
        ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
        Wait(1.1f);
        Kill();
        ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"x80", "x3"}));
        EXPECT_EQ(Window()->source, "practice");
        TakePlain();
        Leave();
        EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
        EXPECT_EQ(Gold(), gold + 80);
        EXPECT_EQ(Diamonds(), diamonds + 3);
        EXPECT_EQ(ThemeAndPractiseData::instance().PracticeGetRewardCount(), taken + 1);
    }
    // The league: a theme score of 33 climbs from place 500 to 471, worth 10 diamonds, paid by
    // the reward window at the end of the climb's animation.
    {
        SCOPED_TRACE("the league's climb");
        const int diamonds = Diamonds();
        Zel::PanelController::Instance().Open("RankingUpWindow", {33});
        Wait(1.5f);
        EXPECT_FALSE(IsOpen("RewardCurrencyWindow")) << "still climbing";
        Kill();
        EXPECT_EQ(ThemeAndPractiseData::instance().playerRankingData.rankIndex + 1, 471) << "the climb was saved";
        ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"x10"}));
        EXPECT_EQ(Window()->source, "event");
        TakePlain();
        Leave();
        EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
        EXPECT_EQ(Diamonds(), diamonds + 10);
    }
    // The face spa: a score of 85 earns 300 gold ("studio_reward"), twice that with the video; the
    // customer is done for the day as the result shows.
    {
        SCOPED_TRACE("the face spa");
        const int gold = Gold();
        StudioDataManager& studio = *StudioDataManager::GetInstance();
        studio.playerIndex = 2;
        studio._StudioData = &Zel::CommonData::Instance().dic_StudioData.at(2);
        studio.facespaScore = 85;
        Zel::PanelController::Instance().Open("FaceSpaOverPanel");
        Wait(2.5f);  // the coins have counted up; OK waits
        Kill();
        EXPECT_TRUE(StudioPlayerPanel::GetUnLockLevel(2));
        ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"x300"}));
        EXPECT_EQ(Window()->multiple, 2);
        EXPECT_EQ(Window()->source, "studio");
        TakePlain();
        Leave();
        EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
        EXPECT_EQ(Gold(), gold + 300);
    }
}

}  // namespace
