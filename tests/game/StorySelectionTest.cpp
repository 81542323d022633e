/*
 * Drives the launched game through the book and chapter screens with taps, then checks what the
 * player sees, what is saved and what is paid. A test launches with chosen saved flags, opens the
 * book list, sets a diamond balance where one matters, and taps cells found by their numbered
 * names. Balance, chapter flags and open panels are read back from the game's own singletons, the
 * same state the panels work on. Tests that loop over cases launch the game anew in each pass and
 * destroy the app at its end. Interstitial requests land in a static list instead of being shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/ADS_TestSDK.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "records/StoryTables.h"
#include "story/ChapterItem.h"
#include "story/ChapterSelectPanel.h"
#include "story/LockAnimation.h"
#include "story/StorySelectPanel.h"
#include "story/UnLockStoryOrChapterPanel.h"
#include "support/StartedGame.h"

namespace fs = std::filesystem;

namespace {

// Notes the interstitials asked for instead of showing the debug ad panel.
struct RecordingAds : ADS_TestSDK {
    // Static because the recorder itself is moved into AdsController, which leaves the tests no
    // handle on it. The list outlives each recorder, so it has to be emptied for every new app.
    static inline std::vector<std::string> scenes;
    void PlayInsertAds(std::function<void()> done, bool countsForTimer, const std::string& scene) override {
        // Keeps a request only when it has no callback and counts for the timer; other calls leave
        // no trace. `done` is not run here, so code that waits for it would not go on.
        if (!done && countsForTimer) scenes.push_back(scene);
    }
};

constexpr const char* kStories = "CanvasRoot/Canvas/StorySelectPanel(Clone)";
constexpr const char* kChapters = "CanvasRoot/Canvas/ChapterSelectPanel(Clone)";
constexpr const char* kDialog = "CanvasRoot/Canvas/UnLockStoryOrChapterPanel(Clone)";

class StorySelection : public testsupport::StartedGame {
protected:
    StorySelection() : StartedGame("story-select", 0.05f, 0.5f) {}
    // Every launch is of a player past the story's own tutorial too.
    void SavedBeforeLaunch() override { PlayerPrefsData::Guide_Story_Completed(true); }
    void AppMade() override {
        // Without this, the second pass of the interstitial test, which expects an empty list,
        // would still see the "story" entry recorded by the first.
        RecordingAds::scenes.clear();
        Zel::AdsController::Instance().Init(std::make_unique<RecordingAds>());
    }
    void OpenStories() {
        Zel::PanelController::Instance().Open<StorySelectPanel>();
        Wait(0.5f);
        ASSERT_TRUE(IsOpen("StorySelectPanel"));
    }
    // The balance is set before any panel opens, then the first book is tapped to reach its
    // chapters. A failed ASSERT in here leaves only this helper: the calling test carries on with
    // its next line.
    void OpenChapters(int diamonds) {
        Zel::GameData::Instance().Diamond(diamonds);
        OpenStories();
        Tap(*Cell(kStories, "StorySelectItem", 1));
        ASSERT_TRUE(IsOpen("ChapterSelectPanel"));
    }
    // The grid's n-th cell (from 1), as the tutorial names it, under the screen's content.
    engine::SceneObject* Cell(const std::string& screen, const std::string& cell, int n) {
        // The content's direct children are groups and the cells hang below them, so the groups
        // are searched in turn. A missing screen and a missing cell both give null, and callers
        // that dereference the result rely on the cell being there.
        engine::SceneObject* content = Find(screen + "/LevelContent/Viewport/Content");
        if (!content) return nullptr;
        char name[64];
        // The number is zero-padded to three digits: "ChapterItem" with n = 2 becomes
        // "ChapterItem(Clone)002". It runs on across the groups, so the group need not be known.
        std::snprintf(name, sizeof name, "%s(Clone)%03d", cell.c_str(), n);
        for (engine::SceneObject* group : content->children())
            if (engine::SceneObject* c = group->Find(name)) return c;
        return nullptr;
    }
    std::string TextOf(engine::SceneObject* o, const std::string& path) {
        engine::SceneObject* t = o ? o->Find(path) : nullptr;
        engine::Text* text = t ? t->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Returns -1 for a missing object or CanvasGroup. The tests expect exactly 0 or 1, so a wrong
    // path cannot pass for a hidden part.
    float AlphaOf(engine::SceneObject* o, const std::string& path) {
        engine::SceneObject* t = o ? o->Find(path) : nullptr;
        engine::CanvasGroup* g = t ? t->GetComponent<engine::CanvasGroup>() : nullptr;
        return g ? g->alpha : -1;
    }
};

TEST_F(StorySelection, StoryCellsShowProgressAndTheComingSoonBookIgnoresTouches) {
    struct Case {
        int finished;
        const char* progress;
        float fill;
    };
    for (const Case c : {Case{0, "0/4", 0.f}, Case{2, "2/4", 0.5f}, Case{4, "4/4", 1.f}}) {
        SCOPED_TRACE(c.progress);
        Launch([&] {
            // With finished = 2 this sets flags 9001 and 9002 of story 1: two of its four
            // chapters, hence "2/4" and a fill of 0.5. The counts rise from pass to pass, so a
            // flag left by an earlier pass would be set again by the later one anyway.
            for (int flag = 9001; flag < 9001 + c.finished; ++flag) PlayerPrefsData::SetChapterComplete(1, flag);
        });
        OpenStories();
        engine::SceneObject* book = Cell(kStories, "StorySelectItem", 1);
        ASSERT_NE(book, nullptr);
        // Compares pointers: the fixed path through the group named #1 and the search by cell name
        // must end at the same object.
        EXPECT_EQ(Find(std::string(kStories) + "/LevelContent/Viewport/Content/#1/StorySelectItem(Clone)001"), book)
            << "the tutorial finds the first book by this path";
        EXPECT_EQ(TextOf(book, "Title"), Language(25001));
        EXPECT_EQ(TextOf(book, "SliderProgress/Text"), c.progress);
        EXPECT_FLOAT_EQ(book->Find("SliderProgress/Fill")->GetComponent<engine::Image>()->fillAmount, c.fill);
        EXPECT_EQ(AlphaOf(book, "SliderProgress"), 1.f);
        EXPECT_EQ(AlphaOf(book, "ComingSoon"), 0.f);
        if (c.finished == 0) Screenshot("story-select.png");

        engine::SceneObject* soon = Cell(kStories, "StorySelectItem", 2);
        ASSERT_NE(soon, nullptr);
        EXPECT_EQ(AlphaOf(soon, "ComingSoon"), 1.f);
        EXPECT_EQ(TextOf(soon, "ComingSoon/Text"), Language(10059));
        EXPECT_EQ(AlphaOf(soon, "SliderProgress"), 0.f);
        Tap(*soon);
        EXPECT_TRUE(IsOpen("StorySelectPanel"));
        EXPECT_FALSE(IsOpen("ChapterSelectPanel"));
        app.reset();
    }
}

TEST_F(StorySelection, ChapterClickPlaysOffersOrRefuses) {
    struct Case {
        const char* what;
        int chapter;  // cell number = row id, flag 9000 + n
        int diamonds;
        std::vector<int> bought;  // flags saved as unlocked
        const char* outcome;      // "play", "dialog", or a tip id
    };
    // The rows pin the order of the checks. Chapter 3 with 49 diamonds and a locked predecessor
    // gives the balance tip 10141, not 10142, so the balance is tested first. With 50 and chapter
    // 2 bought the dialog opens, so a balance equal to the price is enough. For chapter 4, owning
    // chapter 2 does not help while chapter 3, the direct predecessor, is locked.
    const Case cases[] = {
        {"free chapter plays", 1, 0, {}, "play"},
        {"bought chapter plays", 3, 0, {9003}, "play"},
        {"too few diamonds, tested first", 3, 49, {}, "10141"},
        {"after the first chapter", 2, 30, {}, "dialog"},
        {"predecessor bought", 3, 50, {9002}, "dialog"},
        {"predecessor locked", 3, 500, {}, "10142"},
        {"predecessor locked, two back", 4, 500, {9002}, "10142"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows must not inherit purchases: flag 9003 saved by the second row would let chapter 3
        // play in the third, where a refusal is expected.
        ClearData();
        Launch([&] {
            for (int flag : c.bought) PlayerPrefsData::SetChapterUnlock(1, flag);
        });
        OpenChapters(c.diamonds);
        engine::SceneObject* cell = Cell(kChapters, "ChapterItem", c.chapter);
        ASSERT_NE(cell, nullptr);
        Tap(*cell);
        const std::string outcome = c.outcome;
        EXPECT_EQ(IsOpen("StoryPanel"), outcome == "play");
        EXPECT_EQ(IsOpen("UnLockStoryOrChapterPanel"), outcome == "dialog");
        if (outcome == "play") {
            EXPECT_FALSE(IsOpen("ChapterSelectPanel"));
            EXPECT_FALSE(IsOpen("HomePanel"));
            ASSERT_NE(GameManager::Instance()->chapterData, nullptr);
            EXPECT_EQ(GameManager::Instance()->chapterData->ID, c.chapter);
        } else {
            EXPECT_TRUE(IsOpen("ChapterSelectPanel"));
        }
        // std::stoi is reached only for the numeric outcomes; on "play" or "dialog" it would
        // throw. Those two expect no tip at all, which TipShown reports as an empty string.
        EXPECT_EQ(TipShown(), outcome == "play" || outcome == "dialog" ? "" : Language(std::stoi(outcome)));
        EXPECT_EQ(Zel::GameData::Instance().Diamond(), c.diamonds) << "nothing is paid before the confirm";
        EXPECT_FALSE(PlayerPrefsData::ChapterUnLockState(1, 9001)) << "a free chapter is never saved as unlocked";
        app.reset();
    }
}

TEST_F(StorySelection, ConfirmTakesThePriceSavesAndOpensOnlyThatLock) {
    Launch();
    // 100 covers the price of 30 with a remainder, so the balance after the purchase, 70, shows
    // that the price was taken exactly once.
    OpenChapters(100);
    engine::SceneObject* second = Cell(kChapters, "ChapterItem", 2);
    engine::SceneObject* third = Cell(kChapters, "ChapterItem", 3);
    ASSERT_TRUE(second && third);
    EXPECT_EQ(Find(std::string(kChapters) + "/LevelContent/Viewport/Content/#1/ChapterItem(Clone)001"),
              Cell(kChapters, "ChapterItem", 1))
        << "the tutorial finds the first chapter by this path";
    EXPECT_EQ(AlphaOf(second, "Lock"), 1.f);
    EXPECT_EQ(TextOf(second, "Lock/Diamond/Text"), "30");
    EXPECT_EQ(AlphaOf(Cell(kChapters, "ChapterItem", 1), "Lock"), 0.f) << "a free chapter shows no lock";
    Screenshot("chapter-select.png");

    Tap(*second);
    ASSERT_TRUE(IsOpen("UnLockStoryOrChapterPanel"));
    EXPECT_EQ(TextOf(Find(kDialog), "Content/Diamond/Text"), "x30");
    EXPECT_EQ(TextOf(Find(kDialog), "Content/TitleTxt"), Language(10049));
    const std::string content = Language(10140);
    // Builds the expected sentence by hand: the text before "{0}", the price, then the text from
    // three characters further on, the length of the placeholder.
    EXPECT_EQ(TextOf(Find(kDialog), "Content/ContentStr"),
              content.substr(0, content.find("{0}")) + "30" + content.substr(content.find("{0}") + 3));
    Screenshot("chapter-unlock.png");

    Tap(std::string(kDialog) + "/Content/ConfirmButton");
    EXPECT_FALSE(IsOpen("UnLockStoryOrChapterPanel"));
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), 70);
    EXPECT_TRUE(PlayerPrefsData::ChapterUnLockState(1, 9002));
    EXPECT_FALSE(PlayerPrefsData::ChapterUnLockState(1, 9003));
    // The purchase is saved at once, but the lock leaves in two steps. First its animation is set
    // running with a time scale of 1 while the lock stays fully visible; the alpha drops to 0
    // within the following second. Chapter 3 keeps a time scale of 0, so its lock stays frozen.
    EXPECT_EQ(second->Find("Lock/LockIcon")->GetComponent<LockAnimation>()->timeScale, 1.f);
    EXPECT_EQ(third->Find("Lock/LockIcon")->GetComponent<LockAnimation>()->timeScale, 0.f)
        << "other cells ignore the event";
    EXPECT_EQ(AlphaOf(second, "Lock"), 1.f) << "the lock goes only when its animation is done";
    Wait(1.0f);
    EXPECT_EQ(AlphaOf(second, "Lock"), 0.f);
    EXPECT_EQ(AlphaOf(third, "Lock"), 1.f);
    Screenshot("chapter-unlocked.png");

    // The chapter does not open by itself; touching it again plays it.
    EXPECT_FALSE(IsOpen("StoryPanel"));
    // The same cell object is tapped again without reopening the screen, so it has to know by now
    // that its chapter is bought. The balance staying at 70 shows that playing costs nothing more.
    Tap(*second);
    EXPECT_TRUE(IsOpen("StoryPanel"));
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), 70);
}

TEST_F(StorySelection, ConfirmRefusesWhenTheBalanceFellSinceTheClick) {
    Launch();
    // Exactly the price of chapter 2, which is enough to bring up the dialog.
    OpenChapters(30);
    Tap(*Cell(kChapters, "ChapterItem", 2));
    ASSERT_TRUE(IsOpen("UnLockStoryOrChapterPanel"));
    Zel::GameData::Instance().Diamond(10);  // spent elsewhere while the dialog was up
    // Confirm has to check the balance again: 10 is below the price of 30, so nothing is taken or
    // saved, and the player gets the same tip as for a click with too few diamonds.
    Tap(std::string(kDialog) + "/Content/ConfirmButton");
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), 10);
    EXPECT_FALSE(PlayerPrefsData::ChapterUnLockState(1, 9002));
    EXPECT_EQ(TipShown(), Language(10141));
    EXPECT_EQ(AlphaOf(Cell(kChapters, "ChapterItem", 2), "Lock"), 1.f);
}

TEST_F(StorySelection, CancelKeepsEverything) {
    Launch();
    OpenChapters(30);
    Tap(*Cell(kChapters, "ChapterItem", 2));
    // The path follows the object's own spelling, "CancleButton"; the lookup is by exact name.
    Tap(std::string(kDialog) + "/Content/CancleButton");
    EXPECT_FALSE(IsOpen("UnLockStoryOrChapterPanel"));
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), 30);
    EXPECT_FALSE(PlayerPrefsData::ChapterUnLockState(1, 9002));
}

TEST_F(StorySelection, ReusedChapterCellShowsTheLockOfTheChapterItIsGiven) {
    Launch();
    OpenChapters(0);
    auto* cell = Cell(kChapters, "ChapterItem", 1)->GetComponent<ChapterItem>();
    ASSERT_TRUE(cell->unlock);
    // Hands the first cell chapter 3, as a recycling list would. The lock must follow the
    // chapter's saved state, since the cell's `unlock` is still true from chapter 1 and would hide
    // it.
    cell->UpdateContent(Zel::BaseItemData(3));
    EXPECT_EQ(AlphaOf(&cell->object(), "Lock"), 1.f);
    EXPECT_TRUE(cell->unlock) << "the cell's flag stays set";
    cell->UpdateContent(Zel::BaseItemData(1));
    EXPECT_EQ(AlphaOf(&cell->object(), "Lock"), 0.f);
}

TEST_F(StorySelection, OnlyTheBackButtonOffersAnInterstitial) {
    struct Case {
        const char* what;
        bool back;
    };
    for (const Case c : {Case{"back home", true}, Case{"into a story", false}}) {
        SCOPED_TRACE(c.what);
        Launch();
        OpenStories();
        if (c.back) {
            Tap(std::string(kStories) + "/BackHomeButton");
            EXPECT_TRUE(IsOpen("HomePanel"));
            EXPECT_FALSE(IsOpen("StorySelectPanel"));
        } else {
            Tap(*Cell(kStories, "StorySelectItem", 1));
            EXPECT_TRUE(IsOpen("ChapterSelectPanel"));
        }
        // Comparing whole lists checks the count too: going back asks exactly once, under the name
        // "story", and entering a book asks for nothing.
        EXPECT_EQ(RecordingAds::scenes, c.back ? std::vector<std::string>{"story"} : std::vector<std::string>{});
        app.reset();
    }
}

TEST_F(StorySelection, ChapterBackReturnsToTheBooks) {
    Launch();
    OpenChapters(0);
    Tap(std::string(kChapters) + "/BackButton");
    EXPECT_TRUE(IsOpen("StorySelectPanel"));
    EXPECT_FALSE(IsOpen("ChapterSelectPanel"));
}

TEST_F(StorySelection, AScriptedPlayerBuysAndOpensAChapter) {
    Launch();
    Zel::GameData::Instance().Diamond(40);
    OpenStories();
    // The script takes full paths as text, so the group is spelled out here instead of being
    // searched as Cell does.
    const std::string stories = std::string(kStories) + "/LevelContent/Viewport/Content/CellGroup(Clone)";
    const std::string chapters = std::string(kChapters) + "/LevelContent/Viewport/Content/CellGroup(Clone)";
    const fs::path shots = fs::path(VESTRO_BINARY_DIR) / "screenshots";
    fs::create_directories(shots);
    // The waits let each panel settle before the next command. After Confirm it is 1.5 s, longer
    // than the second in which the lock disappears, so the last tap on chapter 2 meets an unlocked
    // cell and plays it.
    const std::string script = "screenshot " + (shots / "story-script-1-books.png").string() +
                               "\n"
                               "tap " +
                               stories +
                               "/StorySelectItem(Clone)001\n"
                               "wait 0.5\n"
                               "expect " +
                               std::string(kChapters) +
                               " active\n"
                               "tap " +
                               chapters +
                               "/ChapterItem(Clone)002\n"
                               "wait 0.5\n"
                               "screenshot " +
                               (shots / "story-script-2-dialog.png").string() +
                               "\n"
                               "tap " +
                               std::string(kDialog) +
                               "/Content/ConfirmButton\n"
                               "wait 1.5\n"
                               "screenshot " +
                               (shots / "story-script-3-bought.png").string() +
                               "\n"
                               "tap " +
                               chapters +
                               "/ChapterItem(Clone)002\n"
                               "wait 0.5\n";
    auto result = engine::ScriptRunner(*app, 0.05f).Run(script);
    // Stops here when a command fails and names its script line, since the checks below would only
    // report the consequences.
    ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.message;
    EXPECT_TRUE(IsOpen("StoryPanel"));
    EXPECT_EQ(GameManager::Instance()->chapterData->flag, 9002);
    // 40 diamonds less the price of 30; the second tap on the chapter takes nothing.
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), 10);
    EXPECT_TRUE(PlayerPrefsData::ChapterUnLockState(1, 9002));
}

}  // namespace
