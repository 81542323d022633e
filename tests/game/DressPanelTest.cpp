// The dress-up screen on the headless game with the sample tables and the built art: opened the
// way the contest screens open it, tapped through the input layer, closed to the home screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "dressup/DressPanel.h"
#include "dressup/DressPanelComponent.h"
#include "dressup/LittleItem.h"
#include "dressup/MenuBigEquipItem.h"
#include "dressup/ToClassifyItem.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiComponents.h"
#include "facespa/StudioDataManager.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameLanuch.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/AdsController.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"
#include "records/GameEventType.h"
#include "support/FakeAds.h"
#include "support/ScreenParts.h"
#include "support/Screenshots.h"
#include "support/StartedGame.h"

namespace {

namespace fs = std::filesystem;
// One sixtieth of a second, handed to the base fixture twice. The tests mix Step, which counts
// frames, with Wait, which takes seconds, so Step(2) covers about a thirtieth of a second at this
// rate.
constexpr float kDressFrame = 1.0f / 60;
// Scene path of the opened screen. Find calls and tap scripts append their own part to it, for
// example "/UI/PreViewButton/Text", so a renamed canvas or panel is corrected here once.
const std::string kPanel = "CanvasRoot/Canvas/DressPanel(Clone)";

// Writes down the set-up steps as Inited runs them.
class WatchedDressPanel : public DressPanel {
public:
    // Static because the panel controller creates the screen from its registered type, so a test
    // holds no instance before the set-up has already run. The list is shared between openings and
    // has to be cleared before each one.
    static inline std::vector<std::string> steps;
    // Like the overrides below, this notes its name before it calls the base, so a step started
    // from inside another would be listed after the one that started it. The base call must stay,
    // or the screen would open half built.
    void InitComponent() override {
        steps.emplace_back("InitComponent");
        DressPanel::InitComponent();
    }
    void InitText() override {
        steps.emplace_back("InitText");
        DressPanel::InitText();
    }
    void InitButtonOnClick() override {
        steps.emplace_back("InitButtonOnClick");
        DressPanel::InitButtonOnClick();
    }
    void FitBackground() override {
        steps.emplace_back("FitBackground");
        DressPanel::FitBackground();
    }
    void BuildWardrobe() override {
        steps.emplace_back("BuildWardrobe");
        DressPanel::BuildWardrobe();
    }
    void EnterFromFaceSpa() override {
        steps.emplace_back("EnterFromFaceSpa");
        DressPanel::EnterFromFaceSpa();
    }
    void InitClassify() override {
        steps.emplace_back("InitClassify");
        DressPanel::InitClassify();
    }
};

// Fixture for the whole screen. A test calls StartToHome first, then changes tables or saved
// settings, then opens the panel, because theme, tutorial state and items are read while the panel
// sets itself up. Later checks go through the panel, the GameManager singleton and the fake ads.
class DressScreen : public testsupport::StartedGame {
protected:
    // Cover checking is off by default here; the test that plays the preview button by taps
    // switches it on for the cases outside the tutorial.
    DressScreen() : StartedGame(nullptr, kDressFrame, kDressFrame) { coverChecked = false; }

    // The game up to its home screen; a returning player unless the tutorial is asked for.
    void StartToHome(bool tutorial = false) {
        // The two flags are kept opposite: tutorial false gives IsGuideComplete true and IsGuide
        // false, tutorial true gives the reverse. They are passed in as a callback so that
        // starting the game already sees them.
        StartInMemory([tutorial] {
            PlayerPrefsData::IsGuideComplete(!tutorial);
            PlayerPrefsData::IsGuide(tutorial);
        });
        Wait(5);
        // ASSERT macros leave only the function they stand in and need it to return void. Helpers
        // here that return a value report trouble with EXPECT or ADD_FAILURE instead.
        ASSERT_TRUE(IsOpen("HomePanel"));
        // The fake goes in once the home screen is up, so the exact banner and interstitial counts
        // the tests compare belong to what happens from there on.
        ads = testsupport::FakeAds::Install(true);
        ads->ready = false;
    }
    // The scene type and theme are written to the game manager before the panel is opened, since
    // the set-up reads them. The returned reference belongs to this opening only; after Close,
    // take a new one from the next Open.
    DressPanel& Open(DressSceneType scene = DressSceneType::MainLine, int theme = 101) {
        Game().dressSceneType = scene;
        Game().themeID = theme;
        Zel::PanelController::Instance().Open("DressPanel");
        Step(2);
        return *Panel();
    }
    void Close() {
        Zel::PanelController::Instance().Close("DressPanel");
        Step(2);
    }
    // Null when no panel of that name is open or when it is another type. A WatchedDressPanel
    // passes the cast too, because it derives from DressPanel, so Open works with either
    // registration.
    DressPanel* Panel() { return dynamic_cast<DressPanel*>(Zel::PanelController::Instance().GetPanel("DressPanel")); }

    using StartedGame::Tap;
    // Declaring a Tap here would hide the overloads of the base fixture, hence the using line
    // above it. Both forms stay usable: a scene object, or a path looked up first.
    void Tap(const std::string& path) { TapFound(path); }
    void Shot(const std::string& name) { Screenshot(name); }
    GameManager& Game() { return *GameManager::Instance(); }
    // The live tables, not a copy: a test that edits a row changes what the next opening builds,
    // so edits belong before Open.
    static Zel::CommonData& Hub() { return Zel::CommonData::Instance(); }
    // The item ids of a strip page's cells, in their order on the strip.
    std::vector<int> StripIds(BigEquipType type) {
        // Reads the children of the page's content in order and skips those without a LittleItem
        // or without item data. Hidden cells are included, so a caller that wants to tap one must
        // check that it is active. A category without a page makes at() throw.
        std::vector<int> ids;
        engine::SceneObject* content = Game().dic_LittleEquipTypeContent.at(type)->content.get();
        for (engine::SceneObject* cell : content->children())
            if (auto* item = cell->GetComponent<LittleItem>(); item && item->gameItemBase)
                ids.push_back(item->gameItemBase->ID);
        return ids;
    }
    static std::vector<int> TableIds(BigEquipType type, int theme) {
        // The expected content of a strip, in table order: an item counts when its appearScene
        // holds the theme or 999. For theme 101, an item with {101} or {999} is listed and one
        // with {555} is not.
        std::vector<int> ids;
        for (DressUpData* item : *Hub().dic_DressData.Find(type)) {
            const auto& s = item->appearScene;
            if (std::find(s.begin(), s.end(), theme) != s.end() || std::find(s.begin(), s.end(), 999) != s.end())
                ids.push_back(item->ID);
        }
        return ids;
    }

    // Taps the first locked dress on the strip, which opens the unlock window; null when none shows.
    ::LittleItem* TapLockedDress() {
        ::LittleItem* locked = nullptr;
        // The search below compares world positions, which are only current after a layout pass.
        // The dictionary's own order says nothing about places on the strip, so the cell with the
        // smallest x wins.
        engine::UiLayout::Run(app->scene());
        for (auto& [id, cell] : Game().dic_LittleItem)
            if (cell && !cell->isUnlocked && cell->object().activeInHierarchy() &&
                cell->gameItemBase->BigEquipTypeID == BigEquipType::Dress &&
                (!locked || locked->object().rect().worldRect().x > cell->object().rect().worldRect().x))
                locked = cell.get();
        if (!locked) return nullptr;
        // Tapped by script rather than through Tap because the result carries a message, which
        // becomes the failure text while the caller gets null.
        auto tapped = Script("tap " + locked->object().path() + "\n");
        if (!tapped.ok) {
            ADD_FAILURE() << tapped.message;
            return nullptr;
        }
        // Gives the unlock window time to fade in; callers go on to check that its alpha has
        // passed 0.5 or 0.9.
        Wait(0.5f);
        return locked;
    }

    // Empty until StartToHome has run, so a test may read counts only after that call.
    std::shared_ptr<testsupport::FakeAds> ads;
};

// --- opening, the order of the set-up, and closing ---

TEST_F(DressScreen, OpensWithItsSetUpInOrderAndClosingReleasesListenersRoutinesAndPools) {
    StartToHome();
    // Replaces the type registered under the panel's name, so the controller now creates the
    // watching subclass. It must come before the first Open, or no steps would be recorded.
    Zel::PanelController::Register<WatchedDressPanel>("DressPanel");
    WatchedDressPanel::steps.clear();
    // Listener counts with the screen closed. They are compared as a whole with the vector from
    // the lambda below, so both must name the same events in the same order; a new event goes into
    // both at the same place. Index 2 is PreViewState.
    const std::vector<std::size_t> before{Zel::EventCenter::ListenerCount(MutiLanguageType::UpdateMutiLanguage),
                                          Zel::EventCenter::ListenerCount(PoolRecycle::RecycleBigEquipTypeItem),
                                          Zel::EventCenter::ListenerCount(GameEventType::PreViewState),
                                          Zel::EventCenter::ListenerCount(GameEventType::PKMask),
                                          Zel::EventCenter::ListenerCount(GameEventType::GameResult),
                                          Zel::EventCenter::ListenerCount(GameEventType::PlayEffectScore),
                                          Zel::EventCenter::ListenerCount(GameEventType::HomeContentShowAni),
                                          Zel::EventCenter::ListenerCount(GameEventType::PlayThemeGameOver),
                                          Zel::EventCenter::ListenerCount(GameEventType::PlayPractiseGameOver),
                                          Zel::EventCenter::ListenerCount(GameEventType::ShowUnLockPanel),
                                          Zel::EventCenter::ListenerCount(GameEventType::CloseUnLockPanel),
                                          Zel::EventCenter::ListenerCount(GameEventType::BetButtonOnClick),
                                          Zel::EventCenter::ListenerCount(GameEventType::ClassifyItem),
                                          Zel::EventCenter::ListenerCount(GameEventType::DynamicClassify)};
    // Counts afresh on each call, unlike the vector above, which is a single reading from before
    // the first opening.
    auto counts = [] {
        return std::vector<std::size_t>{Zel::EventCenter::ListenerCount(MutiLanguageType::UpdateMutiLanguage),
                                        Zel::EventCenter::ListenerCount(PoolRecycle::RecycleBigEquipTypeItem),
                                        Zel::EventCenter::ListenerCount(GameEventType::PreViewState),
                                        Zel::EventCenter::ListenerCount(GameEventType::PKMask),
                                        Zel::EventCenter::ListenerCount(GameEventType::GameResult),
                                        Zel::EventCenter::ListenerCount(GameEventType::PlayEffectScore),
                                        Zel::EventCenter::ListenerCount(GameEventType::HomeContentShowAni),
                                        Zel::EventCenter::ListenerCount(GameEventType::PlayThemeGameOver),
                                        Zel::EventCenter::ListenerCount(GameEventType::PlayPractiseGameOver),
                                        Zel::EventCenter::ListenerCount(GameEventType::ShowUnLockPanel),
                                        Zel::EventCenter::ListenerCount(GameEventType::CloseUnLockPanel),
                                        Zel::EventCenter::ListenerCount(GameEventType::BetButtonOnClick),
                                        Zel::EventCenter::ListenerCount(GameEventType::ClassifyItem),
                                        Zel::EventCenter::ListenerCount(GameEventType::DynamicClassify)};
    };

    // The second round repeats the checks after a full open and close, so listeners, routines or
    // cells left over from the first opening would show up as extra counts or a wrong step list.
    for (int opening = 0; opening < 2; ++opening) {
        WatchedDressPanel::steps.clear();
        DressPanel& panel = Open();
        EXPECT_EQ(WatchedDressPanel::steps,
                  (std::vector<std::string>{"InitComponent", "InitText", "InitButtonOnClick", "FitBackground",
                                            "BuildWardrobe", "EnterFromFaceSpa", "InitClassify"}));
        EXPECT_FALSE(engine::Log::Contains("DressPanel", engine::LogLevel::Error));
        EXPECT_EQ(Game().gameScene, GameScene::Dresspanel);
        EXPECT_EQ(Game().exitpanel, ExitPanelType::dresspanel);
        EXPECT_TRUE(Game().isNewMainLineGame);
        EXPECT_EQ(ads->banners, opening + 1);  // outside the tutorial every opening asks for one
        // The background covers the screen and the texts come from the language table.
        EXPECT_EQ(Find(kPanel + "/UI/PreViewButton/Text")->GetComponent<engine::Text>()->text,
                  Hub().LanguageData.at(10023).text);
        // The dress-time counter runs in dress mode.
        const float dress = panel.dresstime;
        // One second of waiting must add about one second, within 0.15 to allow for whole frames.
        // Two counters running at once would add about two.
        Wait(1);
        EXPECT_NEAR(panel.dresstime - dress, 1.0f, 0.15f);
        EXPECT_EQ(panel.makeuptime, 0);
        // Proves that the open screen does listen. Without it, the equal counts after closing
        // would also hold for a panel that never registered anything.
        EXPECT_GT(counts()[2], before[2]);

        // Taken while the panel still exists, because the pool is looked up by this template after
        // Close, when the panel can no longer be asked.
        const engine::Template* cellTemplate = panel.LittleItem;
        Close();
        EXPECT_FALSE(IsOpen("DressPanel"));
        EXPECT_EQ(counts(), before);
        EXPECT_TRUE(Game().ThumbItemDic.empty());
        EXPECT_TRUE(ToClassifyItem::Instance().dic_classifyItem.empty());
        // Every pooled cell is back in its pool, none left on a destroyed screen.
        Zel::Pool* pool = Zel::PoolManager::FindPool(*cellTemplate);
        ASSERT_NE(pool, nullptr);
        EXPECT_TRUE(pool->active.empty());
        // An empty active list alone would also fit a pool that was never used; more than fifty
        // resting cells show that the strips were really built from it.
        EXPECT_GT(pool->inactive.size(), 50u);
        // Nothing of the closed screen answers.
        Zel::EventCenter::Broadcast<GameEventType::PreViewState>();
        // Sent with the screen closed and followed by two frames, so that a handler or routine
        // still tied to the panel would have its chance to run and log an error.
        Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(BigEquipType::Dress, ClassifyType::closet);
        Step(2);
        EXPECT_FALSE(engine::Log::Contains("DressPanel", engine::LogLevel::Error));
    }
}

// --- the wardrobe for a theme ---

TEST_F(DressScreen, WinOrLoseUsesThePlaysOwnRowThenARandomEarlierOne) {
    StartToHome();
    auto& table = Hub().dic_WinLose;
    // The shipped rows are replaced by ten of our own, so the outcome depends on nothing but the
    // play count: rows 1 to 9 lose and row 10 wins.
    table.Clear();
    for (int id = 1; id <= 10; ++id) {
        WinLoseCount row;
        row.ID = id;
        row.result = id == 10;  // only the tenth play wins
        table.Add(id, row);
    }
    // Play 10 has its own row, and that row is the only winning one, so a win here shows that the
    // play's own row was used and not another.
    PlayerPrefsData::PlayCount(10);
    Open();
    EXPECT_TRUE(Game().playerWon);
    Close();
    // Play 11 has no row of its own, so the result comes from an earlier one. Six openings each
    // expect a loss; a draw that could land on the winning row 10 would fail here in some runs.
    PlayerPrefsData::PlayCount(11);
    for (int opening = 0; opening < 6; ++opening) {
        Open();
        EXPECT_FALSE(Game().playerWon) << opening;
        Close();
    }
    // A missing row keeps the previous outcome and says so.
    table.Clear();
    // The six openings before ended in losses, so the outcome is set to a win first. If it is
    // still a win after opening with an empty table, the old value was kept rather than reset to
    // false.
    Game().playerWon = true;
    Open();
    EXPECT_TRUE(Game().playerWon);
    // The text has to match the logged message letter for letter, odd word order included.
    EXPECT_TRUE(engine::Log::Contains("er index of out", engine::LogLevel::Error));
}

TEST_F(DressScreen, CategoriesFollowTheTablesAndItemsTheTheme) {
    StartToHome();
    // A reference into the live table, so the assignment below changes the theme that the panel
    // reads when it opens.
    ThemeData& theme = Hub().dic_ThemeData.at(101);
    // One mixed list feeds both menus: these five numbers must come out as three clothing
    // categories and two make-up ones, each in the order expected below.
    theme.type = {3, 1, 2, 12, 11};
    // One item for this theme only, one for another theme, the rest everywhere.
    Hub().dic_DressUpData.at(1002).appearScene = {101};
    Hub().dic_DressUpData.at(1003).appearScene = {555};
    DressPanel& panel = Open(DressSceneType::MainLine, 101);
    EXPECT_EQ(panel.DressBigType,
              (std::vector<BigEquipType>{BigEquipType::Dress, BigEquipType::UpCoat, BigEquipType::DownWaist}));
    EXPECT_EQ(panel.MakeBigType, (std::vector<BigEquipType>{BigEquipType::Hair, BigEquipType::Lip}));
    // The first category of each list becomes the current one of its mode, and the screen starts
    // on the clothing one: Dress leads the first list, Hair the second.
    EXPECT_EQ(Game().CurrentDressBigEquipType, BigEquipType::Dress);
    EXPECT_EQ(Game().CurrentDefaultMakeBigEquipType, BigEquipType::Hair);
    EXPECT_EQ(Game().currentBigtype, BigEquipType::Dress);
    EXPECT_TRUE(panel.isdress);
    // The items offered for the theme: 1002 names theme 101 and stays, 1003 names only 555 and
    // drops out. The last check makes sure that no cell was built for the dropped item either.
    const auto& offered = Game().dic_DressItemData.at(BigEquipType::Dress);
    auto has = [&offered](int id) {
        return std::any_of(offered.begin(), offered.end(), [id](DressUpData* d) { return d->ID == id; });
    };
    EXPECT_TRUE(has(1000));
    EXPECT_TRUE(has(1002));
    EXPECT_FALSE(has(1003));
    EXPECT_EQ(Game().dic_LittleItem.count(1003), 0u);
    // Only the first category's strip page shows; the dress menu shows, make-up is hidden.
    EXPECT_TRUE(Find(kPanel + "/UI/Right/MakeUpButton")->activeSelf());
    // Only the button that leads to the other mode is shown, so in dress mode the make-up button
    // is there and the dress button is not.
    EXPECT_FALSE(Find(kPanel + "/UI/Right/DressUpButton")->activeSelf());
    Close();

    // Without the Dress category the body defaults are tops and bottoms and the UpCoat tab shows.
    Open(DressSceneType::MainLine, 103);
    EXPECT_FALSE(Panel()->isdress);
    EXPECT_EQ(Game().currentBigtype, BigEquipType::UpCoat);
    // With no dress to wear, the default body is one top and one bottom, 2000 and 3000. The
    // preview rule reads this list and the head list to tell default items from chosen ones.
    EXPECT_EQ(Game().bodyIDList, (std::vector<int>{2000, 3000}));
    EXPECT_EQ(Game().headIDList, (std::vector<int>{11000, 12000, 13000, 17000}));
}

TEST_F(DressScreen, StripsKeepTheirFirstItemFirstAndShuffleTheRestOutsideTheTutorial) {
    StartToHome();
    Open();
    // Table order is the reference for both halves of the test: outside the tutorial only the
    // first place must agree with it, inside the tutorial the whole strip must.
    const std::vector<int> table = TableIds(BigEquipType::Dress, 101);
    const std::vector<int> first = StripIds(BigEquipType::Dress);
    const std::vector<int> firstShoes = StripIds(BigEquipType::Shoes);
    Close();
    Open();
    const std::vector<int> second = StripIds(BigEquipType::Dress);
    const std::vector<int> secondShoes = StripIds(BigEquipType::Shoes);
    ASSERT_EQ(first.size(), table.size());
    EXPECT_EQ(first.front(), table.front());
    EXPECT_EQ(second.front(), table.front());
    // Compared without order, so a shuffle that lost or doubled an item fails even when the length
    // is right.
    EXPECT_EQ(std::multiset<int>(first.begin(), first.end()), std::multiset<int>(table.begin(), table.end()));
    // A shuffle may by chance give the same order twice, so two strips are compared and only a
    // repeat of both counts as a failure.
    EXPECT_TRUE(first != second || firstShoes != secondShoes);
    Close();
    // Set between openings, because the strips are filled while the panel opens.
    PlayerPrefsData::IsGuide(true);
    Open();
    EXPECT_EQ(StripIds(BigEquipType::Dress), table);
    EXPECT_EQ(ads->banners, 2);  // no banner in the tutorial
}

TEST_F(DressScreen, FromTheFaceSpaItOpensInMakeUpAtOnceAndWearsTheCustomerOneItemAFrame) {
    StartToHome();
    // The studio manager is given the address of this local, so it has to live until the panel has
    // closed and Forget has run at the end.
    StudioData customer;
    customer.ID = 1;
    customer.background = "bg_102";
    // The order matters, since the items go on one after another: the dress during the opening,
    // the shoes one frame later, the bag one frame after that.
    customer.dress = {1002, 4002, 5002};
    StudioDataManager::GetInstance()->_StudioData = &customer;
    Game().dressSceneType = DressSceneType::FromFaceSpa;
    Game().themeID = 101;
    // Opened directly and not through Open, which steps two frames; by then the whole outfit would
    // be on and the order could not be seen.
    Zel::PanelController::Instance().Open("DressPanel");
    DressPanel& panel = *Panel();
    // False for a category with no entry, with an empty entry or with another item, so one call
    // covers each way of not wearing it.
    auto worn = [this](BigEquipType type, int id) {
        auto it = Game().ThumbItemDic.find(type);
        return it != Game().ThumbItemDic.end() && it->second && it->second->ID == id;
    };
    // The first item goes on inside the opening, then one a frame.
    EXPECT_TRUE(worn(BigEquipType::Dress, 1002));
    EXPECT_FALSE(worn(BigEquipType::Shoes, 4002));
    Step(1);
    EXPECT_TRUE(worn(BigEquipType::Shoes, 4002));
    EXPECT_FALSE(worn(BigEquipType::Bag, 5002));
    Step(1);
    EXPECT_TRUE(worn(BigEquipType::Bag, 5002));
    // Make-up mode with no animation: the doll on the face, the right column in place.
    EXPECT_TRUE(panel.makeModle);
    EXPECT_FALSE(panel.dressModel);
    EXPECT_EQ(Game().currentMenuContent, MenuContent::MakeUp);
    // Checked only two frames after opening. A move or zoom that was still playing would not have
    // reached these end values yet, so exact numbers also show that nothing was animated.
    EXPECT_FLOAT_EQ(panel.PlayerRect->rect().localScale().x, 4);
    EXPECT_FLOAT_EQ(panel.PlayerRect->rect().anchoredPosition().x, 141);
    EXPECT_FLOAT_EQ(panel.PlayerRect->rect().anchoredPosition().y, -1825);
    EXPECT_FLOAT_EQ(panel.RightContent->rect().anchoredPosition().x, -96);
    EXPECT_TRUE(Find(kPanel + "/UI/Right/DressUpButton")->activeSelf());
    EXPECT_FALSE(Find(kPanel + "/UI/Right/MakeUpButton")->activeSelf());
    EXPECT_FALSE(panel.DressUpButton->object().GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(panel.MakeUpButton->object().GetComponent<engine::Image>()->enabled());
    Close();
    StudioDataManager::GetInstance()->Forget();
}

// --- the controls ---

TEST_F(DressScreen, PreviewRuleCountsWornItemsBeyondTheDefaults) {
    StartToHome();
    DressPanel& panel = Open();
    GameManager& game = Game();
    // Made-up items whose ids from 90000 up match none of the defaults. The worn dictionary stores
    // pointers to them, so the vector must not grow or move while the cases run.
    std::vector<GameItemBase> items(12);
    for (std::size_t i = 0; i < items.size(); ++i) items[i].ID = 90000 + static_cast<int>(i);
    struct Case {
        bool guide, dressTheme;
        int worn;       // items worn beside the ones below
        bool bodyWorn;  // one default body item among them
        int headsWorn;  // default head items among them
        bool shows;
    };
    // The cases sit on both sides of each limit. In a theme with dresses three items hide the
    // button and four show it; in the tutorial or a theme without dresses two hide it and three
    // show it. A default body item hides it even with ten others, and default head items add
    // nothing: two items and two heads stay hidden.
    for (const Case& c : {Case{false, true, 10, false, 0, true}, Case{false, true, 3, false, 0, false},
                          Case{false, true, 10, true, 0, false}, Case{false, true, 4, false, 0, true},
                          Case{false, true, 2, false, 2, false}, Case{false, true, 4, false, 2, true},
                          Case{true, true, 3, false, 0, true}, Case{true, true, 2, false, 0, false},
                          Case{false, false, 3, false, 0, true}, Case{false, false, 2, false, 0, false}}) {
        PlayerPrefsData::IsGuide(c.guide);
        // The panel's flag and the lists of defaults are written straight into the open screen, so
        // the rule is tested alone, without a theme to match each case.
        panel.isdress = c.dressTheme;
        game.bodyIDList = {1001, 4001};
        game.headIDList = {11001, 13001, 17001};
        // Starts each case with nothing worn; otherwise items from the case before would be
        // counted too.
        game.ThumbItemDic.clear();
        for (int i = 0; i < c.worn; ++i) game.ThumbItemDic[static_cast<BigEquipType>(i + 1)] = &items[i];
        if (c.bodyWorn) game.ThumbItemDic[BigEquipType::Dress] = &Hub().dic_DressUpData.at(1001);
        if (c.headsWorn > 0) game.ThumbItemDic[BigEquipType::Hair] = &Hub().dic_MakeUpData.at(11001);
        if (c.headsWorn > 1) game.ThumbItemDic[BigEquipType::Eyes] = &Hub().dic_MakeUpData.at(13001);
        EXPECT_EQ(panel.CanPreView(), c.shows)
            << c.guide << c.dressTheme << " worn " << c.worn << " body " << c.bodyWorn << " heads " << c.headsWorn;
    }
    PlayerPrefsData::IsGuide(false);
}

// The preview button with the shipped data, played by taps: hidden while the doll wears only its
// default look (its own hair, lips, eyes and brows, no clothes), shown once the player has put on
// what the rule counts: in the tutorial a dress and a lipstick; outside it a dress and two more
// pieces; in a theme without dresses a top, a bottom and one more piece.
TEST_F(DressScreen, PreviewComesOnlyOnceThePlayerHasPutOnWhatTheRuleCounts) {
    // One full game per case. The wear list is played from first to last, and each entry must be
    // needed for the preview to appear.
    struct Case {
        const char* what;
        bool tutorial;
        int theme;
        std::vector<std::pair<BigEquipType, int>> wear;  // in this order, the preview after the last
    };
    const std::vector<Case> cases = {
        {"a dress, shoes, a bag",
         false,
         101,
         {{BigEquipType::Dress, 1001}, {BigEquipType::Shoes, 4001}, {BigEquipType::Bag, 5001}}},
        {"the tutorial's dress and lipstick", true, 102, {{BigEquipType::Dress, 1001}, {BigEquipType::Lip, 12001}}},
        {"a top, a skirt, shoes",
         false,
         103,
         {{BigEquipType::UpCoat, 2001}, {BigEquipType::DownWaist, 3001}, {BigEquipType::Shoes, 4001}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case, because the tutorial flag is read from the start. The end of
        // the loop body takes the old game down first.
        StartToHome(c.tutorial);
        // Every tap must reach what a finger would; the tutorial's overlay takes the taps on its
        // step's target and passes them on.
        coverChecked = !c.tutorial;
        DressPanel& panel = Open(DressSceneType::MainLine, c.theme);
        Wait(1);
        // Gives 0 both for a category that was never filled and for one that was emptied, so the
        // checks can compare plain ids.
        auto worn = [this](BigEquipType type) {
            auto at = Game().ThumbItemDic.find(type);
            return at == Game().ThumbItemDic.end() || !at->second ? 0 : at->second->ID;
        };
        // The default look: natural hair and brows, no clothes.
        EXPECT_EQ(worn(BigEquipType::Hair), 11000);
        EXPECT_EQ(worn(BigEquipType::EyeBrow), 17000);
        EXPECT_EQ(worn(BigEquipType::Dress), 0);
        // Judged by place, not by an active flag: the button rests at x = -132 when shown, so a
        // negative x means that it has come in.
        auto previewShown = [&panel] { return panel.PreViewRect->rect().anchoredPosition().x < 0; };
        EXPECT_FALSE(previewShown());
        for (std::size_t i = 0; i < c.wear.size(); ++i) {
            const auto [type, id] = c.wear[i];
            SCOPED_TRACE(id);
            // Relies on the order of the enum, where the make-up categories start at Hair and the
            // clothing ones come before it.
            const bool makeUp = type >= BigEquipType::Hair;
            if (makeUp && Game().currentMenuContent != MenuContent::MakeUp) {
                Tap(panel.MakeUpButton->object());
                Wait(1.2f);
            }
            if (Game().currentBigtype != type) {
                // Skipped when the category is already open, as Dress is on opening in the themes
                // that have it.
                Tap(*Game().dic_MenuBigEquipItem.at(type)->transform);
                Wait(0.5f);
            }
            // The tutorial turns the lipsticks' strip to the closet by itself; its mask lets only
            // its own step's target through.
            if (!(c.tutorial && makeUp)) Tap(panel._Component->closetButton->object());
            Wait(0.5f);
            Tap(Game().dic_LittleItem.at(id)->object());
            Wait(0.5f);
            EXPECT_EQ(worn(type), id);
            // True only for the last piece. With three to wear, the button must stay away after
            // the first and second and be there after the third, so coming too early fails as well
            // as not coming.
            EXPECT_EQ(previewShown(), i + 1 == c.wear.size());
        }
        Tap(panel.PreViewButton->object());
        Wait(1);
        EXPECT_FALSE(panel.modle) << "the preview began";
        // The game goes first and the managers after it, so the next case starts without
        // singletons that still hold the old screen's objects.
        app.reset();
        ForgetGameManagers();
    }
}

TEST_F(DressScreen, LeavingPlaysAnInterstitialUnlessAVideoWasWatchedOrTheTutorialRuns) {
    StartToHome();
    struct Case {
        DressSceneType scene;
        bool watched, guide;
        std::vector<std::string> expected;
    };
    // The three scene types each name their own placement. The last two cases then show that a
    // watched video, or the tutorial, leaves the list empty for scenes that would otherwise play
    // one.
    for (const Case& c :
         {Case{DressSceneType::MainLine, false, false, {"home"}}, Case{DressSceneType::Theme, false, false, {"event"}},
          Case{DressSceneType::Practise, false, false, {"practice"}}, Case{DressSceneType::MainLine, true, false, {}},
          Case{DressSceneType::Practise, false, true, {}}}) {
        PlayerPrefsData::IsGuide(c.guide);
        const int theme = c.scene == DressSceneType::Theme ? 901 : 101;
        Open(c.scene, theme);
        Game().isShowedRewardAD = c.watched;
        // Emptied just before leaving, so the comparison sees only what this one exit asked for.
        ads->interstitials.clear();
        // Calls the handler of the confirm button directly; the way there by taps, through the
        // exit window, is played in the last test.
        Panel()->ExitPanelOKOnClick();
        Step(2);
        EXPECT_EQ(ads->interstitials, c.expected) << static_cast<int>(c.scene) << c.watched << c.guide;
        EXPECT_FALSE(IsOpen("DressPanel"));
        EXPECT_TRUE(IsOpen("HomePanel"));
    }
    // Only the placement name is checked for this scene, since opening it would need a studio
    // customer to be set.
    EXPECT_STREQ(DressPanel::LeaveAdsScene(DressSceneType::FromFaceSpa), "studio");
    PlayerPrefsData::IsGuide(false);
}

TEST_F(DressScreen, TabsShowTheirStateAndCloseTheUnlockWindowFirst) {
    StartToHome();
    DressPanel& panel = Open();
    DressPanelComponent& c = *panel._Component;
    // Checks one state from both sides: the chosen tab has the selected sprite and the other the
    // plain one, the line is enabled on the tab that is not chosen, and the chosen tab is the last
    // child of its parent.
    auto tabState = [&c](bool closet) {
        EXPECT_EQ(c.closetButtonSelected->sprite(), closet ? c.selectSprite : c.unselectSprite);
        EXPECT_EQ(c.storeButtonSelected->sprite(), closet ? c.unselectSprite : c.selectSprite);
        EXPECT_EQ(c.line_store->enabled(), closet);
        EXPECT_EQ(c.line_close->enabled(), !closet);
        engine::SceneObject& top = (closet ? c.closetButtonSelected : c.storeButtonSelected)->object();
        EXPECT_EQ(top.parent()->children().back(), &top);
    };
    tabState(false);
    // A locked cell opens the unlock window; the closet tab closes it before switching.
    ::LittleItem* locked = TapLockedDress();
    ASSERT_NE(locked, nullptr);
    EXPECT_GT(c.unlockPanel_CG->alpha, 0.5f);
    // One tap has to do two things, close the window and switch to the closet, so the alpha and
    // the tab state are both checked after it.
    Tap(c.closetButton->object());
    Wait(0.3f);
    EXPECT_LT(c.unlockPanel_CG->alpha, 0.5f);
    tabState(true);
    EXPECT_EQ(c.closetButtonTxt->color, panel.redColor);
    EXPECT_EQ(c.storeButtonTxt->color, panel.white);
    EXPECT_FALSE(locked->object().activeSelf());  // the closet shows unlocked cells only
    Tap(c.storeButton->object());
    Step(2);
    tabState(false);
    // The same cell that the closet had hidden is back, so switching tabs hides locked cells and
    // does not remove them.
    EXPECT_TRUE(locked->object().activeSelf());
    // Any change of mode shows the store tab of the new category first.
    Tap(c.closetButton->object());
    // Started from the closet tab on purpose of the check below: if the mode change kept the old
    // tab, tabState(false) would fail.
    Tap(kPanel + "/UI/Right/MakeUpButton");
    Wait(1.2f);
    tabState(false);
    EXPECT_EQ(Game().currentBigtype, Game().CurrentDefaultMakeBigEquipType);
}

// Every button label of the screen stands in the middle of its button, as a player reads it: the
// tabs, the preview and submit buttons, the unlock window's price and video buttons.
TEST_F(DressScreen, ButtonLabelsStandInTheMiddleOfTheirButtons) {
    StartToHome();
    DressPanel& panel = Open();
    DressPanelComponent& c = *panel._Component;
    engine::Display& display = app->Service<engine::Display>();
    // Measures the drawn picture and not the layout numbers, so a font or alignment that shifts
    // the letters inside a correct box is noticed. Empty words mean that the text may be anything
    // but blank, as for a price.
    auto centred = [&](engine::Text* label, const std::string& words) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->object().path());
        if (words.empty())
            EXPECT_NE(label->text, "");
        else
            EXPECT_EQ(label->text, words);
        // The layout is run before the capture so that the picture and the label's rectangle
        // describe the same state.
        engine::UiLayout::Run(app->scene());
        const auto shot = display.Capture();
        const engine::PixelRect area = display.ScreenRectOf(label->object());
        const auto middle = testsupport::LettersMiddle(*shot, area, label->color);
        ASSERT_TRUE(middle) << "no letters drawn";
        // The allowed shift grows with the label: 6 percent of the width and 15 percent of the
        // height, so a label of 200 by 40 pixels may be off by 12 and 6.
        EXPECT_NEAR(middle->x, area.x + area.w / 2.0f, area.w * 0.06f);
        EXPECT_NEAR(middle->y, area.y + area.h / 2.0f, area.h * 0.15f);
    };
    centred(c.storeButtonTxt.get(), "Store");
    centred(c.closetButtonTxt.get(), "Closet");
    // Where the preview button stands once enough is worn.
    panel.PreViewRect->rect().SetAnchoredPosition({-132, panel.PreViewRect->rect().anchoredPosition().y});
    // The button was moved into place by hand, so nothing has to be worn for its label to be on
    // screen.
    centred(panel.PreViewBtnTxt.get(), Language(10023));

    ::LittleItem* locked = TapLockedDress();
    ASSERT_NE(locked, nullptr);
    // The letters are found by their colour, which a window still fading in would blend with what
    // lies behind it, so it must be nearly opaque first.
    ASSERT_GT(c.unlockPanel_CG->alpha, 0.9f);
    centred(c.coin_txt.get(), "");
    centred(c.watch_ad_txt.get(), Language(10134));
    // The unlock window is closed before the preview starts, so it does not lie over the submit
    // label that is measured next.
    Tap(c.closeButton->object());
    Wait(0.5f);

    panel.PreViewButtonOnClick();
    Wait(1.5f);
    centred(panel.SubmitLookTxt.get(), Language(10022));
    Shot("dress-labels-submit.png");
}

TEST_F(DressScreen, PreviewAndBackMoveTheControlsAndCountTimeOnce) {
    StartToHome();
    DressPanel& panel = Open();
    auto x = [](engine::SceneObject* o) { return o->rect().anchoredPosition().x; };
    panel.PreViewButtonOnClick();
    Wait(1.5f);
    // The two way-out buttons trade places: the one that leaves the preview comes in to 66 while
    // the one that leaves the contest goes out to -84, so only one of them can be reached.
    EXPECT_FLOAT_EQ(x(&panel.backGameButton->object()), 66);
    EXPECT_FLOAT_EQ(x(&panel.backButton->object()), -84);
    EXPECT_FLOAT_EQ(panel._Component->bottomParent->rect().anchoredPosition().y, -210);
    EXPECT_FLOAT_EQ(x(panel.RightContent.get()), 112);
    EXPECT_FLOAT_EQ(panel.SubmitLookCG->alpha, 1);
    EXPECT_TRUE(panel.SubmitLookCG->blocksRaycasts);
    // Read after the controls have settled, then compared exactly half a second later: a counter
    // that was still running would have added about 0.5.
    const float counted = panel.dresstime;
    Wait(0.5f);
    EXPECT_FLOAT_EQ(panel.dresstime, counted);  // the counter stops in the preview
    panel.BackGameButtonOnClick();
    Wait(1);
    EXPECT_FLOAT_EQ(x(&panel.backGameButton->object()), -84);
    EXPECT_FLOAT_EQ(x(panel.RightContent.get()), -96);
    EXPECT_FLOAT_EQ(x(panel.PreViewRect.get()), -132);
    EXPECT_FALSE(panel.SubmitLookCG->blocksRaycasts);
    // Out of the preview and back in at once: one counter only.
    panel.PreViewButtonOnClick();
    // No frame passes between the two calls, so the old counter gets no turn to notice the
    // preview. If it lived on beside the new one, the second below would count as about two.
    panel.BackGameButtonOnClick();
    const float from = panel.dresstime;
    Wait(1);
    EXPECT_NEAR(panel.dresstime - from, 1.0f, 0.15f);
}

// The ad banner lies over the top of the screen outside the tutorial; a control under it could
// not be tapped (the way out of the contest and out of the preview among them).
TEST_F(DressScreen, TopLeftControlsStayClearOfTheTopBanner) {
    StartToHome();
    DressPanel& panel = Open();
    EXPECT_EQ(ads->banners, 1);
    engine::UiLayout::Run(app->scene());
    engine::SceneObject* canvas = Zel::GameLanuch::MainCanvas.get();
    ASSERT_NE(canvas, nullptr);
    // The lower edge of the banner in the canvas's world units, so it can be compared directly
    // with the corners of a control.
    const float bannerBottom = testsupport::TopBannerBottom(*canvas);
    auto clear = [&](engine::SceneObject& o) {
        engine::UiLayout::Run(app->scene());
        // Corner 1 is the upper left one and y grows upwards, so a control is clear when even its
        // top is below the banner's lower edge.
        EXPECT_LT(o.rect().worldCorners()[1].y, bannerBottom) << o.name();
    };
    clear(panel.backButton->object());
    clear(panel.SettingButton->object());
    panel.PreViewButtonOnClick();
    Wait(1.5f);
    // Checked only now because this button stands off screen until the preview has brought it in.
    clear(panel.backGameButton->object());
}

// The three buttons after the result look alike but for their icons: home, post, screenshot.
TEST_F(DressScreen, ResultButtonsEachShowTheirOwnIcon) {
    StartToHome();
    DressPanel& panel = Open();
    // Sets up the result buttons directly, without playing a contest to its end.
    panel.InitHomeContent();
    std::set<std::string> icons;
    for (engine::Button* button : {panel.HomeButton.get(), panel.PostButton.get(), panel.ScreenShootButton.get()}) {
        ASSERT_NE(button, nullptr);
        engine::SceneObject* icon = button->object().Find("Icon");
        ASSERT_NE(icon, nullptr) << button->object().name();
        auto* image = icon->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_FALSE(image->sprite()->IsMissing()) << image->sprite()->Name();
        EXPECT_FALSE(image->raycastTarget);  // the tap is the button's
        icons.insert(image->sprite()->Name());
    }
    // A set keeps each name once, so two buttons with the same icon would leave fewer than three.
    EXPECT_EQ(icons.size(), 3u);
}

// The settings gear, the two switch buttons' own pictures, and each strip tab's line along the
// bottom edge of its own tab.
TEST_F(DressScreen, ControlsShowTheirOwnPicturesAndEachTabsLineLiesUnderIt) {
    StartToHome();
    DressPanel& panel = Open();
    DressPanelComponent& c = *panel._Component;
    engine::UiLayout::Run(app->scene());
    auto picture = [](engine::Image* image) {
        EXPECT_NE(image, nullptr);
        if (!image || !image->sprite()) return std::string("<none>");
        EXPECT_FALSE(image->sprite()->IsMissing()) << image->sprite()->Name();
        return image->sprite()->Name();
    };
    engine::SceneObject* gear = panel.SettingButton->object().Find("Icon");
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(picture(gear->GetComponent<engine::Image>()), "Vestro/UI/Common/gear");
    EXPECT_NE(picture(panel.MakeUpButton->object().GetComponent<engine::Image>()),
              picture(panel.DressUpButton->object().GetComponent<engine::Image>()));
    for (auto [line, tab] :
         {std::pair{c.line_store.get(), c.storeButton.get()}, {c.line_close.get(), c.closetButton.get()}}) {
        ASSERT_TRUE(line && tab);
        SCOPED_TRACE(line->object().name());
        picture(line);
        // The line must stay within the tab's width, cover more than half of it and touch or cross
        // its bottom edge. For a tab from 0 to 100 across and 0 to 40 up, a line from 10 to 90 at
        // height -2 to 2 passes; at height 5 to 9 it floats above the edge and fails.
        const engine::Rect l = line->object().rect().worldRect(), t = tab->object().rect().worldRect();
        EXPECT_GE(l.min().x, t.min().x);
        EXPECT_LE(l.max().x, t.max().x);
        EXPECT_GT(l.width, t.width / 2);
        EXPECT_LE(l.min().y, t.min().y);
        EXPECT_GE(l.max().y, t.min().y);
    }
}

// --- a main-line contest from the home screen and back ---

TEST_F(DressScreen, MainLineContestFromHomeThroughMakeUpAndPreviewBackToHome) {
    StartToHome();
    // Goes in by the player's own route, home screen and match screen, so scene type and theme are
    // set by the game and not by Open.
    auto toDress = Script(
        "tap CanvasRoot/Canvas/HomePanel(Clone)/StartButton\n"
        "wait 6.2\n"
        "tap CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton\n"
        "wait 3.5\n"
        "expect " +
        kPanel + " active\n");
    ASSERT_TRUE(toDress.ok) << toDress.line << ": " << toDress.message;
    EXPECT_FALSE(IsOpen("MatchPanel"));
    EXPECT_EQ(Game().dressSceneType, DressSceneType::MainLine);
    Wait(3);
    // Fetched only after the script has reported the panel active; before that there would be
    // nothing to point to.
    DressPanel& panel = *Panel();
    Shot("dress-main-line.png");

    // A few clothes beyond the defaults bring the preview button in.
    for (BigEquipType type : {BigEquipType::Dress, BigEquipType::Shoes, BigEquipType::Bag})
        if (auto* button = Game().dic_MenuBigEquipItem[type].get()) {
            Tap(button->object());
            Wait(0.5f);
            // The closet page is opened first because it shows unlocked cells only, so the search
            // below finds something that can be put on.
            Tap(*panel._Component->closetButton->object().parent()->Find("ClosetButton"));
            Wait(0.2f);
            for (int id : StripIds(type)) {
                auto cell = Game().dic_LittleItem.at(id);
                const auto& body = Game().bodyIDList;
                // Passes over the first cell of the strip and the default body items, since
                // wearing a default does not bring the preview in, and takes the first unlocked
                // cell that is showing.
                if (cell->isUnlocked && id != StripIds(type).front() &&
                    std::find(body.begin(), body.end(), id) == body.end() && cell->object().activeInHierarchy()) {
                    Tap(cell->object());
                    Wait(0.2f);
                    break;
                }
            }
        }
    Wait(0.5f);
    // Collects the worn ids for the failure message, so a refused preview shows at once what the
    // doll had on.
    std::string worn;
    for (auto& [type, item] : Game().ThumbItemDic)
        if (item) worn += std::to_string(item->ID) + " ";
    EXPECT_TRUE(panel.CanPreView()) << worn;
    EXPECT_FLOAT_EQ(panel.PreViewRect->rect().anchoredPosition().x, -132);
    Shot("dress-main-line-worn.png");

    // One script for the rest of the visit: make-up, back to clothes, into the preview, out of it,
    // then the exit window and its OK button. The waits let each move finish, since a tap goes to
    // where the control stands at that moment.
    auto play = Script("tap " + kPanel +
                       "/UI/Right/MakeUpButton\n"
                       "wait 1.5\n"
                       "screenshot " +
                       testsupport::ScreenshotPath("dress-make-up.png").string() +
                       "\n"
                       "tap " +
                       kPanel +
                       "/UI/Right/DressUpButton\n"
                       "wait 1.5\n"
                       "tap " +
                       kPanel +
                       "/UI/PreViewButton\n"
                       "wait 1.5\n"
                       "screenshot " +
                       testsupport::ScreenshotPath("dress-preview.png").string() +
                       "\n"
                       "tap " +
                       kPanel +
                       "/UI/BackGameButton\n"
                       "wait 1\n"
                       "tap " +
                       kPanel +
                       "/UI/BackButton\n"
                       "wait 0.6\n"
                       "screenshot " +
                       testsupport::ScreenshotPath("dress-exit-window.png").string() +
                       "\n"
                       "tap " +
                       kPanel +
                       "/UI/ExitMaskPanel/ExitPanel/OKButton\n"
                       "wait 1\n"
                       "expect CanvasRoot/Canvas/HomePanel(Clone) active\n");
    ASSERT_TRUE(play.ok) << play.line << ": " << play.message;
    EXPECT_FALSE(IsOpen("DressPanel"));
    // Exactly one interstitial, with the main-line placement: no video was watched on the way and
    // the tutorial is off, so leaving has to ask for it once.
    EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"home"}));
    Shot("dress-back-home.png");
}

}  // namespace
