// A player choosing in the wardrobe: category buttons, item cells, the store and closet tabs and
// the unlock windows, driven through the input layer on a fixture of the dress-up screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "WardrobeTestSupport.h"
#include "framework/Helper.h"
#include "game/GameManager.h"

using namespace wardrobetest;
namespace fs = std::filesystem;

namespace {

fs::path PrefsFile() {
    static int counter = 0;
    fs::path dir =
        fs::temp_directory_path() / ("wardrobe-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir / "prefs.json";
}

struct Prefs {
    fs::path file = PrefsFile();
    ~Prefs() { fs::remove_all(file.parent_path()); }
};

const std::vector<BigEquipType> kDressTypes{BigEquipType::Dress, BigEquipType::UpCoat, BigEquipType::Glasses,
                                            BigEquipType::Tattoo};
const std::vector<BigEquipType> kMake{BigEquipType::Lip, BigEquipType::Face};

GameItemBase& Record(int id) {
    auto& hub = Zel::CommonData::Instance();
    if (auto* d = hub.dic_DressUpData.Find(id)) return *d;
    return hub.dic_MakeUpData.at(id);
}

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Events in the order they go out.
struct EventLog {
    std::vector<std::string> seen;
    std::vector<engine::Connection> tokens;
    EventLog() {
        tokens.push_back(
            Zel::EventCenter::AddListener(GameEventType::CloseUnLockPanel, [this] { seen.push_back("close"); }));
        tokens.push_back(
            Zel::EventCenter::AddListener(GameEventType::PreViewState, [this] { seen.push_back("preview"); }));
    }
};

}  // namespace

// The player taps a category and an item and the doll wears it; then unlocks a locked coat with
// gold, and after a restart finds it in the closet.
TEST(Wardrobe, TappingACategoryAndAnItemDressesTheDollAndAGoldUnlockLastsARestart) {
    Prefs prefs;
    const int coat = 2001, locked = 2005;  // 2005: 700 gold, offered everywhere
    {
        WardrobeRun w(prefs.file);
        Zel::GameData::Instance().Gold(700);
        w.Build(kDressTypes, kMake);
        w.Tap(w.ButtonOf(BigEquipType::UpCoat).object());
        w.Frames(30);  // the strip has slid back in with the coat page
        ASSERT_EQ(w.game().CurrentDressBigEquipType, BigEquipType::UpCoat);
        EXPECT_TRUE(w.Showing(locked)) << "a category opens on its store tab";
        EXPECT_FALSE(w.Showing(coat));

        Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(BigEquipType::UpCoat,
                                                                 ClassifyType::closet);  // the closet tab
        w.Frames();
        w.Tap(w.CellOf(coat).object());
        ASSERT_TRUE(w.Worn(BigEquipType::UpCoat, coat));
        ASSERT_TRUE(w.role->dic_gameObject.contains(coat));
        EXPECT_TRUE(w.role->dic_gameObject.at(coat)->activeInHierarchy()) << "the doll wears the coat";
        EXPECT_TRUE(w.CellOf(coat).selectedImage->object().activeSelf());
        w.Frames(60);
        w.Shot("wardrobe-coat-worn.png");

        Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(BigEquipType::UpCoat, ClassifyType::store);
        w.Frames();
        w.Tap(w.CellOf(locked).object());
        ASSERT_TRUE(w.UnlockShowing());
        EXPECT_EQ(w.panel->coin_txt->text, "700");
        EXPECT_NE(w.panel->unlockTitle->text.find("700"), std::string::npos) << w.panel->unlockTitle->text;
        w.Shot("wardrobe-unlock-window.png");
        w.Tap(w.panel->coinButton->object());
        EXPECT_EQ(Zel::GameData::Instance().Gold(), 0);
        EXPECT_FALSE(w.UnlockShowing());
        EXPECT_TRUE(w.Worn(BigEquipType::UpCoat, locked));
        EXPECT_TRUE(w.InList(BigEquipType::UpCoat, ClassifyType::closet, locked));
        EXPECT_FALSE(w.Showing(locked)) << "the store tab no longer shows it";
        w.run.app->SetFocus(false);  // the player leaves the app: the saves reach the disk
        w.Frames();
    }
    WardrobeRun again(prefs.file);
    again.Build(kDressTypes, kMake);
    EXPECT_TRUE(Contains(PlayerPrefsData::GetDressItemUnlock(), locked));
    EXPECT_TRUE(again.CellOf(locked).isUnlocked);
    EXPECT_TRUE(again.InList(BigEquipType::UpCoat, ClassifyType::closet, locked));
    EXPECT_FALSE(again.InList(BigEquipType::UpCoat, ClassifyType::store, locked));
    EXPECT_FALSE(again.CellOf(locked).Lock->object().activeSelf());
}

// Lip A, Lip B, then the "none" lipstick, on the doll: three masks, then one fully visible.
TEST(Wardrobe, LipsticksStackMasksAndTheNoneLipstickWipesThemBackToOne) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    w.Build(kDressTypes, kMake);
    ASSERT_EQ(w.Masks(BigEquipType::Lip).size(), 1u);
    auto& rules = DressUpMananger::Instance();
    rules.OnClickItem(Record(12001), false);
    rules.OnClickItem(Record(12002), false);
    EXPECT_EQ(w.Masks(BigEquipType::Lip).size(), 3u);
    rules.OnClickItem(Record(12000), false);
    auto& masks = w.Masks(BigEquipType::Lip);
    ASSERT_EQ(masks.size(), 1u);
    ASSERT_TRUE(masks[0]);
    EXPECT_FALSE(masks[0]->Is0To1) << "the none lipstick is back fully visible";
    EXPECT_TRUE(w.Worn(BigEquipType::Lip, 12000));
}

// A granted unlock: the window closes before anything else, the item is saved, worn and filed
// in the closet; a video unlock also spares the player the interstitial.
TEST(Wardrobe, AGrantedUnlockClosesTheWindowSavesWearsAndFilesTheCell) {
    struct Case {
        const char* source;
        bool rewardAd;
    };
    for (Case c : {Case{"gold", false}, Case{"rwd", true}}) {
        SCOPED_TRACE(c.source);
        Prefs prefs;
        WardrobeRun w(prefs.file);
        w.Build(kDressTypes, kMake);
        LittleItem& cell = w.CellOf(2005);
        EventLog log;
        bool lockedAtClose = false, wornAtFile = false;
        auto close = Zel::EventCenter::AddListener(GameEventType::CloseUnLockPanel, [&] {
            lockedAtClose = !cell.isUnlocked && !Contains(PlayerPrefsData::GetDressItemUnlock(), 2005);
        });
        auto file = Zel::EventCenter::AddListener(
            GameEventType::DynamicClassify, [&](BigEquipType, ClassifyType tab, LittleItem* which) {
                log.seen.push_back("file");
                wornAtFile = tab == ClassifyType::closet && which == &cell && w.Worn(BigEquipType::UpCoat, 2005);
            });
        cell.IsForeverUnLock = true;
        cell.CallBack(c.source);
        close.Disconnect();
        file.Disconnect();
        EXPECT_EQ(log.seen, (std::vector<std::string>{"close", "preview", "file"}));
        EXPECT_TRUE(lockedAtClose);
        EXPECT_TRUE(wornAtFile);
        EXPECT_TRUE(cell.isUnlocked);
        EXPECT_FALSE(cell.Lock->object().activeSelf());
        EXPECT_TRUE(Contains(PlayerPrefsData::GetDressItemUnlock(), 2005));
        EXPECT_EQ(w.game().isShowedRewardAD, c.rewardAd);
    }
}

// An item already in the saved list is not added again when it is granted a second time.
TEST(Wardrobe, AnUnlockIsSavedOncePerItem) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    w.Build(kDressTypes, kMake);
    for (int id : {2005, 2005}) {
        LittleItem& cell = w.CellOf(id);
        cell.IsForeverUnLock = true;
        cell.CallBack("gold");
    }
    Record(12001).isUnlock = false;
    for (int i = 0; i < 2; ++i) {
        w.CellOf(12001).IsForeverUnLock = true;
        w.CellOf(12001).CallBack("rwd");
    }
    const auto dress = PlayerPrefsData::GetDressItemUnlock();
    const auto make = PlayerPrefsData::GetMakeItemUnlock();
    EXPECT_EQ(std::count(dress.begin(), dress.end(), 2005), 1);
    EXPECT_EQ(std::count(make.begin(), make.end(), 12001), 1);
}

// In the tutorial a locked cell carries the video badge, and a tap plays the video at once.
TEST(Wardrobe, InTheTutorialALockedCellPlaysAVideoAndTheUnlockIsSaved) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    PlayerPrefsData::IsGuide(true);
    w.Build(kDressTypes, kMake);
    LittleItem& cell = w.CellOf(2005);
    EXPECT_TRUE(cell.adsBadge->object().activeSelf());
    EXPECT_FALSE(cell.Lock->object().activeSelf());
    EXPECT_TRUE(cell.IsForeverUnLock);
    w.Tap(w.ButtonOf(BigEquipType::UpCoat).object());
    w.Frames(30);
    w.Tap(cell.object());
    EXPECT_EQ(w.ads->asked, 1);
    EXPECT_FALSE(w.UnlockShowing()) << "no unlock window in the tutorial";
    EXPECT_FALSE(cell.isUnlocked) << "nothing before the video is watched";
    w.ads->Watch();
    EXPECT_TRUE(cell.isUnlocked);
    EXPECT_FALSE(cell.adsBadge->object().activeSelf());
    EXPECT_TRUE(Contains(PlayerPrefsData::GetDressItemUnlock(), 2005));
    EXPECT_TRUE(w.InList(BigEquipType::UpCoat, ClassifyType::closet, 2005));
}

// With every item given away, every cell files under the closet.
TEST(Wardrobe, UnlockAllPutsEveryCellInTheCloset) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    Zel::GameData::Instance().UnlockAllStimulateAds(true);
    w.Build(kDressTypes, kMake);
    for (auto& [id, cell] : w.game().dic_LittleItem) {
        EXPECT_TRUE(cell->isUnlocked) << id;
        EXPECT_TRUE(w.InList(cell->gameItemBase->BigEquipTypeID, ClassifyType::closet, id)) << id;
        EXPECT_FALSE(w.InList(cell->gameItemBase->BigEquipTypeID, ClassifyType::store, id)) << id;
    }
}

// A cell waiting for the trophy road shows in neither tab; revealed, it shows in its own.
TEST(Wardrobe, ACellWaitingForTheTrophyRoadStaysHiddenUntilRevealed) {
    for (bool revealed : {false, true}) {
        SCOPED_TRACE(revealed ? "revealed" : "waiting");
        Prefs prefs;
        WardrobeRun w(prefs.file);
        if (revealed) Record(1005).needTrophyorNot = false;
        w.Build(kDressTypes, kMake);
        auto& lists = ToClassifyItem::Instance();
        lists.ToShowClassifyFormBigType(BigEquipType::Dress, ClassifyType::store);
        EXPECT_EQ(w.Showing(1005), revealed);
        lists.ToShowClassifyFormBigType(BigEquipType::Dress, ClassifyType::closet);
        EXPECT_FALSE(w.Showing(1005));
        EXPECT_TRUE(w.Showing(1001));
    }
}

// Wearing or unlocking a lipstick hands it to the lip tool; the "none" lipstick does not.
TEST(Wardrobe, ALipstickGoesToTheLipToolButTheNoneLipstickDoesNot) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    Record(12001).isUnlock = false;
    w.Build(kDressTypes, kMake);
    std::vector<int> handed;
    auto token = Zel::EventCenter::AddListener(GameEventType::LipstickTool,
                                               [&](GameItemBase item) { handed.push_back(item.ID); });
    w.CellOf(12001).IsForeverUnLock = true;
    w.CellOf(12001).CallBack("gold");
    w.CellOf(12000).ButtonOnClick();
    w.CellOf(12002).ButtonOnClick();
    token.Disconnect();
    EXPECT_EQ(handed, (std::vector<int>{12001, 12002}));
}

// The red dot of a category button against its trophy threshold and the saved flags.
TEST(Wardrobe, TheMenuRedDotFollowsTheThresholdAndTheSavedFlags) {
    struct Case {
        const char* name;
        int threshold, trophies;
        bool found, tapped;  // saved before the set-up
        bool locked, dot, foundAfter;
    };
    const Case cases[] = {
        {"no threshold", 0, 0, false, false, false, false, false},
        {"locked", 60, 59, false, false, true, false, false},
        {"just opened", 60, 60, false, false, false, true, true},
        {"opened before, not tapped", 60, 200, true, false, false, true, true},
        {"tapped since", 60, 200, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs prefs;
        WardrobeRun w(prefs.file);
        Zel::CommonData::Instance().dic_DressUpEquipTypeData.at(static_cast<int>(BigEquipType::Glasses)).unlockTropies =
            c.threshold;
        PlayerPrefsData::TrophyCount(c.trophies);
        PlayerPrefsData::SetRedMenuItem("Glasses", c.found);
        PlayerPrefsData::SetRedMenuItemClick("Glasses", c.tapped);
        w.Build(kDressTypes, kMake);
        MenuBigEquipItem& b = w.ButtonOf(BigEquipType::Glasses);
        EXPECT_EQ(!b.isOpen, c.locked);
        EXPECT_EQ(b.LockBG->activeSelf(), c.locked);
        EXPECT_EQ(b.Red()->object().activeSelf(), c.dot);
        EXPECT_EQ(PlayerPrefsData::GetRedMenuItem("Glasses"), c.foundAfter);
        if (c.locked) continue;
        w.Tap(b.object());
        EXPECT_FALSE(b.Red()->object().activeSelf());
        EXPECT_TRUE(PlayerPrefsData::GetRedMenuItemClick("Glasses"));
        EXPECT_EQ(PlayerPrefsData::GetRedMenuItem("Glasses"), c.foundAfter) << "a tap sets only the tapped flag";
    }
}

// A locked category's hint: a tap shows it, a second tap hides it, a third shows it again, and a
// touch anywhere else hides it.
TEST(Wardrobe, TheLockHintTogglesOverThreeTapsAndATouchElsewhereHidesIt) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    PlayerPrefsData::TrophyCount(0);
    w.Build(kDressTypes, kMake);
    MenuBigEquipItem& b = w.ButtonOf(BigEquipType::Tattoo);
    ASSERT_FALSE(b.isOpen);
    auto scale = [&] { return b.Tip()->rect().localScale().x; };
    const std::vector<float> after{1, 0, 1};
    for (float expected : after) {
        w.Tap(b.object());
        EXPECT_FLOAT_EQ(scale(), expected);
    }
    EXPECT_EQ(b.TypeTxt()->text.empty(), false);
    EXPECT_NE(b.Dis()->text.find("120"), std::string::npos) << b.Dis()->text;
    w.Shot("wardrobe-lock-hint.png");
    w.Tap(*w.screen->Find("UI/BottomParent/BottomContent"));
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_EQ(w.game().CurrentDressBigEquipType, BigEquipType::Dress) << "a locked category never opens";
}

// The current category tapped again: no slide, but the unlock window closes, the dot clears and
// the store tab shows.
TEST(Wardrobe, TappingTheCurrentCategoryClosesTheWindowAndShowsTheStore) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    w.Build(kDressTypes, kMake);
    Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(BigEquipType::Dress, ClassifyType::closet);
    Zel::EventCenter::Broadcast<GameEventType::ShowUnLockPanel>(true, &w.CellOf(1007));
    MenuBigEquipItem& b = w.ButtonOf(BigEquipType::Dress);
    b.Red()->object().SetActive(true);
    ASSERT_TRUE(w.UnlockShowing());
    const float y = w.panel->bottomParent->rect().anchoredPosition().y;
    w.Tap(b.object());
    EXPECT_FALSE(w.UnlockShowing());
    EXPECT_FALSE(b.Red()->object().activeSelf());
    EXPECT_TRUE(ToClassifyItem::Instance().storeShowing);
    EXPECT_TRUE(w.Showing(1007));
    EXPECT_FALSE(w.Showing(1001));
    EXPECT_FLOAT_EQ(w.panel->bottomParent->rect().anchoredPosition().y, y) << "no slide";
    EXPECT_TRUE(b.selected->activeSelf());
}

// Changing category: the pages swap only when the strip is out of sight, at the turn of its slide.
TEST(Wardrobe, ThePageSwapRunsAtTheTurnOfTheSlide) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    w.Build(kDressTypes, kMake);
    auto shown = [&](BigEquipType t) { return w.game().dic_LittleEquipTypeContent.at(t)->_canvasGroup->alpha > 0.5f; };
    auto& strip = w.panel->bottomParent->rect();
    w.Press(w.ButtonOf(BigEquipType::UpCoat).object());
    w.run.Step(6, 0.02f);  // 0.12 s into the slide out
    EXPECT_TRUE(shown(BigEquipType::Dress));
    EXPECT_FALSE(shown(BigEquipType::UpCoat));
    EXPECT_LT(strip.anchoredPosition().y, GameConst::DressBottomIn);
    w.run.Step(6, 0.02f);  // past the turn
    EXPECT_FALSE(shown(BigEquipType::Dress));
    EXPECT_TRUE(shown(BigEquipType::UpCoat));
    w.run.Step(15, 0.02f);
    EXPECT_FLOAT_EQ(strip.anchoredPosition().y, GameConst::DressBottomIn);
    EXPECT_TRUE(w.ButtonOf(BigEquipType::UpCoat).selected->activeSelf());
    EXPECT_FALSE(w.ButtonOf(BigEquipType::Dress).selected->activeSelf());
}

// Paying: the exact price is enough; one short opens the not-enough-gold window, whose cancel
// closes both and leaves everything as it was.
TEST(Wardrobe, GoldEqualToThePriceUnlocksAndOneShortOffersTheVideoInstead) {
    struct Case {
        int gold;
        bool unlocks;
    };
    for (Case c : {Case{700, true}, Case{699, false}}) {
        SCOPED_TRACE(c.gold);
        Prefs prefs;
        WardrobeRun w(prefs.file);
        Zel::GameData::Instance().Gold(c.gold);
        w.Build(kDressTypes, kMake);
        w.Tap(w.ButtonOf(BigEquipType::UpCoat).object());
        w.Frames(30);
        w.Tap(w.CellOf(2005).object());
        ASSERT_TRUE(w.UnlockShowing());
        w.Tap(w.panel->coinButton->object());
        EXPECT_EQ(w.CellOf(2005).isUnlocked, c.unlocks);
        EXPECT_EQ(Zel::GameData::Instance().Gold(), c.unlocks ? 0 : c.gold);
        EXPECT_EQ(w.panel->ConfirmMaskPanel->activeSelf(), !c.unlocks);
        if (c.unlocks) continue;
        w.Frames(30);
        w.Shot("wardrobe-not-enough-gold.png");
        w.Tap(w.panel->cancleButton->object());
        EXPECT_FALSE(w.UnlockShowing());
        EXPECT_FALSE(w.panel->ConfirmMaskPanel->activeSelf());
        w.Frames(10);
        EXPECT_FLOAT_EQ(w.panel->confirmPanel_CG->alpha, 0);
        EXPECT_FALSE(w.panel->confirmPanel_CG->blocksRaycasts);
        EXPECT_EQ(Zel::GameData::Instance().Gold(), c.gold);
        EXPECT_FALSE(w.CellOf(2005).isUnlocked);
        EXPECT_FALSE(Contains(PlayerPrefsData::GetDressItemUnlock(), 2005));
    }
}

// No video ready: neither window closes and nothing unlocks; once one is ready and watched, the
// item unlocks.
TEST(Wardrobe, WithoutAVideoReadyTheWindowsStayOpen) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    Zel::GameData::Instance().Gold(0);
    w.Build(kDressTypes, kMake);
    w.ads->ready = false;
    Zel::EventCenter::Broadcast<GameEventType::ShowUnLockPanel>(true, &w.CellOf(2005));
    w.Tap(w.panel->watchAdsButton->object());
    EXPECT_TRUE(w.UnlockShowing());
    w.Tap(w.panel->coinButton->object());
    ASSERT_TRUE(w.panel->ConfirmMaskPanel->activeSelf());
    w.Frames(30);
    w.Tap(w.panel->confirm_watchadsButton->object());
    EXPECT_TRUE(w.panel->ConfirmMaskPanel->activeSelf());
    EXPECT_TRUE(w.UnlockShowing());
    EXPECT_FALSE(w.CellOf(2005).isUnlocked);
    w.ads->ready = true;
    w.Tap(w.panel->confirm_watchadsButton->object());
    EXPECT_FALSE(w.panel->ConfirmMaskPanel->activeSelf());
    w.ads->Watch();
    EXPECT_TRUE(w.CellOf(2005).isUnlocked);
    EXPECT_TRUE(w.game().isShowedRewardAD);
    EXPECT_FALSE(w.UnlockShowing());
}

// A second locked cell tapped while the window shows takes the window over.
TEST(Wardrobe, TappingASecondCellRebindsTheWindow) {
    Prefs prefs;
    WardrobeRun w(prefs.file);
    Zel::GameData::Instance().Gold(5000);
    w.Build(kDressTypes, kMake);
    w.Tap(w.ButtonOf(BigEquipType::UpCoat).object());
    w.Frames(30);
    w.Tap(w.CellOf(2005).object());
    w.Tap(w.CellOf(2007).object());
    EXPECT_EQ(w.panel->coin_txt->text, "900");
    w.Tap(w.panel->coinButton->object());
    EXPECT_TRUE(w.CellOf(2007).isUnlocked);
    EXPECT_FALSE(w.CellOf(2005).isUnlocked);
    EXPECT_EQ(Zel::GameData::Instance().Gold(), 4100);
}
