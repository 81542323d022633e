// The start of the game as a player meets it: the start sequence, the loading screen, the
// currency bar and its coin flights, the reward window, screenshots and the flight effects.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "dressup/BezierFx.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/IGame.h"
#include "framework/LoaderManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/ToastTip.h"
#include "framework/Tools.h"
#include "game/ARPUCtr.h"
#include "game/AdsController.h"
#include "game/AdsSettings.h"
#include "game/AnalyticsMgr.h"
#include "game/AttributionSDK.h"
#include "game/BezierPath.h"
#include "game/CollectFx.h"
#include "game/ComponentsManager.h"
#include "game/EventAnalyticsSDK.h"
#include "game/GameManager.h"
#include "game/IAds.h"
#include "game/PlayerPrefsData.h"
#include "game/RewardCurrencyWindow.h"
#include "game/ScreenShootUti.h"
#include "records/GuideType.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/android/AndroidSide.h"
#include "services/settings/GameSettings.h"
#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using Zel::RewardType;

// Rewarded videos whose outcome the test chooses.
struct FakeAds : Zel::IAds {
    // Static because the controller owns the fake once Init has taken it, so a test reaches the
    // outcome through the type. It is shared by the whole process, and the functions stored here
    // refer to a test's locals, which is why ResetAll empties it between tests.
    static inline std::function<bool(std::function<void()>)> play;
    void InitAds() override {}
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string&) override {
        // With no function set there is no video: the result is false and the reward callback does
        // not run. Otherwise the stored function decides both whether to run the reward and what
        // to return.
        return play ? play(std::move(onRewarded)) : false;
    }
    void PlayInsertAds(std::function<void()>, bool, const std::string&) override {}
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}
};

// Runs the game headless on the real resources. Time moves when a test steps the app, so a check
// placed between two waits pins down when something happened.
class GameStart : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test in this process left in the singletons. It comes first
        // because the lines below register types and options again, and a later reset could undo
        // them.
        ResetAll();
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        engine::RegisterUiComponents();
        RegisterGameTypes();
        Zel::GameLanuch::Register({});
        engine::Log::Clear();
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        app = std::make_unique<engine::App>(config);
        // SetUp can run several times in one process, and even in one test, so the counter tells
        // those folders apart while the process id separates test programs running in parallel. In
        // process 4321 the third run gets "game-start-4321-2".
        static int counter = 0;
        temp =
            fs::temp_directory_path() / ("game-start-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(temp);
    }
    void TearDown() override {
        // The app goes before the singletons are reset, so objects that end with it can still
        // reach them. The folder is deleted last, when nothing of the app is left to write into
        // it.
        app.reset();
        ResetAll();
        fs::remove_all(temp);
    }
    // Touches process-wide state and no member of the fixture, so it can run before the app exists
    // and after it is gone.
    static void ResetAll() {
        testsupport::ForgetGameRun();
        Zel::Tools::Reset();
        FakeAds::play = nullptr;
    }

    // The launcher's first two frames: FrameWorkInit (tables, texts, panels, services, game) and FrameWorkLanuch.
    void Start() {
        // Saved values that stand for a player's past, such as an old trophy count or a finished
        // tutorial, have to be written before this call, because the start acts on them.
        app::BuildStartScene(*app);
        Step(2);
    }
    void Step(int frames, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) app->Step(dt);
    }
    // Adding 0.5 before the cast rounds to the nearest frame count, as a float quotient just under
    // a whole number would otherwise lose a frame. 4.2 s at 0.05 s is 84 frames; a wait under half
    // a frame runs none.
    void Wait(float seconds, float dt = 0.05f) { Step(static_cast<int>(seconds / dt + 0.5f), dt); }
    engine::SceneObject* Find(const std::string& path) { return app->scene().Find(path); }
    // The controller may still hold a panel that is no longer on screen, so finding it by name is
    // not enough: it must also not be marked as caching, and its transform must still lead to an
    // object.
    bool IsOpen(const std::string& name) {
        Zel::PanelBase* p = Zel::PanelController::Instance().GetPanel(name);
        return p && !p->isCaching && p->panelTransform.get();
    }
    // Returns copies from the whole log since the app was made, in log order. A test that cares
    // about one action therefore compares counts from before and after it.
    std::vector<nlohmann::ordered_json> Events() {
        std::vector<nlohmann::ordered_json> out;
        for (auto& line : app->Service<services::analytics::ProductAnalytics>().Lines())
            if (line["kind"] == "event") out.push_back(line);
        return out;
    }
    int CountEvents(const std::string& name) {
        int n = 0;
        // The comparison gives true or false, which adds 1 or 0.
        for (auto& e : Events()) n += e["name"] == name;
        return n;
    }
    std::string Text(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o && o->GetComponent<engine::Text>() ? o->GetComponent<engine::Text>()->text : "<none>";
    }
    // A finger down and up on the object's centre.
    void Tap(engine::SceneObject& o) {
        // The middle of two opposite corners is the centre wherever the pivot lies: corners (100,
        // 200) and (300, 260) give the point (200, 230).
        auto c = o.rect().worldCorners();
        const engine::Vec2 p{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        auto& events = app->Service<engine::EventSystem>();
        // Only a position is passed on, so the EventSystem decides what was hit, unlike tests that
        // call onClick.Invoke directly. Press and release fall in different frames, and the last
        // frame lets the result of the tap show.
        events.PointerDown(p);
        Step(1);
        events.PointerUp(p);
        Step(1);
    }
    void Tap(const std::string& path) {
        engine::SceneObject* o = Find(path);
        // A failed ASSERT returns from this helper and not from the test that called it, so it
        // guards the dereference below while the test goes on, already marked as failed.
        ASSERT_NE(o, nullptr) << path;
        Tap(*o);
    }
    // Skips the loading screen's chain, so the game sits at the home screen.
    void StartToHome() {
        Start();
        // The loading screen gives way between 4.2 and 4.6 s after the launcher's frames, as the
        // first test checks, so 5 s is past it with some room.
        Wait(5);
    }

    // Tests that call SetUp again get another app here, so scene pointers taken before that are
    // dead.
    std::unique_ptr<engine::App> app;
    fs::path temp;
};

TEST_F(GameStart, FirstStartShowsLoadingThenHomeThenTutorial) {
    Start();
    // Every listener of FrameWorkInit ran: the tables and texts, the layers, the game's loader.
    EXPECT_FALSE(Zel::CommonData::Instance().LanguageData.empty());
    EXPECT_NE(Find("CanvasRoot/CanvasTips"), nullptr);
    EXPECT_NE(Zel::LoaderManager::Instance().loader, nullptr);

    // The repair marks itself done even on a new install with nothing to cut. Without the mark, a
    // later start would lower a count the player has earned since.
    EXPECT_TRUE(PlayerPrefsData::DeletedTrophy());
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), 0);
    EXPECT_TRUE(IsOpen("GameLoadingPanel"));
    ASSERT_NE(Find("CanvasRoot/CanvasTips/GameLoadingPanel(Clone)"), nullptr);
    EXPECT_EQ(CountEvents("vorla_entertime"), 1);
    auto* opens = app->Service<services::analytics::ProductAnalytics>().UserProperty("vorla_totalopencount");
    // The property comes back as a pointer that is null if it was not set, so this has to stop the
    // test before the next line reads it.
    ASSERT_NE(opens, nullptr);
    EXPECT_EQ(opens->get<int>(), 1);
    EXPECT_TRUE(Zel::MordaData::Instance().HasKey("FirstStartGameTime"));
    EXPECT_TRUE(Zel::MordaData::Instance().HasKey("ArpuTime"));

    Wait(4.2f);
    // This check and the one 0.4 s later bracket the moment of the change: not before 4.2 s, and
    // done by 4.6 s.
    EXPECT_FALSE(IsOpen("HomePanel"));
    EXPECT_TRUE(IsOpen("GameLoadingPanel"));
    Wait(0.4f);
    EXPECT_TRUE(IsOpen("HomePanel"));
    EXPECT_NE(Find("CanvasRoot/Canvas/HomePanel(Clone)"), nullptr);
    EXPECT_FALSE(IsOpen("GameLoadingPanel"));
    // Find also returns inactive objects, as the coin effect in the currency tests shows, so null
    // means that the panel's object has left this layer and is not just hidden.
    EXPECT_EQ(Find("CanvasRoot/CanvasTips/GameLoadingPanel(Clone)"), nullptr);
    EXPECT_TRUE(IsOpen("GuidePanel"));
}

TEST_F(GameStart, LoadingChainMovesItsPartsToTheirEnds) {
    Start();
    engine::SceneObject* root = Find("CanvasRoot/CanvasTips/GameLoadingPanel(Clone)");
    ASSERT_NE(root, nullptr);
    engine::SceneObject* slider = root->Find("SliderContent/Slider");
    // The bar starts switched off and at 0.3 of its size; the chain switches it on within the
    // first 1.2 s.
    EXPECT_FALSE(slider->activeSelf());
    EXPECT_FLOAT_EQ(slider->rect().localScale().x, 0.3f);
    Wait(1.2f);
    EXPECT_TRUE(slider->activeSelf());
    Wait(2.5f);  // 3.7 s: the bar is full, the logo up
    EXPECT_FLOAT_EQ(root->Find("ENLogo/Mask/light")->rect().anchoredPosition().x, 502);
    EXPECT_FLOAT_EQ(root->Find("ENLogo")->rect().anchoredPosition().y, 702);
    EXPECT_FLOAT_EQ(root->Find("ENLogo/Star")->GetComponent<engine::Image>()->color.a, 1);
    // The logo parts must sit exactly on their end values, while the front of the bar may be up to
    // 30 units away from 500.
    EXPECT_NEAR(root->Find("SliderContent/Slider/Mask/Front")->rect().anchoredPosition().x, 500, 30);
    // Nothing of it is cut by the screen's edges: the logo, the bar, the player figure beside it.
    const engine::Rect screen = root->rect().worldRect();
    for (const char* part : {"ENLogo/Vorla", "SliderContent/Slider", "SliderContent/Player"}) {
        const engine::Rect r = root->Find(part)->rect().worldRect();
        EXPECT_GE(r.x, screen.x) << part;
        EXPECT_LE(r.max().x, screen.max().x) << part;
        EXPECT_GE(r.y, screen.y) << part;
        EXPECT_LE(r.max().y, screen.max().y) << part;
    }
}

TEST_F(GameStart, PlayerWhoFinishedTheTutorialContestGetsNoOverlay) {
    // Saved before the start, because the start decides whether to open the tutorial over the home
    // screen.
    PlayerPrefsData::IsGuideComplete(true);
    StartToHome();
    EXPECT_TRUE(IsOpen("HomePanel"));
    EXPECT_FALSE(PlayerPrefsData::IsGuide());
    EXPECT_FALSE(IsOpen("GuidePanel"));
}

TEST_F(GameStart, TrophyRepairRunsOnceByItsRule) {
    struct Case {
        int saved;
        bool alreadyRepaired;
        int after;
    };
    // The rule is to cut a count above 258 down to 258, once. So 300 becomes 258, the limit itself
    // and 257 stay, and 300 stays when the repair was already marked as done.
    for (const Case c : {Case{300, false, 258}, Case{258, false, 258}, Case{257, false, 257}, Case{300, true, 300}}) {
        // Each case needs a first start of its own, so the fixture is taken down and set up by
        // hand. The first pass drops the app that gtest prepared, and gtest's own TearDown ends
        // the last one.
        TearDown();
        SetUp();
        PlayerPrefsData::TrophyCount(c.saved);
        if (c.alreadyRepaired) PlayerPrefsData::DeletedTrophy(true);
        Start();
        EXPECT_EQ(PlayerPrefsData::TrophyCount(), c.after) << c.saved << " " << c.alreadyRepaired;
        EXPECT_TRUE(PlayerPrefsData::DeletedTrophy());
        PlayerPrefsData::TrophyCount(300);  // free to grow afterwards
        EXPECT_EQ(PlayerPrefsData::TrophyCount(), 300);
    }
}

// --- the currency bar ---

class CurrencyBar : public GameStart {
protected:
    void SetUp() override {
        GameStart::SetUp();
        // The amounts go in after the base SetUp, which resets the singletons, and before the bar
        // is shown, so the bar begins with settled numbers and no roll is under way.
        Zel::GameData::Instance().Gold(100);
        Zel::GameData::Instance().Diamond(20);
        Zel::AdsController::Instance().Init(std::make_unique<FakeAds>());
        StartToHome();
        // Counts as a screen's own show, so the bar is not temporary: a coin flight that finds it
        // open will not hide it afterwards.
        bars().ShowCurrencyGroup(CurrencyBarShowType::All, false);
        bar = bars().currencyBarGroup();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(bar, nullptr);
    }
    ComponentsManager& bars() { return ComponentsManager::Instance(); }
    // Reads the text on screen, which lags behind the saved balance while a roll waits or runs.
    std::string GoldShown() { return bar->goldText->text; }
    engine::Vec2 Pos(engine::SceneObject* o) { return o->rect().anchoredPosition(); }
    // One axis is enough, as a part is shown at scale 1 and hidden at scale 0. A hidden part
    // therefore still exists and can be measured.
    float Scale(engine::SceneObject* o) { return o->rect().localScale().x; }
    // Not owned here; it is valid until TearDown destroys the app.
    CurrencyBarGroup* bar = nullptr;
};

TEST_F(CurrencyBar, ShowsTheSavedAmountsInThreeLayouts) {
    EXPECT_NE(Find("CanvasRoot/CanvasEffect/currencyBarGroup(Clone)"), nullptr);
    EXPECT_EQ(GoldShown(), "100");
    EXPECT_EQ(bar->diamondText->text, "20");
    EXPECT_EQ(bar->goldLightImg()->object().rect().localScale().x, 0);
    EXPECT_EQ(Pos(bar->gold.get()).x, -140);
    EXPECT_EQ(Pos(bar->diamond.get()).x, 155);

    // A layout with one currency moves it to (392, -113) and scales the other to 0 without moving
    // it, so the diamond part keeps its x of 155.
    bar->Show(CurrencyBarShowType::OnlyGold);
    EXPECT_EQ(Scale(bar->gold.get()), 1);
    EXPECT_EQ(Scale(bar->diamond.get()), 0);
    EXPECT_EQ(Pos(bar->gold.get()).x, 392);
    EXPECT_EQ(Pos(bar->gold.get()).y, -113);
    EXPECT_EQ(Pos(bar->diamond.get()).x, 155);  // unchanged

    // LastTime asks for the previous layout again and is not stored itself: the remembered type
    // must stay OnlyGold, or the next LastTime would have no real layout to return to.
    bar->Show(CurrencyBarShowType::LastTime);
    EXPECT_EQ(bar->lastShowType, CurrencyBarShowType::OnlyGold);
    EXPECT_EQ(Scale(bar->diamond.get()), 0);

    bar->Show(CurrencyBarShowType::OnlyDiamond);
    EXPECT_EQ(Scale(bar->gold.get()), 0);
    EXPECT_EQ(Scale(bar->diamond.get()), 1);
    EXPECT_EQ(Pos(bar->diamond.get()).x, 392);
    EXPECT_EQ(Pos(bar->diamond.get()).y, -113);

    // Going back to both has to restore the position as well as the scale, since the gold part was
    // moved from -140 to 392 above.
    bar->Show(CurrencyBarShowType::All);
    EXPECT_EQ(Scale(bar->gold.get()), 1);
    EXPECT_EQ(Pos(bar->gold.get()).x, -140);
}

TEST_F(CurrencyBar, GainRollsAfterItsWaitAndSpendAtOnce) {
    Zel::GameData::Instance().Gold(150);
    // A gain holds the old number for about a second, while the coins fly. At 0.9 s it still reads
    // 100, at 1.2 s it is between the two amounts, and by 1.7 s it has arrived.
    Wait(0.9f);
    EXPECT_EQ(GoldShown(), "100");
    Wait(0.3f);
    const int mid = std::stoi(GoldShown());
    // Strict bounds on both sides show that the number is rolling and did not jump to its end.
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 150);
    Wait(0.5f);
    EXPECT_EQ(GoldShown(), "150");

    Zel::GameData::Instance().Gold(1150);
    // Lets the gain finish, so the spend below starts from a settled 1150 and a lower number can
    // come only from the spend.
    Wait(2);
    Zel::GameData::Instance().Gold(150);
    Wait(0.2f);
    EXPECT_LT(std::stoi(GoldShown()), 1150);
    Wait(0.4f);
    EXPECT_EQ(GoldShown(), "150");
}

TEST_F(CurrencyBar, ShownNumberAlwaysEndsAtTheBalance) {
    // A gain whose roll is still waiting, then a spend: the waiting roll must not win.
    Zel::GameData::Instance().Gold(150);
    Wait(0.2f);
    // Against the balance this is a spend, from 150 to 120, yet the bar still shows 100 and has to
    // go up. The direction must not be judged from the number on screen.
    Zel::GameData::Instance().Gold(120);
    Wait(2);
    EXPECT_EQ(GoldShown(), "120");
    // Two gains in a row end at the sum.
    Zel::GameData::Instance().Gold(170);
    Wait(0.5f);
    // Arrives while the first gain is still in its wait, so the two rolls overlap and the end must
    // be 200, not 170.
    Zel::GameData::Instance().Gold(200);
    Wait(2);
    EXPECT_EQ(GoldShown(), "200");
}

TEST_F(CurrencyBar, HiddenBarIgnoresChangesAndShowsThemAtOnceWhenBack) {
    bars().HideCurrencyGroup(false, false);
    EXPECT_FALSE(bar->IsShow());
    // Hiding scales the bar to 0 and keeps its object, so the pointer and the text can still be
    // read below.
    EXPECT_EQ(bar->object().rect().localScale().x, 0);
    Zel::GameData::Instance().Gold(500);
    Wait(2);
    EXPECT_EQ(GoldShown(), "100");
    bars().ShowCurrencyGroup(CurrencyBarShowType::All, false);
    // No frame runs between showing and reading: the text is brought up to date by the show
    // itself, not by a roll.
    EXPECT_EQ(GoldShown(), "500");
}

TEST_F(CurrencyBar, FlightShowsAHiddenBarAndHidesItAfterTheLastCoin) {
    bars().HideCurrencyGroup(false, false);
    engine::SceneObject& from = app->scene().Create("from", Find("CanvasRoot/Canvas"));
    bars().ShowCollectGoldEffect(from);
    EXPECT_TRUE(bar->IsShow());
    // Records that the flight opened the bar, and so has to close it again.
    EXPECT_TRUE(bars().isTemporaryShow);
    // The last coin lands within 1.25 s; the bar goes 1.5 s later.
    Wait(2.2f);
    EXPECT_TRUE(bar->IsShow());
    // Brings the total to 2.9 s, past the latest moment for the hide: 1.25 s for the last coin
    // plus 1.5 s makes 2.75 s.
    Wait(0.7f);
    EXPECT_FALSE(bar->IsShow());
    // The effect's object stays in the scene, switched off, once its flight is over.
    EXPECT_FALSE(Find("CanvasRoot/CanvasEffect/goldEffect(Clone)")->activeSelf());
}

TEST_F(CurrencyBar, FlightAfterAScreensOwnShowLeavesTheBar) {
    engine::SceneObject& from = app->scene().Create("from", Find("CanvasRoot/Canvas"));
    bars().ShowCollectDiamondEffect(from);
    EXPECT_FALSE(bars().isTemporaryShow);
    Wait(3);
    EXPECT_TRUE(bar->IsShow());
    // With true as the second argument the call leaves this bar up, while (false, false) hides it
    // in the tests above: such a hide applies to a bar that was shown temporarily.
    bars().HideCurrencyGroup(false, true);
    EXPECT_TRUE(bar->IsShow());
}

TEST_F(CurrencyBar, AddButtonsWaitForTheTutorialAndTheStore) {
    // A new player is in the tutorial: the bar was built with its buttons off.
    EXPECT_FALSE(bar->goldAddButton->interactable);
    Zel::EventCenter::Broadcast(GuideType::GUide_GoldAndDiamondEnable);
    EXPECT_TRUE(bar->goldAddButton->interactable);
    EXPECT_TRUE(bar->diamondAddButton->interactable);

    // While the store is marked as showing, a click must not open it again. The single shop event
    // at the end proves that the blocked click logged nothing either.
    GameManager::Instance()->isStoreWindowShowing = true;
    bar->goldAddButton->onClick.Invoke();
    EXPECT_FALSE(IsOpen("StoreWindow"));
    GameManager::Instance()->isStoreWindowShowing = false;
    bar->diamondAddButton->onClick.Invoke();
    EXPECT_TRUE(IsOpen("StoreWindow"));
    EXPECT_EQ(CountEvents("vorla_shop"), 1);
}

// --- the reward window ---

TEST_F(CurrencyBar, RewardWindowPaysWhatItsChoicesSayOnce) {
    // NotAsked means that starting a video is itself an error, Pays runs the reward, and None
    // stands for a video that could not be shown.
    enum class Video { NotAsked, Pays, None };
    // The amounts and the closing are what the first press of OK must bring; the case that stays
    // open is then finished by a second press.
    struct Case {
        RewardCurrencyWindow::Rewards rewards;
        int multiple;
        bool toggleOn;
        Video video;
        int gold, diamonds;
        bool closed;
        int doubleEvents;
    };
    const RewardCurrencyWindow::Rewards both{{RewardType::Gold, 100}, {RewardType::Diamond, 5}};
    // With both rewards at x2 a watched video pays 100 * 2 = 200 gold and 5 * 2 = 10 diamonds; 7
    // diamonds at x3 make 21. A multiple of 0 offers no video even though the toggle counts as on,
    // and an empty list still closes normally.
    const std::vector<Case> cases{
        {{{RewardType::Gold, 100}}, 0, true, Video::NotAsked, 100, 0, true, 0},
        {both, 2, true, Video::Pays, 200, 10, true, 1},
        {both, 2, false, Video::NotAsked, 100, 5, true, 0},
        {both, 2, true, Video::None, 0, 0, false, 1},
        {{}, 0, true, Video::NotAsked, 0, 0, true, 0},
        {{{RewardType::Diamond, 7}}, 3, true, Video::Pays, 0, 21, true, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(n++));
        // All cases share one app, so balances and the event log carry over, and each case is
        // measured by the difference from its own start.
        const int gold0 = Zel::GameData::Instance().Gold(), diamonds0 = Zel::GameData::Instance().Diamond();
        const int doubles0 = CountEvents("vorla_rwddouble");
        int videos = 0;
        // Set anew in each case because it refers to that case's locals. Returning false without
        // running the reward is how a missing video looks to the window.
        FakeAds::play = [&](std::function<void()> reward) {
            ++videos;
            if (c.video == Video::Pays) reward();
            return c.video == Video::Pays;
        };
        int closedRuns = 0;
        std::function<void()> onClosed = [&] { ++closedRuns; };
        Zel::PanelController::Instance().Open("RewardCurrencyWindow",
                                              {c.rewards, c.multiple, onClosed, std::string("home")});
        Step(1);
        auto* window =
            dynamic_cast<RewardCurrencyWindow*>(Zel::PanelController::Instance().GetPanel("RewardCurrencyWindow"));
        // The cast gives null both when the panel is absent and when it has another type, so this
        // covers either.
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->watchAd);  // every opening starts with the toggle on
        EXPECT_EQ(window->rewardContent->childCount(), c.rewards.size());
        // A multiple of 2 or 3 selects B and 0 selects C, and the OK button is then looked up
        // under the selected group.
        const char* group = c.multiple > 0 ? "B" : "C";
        EXPECT_TRUE(window->Content->Find(group)->activeSelf());
        EXPECT_FALSE(window->Content->Find(c.multiple > 0 ? "C" : "B")->activeSelf());
        EXPECT_FALSE(window->A->activeSelf());
        // An empty reward list has no first child to read. The row shows the plain amount, "x100",
        // even when the window offers to double it.
        if (!c.rewards.empty()) {
            EXPECT_EQ(window->rewardContent->child(0)->Find("Text")->GetComponent<engine::Text>()->text,
                      "x" + std::to_string(c.rewards[0].second));
        }
        if (!c.toggleOn) window->B->Find("Toggle")->GetComponent<engine::Toggle>()->SetIsOn(false);
        window->Content->Find(std::string(group) + "/OKBtn")->GetComponent<engine::Button>()->onClick.Invoke();
        Step(2);
        EXPECT_EQ(Zel::GameData::Instance().Gold() - gold0, c.gold);
        EXPECT_EQ(Zel::GameData::Instance().Diamond() - diamonds0, c.diamonds);
        EXPECT_EQ(IsOpen("RewardCurrencyWindow"), !c.closed);
        EXPECT_EQ(closedRuns, c.closed ? 1 : 0);
        // The event counts the request to double, so it is logged even if no video comes, but not
        // when the toggle is off.
        EXPECT_EQ(CountEvents("vorla_rwddouble") - doubles0, c.doubleEvents);
        EXPECT_EQ(videos, c.video == Video::NotAsked ? 0 : 1);
        if (!c.closed) {
            // No video: the player switches the toggle off and takes the plain amounts.
            window->B->Find("Toggle")->GetComponent<engine::Toggle>()->SetIsOn(false);
            window->B->Find("OKBtn")->GetComponent<engine::Button>()->onClick.Invoke();
            Step(2);
            // Fixed numbers are enough, since the one case that stays open holds 100 gold and 5
            // diamonds. Nothing was paid by the first press, so the difference is exactly the
            // plain reward.
            EXPECT_EQ(Zel::GameData::Instance().Gold() - gold0, 100);
            EXPECT_EQ(Zel::GameData::Instance().Diamond() - diamonds0, 5);
            EXPECT_FALSE(IsOpen("RewardCurrencyWindow"));
        }
        Wait(3);  // the coins land
    }
    // The analytics values carry the multiplied amounts.
    bool sawGold200 = false, sawGems10 = false;
    // Searches the events of all cases together. Among the rewards in the table, 200 gold and 10
    // diamonds arise only from doubling, so finding them proves that the multiplied amounts were
    // logged.
    for (auto& e : Events()) {
        if (e["name"] == "vorla_get_gold" && e["properties"]["gold_get_value"] == 200) sawGold200 = true;
        if (e["name"] == "vorla_get_gems" && e["properties"]["gems_get_value"] == 10) sawGems10 = true;
    }
    EXPECT_TRUE(sawGold200);
    EXPECT_TRUE(sawGems10);
}

TEST_F(CurrencyBar, RewardWindowTickShowsWhetherOKPlaysTheVideo) {
    // The player reads the x2 box: a box left ticked after a tap would promise a double it no longer pays.
    int videos = 0;
    // This video pays every time, so a video started by mistake would show twice, in the counter
    // and as 200 gold instead of 100.
    FakeAds::play = [&](std::function<void()> reward) {
        ++videos;
        reward();
        return true;
    };
    const RewardCurrencyWindow::Rewards both{{RewardType::Gold, 100}, {RewardType::Diamond, 5}};
    Zel::PanelController::Instance().Open("RewardCurrencyWindow",
                                          {both, 2, std::function<void()>(), std::string("home")});
    Step(1);
    engine::SceneObject* toggle = Find("CanvasRoot/CanvasWindows/RewardCurrencyWindow(Clone)/Content/B/Toggle");
    ASSERT_NE(toggle, nullptr);
    engine::SceneObject* tick = toggle->Find("Checkmark");
    EXPECT_TRUE(tick->activeSelf());
    // The window opens ticked, so three taps must give off, on, off. They are real taps, so the
    // test also covers the box's own click handling, which SetIsOn would bypass.
    for (bool on : {false, true, false}) {
        Tap(*toggle);
        EXPECT_EQ(tick->activeSelf(), on);
    }
    const int gold0 = Zel::GameData::Instance().Gold();
    Tap("CanvasRoot/CanvasWindows/RewardCurrencyWindow(Clone)/Content/B/OKBtn");
    Step(2);
    EXPECT_EQ(videos, 0);
    EXPECT_EQ(Zel::GameData::Instance().Gold() - gold0, 100);
}

// --- screenshots ---

TEST_F(GameStart, ScreenshotNamesUseThe24HourClockAndNeverReplaceAPicture) {
    std::tm afternoon{};
    // The fields of tm have different bases: years count from 1900 and months from 0, so 11 is
    // December.
    afternoon.tm_year = 2026 - 1900;
    afternoon.tm_mon = 11;
    afternoon.tm_mday = 30;
    afternoon.tm_hour = 13;
    afternoon.tm_min = 5;
    afternoon.tm_sec = 7;
    // A negative value lets mktime find out whether daylight saving applies, so the hour stays 13
    // in any time zone.
    afternoon.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&afternoon));
    // The name is year, month, day, hour, minute and second, padded with zeros. A 12-hour clock
    // would write 01 for the hour, and a morning picture could then share the name.
    EXPECT_EQ(ScreenShootUti::FreeName(temp, when).filename(), "20261230130507.png");
    // The temporary stream closes at the end of the statement, so the file exists before the next
    // name is asked for. The suffix then counts up from 1 until a name is free.
    std::ofstream(temp / "20261230130507.png") << "x";
    EXPECT_EQ(ScreenShootUti::FreeName(temp, when).filename(), "20261230130507_1.png");
    std::ofstream(temp / "20261230130507_1.png") << "x";
    EXPECT_EQ(ScreenShootUti::FreeName(temp, when).filename(), "20261230130507_2.png");
}

TEST_F(GameStart, ScreenshotIsSavedScannedAndConfirmed) {
    // SetUp made only the temporary folder itself, so saving must also create the two folders
    // below it.
    app->Service<services::GameSettings>().picturesFolder = (temp / "Pictures" / "screenshot").string();
    StartToHome();
    std::vector<std::string> steps;
    ScreenShootUti::Instance()->ScreenShoot([&] { steps.push_back("before"); }, [&] { steps.push_back("after"); });
    Step(4);
    // Fixes the order as well as the count: the first callback lets the caller hide its buttons
    // for the picture, the second gives them back.
    ASSERT_EQ(steps, (std::vector<std::string>{"before", "after"}));
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(temp / "Pictures" / "screenshot")) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    // Loading the file again proves that it is a complete picture of the expected size and not
    // just a file with the right extension.
    auto picture = engine::Texture::LoadFile(files[0].string());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 1080);
    EXPECT_EQ(picture->Height(), 1920);
    EXPECT_EQ(ScreenShootUti::Instance()->lastPicturePath, files[0].string());

    bool scanned = false;
    // The kind is tested first, so the path list is read only on lines that carry one.
    for (auto& line : app->Service<services::android::AndroidSide>().Lines())
        if (line["kind"] == "mediaScan" && line["paths"][0] == files[0].string()) scanned = true;
    EXPECT_TRUE(scanned);
    EXPECT_TRUE(IsOpen("Zel.ToastTip"));
    auto* toast = dynamic_cast<Zel::ToastTip*>(Zel::PanelController::Instance().GetPanel("Zel.ToastTip"));
    EXPECT_EQ(toast->label()->text, Zel::CommonData::Instance().LanguageData.at(10039).text);

    // A second one in the same second gets a name of its own.
    ScreenShootUti::Instance()->ScreenShoot({}, {});
    Step(4);
    // Counts the files on disk: had the second picture replaced the first, there would be one.
    // Both callbacks were empty this time, which the call must accept.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp / "Pictures" / "screenshot"), fs::directory_iterator()), 2);
}

TEST_F(GameStart, FailedScreenshotStillGivesTheButtonsBack) {
    // A plain file where a parent folder is needed makes the save fail whatever rights the test
    // runs with.
    std::ofstream(temp / "file") << "not a folder";
    app->Service<services::GameSettings>().picturesFolder = (temp / "file" / "screenshot").string();
    StartToHome();
    int after = 0;
    ScreenShootUti::Instance()->ScreenShoot({}, [&] { ++after; });
    Step(4);
    // The closing callback must run exactly once even when saving fails, or buttons hidden for the
    // picture would stay hidden.
    EXPECT_EQ(after, 1);
    auto* toast = dynamic_cast<Zel::ToastTip*>(Zel::PanelController::Instance().GetPanel("Zel.ToastTip"));
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->label()->text, "Could not save the picture");
    // No file was written, so there must be nothing for the media scanner to look at.
    for (auto& line : app->Service<services::android::AndroidSide>().Lines()) EXPECT_NE(line["kind"], "mediaScan");
}

TEST_F(GameStart, ScreenshotWaitsForThePermission) {
    auto& android = app->Service<services::android::AndroidSide>();
    // Both settings are made before the start, so the request meets a device that has not granted
    // storage access.
    android.SetApiLevel(29);
    android.SetStoragePermission(false);
    StartToHome();
    int before = 0;
    ScreenShootUti::Instance()->ScreenShoot([&] { ++before; }, {});
    Step(4);
    // The first callback must not run yet: hiding the buttons while the permission is still open
    // would leave the player without them.
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(IsOpen("Zel.ToastTip"));
}

// --- flights ---

TEST(BezierPathTest, SamplesRunFromJustPastTheStartToTheTarget) {
    const engine::Vec3 p0{0, 0, 0}, p2{10, 0, 0};
    // The control point lies 0.3 of the way from start to target, x = 3, and is raised by 1.
    const engine::Vec3 p1 = BezierPath::Control(p0, p2, 0.3f, 1);
    EXPECT_FLOAT_EQ(p1.x, 3);
    EXPECT_FLOAT_EQ(p1.y, 1);
    // Sample i of 15 lies at t = i / 15, beginning with i = 1, so the start itself is left out and
    // the last point is the target. At t = 1/15, x = 2 * (14/15) * (1/15) * 3 + 10 / 225 = 0.418,
    // and y = 2 * (14/15) * (1/15) = 0.124.
    const auto points = BezierPath::Sample(p0, p1, p2, 15);
    ASSERT_EQ(points.size(), 15u);
    EXPECT_NEAR(points[0].x, 0.418f, 0.001f);
    EXPECT_NEAR(points[0].y, 0.124f, 0.001f);
    EXPECT_FLOAT_EQ(points.back().x, 10);
    EXPECT_FLOAT_EQ(points.back().y, 0);
}

TEST_F(GameStart, BezierFlightLandsOnItsTargetAndCallsBackOnTime) {
    Start();
    engine::SceneObject* layer = Find("CanvasRoot/CanvasTips");
    engine::SceneObject& heart = app->scene().Create("heart", layer);
    engine::SceneObject& box = app->scene().Create("box", layer);
    heart.rect().SetPosition({100, 200, 0});
    box.rect().SetPosition({700, 1500, 0});
    // Copied before the box moves, because the flight must land where the box was when it began.
    const engine::Vec3 target = box.rect().position();
    int calls = 0;
    BezierFx flight(heart, box, 2, [&] { ++calls; });
    EXPECT_FALSE(heart.activeSelf());
    flight.PlayFx();
    EXPECT_TRUE(heart.activeSelf());
    box.rect().SetPosition({0, 0, 0});  // not followed
    // Short frames place the end more exactly: at 1.65 s the heart has arrived but the callback is
    // still to come, and by 1.75 s it has run once.
    Wait(1.65f, 0.01f);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(heart.rect().position().x, target.x, 0.5f);
    EXPECT_NEAR(heart.rect().position().y, target.y, 0.5f);
    Wait(0.1f, 0.01f);
    EXPECT_EQ(calls, 1);

    engine::SceneObject& other = app->scene().Create("other", layer);
    int never = 0;
    BezierFx disabled(other, box, 2, [&] { ++never; });
    // An effect switched off ignores PlayFx altogether, so its object stays hidden and its
    // callback does not run.
    disabled.SetActive(false);
    disabled.PlayFx();
    Wait(3);
    EXPECT_FALSE(other.activeSelf());
    EXPECT_EQ(never, 0);
}

TEST_F(GameStart, CollectFlightReportsEachArrivalAndTheLast) {
    Start();
    engine::SceneObject* layer = Find("CanvasRoot/CanvasTips");
    engine::SceneObject& root = app->scene().Create("fx", layer);
    // The children of the root are the flying pieces, so their number sets launchCount.
    for (int i = 0; i < 3; ++i) app->scene().Create("c" + std::to_string(i), &root).AddComponent<engine::Image>();
    engine::SceneObject& target = app->scene().Create("target", layer);
    target.rect().SetPosition({500, 1700, 0});
    int each = 0, all = 0;
    CollectFx fx(
        root, target, [&] { ++each; }, [&] { ++all; });
    EXPECT_EQ(fx.launchCount, 3);
    fx.Play();
    Wait(3);
    EXPECT_EQ(each, 3);
    EXPECT_EQ(all, 1);
    // Looks at the last child, so the pieces launched later must reach the target too.
    EXPECT_NEAR(root.child(2)->rect().position().y, 1700, 0.5f);

    engine::SceneObject& empty = app->scene().Create("empty", layer);
    int none = 0;
    CollectFx nothing(
        empty, target, [&] { ++none; }, [&] { ++none; });
    // Without pieces there is no arrival and no last one, so neither callback may run. Both raise
    // the same counter, so 0 rules out either.
    EXPECT_EQ(nothing.launchCount, 0);
    nothing.Play();
    Wait(2);
    EXPECT_EQ(none, 0);
}

TEST_F(GameStart, ACollectEffectDestroyedMidFlightEndsItsLaunchAndReportsNothing) {
    Start();
    engine::SceneObject* layer = Find("CanvasRoot/CanvasTips");
    engine::SceneObject& root = app->scene().Create("fx", layer);
    for (int i = 0; i < 6; ++i) app->scene().Create("c" + std::to_string(i), &root).AddComponent<engine::Image>();
    engine::SceneObject& target = app->scene().Create("target", layer);
    target.rect().SetPosition({500, 1700, 0});
    int each = 0, all = 0;
    // Held by pointer so that the test can destroy the effect in the middle of its flight.
    auto fx = std::make_unique<CollectFx>(
        root, target, [&] { ++each; }, [&] { ++all; });
    fx->Play();
    Wait(0.15f);  // some images launched, the rest still waiting
    fx.reset();
    // Long enough for a whole flight. The images, the target and the counters all outlive the
    // effect, so a launch or arrival that was still running would be seen here.
    Wait(3);
    EXPECT_EQ(each, 0);
    EXPECT_EQ(all, 0);
}

}  // namespace
