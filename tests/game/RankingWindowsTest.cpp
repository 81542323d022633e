// The theme and practice windows and the league's result windows, played through the started
// game: the home screen's ranking and practice buttons, the banners' ways into the dress-up
// screen (a stand-in here), the practice limit dialog, the league list and the climb.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "contests/PractiseEventWindow.h"
#include "contests/RankingItem.h"
#include "contests/RankingParts.h"
#include "contests/RankingUpWindow.h"
#include "contests/RankingWindow.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/AssetsDataPath.h"
#include "framework/BaseGridView.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "game/RedPointManager.h"
#include "game/ThemeAndPractiseData.h"
#include "support/StartedGame.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the dress-up screen: counts its openings and what was still open then.
class DressDouble : public Zel::PanelBase {
public:
    // Static, because the panel controller makes the panel and a test reads the results without
    // holding it. `shown` is reset in SetUp; the other three keep the values of the last opening.
    static inline int shown = 0;
    static inline bool homeOpenAtShow = false;
    static inline DressSceneType type = DressSceneType::MainLine;
    static inline int theme = 0;

    void OnInit() override {
        templatePath = Zel::AssetsDataPath::DressPanel;
        cacheType = Zel::CacheType::RealTime;
    }
    void OnShow(const Zel::PanelArgs&) override {
        ++shown;
        // Taken at the moment of showing, which tells a home screen closed before the dress-up
        // screen from one closed after it.
        homeOpenAtShow = Zel::PanelController::Instance().GetPanel("HomePanel") != nullptr;
        type = GameManager::Instance()->dressSceneType;
        theme = GameManager::Instance()->themeID;
    }
};

constexpr float kFrame = 1.0f / 60;
const std::string kWindows = "CanvasRoot/CanvasWindows/";
const std::string kRanking = kWindows + "rankingWindow(Clone)";
const std::string kPractise = kWindows + "practiseEventWindow(Clone)";
const std::string kUp = kWindows + "rankingUpWindow(Clone)";

class RankingWindows : public testsupport::StartedGame {
protected:
    RankingWindows() : StartedGame(nullptr, kFrame) {}
    // Gives each run its own copy of the resources, so that tests can rewrite tables and templates
    // without touching the source directory.
    void SetUp() override {
        StartedGame::SetUp();
        // Some tests call TearDown and SetUp again within one process, so the counter keeps the
        // directory names apart; the process id does so for runs side by side.
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("ranking-windows-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A directory left by an earlier process with the same id would otherwise mix into the
        // copy.
        fs::remove_all(root);
        fs::copy(VESTRO_RESOURCES_DIR, root, fs::copy_options::recursive);
        std::ofstream(root / "Vestro/Prefabs/Panels/DressPanel.json")
            << R"({"name": "DressPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                  "components": [{"type": "CanvasGroup"}, {"type": "Image", "color": "#C9E7F5FF"}]})";
        Zel::SetTableRoot(root.string());
        DressDouble::shown = 0;
    }
    void TearDown() override {
        // The game is shut down first, while its resource files still exist.
        StartedGame::TearDown();
        fs::remove_all(root);
    }
    // Keeps only the first `rows` banners of "Table/theme_match" (before the game starts).
    void KeepThemeRows(int rows) {
        const fs::path file = root / "Table/theme_match.json";
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::ostringstream out;
        out << "[\n";
        for (int i = 0; i < rows; ++i) {
            // Counts on the file having its opening bracket on the first line and one banner on
            // each line after it, so banner i is at i + 1. `rows` must not exceed the banners
            // present.
            std::string line = lines[static_cast<std::size_t>(i + 1)];
            // JSON allows no comma after the last element: with 2 rows kept, the one ending the
            // second banner's line is dropped.
            if (i + 1 == rows && !line.empty() && line.back() == ',') line.pop_back();
            out << line << "\n";
        }
        out << "]";
        // Closed before the same file is opened for writing, which truncates it.
        in.close();
        std::ofstream(file) << out.str();
    }
    // A returning player with the trophies that open the ranking button, on the home screen,
    // with the dress-up stand-in in place of a real one.
    void StartToHome(int trophies = 100) {
        StartInMemory(
            [] {
                PlayerPrefsData::IsGuideComplete(true);
                PlayerPrefsData::IsGuide(false);
            },
            Config(root.string()));
        PlayerPrefsData::TrophyCount(trophies);
        Zel::PanelController::Register<DressDouble>("DressPanel");
        Wait(5);
        ASSERT_TRUE(IsOpen("HomePanel"));
        // The reward notices of the trophy road would cover the windows.
        Zel::PanelController& panels = Zel::PanelController::Instance();
        // Notices may open one after another or late, so at least three rounds run even when none
        // is seen. From the fourth on, the first round without a notice ends the loop; 40 rounds
        // of 0.6 s give up after 24 s.
        for (int i = 0; i < 40; ++i) {
            const bool notice = IsOpen("RewardPanel") || IsOpen("RewardCityPanel");
            if (!notice && i > 2) break;
            panels.Close("RewardPanel");
            panels.Close("RewardCityPanel");
            Wait(0.6f);
        }
        ASSERT_FALSE(IsOpen("RewardPanel") || IsOpen("RewardCityPanel"));
    }
    engine::SceneObject& Need(const std::string& path) {
        engine::SceneObject* o = Find(path);
        // gtest reports the exception as a failure with the path in it, where a null dereference
        // would end the whole run.
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    std::string Text(const std::string& path) { return TextAt(path); }
    // Visibility here means scale, not the active flag: an object can be active and still count as
    // not shown. Tests use activeSelf() for the objects that are switched by that flag.
    bool Shown(const std::string& path) { return rankingparts::ShownByScale(Need(path)); }
    std::string SpriteName(const std::string& path) {
        auto* image = Need(path).GetComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->Name() : "<none>";
    }
    // A finger down and up on the object, as a script's "tap" does.
    void Tap(const std::string& path) {
        Need(path);
        auto result = Script("tap " + path);
        EXPECT_TRUE(result.ok) << path << ": " << result.message;
    }
    static ThemeAndPractiseData& Data() { return ThemeAndPractiseData::instance(); }
    static std::string Lang(int id) { return Zel::CommonData::Instance().LanguageData.at(id).text; }
    static fs::path Shots() {
        const fs::path dir = fs::path(VESTRO_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        return dir;
    }
    // Call only while the window is open, since the pointer found is dereferenced; the same holds
    // for Practise().
    RankingWindow& Ranking() {
        return *dynamic_cast<RankingWindow*>(Zel::PanelController::Instance().GetPanel("RankingWindow"));
    }
    PractiseEventWindow& Practise() {
        return *dynamic_cast<PractiseEventWindow*>(Zel::PanelController::Instance().GetPanel("PractiseEventWindow"));
    }
    // The banner of the practice window showing practice theme `index`.
    std::string PractiseBanner(int index) {
        return kPractise + "/maskGroup/ScrollView/Viewport/Content/#" + std::to_string(index);
    }
    // The number after # counts from 0, so ThemeBanner(2) is the third banner.
    std::string ThemeBanner(int index) {
        return kRanking + "/themeGroup/ScrollView/Viewport/Content/#" + std::to_string(index);
    }
    // The practice themes of the period: the first opens from 0 trophies, the second needs 350.
    void PickPractise() {
        // Fixed ids make the banners predictable: index 0 is theme 101, 1 is 503 and 2 is 201.
        // With 100 trophies only index 1 is locked. Tests call this before opening the window.
        Data().PractiseId({101, 503, 201});
        Data().practiseId = {101, 503, 201};
    }
    // A position in practiseId, not a theme id. Index 0 needs no trophies and so can be entered in
    // any test.
    static int OpenPractiseIndex() { return 0; }

    fs::path root;
};

TEST_F(RankingWindows, PracticeLimitIsTestedAtEachTapNineStartsTenAsksFirst) {
    struct Case {
        int rewardsTaken;
        bool startsDirectly;
    };
    for (const Case c : {Case{9, true}, Case{10, false}}) {
        SCOPED_TRACE(c.rewardsTaken);
        StartToHome();
        PickPractise();
        Tap("CanvasRoot/Canvas/HomePanel(Clone)/rightBtns/practiseBtn");
        ASSERT_TRUE(IsOpen("PractiseEventWindow"));
        Wait(1.2f);
        // Set after the window is open, so the test passes only if the count is read at the tap
        // and not when the window opens.
        Data().PracticeGetRewardCount(c.rewardsTaken);
        const int index = OpenPractiseIndex();
        ASSERT_GE(index, 0);

        Tap(PractiseBanner(index) + "/enterBtn");
        Step(2);
        // With 9 rewards taken the tap opens the dress-up screen and closes both others; with 10
        // both stay and the dialog appears.
        EXPECT_EQ(DressDouble::shown, c.startsDirectly ? 1 : 0);
        EXPECT_EQ(IsOpen("PractiseEventWindow"), !c.startsDirectly);
        EXPECT_EQ(IsOpen("HomePanel"), !c.startsDirectly);
        if (c.startsDirectly) {
            EXPECT_EQ(DressDouble::type, DressSceneType::Practise);
            EXPECT_EQ(DressDouble::theme, Data().practiseId[static_cast<std::size_t>(index)]);
            EXPECT_FALSE(DressDouble::homeOpenAtShow);
        } else {
            EXPECT_TRUE(Shown(kPractise + "/rewardCountlimitWindow"));
            EXPECT_EQ(Text(kPractise + "/rewardCountlimitWindow/infoText"), Lang(10088));
        }
        // Gives the next case a fresh game and copy. After the last case the extra SetUp leaves a
        // running fixture for the TearDown that gtest calls itself.
        TearDown();
        SetUp();
    }
}

TEST_F(RankingWindows, LimitDialogShownTwiceThenContinuedEntersOnceAndClosesTheHomeScreen) {
    StartToHome();
    PickPractise();
    Tap("CanvasRoot/Canvas/HomePanel(Clone)/rightBtns/practiseBtn");
    Wait(1.2f);
    Data().PracticeGetRewardCount(12);
    const int index = OpenPractiseIndex();
    const std::string enter = PractiseBanner(index) + "/enterBtn";
    const std::string dialog = kPractise + "/rewardCountlimitWindow";
    Tap(enter);
    ASSERT_TRUE(Shown(dialog));
    // Cancel hides the dialog and leaves the banners as they were.
    Tap(dialog + "/cancelBtn");
    EXPECT_FALSE(Shown(dialog));
    EXPECT_EQ(Practise().banners.size(), 3u);
    EXPECT_EQ(DressDouble::shown, 0);
    Tap(enter);
    ASSERT_TRUE(Shown(dialog));
    Tap(dialog + "/continueBtn");
    Step(3);
    // Exactly one opening after two showings: a continue handler added again on each showing would
    // count twice.
    EXPECT_EQ(DressDouble::shown, 1);
    EXPECT_EQ(DressDouble::type, DressSceneType::Practise);
    EXPECT_EQ(DressDouble::theme, Data().practiseId[static_cast<std::size_t>(index)]);
    // The home screen has to be gone before the dress-up screen shows, not just by the end of the
    // steps.
    EXPECT_FALSE(DressDouble::homeOpenAtShow);
    EXPECT_FALSE(IsOpen("HomePanel"));
    EXPECT_FALSE(IsOpen("PractiseEventWindow"));
}

TEST_F(RankingWindows, LockedPracticeThemeShowsItsMaskAndTrophiesAndHasNoEnterButton) {
    // 100 trophies fall short of the 350 that theme 503 asks for, while the themes at 0 and 2 are
    // open.
    StartToHome(100);
    PickPractise();
    Tap("CanvasRoot/Canvas/HomePanel(Clone)/rightBtns/practiseBtn");
    // Long enough for the countdown's first tick, on which the text checked below depends.
    Wait(1.1f);
    EXPECT_FALSE(Shown(PractiseBanner(0) + "/mask"));
    EXPECT_TRUE(Shown(PractiseBanner(0) + "/enterBtn"));
    EXPECT_EQ(Text(PractiseBanner(0) + "/enterBtn/Text"), Lang(10001));
    EXPECT_EQ(SpriteName(PractiseBanner(0) + "/bgImg"), "101");
    EXPECT_TRUE(Shown(PractiseBanner(1) + "/mask"));
    EXPECT_FALSE(Shown(PractiseBanner(1) + "/enterBtn"));
    EXPECT_EQ(Text(PractiseBanner(1) + "/mask/countText"), "350");
    EXPECT_FALSE(Shown(PractiseBanner(2) + "/mask"));
    // The countdown is filled by the first tick.
    EXPECT_EQ(Text(kPractise + "/BG/countDownText"),
              Lang(10066) + " " + Zel::Tools::GetTimeToHMS(Data().practiseRemaining, Zel::Tools::TimeFormat::HMS));
    Shots();
    EXPECT_TRUE(Script("screenshot " + (Shots() / "practise-window.png").string()).ok);
    // The locked banner's hidden button takes no tap.
    EXPECT_FALSE(Script("tap " + PractiseBanner(1) + "/enterBtn").ok);
    EXPECT_EQ(DressDouble::shown, 0);
}

TEST_F(RankingWindows, TwoThemeRowsLeaveTheThirdBannerAnEmptySlotWithoutCountdownOrAction) {
    KeepThemeRows(2);
    StartToHome();
    Tap("CanvasRoot/Canvas/HomePanel(Clone)/rightBtns/rankingBtn");
    ASSERT_TRUE(IsOpen("RankingWindow"));
    Wait(1.2f);
    // The window makes three banners even with two table rows; the slot without a row has id -1
    // and keeps its mask.
    ASSERT_EQ(Ranking().banners.size(), 3u);
    EXPECT_EQ(Ranking().banners[2]->id, -1);
    EXPECT_TRUE(Shown(ThemeBanner(2) + "/mask"));
    EXPECT_FALSE(Shown(ThemeBanner(2) + "/countDownText"));
    EXPECT_FALSE(Shown(ThemeBanner(0) + "/mask"));
    // A filled slot shows its own theme's drawn picture; the empty one shows none.
    for (int slot : {0, 1}) {
        const std::string theme = std::to_string(Ranking().banners[static_cast<std::size_t>(slot)]->data->theme);
        EXPECT_TRUE(Need(ThemeBanner(slot) + "/themeImg").activeSelf());
        EXPECT_EQ(SpriteName(ThemeBanner(slot) + "/themeImg"), theme);
        EXPECT_FALSE(Need(ThemeBanner(slot) + "/themeImg").GetComponent<engine::Image>()->sprite()->IsMissing());
    }
    EXPECT_NE(SpriteName(ThemeBanner(0) + "/themeImg"), SpriteName(ThemeBanner(1) + "/themeImg"));
    EXPECT_FALSE(Need(ThemeBanner(2) + "/themeImg").activeSelf());
    EXPECT_EQ(Text(ThemeBanner(0) + "/countDownText"),
              Zel::Tools::GetTimeToHMS(Data().themeRemaining, Zel::Tools::TimeFormat::HMS));
    // Called directly because the tap below is stopped by the mask: this tests that the banner
    // itself ignores an entry with id -1.
    Ranking().banners[2]->ClickEnter();
    EXPECT_FALSE(Script("tap " + ThemeBanner(2) + "/enterButton").ok);  // under the mask
    Step(2);
    EXPECT_EQ(DressDouble::shown, 0);
    EXPECT_TRUE(IsOpen("RankingWindow"));
}

TEST_F(RankingWindows, FreshPeriodPlayerAppearsOnlyAboveTheListAsFiveHundredWithScoreZero) {
    StartToHome();
    // Ranks are stored from 0 and shown from 1: index 499 reads as 500.
    ASSERT_EQ(Data().playerRankingData.rankIndex, 499);
    Tap("CanvasRoot/Canvas/HomePanel(Clone)/rightBtns/rankingBtn");
    Tap(kRanking + "/rankingToggle");
    Step(2);
    const std::string row = kRanking + "/rankingGroup/top/myRankingGroup";
    EXPECT_EQ(Text(row + "/rankCountText"), "500");
    EXPECT_EQ(Text(row + "/scoreCountText"), "0");
    EXPECT_EQ(Text(row + "/nameText"), rankingparts::PlayerName());
    EXPECT_TRUE(Shown(row + "/rankCountText"));
    EXPECT_FALSE(Shown(row + "/rankImg"));
    const auto& items = Ranking().gridView->Items();
    // The list stops at 100 rows, so a player at index 499 has no row of their own in it.
    ASSERT_EQ(items.size(), 100u);
    EXPECT_EQ(items.back().ID(), 99);
    for (auto* cell : Ranking().gridView->object().FindComponents<RankingItem>()) {
        if (!cell->object().activeSelf()) continue;
        EXPECT_NE(cell->nameText->text, rankingparts::PlayerName());
        EXPECT_EQ(cell->rankCountText->text, std::to_string(cell->data.rankIndex + 1));
    }
    EXPECT_TRUE(Script("screenshot " + (Shots() / "ranking-window-league.png").string()).ok);
}

TEST_F(RankingWindows, TopThreeSlotsShowMedalsAboveTheListAndInTheirCells) {
    // Slots 0 to 2 have medals; slot 3 is the first without one and checks the boundary.
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        StartToHome();
        Data().UpdatePlayerRanking(slot);
        Zel::PanelController::Instance().Open("RankingWindow");
        Step(2);
        Ranking().OnRankingTab(true);
        Step(2);
        const std::string row = kRanking + "/rankingGroup/top/myRankingGroup";
        const bool medal = slot < 3;
        EXPECT_EQ(Shown(row + "/rankImg"), medal);
        EXPECT_EQ(Shown(row + "/rankCountText"), !medal);
        if (medal) {
            EXPECT_EQ(SpriteName(row + "/rankImg"), rankingparts::MedalName(slot));
        }
        // Placed in a slot, the player shows that slot's score and appears in the list under their
        // own name.
        EXPECT_EQ(Text(row + "/scoreCountText"), std::to_string(Data().NPCDataList[slot].rankingScore));
        auto* cell = dynamic_cast<RankingItem*>(Ranking().gridView->CellFor(slot));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->nameText->text, rankingparts::PlayerName());
        EXPECT_EQ(rankingparts::ShownByScale(cell->rankImg->object()), medal);
        // Indexed by slot: the first three have their own panel sprite, and the fourth has the
        // common one.
        static const char* kPanels[] = {"first_panel", "second_panel", "third_panel", "other_panel"};
        EXPECT_EQ(cell->bgImage->sprite()->Name(), kPanels[slot]);
        TearDown();
        SetUp();
    }
}

TEST_F(RankingWindows, TabsSwitchOnlyOnTheToggleTurningOnAndTheRankingTabClearsTheBadge) {
    StartToHome();
    RedPointManager& red = RedPointManager::Instance();
    red.SetPointCount(red.Theme_ranking(), 1);
    Tap("CanvasRoot/Canvas/HomePanel(Clone)/rightBtns/rankingBtn");
    RankingWindow& window = Ranking();
    EXPECT_TRUE(Find(kRanking + "/rankingToggle/red")->activeSelf());
    EXPECT_TRUE(window.themeGroup->activeSelf());
    EXPECT_EQ(window.themeTabText->text, Lang(10069));
    EXPECT_EQ(window.rankingTabText->text, Lang(10067));
    EXPECT_TRUE(Script("screenshot " + (Shots() / "ranking-window-themes.png").string()).ok);

    // An off on its own changes nothing.
    window.OnRankingTab(false);
    EXPECT_TRUE(window.themeGroup->activeSelf());
    EXPECT_EQ(red.GetRedpointCount(red.Theme_ranking()), 1);

    Tap(kRanking + "/rankingToggle");
    EXPECT_FALSE(window.themeGroup->activeSelf());
    EXPECT_TRUE(window.rankingGroup->activeSelf());
    EXPECT_EQ(window.rankingTabText->color, window.selectedColor);
    EXPECT_EQ(window.themeTabText->color, window.unselectedColor);
    EXPECT_EQ(red.GetRedpointCount(red.Theme_ranking()), 0);
    EXPECT_FALSE(Find(kRanking + "/rankingToggle/red")->activeSelf());
    // The ranking tab is on here, so an off for the theme tab must not bring its group back or
    // hide the other.
    window.OnThemeTab(false);
    EXPECT_TRUE(window.rankingGroup->activeSelf());
    // A second tap on the tab that is on keeps it.
    Tap(kRanking + "/rankingToggle");
    EXPECT_TRUE(window.rankingGroup->activeSelf());
    Tap(kRanking + "/themeToggle");
    EXPECT_TRUE(window.themeGroup->activeSelf());
    EXPECT_FALSE(window.rankingGroup->activeSelf());

    // Closed, the window hears no more of the badge.
    Tap(kRanking + "/BG/closeButton");
    Step(2);
    EXPECT_FALSE(IsOpen("RankingWindow"));
    red.SetPointCount(red.Theme_ranking(), 1);
    // Nothing is asserted afterwards: the change of the badge and the steps only have to pass
    // without reaching the closed window.
    Step(70);
}

TEST_F(RankingWindows, NotUpWindowShowsBothScoresAndWritesNothing) {
    StartToHome();
    // Changes the best score in memory only; the saved record read below is the reference for the
    // check at the end.
    Data().playerRankingData.rankingScore = 850;
    auto& store = Zel::LocalDataManager::Instance().globleFile;
    const auto saved = store.Get<RankingNPCData>(Data().playerRankingDataKey, RankingNPCData{});
    // `auto` copies the list, so the comparison at the end is with the state before the window
    // opened, not with the live list.
    const auto league = Data().NPCDataList;
    const int diamonds = Zel::GameData::Instance().Diamond();
    Zel::PanelController::Instance().Open("RankingNotUpWindow", {820});
    Step(2);
    const std::string bg = kWindows + "rankingNotUpWindow(Clone)/BG";
    EXPECT_EQ(Text(bg + "/bestText"), "Best score: 850");
    EXPECT_EQ(Text(bg + "/nowText"), "This score: 820");
    EXPECT_EQ(Text(bg + "/titleText"), Lang(10049));
    EXPECT_TRUE(Script("screenshot " + (Shots() / "ranking-not-up.png").string()).ok);
    Tap(bg + "/closeButton");
    Step(2);
    EXPECT_FALSE(IsOpen("RankingNotUpWindow"));
    EXPECT_EQ(store.Get<RankingNPCData>(Data().playerRankingDataKey, RankingNPCData{}), saved);
    EXPECT_EQ(Data().playerRankingData.rankingScore, 850);
    EXPECT_EQ(Data().NPCDataList, league);
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), diamonds);
}

TEST_F(RankingWindows, UpWindowClimbsSavesAtOnceRunsItsTimelineAndGrantsTheSlotsDiamonds) {
    StartToHome();
    const auto& league = Data().NPCDataList;
    // A score that row t beats and rows t + 1 to 499 do not.
    int t = 300;
    // Moves up past equal scores until row t is strictly above row t + 1. With 410, 400, 400 in
    // rows 299 to 301, t goes from 300 to 299 and the score becomes 400, which ties with row 300
    // and passes it, but is beaten by row 299.
    while (league[static_cast<std::size_t>(t)].rankingScore == league[static_cast<std::size_t>(t) + 1].rankingScore)
        --t;
    const int score = league[static_cast<std::size_t>(t) + 1].rankingScore;
    // A copy, taken before the window moves the player into the slot; the expected score and
    // diamonds are compared with it after the climb.
    const RankingNPCData target = league[static_cast<std::size_t>(t)];
    const int diamondsBefore = Zel::GameData::Instance().Diamond();
    Zel::PanelController::Instance().Open("RankingUpWindow", {score});
    auto* window = dynamic_cast<RankingUpWindow*>(Zel::PanelController::Instance().GetPanel("RankingUpWindow"));
    ASSERT_NE(window, nullptr);
    // Tracks the window's lifetime, as the raw pointer may not be used after the window closes.
    engine::Ref<RankingUpWindow> alive(window);
    EXPECT_TRUE(window->climbing);
    EXPECT_EQ(window->targetSlot, t);
    // The player starts at 499, so rows t + 1 to 499 are passed: 199 of them if t is 300.
    EXPECT_EQ(window->rowCount, 499 - t);
    EXPECT_EQ(window->gridView->Items().front().ID(), t + 1);
    EXPECT_EQ(window->gridView->Items().back().ID(), 499);
    // Saved before the animation starts, with the badge.
    EXPECT_EQ(Data().playerRankingData.rankIndex, t);
    // Read back from the store, because a changed value in memory would not show that it was
    // saved.
    EXPECT_EQ(Zel::LocalDataManager::Instance().globleFile.Get<RankingNPCData>(Data().playerRankingDataKey).rankIndex,
              t);
    EXPECT_EQ(RedPointManager::Instance().GetRedpointCount(RedPointManager::Instance().Theme_ranking()), 1);
    EXPECT_FALSE(Shown(kUp + "/BG/closeButton"));
    EXPECT_EQ(Text(kUp + "/myRankingGroup/rankCountText"), std::to_string(t + 1));
    // The player takes over the score of the slot reached, not the lower score that was passed in.
    EXPECT_EQ(Text(kUp + "/myRankingGroup/scoreCountText"), std::to_string(target.rankingScore));

    const std::string mask = kUp + "/animMask";
    // The waits add up to 0.7, 0.8, 2.0, 3.0, 4.0, 4.4 and 5.3 s. The times noted beside them are
    // when a step begins; from 1.3 s on, the check comes somewhat later, when the step is under
    // way or over.
    Wait(0.7f);
    EXPECT_FALSE(Shown(mask));
    Wait(0.1f);  // 0.8 s: raised
    EXPECT_TRUE(Shown(mask));
    EXPECT_FALSE(Find(kUp + "/myRankingGroup/light")->activeSelf());
    Wait(1.2f);  // 1.3 s: the list scrolls under the glowing row
    EXPECT_TRUE(Find(kUp + "/myRankingGroup/light")->activeSelf());
    // The player's row is held at 234 while the list scrolls and stands at 520 once the ribbons
    // are out; the tolerance of 1 allows small differences in the animated position.
    EXPECT_NEAR(Need(kUp + "/myRankingGroup").rect().anchoredPosition().y, 234, 1);
    Wait(1.0f);
    EXPECT_TRUE(Script("screenshot " + (Shots() / "ranking-up-climbing.png").string()).ok);
    Wait(1.0f);  // 3.3 s: ribbons
    EXPECT_TRUE(Find(kUp + "/caidai0")->activeSelf());
    EXPECT_TRUE(Find(kUp + "/caidai1")->activeSelf());
    EXPECT_FALSE(Shown(mask));
    EXPECT_NEAR(Need(kUp + "/myRankingGroup").rect().anchoredPosition().y, 520, 1);
    Wait(0.4f);  // 3.7 s
    EXPECT_FALSE(Find(kUp + "/myRankingGroup/light")->activeSelf());
    Wait(0.9f);  // 4.6 s
    ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
    EXPECT_TRUE(Find(kWindows + "RewardCurrencyWindow(Clone)/Content/C")->activeSelf());  // OK only
    EXPECT_TRUE(Script("screenshot " + (Shots() / "ranking-up-reward.png").string()).ok);
    Tap(kWindows + "RewardCurrencyWindow(Clone)/Content/C/OKBtn");
    Step(30);
    // Uses the slot's diamonds from the copy, checked only after OK has been tapped and both
    // windows have had time to close.
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), diamondsBefore + target.diamond);
    EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
    EXPECT_FALSE(IsOpen("RankingUpWindow"));
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(RankingWindows, ClimbPastNoRowSkipsTheScrollAndStillGrantsTheSlot) {
    StartToHome();
    const RankingNPCData last = Data().NPCDataList[499];
    // Makes sure that a score of 1 is below the last row. It still beats the fresh player's best
    // of 0, so the window treats it as a climb that passes no row.
    ASSERT_GT(last.rankingScore, 1);
    const int diamondsBefore = Zel::GameData::Instance().Diamond();
    Zel::PanelController::Instance().Open("RankingUpWindow", {1});
    auto* window = dynamic_cast<RankingUpWindow*>(Zel::PanelController::Instance().GetPanel("RankingUpWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->climbing);
    EXPECT_EQ(window->rowCount, 0);
    EXPECT_TRUE(window->gridView->Items().empty());
    EXPECT_EQ(Data().playerRankingData.rankingScore, last.rankingScore);
    // 3.4 s is just past the ribbons at 3.3 s, and the next wait reaches 4.7 s, past the reward at
    // 4.6 s: these steps keep their times without a scroll.
    Wait(3.4f);
    EXPECT_TRUE(Find(kUp + "/caidai0")->activeSelf());
    Wait(1.3f);
    ASSERT_TRUE(IsOpen("RewardCurrencyWindow"));
    Tap(kWindows + "RewardCurrencyWindow(Clone)/Content/C/OKBtn");
    Step(30);
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), diamondsBefore + last.diamond);
    EXPECT_FALSE(IsOpen("RankingUpWindow"));
    // An empty list must not log an error at any point of the animation.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(RankingWindows, NoClimbShowsTenRowsAndTheCloseButton) {
    StartToHome();
    Data().UpdatePlayerRanking(5);
    const int best = Data().playerRankingData.rankingScore;
    // A score equal to the best is not an improvement, so no climb starts. From slot 5 the list is
    // the top ten, beginning at 0.
    Zel::PanelController::Instance().Open("RankingUpWindow", {best});
    auto* window = dynamic_cast<RankingUpWindow*>(Zel::PanelController::Instance().GetPanel("RankingUpWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->climbing);
    ASSERT_EQ(window->gridView->Items().size(), 10u);
    EXPECT_EQ(window->gridView->Items().front().ID(), 0);
    EXPECT_TRUE(Shown(kUp + "/BG/closeButton"));
    // Longer than the 4.6 s after which a climb would bring up the reward.
    Wait(5);
    EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
    Tap(kUp + "/BG/closeButton");
    Step(2);
    EXPECT_FALSE(IsOpen("RankingUpWindow"));
}

TEST_F(RankingWindows, ScriptEntersAThemeContestFromTheRankingWindowAndAPracticeFromThePracticeWindow) {
    StartToHome();
    const fs::path dir = Shots();
    const std::string home = "CanvasRoot/Canvas/HomePanel(Clone)";
    // Commands are separated by the newlines inside the literals, so each must keep its own; on a
    // failure, `line` in the result tells which one it was.
    auto theme = Script("tap " + home +
                        "/rightBtns/rankingBtn\n"
                        "wait 1\n"
                        "expect " +
                        kRanking +
                        " active\n"
                        "screenshot " +
                        (dir / "script-ranking-window.png").string() +
                        "\n"
                        "tap " +
                        ThemeBanner(1) +
                        "/enterButton\n"
                        "wait 0.5\n"
                        "expect CanvasRoot/Canvas/DressPanel(Clone) active\n");
    EXPECT_TRUE(theme.ok) << "line " << theme.line << ": " << theme.message;
    EXPECT_EQ(DressDouble::type, DressSceneType::Theme);
    // The keys of ThemeData run one above the banner slots: the banner at index 1 is entry 2.
    EXPECT_EQ(DressDouble::theme, Data().ThemeData.at(2).theme);
    EXPECT_FALSE(DressDouble::homeOpenAtShow);
    EXPECT_FALSE(IsOpen("RankingWindow"));

    // Back home, as the dress-up screen's home button will do.
    Zel::PanelController::Instance().Close("DressPanel");
    Zel::PanelController::Instance().Open("HomePanel");
    Step(5);
    PickPractise();
    const int index = OpenPractiseIndex();
    auto practice = Script("tap " + home +
                           "/rightBtns/practiseBtn\n"
                           "wait 1.2\n"
                           "expect " +
                           kPractise +
                           " active\n"
                           "screenshot " +
                           (dir / "script-practise-window.png").string() +
                           "\n"
                           "tap " +
                           PractiseBanner(index) +
                           "/enterBtn\n"
                           "wait 0.5\n"
                           "expect CanvasRoot/Canvas/DressPanel(Clone) active\n");
    EXPECT_TRUE(practice.ok) << "line " << practice.line << ": " << practice.message;
    EXPECT_EQ(DressSceneType::Practise, DressDouble::type);
    EXPECT_EQ(DressDouble::theme, Data().practiseId[static_cast<std::size_t>(index)]);
    // One opening from each script; the count is not reset within a test.
    EXPECT_EQ(DressDouble::shown, 2);
}

}  // namespace

namespace {

// Nothing opens the combined window; opened by hand its banners start practices with no limit
// and leave the home screen open.
TEST_F(RankingWindows, CombinedWindowStartsPracticesWithoutTheLimitAndFillsItsLeague) {
    StartToHome();
    PickPractise();
    // 25 is far past the limit of ten, so an entry without the dialog shows that this window does
    // not test it.
    Data().PracticeGetRewardCount(25);
    Zel::PanelController::Instance().Open("RankingAndEventMainWindow");
    Wait(1.2f);
    const std::string window = kWindows + "rankingAndEventMainWindow(Clone)";
    EXPECT_EQ(Text(window + "/eventGroup/ScrollView/Viewport/Content/banner_1/countDownText"),
              Zel::Tools::GetTimeToHMS(Data().practiseRemaining, Zel::Tools::TimeFormat::HMS));
    // A fresh player: score 0 and index 499, shown as 500. In this window the score stands in
    // starCountText.
    EXPECT_EQ(Text(window + "/rankingGroup/top/myRankingGroup/starCountText"), "0");
    EXPECT_EQ(Text(window + "/rankingGroup/top/myRankingGroup/rankCountText"), "500");
    // The banner names count from 0, so banner_2 is the third id, 201.
    Tap(window + "/eventGroup/ScrollView/Viewport/Content/banner_2/enterButton");
    Step(2);
    EXPECT_EQ(DressDouble::shown, 1);
    EXPECT_EQ(DressDouble::type, DressSceneType::Practise);
    EXPECT_EQ(DressDouble::theme, 201);
    // The opposite of PractiseEventWindow, which closes the home screen before the dress-up screen
    // shows.
    EXPECT_TRUE(DressDouble::homeOpenAtShow);
    EXPECT_FALSE(IsOpen("RankingAndEventMainWindow"));
}

}  // namespace
