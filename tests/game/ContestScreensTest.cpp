// A main-line contest's way in, as a player meets it: the matching screen's country and theme,
// its opponent roulette and theme wheel, the versus screen that hands over to the dress-up
// screen, and the developer panel with its contest jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "contests/CityBannerScrollView.h"
#include "contests/MatchPanel.h"
#include "contests/ScrollView.h"
#include "contests/VSPanel.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/GameLanuch.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/EventAnalyticsSDK.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "services/analytics/ProductAnalytics.h"
#include "support/StartedGame.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the dress-up screen: counts its openings and what was still open then.
class DressPanelDouble : public Zel::PanelBase {
public:
    // Static because the panel controller creates the double and a test holds no pointer to it.
    // The two flags mean something only once shown is above 0, as each showing overwrites them and
    // SetUp resets just the counters.
    static inline int made = 0;
    static inline int shown = 0;
    static inline bool homeOpenAtShow = false;
    static inline bool matchOpenAtShow = false;

    // Counts instances rather than openings, which is how the city jump test tells a newly built
    // screen from the same one shown again.
    void OnInit() override {
        templatePath = Zel::AssetsDataPath::DressPanel;
        cacheType = Zel::CacheType::RealTime;
        ++made;
    }
    // The open screens have to be recorded here: home is closed just before this moment and
    // matching just after, so a test looking later would find both gone and learn nothing of the
    // order.
    void OnShow(const Zel::PanelArgs&) override {
        ++shown;
        Zel::PanelController& panels = Zel::PanelController::Instance();
        homeOpenAtShow = panels.GetPanel("HomePanel") != nullptr;
        matchOpenAtShow = panels.GetPanel("MatchPanel") != nullptr;
    }
};

// Length of one stepped frame. The 0.06 s tolerance in the timing checks is a little over three of
// these (0.05 s).
constexpr float kFrame = 1.0f / 60;

class ContestScreens : public testsupport::StartedGame {
protected:
    ContestScreens() : StartedGame(nullptr, kFrame, kFrame) { coverChecked = false; }
    // The folder comes before any Start, which passes its path into the game's configuration. The
    // counters outlive a test within one process, so they go back to zero here.
    void SetUp() override {
        StartedGame::SetUp();
        FreshRoot();
        Zel::PanelController::Register<DressPanelDouble>("DressPanel");
        DressPanelDouble::made = DressPanelDouble::shown = 0;
    }
    // A resources folder of the shipped files and a dress-up screen template; tables are read
    // once per path, so a changed table needs a folder of its own.
    void FreshRoot() {
        // The counter separates folders within one process and the process id separates test
        // processes running side by side: process 4242 gets contest-screens-4242-0, then
        // contest-screens-4242-1.
        static int counter = 0;
        if (!root.empty()) fs::remove_all(root);
        root = fs::temp_directory_path() /
               ("contest-screens-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left this folder behind, and a copy without
        // an overwrite option fails on files that already exist.
        fs::remove_all(root);
        fs::copy(VESTRO_RESOURCES_DIR, root, fs::copy_options::recursive);
        // Written after the copy, which brings the Panels folder with it; an output stream does
        // not create missing directories. The temporary stream closes at the end of the statement,
        // so the file is complete before the game can read it.
        std::ofstream(root / "Vestro/Prefabs/Panels/DressPanel.json")
            << R"({"name": "DressPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                  "components": [{"type": "CanvasGroup"}, {"type": "Image", "color": "#C9E7F5FF"}],
                  "children": [{"name": "Text", "rect": {"size": [900, 200]},
                                "components": [{"type": "Text", "text": "DressPanel", "size": 90}]}]})";
        Zel::SetTableRoot(root.string());
    }
    // The folder is deleted last, so that whatever the base class still does while ending the game
    // finds its files in place.
    void TearDown() override {
        StartedGame::TearDown();
        fs::remove_all(root);
    }

    // The game from its first frame; a returning player unless the tutorial is asked for.
    void Start(bool gm = false, bool tutorial = false, int trophies = 0) {
        // Tables, tutorial flags and trophies must all be settled before OpenMatch, because
        // opening the matching screen is what picks the country and the theme.
        StartInMemory(
            [tutorial] {
                if (!tutorial) {
                    PlayerPrefsData::IsGuideComplete(true);
                    PlayerPrefsData::IsGuide(false);
                }
            },
            Config(root.string()), gm);
        // Zero leaves the count as the start set it, so a test that needs a real 0 relies on the
        // fresh in-memory start.
        if (trophies) PlayerPrefsData::TrophyCount(trophies);
    }
    void StartToHome(bool gm = false) {
        Start(gm);
        Wait(5);
        // A fatal assertion inside a helper returns from the helper alone; the calling test
        // carries on with its next line.
        ASSERT_TRUE(IsOpen("HomePanel"));
    }
    // What the home screen's start button does.
    MatchPanel& OpenMatch() {
        // The panel has to exist as soon as Open returns, since the pointer is dereferenced
        // without a frame in between.
        Zel::PanelController::Instance().Open("MatchPanel");
        return *Match();
    }
    // Null both when no such panel is open and when the panel under that name is of another type.
    MatchPanel* Match() { return dynamic_cast<MatchPanel*>(Zel::PanelController::Instance().GetPanel("MatchPanel")); }
    // The frame stepped here puts a following OpenMatch in a later frame than the close.
    void CloseMatch() {
        Zel::PanelController::Instance().Close("MatchPanel");
        Step(1);
    }

    // Game seconds since the app started, script steps included.
    static float Clock() { return engine::Time::Get().time(); }
    // Seconds from now until the wheel stops (the start button shows), at most `limit`.
    float UntilStopped(MatchPanel& match, float limit = 10) {
        // Game time is measured, not wall time, so the result does not depend on the speed of the
        // machine. A wheel already at rest gives 0. Reaching the limit is not an error here: the
        // result is then about `limit`, and the caller's own check has to catch it.
        const float from = Clock();
        while (!match.WheelStopped() && Clock() - from < limit) Step(1);
        return Clock() - from;
    }
    bool Active(const std::string& path) { return Shows(path); }
    std::string Text(const std::string& path) { return TextAt(path); }
    using StartedGame::Tap;
    void Tap(const std::string& path) { TapFound(path); }
    GameManager& Game() { return *GameManager::Instance(); }
    // Keeps the wheel's order, so a position in this list can be compared with currentThemeIDIndex
    // and with the scroll view's SelectedIndex.
    static std::vector<int> WheelIds(MatchPanel& match) {
        std::vector<int> ids;
        for (const auto& item : match._scrollView->Items()) ids.push_back(item.ID());
        return ids;
    }
    // The banner nearest the wheel's middle.
    CityBannerScrollView* MiddleBanner(MatchPanel& match) {
        // A position of 0.5 is the middle of the wheel. On equal distance the first cell found
        // stays, and a wheel without cells gives null, so tests assert on the result before
        // relying on it.
        CityBannerScrollView* best = nullptr;
        for (auto* cell : match._scrollView->object().FindComponents<CityBannerScrollView>())
            if (!best || std::fabs(cell->currentPosition - 0.5f) < std::fabs(best->currentPosition - 0.5f)) best = cell;
        return best;
    }
    // Replaces "Table/country" with these rows.
    void CountryRows(const std::vector<std::string>& rows) {
        // Writes a JSON array with a row on each line and a comma after every row but the last. It
        // has to run before Start on a folder whose country table has not been read yet.
        std::string text = "[\n";
        for (std::size_t i = 0; i < rows.size(); ++i) text += rows[i] + (i + 1 < rows.size() ? ",\n" : "\n");
        std::ofstream(root / "Table/country.json", std::ios::binary) << text << "]";
    }
    // Only the columns that matter to choosing a country vary; `use` is pasted in as raw JSON.
    // Row(11, 1, 10) is theme 11 of country 1, open from 10 trophies.
    static std::string Row(int id, int city, int unlock, const char* use = "[0,2]") {
        return R"({"ID":)" + std::to_string(id) + R"(,"SceneID":"bg_101","use":)" + use + R"(,"cityID":)" +
               std::to_string(city) + R"(,"cityName":22001,"unlock":)" + std::to_string(unlock) +
               R"(,"topicName":21101,"type":[1]})";
    }

    // The current resources folder, owned by the fixture: FreshRoot replaces it and TearDown
    // deletes it.
    fs::path root;
};

// Each row plays a whole game start. The trophies choose the country and its wheel, while the
// tutorial then overrides country and theme but leaves the wheel as built.
TEST_F(ContestScreens, CountryFollowsTheTrophiesAndTheTutorialForcesItsFirstContest) {
    struct Case {
        int trophies;
        bool tutorial;
        int country;
        std::vector<int> wheel;
        bool forced;  // theme 102 whatever was drawn
    };
    // 59 and 60 sit on either side of the step from country 0 to country 1. 300 trophies would
    // give country 3, whose wheel appears, yet the tutorial still expects country 0.
    const std::vector<Case> cases{
        {0, false, 0, {101, 102, 103}, false},
        {59, false, 0, {101, 102, 103}, false},
        {60, false, 1, {201, 202, 203}, false},
        {349, false, 3, {401, 402, 403}, false},
        {432, false, 4, {501, 502, 503}, false},
        {0, true, 0, {101, 102, 103}, true},
        // The wheel is built before the tutorial moves the contest home, so 102 is not on it.
        {300, true, 0, {401, 402, 403}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("trophies " + std::to_string(c.trophies) + (c.tutorial ? " in the tutorial" : ""));
        Start(false, c.tutorial, c.trophies);
        MatchPanel& match = OpenMatch();
        EXPECT_EQ(Game().CountryID, c.country);
        EXPECT_EQ(WheelIds(match), c.wheel);
        // The theme is drawn, so an unforced row can check only that it belongs to the country's
        // wheel.
        if (c.forced)
            EXPECT_EQ(Game().themeID, 102);
        else
            EXPECT_NE(std::find(c.wheel.begin(), c.wheel.end(), Game().themeID), c.wheel.end());
        // A theme missing from the wheel makes find return the end. With 102 against {401, 402,
        // 403}, `at` is 3, equal to the size, so the screen must report -1.
        const int at = static_cast<int>(std::find(c.wheel.begin(), c.wheel.end(), Game().themeID) - c.wheel.begin());
        EXPECT_EQ(match.currentThemeIDIndex, at < static_cast<int>(c.wheel.size()) ? at : -1);
        EXPECT_EQ(Game().exitpanel, ExitPanelType::matchpanel);
        // Every banner shows the drawn picture of its own theme, not another's or a placeholder.
        int shown = 0;
        for (auto* cell : match._scrollView->object().FindComponents<CityBannerScrollView>()) {
            // Cells with a negative index hold no theme, and casting that index to an unsigned
            // size would read far outside c.wheel.
            if (cell->Index() < 0) continue;
            const std::shared_ptr<engine::Sprite>& picture = cell->image->sprite();
            ASSERT_TRUE(picture);
            EXPECT_FALSE(picture->IsMissing()) << picture->Name();
            EXPECT_EQ(picture->Name(), std::to_string(c.wheel[static_cast<std::size_t>(cell->Index())]));
            ++shown;
        }
        // Without this count the picture checks would pass on a wheel that has no banner at all.
        EXPECT_GT(shown, 0);
        // Ends this row's game before the next Start, so that no drawn theme or tutorial state
        // carries over into the next row.
        app.reset();
        Forget();
    }
}

TEST_F(ContestScreens, CountryRowsAreRankedByUnlockWithTheLaterRowWinningATie) {
    // Country 0 needs the most trophies, so a count below every row shows what is kept.
    CountryRows({Row(11, 1, 10), Row(12, 2, 10), Row(13, 3, 20), Row(14, 0, 30)});
    // The replaced table must be on disk by now, because a table is read once per path.
    Start();
    // At 3 trophies no row is reached and the initial country 0 stays. At 10, rows 11 and 12 tie
    // and the later one gives country 2. 25 reaches row 13, country 3. Back at 3 nothing is
    // reached again, so 3 is kept rather than reset to 0. 30 and 432 both reach row 14, country 0.
    const std::vector<std::pair<int, int>> steps{{3, 0}, {10, 2}, {25, 3}, {3, 3}, {30, 0}, {432, 0}};
    for (auto [trophies, country] : steps) {
        SCOPED_TRACE("trophies " + std::to_string(trophies));
        PlayerPrefsData::TrophyCount(trophies);
        OpenMatch();
        EXPECT_EQ(Game().CountryID, country);
        CloseMatch();
    }
}

TEST_F(ContestScreens, EveryThemeOfACountryComesUpOnceBeforeAnyRepeats) {
    Start();
    std::vector<int> seen;
    for (int round = 0; round < 3; ++round) {
        // Opening the screen is what draws a theme; closing it does not give the theme back.
        OpenMatch();
        seen.push_back(Game().themeID);
        CloseMatch();
    }
    // The order of the draw is free, so the three themes are sorted before they are compared.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(Game().appearTheme.size(), 3u);
    // A full round starts over with the fourth contest.
    OpenMatch();
    // The list of used themes had three entries and now holds just the one drawn now: it is
    // cleared when a draw finds every theme used, not at the end of the third contest.
    EXPECT_EQ(Game().appearTheme, std::vector<int>{Game().themeID});
    CloseMatch();

    OpenMatch();
    EXPECT_EQ(Game().appearTheme.size(), 2u);
    CloseMatch();
    // A new country forgets the old one's themes.
    PlayerPrefsData::TrophyCount(60);
    // 60 trophies lead to country 1. The old list had two entries from country 0, so a list of
    // exactly one new theme shows it was cleared before the draw.
    OpenMatch();
    EXPECT_EQ(Game().appearCountryID, 1);
    EXPECT_EQ(Game().appearTheme, std::vector<int>{Game().themeID});
    EXPECT_GE(Game().themeID, 201);
    EXPECT_LE(Game().themeID, 203);
}

TEST_F(ContestScreens, RouletteThenSlideThenWheelThenStartButtonOnTime) {
    StartToHome();
    MatchPanel& match = OpenMatch();
    const std::string bg = "CanvasRoot/Canvas/MatchPanel(Clone)/BG";
    // The references below are used over several game seconds; this one lets the end of the test
    // confirm that the same panel survived them all.
    engine::Ref<MatchPanel> alive(&match);
    engine::SceneObject& heads = *match.HeadContent;
    engine::CanvasGroup& wheel = *match.CityContent_CG;

    EXPECT_EQ(Text(bg + "/HeadContent/PlayerHead/Text"), "You");
    EXPECT_EQ(Text(bg + "/TitleText"), "Finding an Opponent");
    EXPECT_EQ(Text(bg + "/StartButton/Text"), "Start");
    EXPECT_EQ(Text(bg + "/HeadContent/OtherHead/Text"), "");
    // The opponent's name is still empty at 1.15 s and filled in at 1.25 s, which pins the end of
    // the roulette between the two.
    Wait(1.15f);
    EXPECT_EQ(Text(bg + "/HeadContent/OtherHead/Text"), "");
    EXPECT_GT(match.otherHead->ShownIndex(), 2);  // the pictures flicked through
    Wait(0.1f);
    // The opponent is found: its name and picture go to the game state.
    const auto& names = Zel::CommonData::Instance().dic_PlayerNameData;
    ASSERT_TRUE(names.ContainsKey(Game().NPCNameID));
    EXPECT_EQ(Text(bg + "/HeadContent/OtherHead/Text"), names.at(Game().NPCNameID).Name);
    ASSERT_NE(Game().NPCHead, nullptr);
    // Compares the sprite itself and not its name, so the versus screen later receives the very
    // picture the roulette stopped on.
    EXPECT_EQ(Game().NPCHead, Find(bg + "/HeadContent/OtherHead/HeadImg")->GetComponent<engine::Image>()->sprite());

    // Half a second still, half a second down to -304, then the wheel fades in over 0.3 s.
    Wait(0.4f);
    EXPECT_FLOAT_EQ(heads.rect().anchoredPosition().y, 0);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(heads.rect().anchoredPosition().y, -304);
    EXPECT_LT(wheel.alpha, 1);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(wheel.alpha, 1);

    // Steps every 0.2 s from the fade's end (2.5 s), the button 0.3 s after the last one.
    const int steps = 3 * 4 - match.currentThemeIDIndex;
    const float elapsed = 1.15f + 0.1f + 0.4f + 0.6f + 0.3f;
    const float stopped = elapsed + UntilStopped(match);
    // The first step falls on the fade's end, hence steps - 1 intervals. With 11 steps that is 2.5
    // + 2.0 + 0.3 = 4.8 s; over the three possible themes the stop lies between 4.6 s and 5.0 s.
    EXPECT_NEAR(stopped, 2.5f + (steps - 1) * 0.2f + 0.3f, 0.06f);
    EXPECT_TRUE(Active(bg + "/StartButton"));
    EXPECT_EQ(match.refCount, steps);
    EXPECT_EQ(match.scrollCount, steps);
    // The start button may show while the last banner is still moving, so the positions are read
    // after half a second of rest.
    Wait(0.5f);
    EXPECT_EQ(match._scrollView->Context().SelectedIndex, match.currentThemeIDIndex);
    CityBannerScrollView* middle = MiddleBanner(match);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->Index(), match.currentThemeIDIndex);
    EXPECT_TRUE(middle->Pos());
    // The banner's text is found in two lookups: the theme gives a topicName key, and the language
    // table gives the text for that key.
    EXPECT_EQ(middle->message->text,
              Zel::CommonData::Instance()
                  .LanguageData.at(Zel::CommonData::Instance().dic_ThemeData.at(Game().themeID).topicName)
                  .text);
    EXPECT_FLOAT_EQ(middle->image->color.a, 1);
    ASSERT_TRUE(alive.get());

    // Saved under the build folder and not under root, which TearDown deletes.
    const fs::path shot = fs::path(VESTRO_BINARY_DIR) / "screenshots" / "contest-match.png";
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(Script("screenshot " + shot.string()).ok);
}

TEST_F(ContestScreens, WheelStopsWhereItsStepsLead) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;  // empty: the sample table
        bool tutorial;
        int trophies;
        int steps;
        int stopsAt;
    };
    // One theme takes 4 * 1 - 0 = 4 steps and stops after 2.5 + 0.6 + 0.3 = 3.4 s. A theme off the
    // wheel has index -1, so 4 * 3 + 1 = 13 steps and a stop after 5.2 s; 13 back from banner 0 on
    // three banners is banner 2.
    const std::vector<Case> cases{
        {"one theme", {Row(101, 0, 0)}, false, 0, 4, 0},
        // The tutorial's theme is not on country 3's wheel: 13 steps leave it on the last banner.
        {"theme off the wheel", {}, true, 300, 13, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.rows.empty()) CountryRows(c.rows);
        Start(false, c.tutorial, c.trophies);
        MatchPanel& match = OpenMatch();
        EXPECT_NEAR(UntilStopped(match), 2.5f + (c.steps - 1) * 0.2f + 0.3f, 0.06f);
        EXPECT_EQ(match.refCount, c.steps);
        Wait(0.5f);
        EXPECT_EQ(match._scrollView->Context().SelectedIndex, c.stopsAt);
        ASSERT_NE(MiddleBanner(match), nullptr);
        EXPECT_EQ(MiddleBanner(match)->Index(), c.stopsAt);
        app.reset();
        Forget();
        // The first case has overwritten the country table in its folder, and the next one needs
        // the shipped table back, under a path that has not been read yet.
        FreshRoot();
    }
}

TEST_F(ContestScreens, BannerTapsAndDragsDuringTheSpinChangeNothing) {
    StartToHome();
    MatchPanel& match = OpenMatch();
    const int theme = Game().themeID;
    const int steps = 3 * 4 - match.currentThemeIDIndex;
    // The stop is timed from the opening, because the taps and the drag use up game time of their
    // own.
    const float opened = Clock();
    // At 2.7 s the wheel has been turning for 0.2 s, and its earliest possible stop is at 4.6 s,
    // which leaves time for the taps and the drag.
    Wait(2.7f);  // spinning
    ASSERT_FALSE(match.WheelStopped());
    for (int i = 0; i < 6; ++i) {
        // A neighbour of the middle banner, in sight.
        for (auto* cell : match._scrollView->object().FindComponents<CityBannerScrollView>())
            if (!cell->Pos() && std::fabs(cell->currentPosition - 0.5f) < 0.4f) {
                // One neighbour a round is enough. The banner in the middle is left out because
                // tapping it would ask for no movement and prove nothing.
                Tap(cell->button->object());
                break;
            }
        Wait(0.1f);
    }
    EXPECT_TRUE(Script("drag CanvasRoot/Canvas/MatchPanel(Clone)/BG/CityContent 400 0 0.2").ok);
    UntilStopped(match);
    // The same formula as for an untouched wheel: input during the spin may neither delay nor
    // shorten it.
    EXPECT_NEAR(Clock() - opened, 2.5f + (steps - 1) * 0.2f + 0.3f, 0.06f);
    ASSERT_TRUE(match.WheelStopped());
    Wait(0.5f);
    EXPECT_EQ(Game().themeID, theme);
    EXPECT_EQ(match._scrollView->Context().SelectedIndex, match.currentThemeIDIndex);
    EXPECT_EQ(MiddleBanner(match)->Index(), match.currentThemeIDIndex);

    // Once stopped, a tapped banner is selected, and the contest's theme still stands.
    CityBannerScrollView* other = nullptr;
    for (auto* cell : match._scrollView->object().FindComponents<CityBannerScrollView>())
        if (cell->object().activeInHierarchy() && cell->Index() != match.currentThemeIDIndex &&
            std::fabs(cell->currentPosition - 0.5f) < 0.45f)
            other = cell;
    // The search does not stop at the first match, so with a neighbour on each side the last one
    // found is tapped.
    ASSERT_NE(other, nullptr);
    // Read before the tap, so that the later checks rest on the banner that was tapped and not on
    // what its cell shows after the wheel has moved.
    const int picked = other->Index();
    Tap(other->button->object());
    Wait(0.5f);
    EXPECT_EQ(match._scrollView->Context().SelectedIndex, picked);
    EXPECT_EQ(MiddleBanner(match)->Index(), picked);
    EXPECT_EQ(Game().themeID, theme);
}

TEST_F(ContestScreens, StartOpensTheVersusScreenWhoseEventsHandOverToTheDressUpScreen) {
    StartToHome();
    OpenMatch();
    // The longest spin, 12 steps, ends at 5.0 s, so the start button is there whichever theme was
    // drawn.
    Wait(6);
    const int theme = Game().themeID;
    // A wrong value on purpose: without it, the MainLine check below could pass even if the button
    // did not set the type.
    Game().dressSceneType = DressSceneType::Practise;
    Tap("CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton");
    EXPECT_TRUE(IsOpen("VSPanel"));
    EXPECT_NE(Find("CanvasRoot/CanvasWindows/VSPanel(Clone)"), nullptr);
    EXPECT_EQ(Game().dressSceneType, DressSceneType::MainLine);
    // Counting the events as well as checking their theme catches both a missing report and a
    // doubled one.
    int started = 0;
    for (auto& line : app->Service<services::analytics::ProductAnalytics>().Lines())
        if (line["kind"] == "event" && line["name"] == "vorla_startgame") {
            ++started;
            EXPECT_EQ(line["properties"]["topicid"], theme);
        }
    EXPECT_EQ(started, 1);
    // The opponent's picture from the roulette faces the player's own.
    auto* npc = Find("CanvasRoot/CanvasWindows/VSPanel(Clone)/BG/NPCHead")->GetComponent<engine::Image>();
    EXPECT_EQ(npc->sprite(), Game().NPCHead);

    // The animation runs at 0.67 of its speed: its events at 1.4 s and 1.9 s come at 2.09 s and 2.84 s.
    Wait(2.0f);
    EXPECT_TRUE(IsOpen("HomePanel"));
    EXPECT_TRUE(IsOpen("MatchPanel"));
    EXPECT_EQ(DressPanelDouble::shown, 0);
    const fs::path shot = fs::path(VESTRO_BINARY_DIR) / "screenshots" / "contest-versus.png";
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(Script("screenshot " + shot.string()).ok);
    Wait(0.2f);
    EXPECT_EQ(DressPanelDouble::shown, 1);
    // Taken inside the double's OnShow: home is already closed by then, while matching is still
    // open and closes afterwards.
    EXPECT_FALSE(DressPanelDouble::homeOpenAtShow);
    EXPECT_TRUE(DressPanelDouble::matchOpenAtShow);
    EXPECT_FALSE(IsOpen("HomePanel"));
    EXPECT_FALSE(IsOpen("MatchPanel"));
    EXPECT_TRUE(IsOpen("VSPanel"));
    Wait(0.7f);
    EXPECT_FALSE(IsOpen("VSPanel"));
    // The controller drops the panel first; its scene object is looked for one frame later.
    Step(1);
    EXPECT_EQ(Find("CanvasRoot/CanvasWindows/VSPanel(Clone)"), nullptr);
    EXPECT_TRUE(IsOpen("DressPanel"));
    EXPECT_EQ(DressPanelDouble::shown, 1);
}

TEST_F(ContestScreens, VersusBackgroundOnlyEverGrowsToCoverTheScreen) {
    struct Case {
        float w, h;
        float scale;  // 0: kept
    };
    // The expected factor is the larger of the two ratios, so that both sides are covered. For 900
    // x 1000 these are 1.2 and 1.92, giving 1.92. 2000 x 3000 gives 0.54 and 0.64, both below 1,
    // which is reported as 0. An exact fit gives 1.
    const std::vector<Case> cases{
        {540, 960, 2}, {900, 1000, 1.92f}, {540, 2400, 2}, {1600, 960, 2}, {2000, 3000, 0}, {1080, 1920, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(VSPanel::CoverScale(1080, 1920, c.w, c.h), c.scale, 1e-4f) << c.w << " x " << c.h;
}

TEST_F(ContestScreens, DeveloperPanelAndConsoleComeOnlyWithTheDeveloperSwitch) {
    for (bool gm : {false, true}) {
        SCOPED_TRACE(gm ? "developer switch on" : "developer switch off");
        // The log outlasts a game, so a device id line from an earlier start would spoil the pass
        // with the switch off.
        engine::Log::Clear();
        Start(gm);
        // Comparing with gm checks presence when the switch is on and absence when it is off in
        // one line.
        EXPECT_EQ(Find("CanvasRoot/CanvasTips/GMPanel(Clone)") != nullptr, gm);
        EXPECT_EQ(Find("CanvasRoot/CanvasTips/DebugConsole(Clone)") != nullptr, gm);
        EXPECT_EQ(engine::Log::Contains("GetDeviceId: --- >"), gm);
        if (gm) {
            const std::string id = Zel::EventAnalyticsSDK::Service().DeviceId();
            EXPECT_EQ(id.size(), 32u);
            EXPECT_TRUE(engine::Log::Contains("GetDeviceId: --- >" + id)) << "the id the analytics service reports";
        }
        app.reset();
        Forget();
    }
}

TEST_F(ContestScreens, PlayCountWidgetStepsTheCountAndShowsItsScriptedResult) {
    StartToHome(true);
    const std::string panel = "CanvasRoot/CanvasTips/GMPanel(Clone)";
    EXPECT_FALSE(Active(panel + "/Content"));
    Tap(panel + "/ContentlButton");
    ASSERT_TRUE(Active(panel + "/Content"));
    const auto& rows = Zel::CommonData::Instance().dic_WinLose;
    // The expected word comes from the table row, so the test follows changes to the table's
    // results; `at` throws if a key is missing.
    const auto said = [&](int key) { return rows.at(key).result ? "成功" : "失败"; };
    struct Case {
        const char* tap;  // empty: the count is set elsewhere
        int setTo;
        int count;
        int row;
    };
    // The row count doubles as the key of the last row, so the table's keys have to run from 1
    // without a gap.
    const int last = static_cast<int>(rows.size());
    // A count beyond the table keeps showing the last row: last + 5 and last + 6 both expect row
    // `last`, while the count itself goes on growing.
    const std::vector<Case> cases{
        {"PreLevel", 0, 1, 1},          {"NextLevel", 0, 2, 2},           {"NextLevel", 0, 3, 3}, {"PreLevel", 0, 2, 2},
        {"", last + 5, last + 5, last}, {"NextLevel", 0, last + 6, last}, {"", 1, 1, 1},
    };
    for (const Case& c : cases) {
        // An empty `tap` sets the count directly and steps no frame here, so the widget has to
        // follow the stored value and not just its own buttons.
        if (*c.tap)
            Tap(panel + "/Content/PlayCount/" + c.tap);
        else
            PlayerPrefsData::PlayCount(c.setTo);
        SCOPED_TRACE(std::string(c.tap) + " to " + std::to_string(c.count));
        EXPECT_EQ(PlayerPrefsData::PlayCount(), c.count);
        EXPECT_EQ(Text(panel + "/Content/PlayCount/Count"), std::to_string(c.count));
        EXPECT_EQ(Text(panel + "/Content/PlayCount/Result"), said(c.row));
    }
}

TEST_F(ContestScreens, CityJumpStartsAFreshMainLineContestInThatCity) {
    StartToHome(true);
    const std::string panel = "CanvasRoot/CanvasTips/GMPanel(Clone)";
    // Left over from a practice: the jump must not keep its scene type or a missing name key.
    Game().dressSceneType = DressSceneType::Practise;
    Game().NPCNameID = 0;
    Tap(panel + "/ContentlButton");
    Tap(panel + "/Content/Cities/City2");
    EXPECT_FALSE(Active(panel + "/Content"));  // folded away
    EXPECT_EQ(Game().CountryID, 2);
    // Unlike the matching screen, the jump does not draw: it takes the first theme of the city,
    // 301 here and 501 for City4 below.
    EXPECT_EQ(Game().themeID, 301);
    EXPECT_EQ(Game().dressSceneType, DressSceneType::MainLine);
    EXPECT_TRUE(Zel::CommonData::Instance().dic_PlayerNameData.ContainsKey(Game().NPCNameID));
    ASSERT_NE(Game().NPCHead, nullptr);
    EXPECT_TRUE(IsOpen("VSPanel"));
    // The player's own picture stands for the opponent.
    auto* own = Find("CanvasRoot/CanvasWindows/VSPanel(Clone)/BG/PlayerHead")->GetComponent<engine::Image>();
    EXPECT_EQ(Game().NPCHead->Name(), own->sprite()->Name());
    // The versus screen's second event comes at 2.84 s, so 3 s covers the whole hand-over.
    Wait(3);
    EXPECT_TRUE(IsOpen("DressPanel"));
    EXPECT_FALSE(IsOpen("HomePanel"));
    EXPECT_EQ(DressPanelDouble::made, 1);

    // From inside a contest: the old dress-up screen goes at once and a new one comes.
    Tap(panel + "/ContentlButton");
    // The first jump folded the panel, so it had to be unfolded again for this tap.
    Tap(panel + "/Content/Cities/City4");
    EXPECT_FALSE(IsOpen("DressPanel"));
    EXPECT_EQ(Game().themeID, 501);
    Wait(3);
    EXPECT_TRUE(IsOpen("DressPanel"));
    // A second instance was made, which rules out the old dress-up screen simply being shown again
    // with the earlier contest.
    EXPECT_EQ(DressPanelDouble::made, 2);
    EXPECT_FALSE(IsOpen("VSPanel"));
}

TEST_F(ContestScreens, LanguageSwitchReloadsTheTextsAndOpenScreensReapplyThem) {
    StartToHome(true);
    OpenMatch();
    const std::string panel = "CanvasRoot/CanvasTips/GMPanel(Clone)";
    const std::string title = "CanvasRoot/Canvas/MatchPanel(Clone)/BG/TitleText";
    EXPECT_EQ(Text(title), "Finding an Opponent");
    // Unfolded once for all the switches, because choosing a language leaves the panel open,
    // unlike a city jump.
    Tap(panel + "/ContentlButton");
    Tap(panel + "/Content/Languages/Chinese");
    EXPECT_EQ(Text(title), "寻找对手");
    EXPECT_EQ(Text("CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton/Text"), "开始");
    Tap(panel + "/Content/Languages/ChineseTraditional");
    EXPECT_EQ(Text(title), "尋找對手");
    Tap(panel + "/Content/Languages/English");
    EXPECT_EQ(Text(title), "Finding an Opponent");
    // A closed screen is off the bus.
    CloseMatch();
    // If the closed screen were still subscribed to the language change, its handler would run on
    // a panel that is gone; the log is searched for an error naming it.
    Tap(panel + "/Content/Languages/Chinese");
    EXPECT_FALSE(engine::Log::Contains("MatchPanel", engine::LogLevel::Error));
}

TEST_F(ContestScreens, LogConsoleShowsTheLatestLinesWhenOpened) {
    StartToHome(true);
    const std::string console = "CanvasRoot/CanvasTips/DebugConsole(Clone)";
    EXPECT_FALSE(Active(console + "/Window"));
    Tap(console + "/ToggleButton");
    ASSERT_TRUE(Active(console + "/Window"));
    engine::Log::Warning("a line for the console");
    // The line was logged while the window was already open; one frame lets the text catch up. The
    // search below ignores whatever else the game has logged.
    Step(1);
    const std::string shown = Text(console + "/Window/LogText");
    EXPECT_NE(shown.find("W a line for the console"), std::string::npos) << shown;
    Tap(console + "/ToggleButton");
    EXPECT_FALSE(Active(console + "/Window"));
}

TEST_F(ContestScreens, ScriptPlaysFromTheMatchingScreenThroughTheVersusScreenIntoTheDressUpScreen) {
    const fs::path dir = fs::path(VESTRO_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    StartToHome(true);
    OpenMatch();
    const std::string match = "CanvasRoot/Canvas/MatchPanel(Clone)";
    // One command a line, run in order. The first two waits add up to 6.1 s, beyond the longest
    // spin of 5.0 s. After the tap, 1.2 s is still within the versus screen and 3.2 s is past its
    // last event at 2.84 s; the jump repeats this with 1 s and 3.5 s.
    auto result = Script(
        "wait 0.6\n"
        "screenshot " +
        (dir / "script-roulette.png").string() +
        "\n"
        "expect " +
        match +
        "/BG/StartButton inactive\n"
        "wait 5.5\n"
        "expect " +
        match +
        "/BG/StartButton active\n"
        "screenshot " +
        (dir / "script-match.png").string() +
        "\n"
        "tap " +
        match +
        "/BG/StartButton\n"
        "wait 1.2\n"
        "screenshot " +
        (dir / "script-versus.png").string() +
        "\n"
        "wait 2\n"
        "expect CanvasRoot/Canvas/DressPanel(Clone) active\n"
        "screenshot " +
        (dir / "script-dress.png").string() +
        "\n"
        // And again through the developer panel's jump.
        "tap CanvasRoot/CanvasTips/GMPanel(Clone)/ContentlButton\n"
        "tap CanvasRoot/CanvasTips/GMPanel(Clone)/Content/Cities/City1\n"
        "wait 1\n"
        "expect CanvasRoot/CanvasWindows/VSPanel(Clone) active\n"
        "wait 2.5\n"
        "expect CanvasRoot/Canvas/DressPanel(Clone) active\n");
    // The whole script gives a single result, so the line number and message are what lead to the
    // command that failed.
    EXPECT_TRUE(result.ok) << "line " << result.line << ": " << result.message;
    // The jump to City1 came last, so its theme has replaced the one from the wheel.
    EXPECT_EQ(Game().themeID, 201);
    // The versus picture differs from the dress-up screen's at the middle.
    auto versus = engine::Texture::LoadFile((dir / "script-versus.png").string());
    // The two pictures are compared to show that they caught different screens. The dress-up
    // double has a plain background, and one differing blue value is enough.
    auto dress = engine::Texture::LoadFile((dir / "script-dress.png").string());
    ASSERT_TRUE(versus && dress);
    EXPECT_NE(versus->GetPixel(540, 400).b, dress->GetPixel(540, 400).b);
}

}  // namespace
