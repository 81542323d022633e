/*
 * Drives the story player through a started game: taps, saved values, table rows and logged events
 * go in, and dialog lines, sprites, saved picks and chapter completion are checked on the way out.
 * The fixture opens a chapter by pointing the game manager at its table row, then reads on until a
 * choice, a strip or the end of the script hides the dialog. Picks pass from chapter to chapter
 * through the saved preferences, so tests of later chapters seed the earlier picks before launch.
 * Some tests call the panel's handlers directly with flags set by hand, to reach states that play
 * alone would not combine. The last test covers the same ground from the home screen, with a text
 * script instead of direct calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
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
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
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
#include "framework/WidgetComponents.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/Guide.h"
#include "home/GuideConfig.h"
#include "records/StoryTables.h"
#include "services/analytics/ProductAnalytics.h"
#include "story/PlotDressItem.h"
#include "story/StoryComponent.h"
#include "story/StoryEvent.h"
#include "story/StoryPanel.h"
#include "support/StartedGame.h"

namespace fs = std::filesystem;

namespace {

// Scene path of the open player. The helpers append "/" and a part's name to it, so it carries no
// trailing slash.
constexpr const char* kPlayer = "CanvasRoot/Canvas/StoryPanel(Clone)";
constexpr const char* kDialog = "CanvasRoot/Canvas/UnLockPlotDressItemPanel(Clone)";

// Blanks and tabs are squeezed per line, while line breaks survive in number and place, so blank
// lines stay blank lines.
TEST(StoryWhitespace, CompactWhitespaceSqueezesRunsInsideLinesAndDropsThemAtTheEnds) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The first row shows the rules together: the leading blanks go, " \t " between a and b
    // becomes one blank, the blanks on both sides of the newline go, and "a b\nc" is left. In the
    // second row the blanks stand before a carriage return, so they are inside the line and shrink
    // to one instead of vanishing.
    const Case cases[] = {
        {"  a \t b  \n  c", "a b\nc"},
        {"a  \r\n", "a \r\n"},  // a carriage return is an ordinary character
        {"", ""},
        {" \t ", ""},
        {"a\t\tb", "a b"},
        {"\n\n", "\n\n"},
        {"x  ", "x"},
        {"  {\"text\":  \"q   r\"}", "{\"text\": \"q r\"}"},
        {"a\n \n b", "a\n\nb"},
        {"a\u00a0 b", "a\u00a0 b"},  // only blank and tab count
    };
    // The input is printed in quotes on failure, because blanks at its ends would otherwise be
    // invisible.
    for (const Case& c : cases) EXPECT_EQ(StoryPanel::CompactWhitespace(c.in), c.out) << '"' << c.in << '"';
}

// Fixture for the story tests. Its helpers look objects up by path or through the panel controller
// on each call, so no pointer to the panel is kept here across a close and reopen.
class StoryPlayer : public testsupport::StartedGame {
protected:
    StoryPlayer() : StartedGame("story-player", 0.05f, 0.3f) {}
    // Every launch is of a player past the story's own tutorial too.
    void SavedBeforeLaunch() override { PlayerPrefsData::Guide_Story_Completed(true); }
    // The chapter's player, opened the way the chapter screen opens it.
    StoryPanel& Play(int flag) {
        // The address of the matching table row is kept, which is why the loop binds by reference:
        // a copy would be gone after the loop. A flag without a row is reported as a failure, but
        // the function still goes on to open the panel.
        StoryData* row = nullptr;
        for (auto& [id, r] : Zel::CommonData::Instance().dic_StoryData)
            if (r.story_id == 1 && r.flag == flag) row = &r;
        EXPECT_NE(row, nullptr);
        // Must come before Open: the flag reaches the panel through chapterData and is not passed
        // to it in any other way.
        GameManager::Instance()->chapterData = row;
        auto& panel = static_cast<StoryPanel&>(Zel::PanelController::Instance().Open("StoryPanel"));
        Wait(0.5f);
        return panel;
    }
    // Gives null once the panel has closed, for example after a chapter completes, so callers that
    // dereference it must know that the player is still open.
    StoryPanel* Player() { return static_cast<StoryPanel*>(Zel::PanelController::Instance().GetPanel("StoryPanel")); }
    // `through`: the tutorial's overlay lies on top and hands the touch on to its target.
    void Tap(engine::SceneObject& o, bool through = false) { StartedGame::Tap(o, through); }
    // Layout runs before the path is looked up, so the tap lands on rectangles that include
    // changes made since the last pass, such as a strip that has just been filled.
    void Tap(const std::string& path, bool through = false) {
        engine::UiLayout::Run(app->scene());
        TapFound(path, through);
    }
    bool Active(const std::string& part) { return Shows(std::string(kPlayer) + "/" + part); }
    // Reads through the panel without a null check, so this and Speaker() may be called only while
    // the player is open.
    std::string Line() { return Player()->_Component->dialogContentTxt->text; }
    std::string Speaker() { return Player()->_Component->nameTxt->text; }
    static std::string SpriteOf(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->Name() : "<none>";
    }
    // Taps on through the dialog, noting every line, until the dialog hides (a choice, a strip or
    // the end of the script).
    std::vector<std::string> ReadOn() {
        // The line is noted before the tap that leaves it, so the line on screen at the call is
        // the first entry. The limit of 40 rounds ends the loop when a dialog never hides; a tap
        // that closes the panel ends it too, as Line() would then read through null.
        std::vector<std::string> lines;
        for (int guard = 0; guard < 40 && Active("StoryDialog"); ++guard) {
            lines.push_back(Line());
            Tap(std::string(kPlayer) + "/StoryDialog");
            if (!Player()) break;
        }
        return lines;
    }
    // The strip's cells on screen, in order.
    std::vector<engine::SceneObject*> Cells() {
        // Inactive children are skipped, so an index into the result counts visible cells and may
        // differ from the child's index in the strip. A strip that is not found gives an empty
        // list, the same as a strip without visible cells.
        std::vector<engine::SceneObject*> out;
        if (engine::SceneObject* strip = Find(std::string(kPlayer) + "/DressBottomContent"))
            for (engine::SceneObject* c : strip->children())
                if (c->activeInHierarchy()) out.push_back(c);
        return out;
    }
    // Works like Cells(): hidden entries are left out, and an empty list means that no choice is
    // on offer.
    std::vector<std::string> Choices() {
        std::vector<std::string> out;
        if (engine::SceneObject* list = Find(std::string(kPlayer) + "/ChoiceContent"))
            for (engine::SceneObject* c : list->children())
                if (c->activeInHierarchy()) out.push_back(c->GetComponentInChildren<engine::Text>()->text);
        return out;
    }
    // Returns straight after the tap, because picking a choice changes the very list that the loop
    // walks. The list object itself must exist; a missing text is only recorded as a failure and
    // the test goes on.
    void TapChoice(const std::string& text) {
        for (engine::SceneObject* c : Find(std::string(kPlayer) + "/ChoiceContent")->children())
            if (c->activeInHierarchy() && c->GetComponentInChildren<engine::Text>()->text == text) return Tap(*c);
        ADD_FAILURE() << "no choice " << text;
    }
    // The lock is an image that is switched on and off, so its enabled flag tells the state; the
    // "Lock" object may be active either way. Marked() reads the selection frame in the same way.
    bool Locked(engine::SceneObject* cell) { return cell->Find("Lock")->GetComponent<engine::Image>()->enabled(); }
    bool Marked(engine::SceneObject* cell) { return cell->Find("Selected")->GetComponent<engine::Image>()->enabled(); }
    std::vector<nlohmann::json> StoryEvents() { return Events("vorla_story"); }
    // Completion has four signs: the saved flag, the closed player, the reopened chapter list and
    // a story event. The event numbers chapters from 1, so flag 9003 must log chapterid 3. The
    // ASSERT leaves this helper before back() could be called on an empty list, but it does not
    // stop the calling test.
    void ExpectCompleted(int flag) {
        EXPECT_TRUE(PlayerPrefsData::GetChapterComplete(1, flag));
        EXPECT_FALSE(IsOpen("StoryPanel"));
        EXPECT_TRUE(IsOpen("ChapterSelectPanel"));
        ASSERT_FALSE(StoryEvents().empty());
        EXPECT_EQ(StoryEvents().back()["chapterid"], flag - 9000);
    }
};

// The shortest path: lines, one strip at the end, and completion on leaving it. The strip's button
// appears only after a pick, hence the check for its absence before the first tap.
TEST_F(StoryPlayer, Chapter9001PlaysItsLinesThenTheOutfitStripAndCompletes) {
    Launch();
    Play(9001);
    ASSERT_TRUE(IsOpen("StoryPanel"));
    EXPECT_EQ(Speaker(), "Pemrose");
    EXPECT_TRUE(Active("LeftPlayer"));
    EXPECT_FALSE(Active("RightPlayer"));
    EXPECT_EQ(SpriteOf(Player()->_Component->leftPlayerEmo.get()), "Pemrose_sigh");
    EXPECT_EQ(SpriteOf(Player()->_Component->BG.get()), "Story1_chap1_bg");
    EXPECT_TRUE(engine::Log::Contains("currentTags:  Pemrose_sigh"));
    Screenshot("story-9001-line.png");
    const std::vector<std::string> lines = ReadOn();
    // An ASSERT, not an EXPECT, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Another Monday in the garden café. Same apron, same coffee.");
    EXPECT_EQ(lines[2], "It came this morning. A fashion house wants you at its spring party!");
    EXPECT_EQ(lines[5], "All right. Let me find the right outfit.");

    // The end of the script opens the outfit strip under the doll, as the template dresses it.
    EXPECT_TRUE(Active("Dress"));
    EXPECT_TRUE(Active("DressBottomContent"));
    EXPECT_FALSE(Active("LeftPlayer"));
    EXPECT_FALSE(Active("NextDressButton"));
    std::vector<engine::SceneObject*> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(Locked(cells[0]));
    EXPECT_TRUE(Locked(cells[2]));
    // The second cell is free as well, so the tap picks at once: 90012 is saved, its frame is
    // marked and the doll changes, with no confirmation between.
    Tap(*cells[1]);
    EXPECT_EQ(PlayerPrefsData::Chapter1DressOnClothID(), 90012);
    EXPECT_TRUE(Marked(cells[1]));
    EXPECT_TRUE(Active("NextDressButton"));
    EXPECT_EQ(SpriteOf(Player()->_Component->Dress_playerCloth.get()), "90012");
    Tap(*cells[0]);  // a pick may change while the strip is open; the last one counts
    EXPECT_EQ(PlayerPrefsData::Chapter1DressOnClothID(), 90011);
    EXPECT_FALSE(Marked(cells[1]));
    EXPECT_TRUE(Marked(cells[0]));
    Screenshot("story-9001-strip.png");
    Tap(std::string(kPlayer) + "/NextDressButton");
    ExpectCompleted(9001);
}

// Here the strip comes in the middle of the script, so the same button is pressed twice: first to
// resume the dialog, then to complete the chapter.
TEST_F(StoryPlayer, Chapter9002DressesUpMidwayThenWearsThePickUntilTheEnd) {
    // Chapter 1's pick is seeded with the third outfit, 90013, while an untouched save reads 90011
    // (see the test with too few diamonds). The doll can therefore show 90013 only if it read the
    // saved pick.
    Launch([] { PlayerPrefsData::Chapter1DressOnClothID(90013); });
    Play(9002);
    EXPECT_EQ(ReadOn(), (std::vector<std::string>{"The party is tonight and my bag is still empty.",
                                                  "The invitation says: come as the city at dusk."}))
        << "the marker line hides the dialog at once";
    EXPECT_TRUE(Active("Dress"));
    EXPECT_EQ(SpriteOf(Player()->_Component->Dress_playerCloth.get()), "90013") << "the doll wears chapter 1's pick";
    std::vector<engine::SceneObject*> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    Tap(*cells[1]);
    EXPECT_EQ(PlayerPrefsData::Chapter2DressOnClothID(), 90022);
    // A pick belongs to its own chapter: saving 90022 for chapter 2 must leave chapter 1's 90013
    // as it was.
    EXPECT_EQ(PlayerPrefsData::Chapter1DressOnClothID(), 90013);
    Tap(std::string(kPlayer) + "/NextDressButton");

    // The script resumes; the heroine's portrait now wears chapter 2's pick.
    EXPECT_TRUE(Player()->chapter2Dress);
    EXPECT_FALSE(Active("Dress"));
    EXPECT_FALSE(Active("DressBottomContent"));
    EXPECT_FALSE(Active("NextDressButton"));
    ASSERT_TRUE(Active("StoryDialog"));
    EXPECT_EQ(Line(), "How do I look?");
    EXPECT_EQ(SpriteOf(Player()->_Component->leftPlayerCloth.get()), "90022");
    EXPECT_EQ(ReadOn().size(), 3u);
    EXPECT_TRUE(Active("NextDressButton")) << "the end of the script offers the next-dress button";
    // Reaching the end of the script does not complete the chapter by itself; the press on the
    // button does.
    EXPECT_FALSE(PlayerPrefsData::GetChapterComplete(1, 9002));
    Tap(std::string(kPlayer) + "/NextDressButton");
    ExpectCompleted(9002);
}

// The partner is chosen by text, saved under a name and a portrait, and answers in the next line.
// Unlike in 9002, leaving the strip ends the chapter even though the script has a line left.
TEST_F(StoryPlayer, Chapter9003SavesThePartnerAndCompletesAtTheStrip) {
    Launch([] { PlayerPrefsData::Chapter2DressOnClothID(90021); });
    Play(9003);
    const std::vector<std::string> lines = ReadOn();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "Who should I dance with?");
    EXPECT_EQ(Choices(), (std::vector<std::string>{"John", "Peter"}));
    EXPECT_EQ(SpriteOf(Player()->_Component->leftPlayerCloth.get()), "90021") << "she wears chapter 2's pick";
    Screenshot("story-9003-choice.png");
    TapChoice("John");
    EXPECT_EQ(PlayerPrefsData::Chapter3Name(), "John");
    EXPECT_EQ(PlayerPrefsData::Chapter3Img(), "John_normal");
    EXPECT_TRUE(Choices().empty());
    EXPECT_EQ(Line(), "A wise choice. Careful, I lead quickly.");
    EXPECT_EQ(Speaker(), "John");
    EXPECT_TRUE(Active("RightPlayer"));
    EXPECT_FALSE(Player()->_Component->rightPlayerHair->enabled()) << "only the heroine has the hair layer";
    ReadOn();
    EXPECT_TRUE(Active("Dress"));
    // The doll starts each strip in the previous chapter's pick: 90021 from chapter 2 here, as
    // chapter 1's pick in 9002 and chapter 3's in 9004.
    EXPECT_EQ(SpriteOf(Player()->_Component->Dress_playerCloth.get()), "90021");
    // at() throws on an empty strip, which fails the test at this point instead of reading past
    // the end.
    Tap(*Cells().at(0));
    EXPECT_EQ(PlayerPrefsData::Chapter3DressOnClothID(), 90031);
    Screenshot("story-9003-strip.png");
    Tap(std::string(kPlayer) + "/NextDressButton");
    ExpectCompleted(9003);  // the line after the strip is never played
}

// This chapter has two strips, told apart by chapter4ChangeBG and chapter4ToDress, and the button
// resumes the script after both. Only the third press, at the end of the script, completes it.
TEST_F(StoryPlayer, Chapter9004ChangesTheSceneDressesUpAndGoesHome) {
    Launch([] {
        PlayerPrefsData::Chapter3Name("John");
        PlayerPrefsData::Chapter3Img("John_normal");
        PlayerPrefsData::Chapter3DressOnClothID(90032);
        // An outfit from chapter 1 is planted as chapter 4's pick. If the scene strip wrote its
        // own pick into this value, the 90011 expected below would be gone.
        PlayerPrefsData::Chapter4DressOnClothID(90011);
    });
    Play(9004);
    EXPECT_EQ(Speaker(), "John");
    EXPECT_EQ(SpriteOf(Player()->_Component->rightPlayerBody.get()), "John_normal");
    EXPECT_FALSE(Player()->_Component->rightPlayerEmo->enabled()) << "no face of the heroine's over the partner";
    ReadOn();

    // The scene strip: only the scenes, and a pick changes only the background.
    EXPECT_TRUE(Player()->chapter4ChangeBG);
    std::vector<engine::SceneObject*> scenes = Cells();
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_FALSE(Active("Dress"));
    // The doll is hidden during the scene strip, yet its sprite is compared before and after, so a
    // pick that quietly dressed it would still show up.
    const std::string clothBefore = SpriteOf(Player()->_Component->Dress_playerCloth.get());
    Tap(*scenes[1]);
    EXPECT_EQ(SpriteOf(Player()->_Component->BG.get()), "90046");
    EXPECT_EQ(SpriteOf(Player()->_Component->Dress_playerCloth.get()), clothBefore);
    EXPECT_EQ(PlayerPrefsData::Chapter4DressOnClothID(), 90011);
    EXPECT_EQ(PlayerPrefsData::Chapter3DressOnClothID(), 90032);
    EXPECT_TRUE(Active("NextDressButton"));
    Screenshot("story-9004-scenes.png");
    Tap(std::string(kPlayer) + "/NextDressButton");
    EXPECT_FALSE(Player()->chapter4ChangeBG) << "leaving the scene strip ends it";
    EXPECT_TRUE(Cells().empty()) << "the scene cells go back to their pool";
    EXPECT_EQ(Line(), "Perfect. Now the star of the show needs her dress.");
    EXPECT_EQ(Speaker(), "John");
    ReadOn();

    // The outfit strip, with the doll in chapter 3's pick.
    EXPECT_TRUE(Player()->chapter4ToDress);
    EXPECT_TRUE(Active("Dress"));
    EXPECT_EQ(SpriteOf(Player()->_Component->Dress_playerCloth.get()), "90032");
    std::vector<engine::SceneObject*> outfits = Cells();
    ASSERT_EQ(outfits.size(), 3u);
    Tap(*outfits[1]);
    EXPECT_EQ(PlayerPrefsData::Chapter4DressOnClothID(), 90042);
    Tap(std::string(kPlayer) + "/NextDressButton");
    EXPECT_TRUE(Player()->chapter4DressComplete);
    // Leaving the outfit strip replaces the scene picked earlier, 90046, with the chapter's own
    // background.
    EXPECT_EQ(SpriteOf(Player()->_Component->BG.get()), "Story1_chap4_bg");
    EXPECT_EQ(SpriteOf(Player()->_Component->leftPlayerCloth.get()), "90042");
    const std::vector<std::string> rest = ReadOn();
    ASSERT_EQ(rest.size(), 4u);
    EXPECT_EQ(rest[2], "(Pemrose go home)") << "the marker stays in the dialog";
    // By the end of the script the background is chapter 1's again, while the marker line itself
    // was shown and had to be tapped like other lines.
    EXPECT_EQ(SpriteOf(Player()->_Component->BG.get()), "Story1_chap1_bg");
    EXPECT_TRUE(Active("NextDressButton"));
    Tap(std::string(kPlayer) + "/NextDressButton");
    ExpectCompleted(9004);
}

// The portraits stand behind the dialog: their feet end within its height, not below it.
TEST_F(StoryPlayer, PortraitsEndBehindTheDialogNotBelowIt) {
    Launch();
    Play(9003);
    StoryComponent& c = *Player()->_Component;
    // World rectangles are read directly below, without a tap that would run the layout first, so
    // it is run here.
    engine::UiLayout::Run(app->scene());
    const engine::Rect dialog = c.StoryDialog->rect().worldRect();
    for (engine::SceneObject* side : {c.leftPlayer.get(), c.rightPlayer.get()}) {
        const engine::Rect portrait = side->rect().worldRect();
        // y grows upwards, so a portrait's y is its lower edge. It may equal the dialog's lower
        // edge but must stay below the upper one.
        EXPECT_GE(portrait.y, dialog.y) << side->name();
        EXPECT_LT(portrait.y, dialog.max().y) << side->name();
    }
}

// Calls ShowCharacterCloth directly for combinations of portrait, side, chapter and flags, and
// checks what it sets, switches off and leaves alone.
TEST_F(StoryPlayer, TheHeroinesClothFollowsTheChapterAndTheStrips) {
    Launch([] {
        PlayerPrefsData::Chapter1DressOnClothID(90012);
        PlayerPrefsData::Chapter2DressOnClothID(90022);
        PlayerPrefsData::Chapter3DressOnClothID(90032);
        PlayerPrefsData::Chapter4DressOnClothID(90042);
    });
    StoryPanel& panel = Play(9001);
    StoryComponent& c = *panel._Component;
    struct Case {
        const char* icon;
        int position;
        int flag;
        bool chapter2Dress, chapter4DressComplete;
        bool leftHair, rightHair;
        const char* leftCloth;  // the sprite when enabled, "off" when disabled, "keep" when untouched
        const char* rightCloth;
    };
    // For "Pemrose_normal" the cloth is the latest pick made so far: in 9002 it is 90012 before
    // the strip and 90022 after it, in 9004 it is 90032 and then 90042. Chapter 9001 has no
    // earlier pick and leaves the cloth alone. Position 1 dresses the left side, and 2 the right.
    // Position 0 also sets the right cloth but shows no hair. Other portraits, even
    // "Pemrose_smile", switch both cloths off.
    const Case cases[] = {
        {"Pemrose_normal", 1, 9001, false, false, true, false, "keep", "keep"},
        {"Pemrose_normal", 2, 9002, false, false, false, true, "keep", "90012"},
        {"Pemrose_normal", 1, 9002, true, false, true, false, "90022", "keep"},
        {"Pemrose_normal", 1, 9003, true, false, true, false, "90022", "keep"},
        {"Pemrose_normal", 2, 9004, false, false, false, true, "keep", "90032"},
        {"Pemrose_normal", 1, 9004, false, true, true, false, "90042", "keep"},
        {"Pemrose_normal", 0, 9002, false, false, false, false, "keep", "90012"},
        {"Grace_normal", 1, 9002, false, false, false, false, "off", "off"},
        {"Pemrose_smile", 2, 9003, false, false, false, false, "off", "off"},
    };
    // The flag is changed on a copy, so the shared table row stays intact while chapterData points
    // at the copy.
    StoryData row = *GameManager::Instance()->chapterData;
    GameManager::Instance()->chapterData = &row;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.icon) + " at " + std::to_string(k.position) + " in " + std::to_string(k.flag));
        row.flag = k.flag;
        panel.chapter2Dress = k.chapter2Dress;
        panel.chapter4DressComplete = k.chapter4DressComplete;
        // Both sides are reset to enabled with a "keep" sprite before each case. An untouched
        // image then differs from one that was set or switched off, and nothing carries over from
        // the case before.
        for (engine::Image* i : {c.leftPlayerHair.get(), c.rightPlayerHair.get()}) i->SetEnabled(true);
        for (engine::Image* i : {c.leftPlayerCloth.get(), c.rightPlayerCloth.get()}) {
            i->SetEnabled(true);
            i->SetSprite(engine::Sprite::Missing("keep"));
        }
        panel.ShowCharacterCloth(k.icon, k.position);
        EXPECT_EQ(c.leftPlayerHair->enabled(), k.leftHair);
        EXPECT_EQ(c.rightPlayerHair->enabled(), k.rightHair);
        auto cloth = [](engine::Image* i) { return i->enabled() ? SpriteOf(i) : std::string("off"); };
        EXPECT_EQ(cloth(c.leftPlayerCloth.get()), k.leftCloth);
        EXPECT_EQ(cloth(c.rightPlayerCloth.get()), k.rightCloth);
    }
}

// Covers the one button with two outcomes. Either the script goes on, seen as one Chapter2Countine
// event with the panel still open, or the chapter is saved as complete and the panel closes.
TEST_F(StoryPlayer, NextDressResumesOrCompletesByChapterAndFlags) {
    struct Case {
        const char* what;
        int flag;
        bool chapter2Dress, changeBG, toDress;
        bool resumes;  // else completes
    };
    // Chapter 9002 resumes only while chapter2Dress is still false. Chapter 9004 resumes while one
    // of its strip flags is set and completes when both are clear. Chapters 9001 and 9003 complete
    // regardless of lines left.
    const Case cases[] = {
        {"9002 before its strip was left", 9002, false, false, false, true},
        {"9002 after its strip", 9002, true, false, false, false},
        {"9004 scene strip", 9004, true, true, false, true},
        {"9004 outfit strip", 9004, true, false, true, true},
        {"9004 after both", 9004, true, false, false, false},
        {"9001", 9001, false, false, false, false},
        {"9003 with lines left", 9003, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch();
        StoryPanel& panel = Play(c.flag);
        panel.chapter2Dress = c.chapter2Dress;
        panel.chapter4ChangeBG = c.changeBG;
        panel.chapter4ToDress = c.toDress;
        int resumed = 0;
        engine::Connection counting =
            Zel::EventCenter::AddListener(StoryEvent::Chapter2Countine, [&resumed] { ++resumed; });
        // The handler is called directly, since the button is not on screen this early in the
        // script.
        panel.OnNextDress();
        Wait(0.2f);
        EXPECT_EQ(resumed, c.resumes ? 1 : 0);
        EXPECT_EQ(PlayerPrefsData::GetChapterComplete(1, c.flag), !c.resumes);
        EXPECT_EQ(IsOpen("StoryPanel"), c.resumes);
        // The panel's fields are read only in this branch, because completing has closed the panel
        // that the reference points to.
        if (c.resumes) {
            EXPECT_TRUE(panel.chapter2Dress);
            EXPECT_FALSE(panel.chapter4ChangeBG);
            EXPECT_FALSE(panel.chapter4ToDress);
            // Only leaving the outfit strip marks chapter 4's dressing as done; the scene strip
            // resumes without it.
            EXPECT_EQ(panel.chapter4DressComplete, c.toDress);
            if (c.toDress) {
                EXPECT_EQ(SpriteOf(panel._Component->BG.get()), "Story1_chap4_bg");
            }
        } else {
            ExpectCompleted(c.flag);
        }
        // The listener holds a reference to the local counter, so it is disconnected before the
        // counter goes out of scope.
        counting.Disconnect();
        app.reset();
    }
}

TEST_F(StoryPlayer, OnlyChapter9003SavesAnExactTrimmedPartnerName) {
    struct Case {
        const char* text;
        int flag;  // the chapter the screen believes it plays
        const char* saved;
    };
    // The name must be exactly "John" after trimming, with matching case, and the chapter must be
    // 9003. Everything else is saved as Peter: "Johnny" fails as a longer name, and a plain "John"
    // fails in 9002 and 9004.
    const Case cases[] = {
        {" John ", 9003, "John"},  {"Peter", 9003, "Peter"}, {"john", 9003, "Peter"},
        {"Johnny", 9003, "Peter"}, {"John", 9002, "Peter"},  {"John", 9004, "Peter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.flag));
        Launch();
        StoryPanel& panel = Play(9003);
        ReadOn();
        ASSERT_EQ(Choices().size(), 2u);
        // The panel has really played 9003 up to its choice; only the flag it reads from here on
        // is swapped, through a copy of the row.
        StoryData row = *GameManager::Instance()->chapterData;
        row.flag = c.flag;
        GameManager::Instance()->chapterData = &row;
        // The second value stays 0 in all cases, so the different results can come only from the
        // text and the flag.
        panel.OnChoiceClick({c.text, 0});
        EXPECT_EQ(PlayerPrefsData::Chapter3Name(), c.saved);
        EXPECT_EQ(PlayerPrefsData::Chapter3Img(), std::string(c.saved) + "_normal");
        // The app goes down while the local row that chapterData points at still exists.
        app.reset();
    }
}

TEST_F(StoryPlayer, AnUnknownSavedPartnerPlaysAsPeter) {
    struct Case {
        const char* name;
        const char* img;
        const char* speaker;
    };
    // Name and portrait must both be John's for John to appear. The second row has the right name
    // with Peter's portrait and still plays as Peter.
    const Case cases[] = {
        {"John", "John_normal", "John"},
        {"John", "Peter_normal", "Peter"},
        {"Eve", "Eve_normal", "Peter"},
        {"{ManName}", "Peter_normal", "Peter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch([&] {
            PlayerPrefsData::Chapter3Name(c.name);
            PlayerPrefsData::Chapter3Img(c.img);
        });
        StoryPanel& panel = Play(9004);
        EXPECT_EQ(Speaker(), c.speaker);
        EXPECT_EQ(SpriteOf(panel._Component->rightPlayerBody.get()), std::string(c.speaker) + "_normal");
        // The log line is expected just where the speaker differs from the saved name, so in the
        // last three rows. The left side is a std::string, which makes this a comparison of text
        // and not of pointers.
        EXPECT_EQ(engine::Log::Contains("is not known"), std::string(c.speaker) != c.name);
        app.reset();
    }
}

TEST_F(StoryPlayer, BackReturnsToTheChaptersAndSavesNoProgress) {
    Launch();
    Play(9001);
    ReadOn();
    // The second cell saves 90012 at the tap itself, so leaving by the back button has no unsaved
    // pick to drop.
    Tap(*Cells().at(1));
    Tap(std::string(kPlayer) + "/BackButton");
    EXPECT_FALSE(IsOpen("StoryPanel"));
    EXPECT_TRUE(IsOpen("ChapterSelectPanel"));
    EXPECT_FALSE(PlayerPrefsData::GetChapterComplete(1, 9001));
    EXPECT_EQ(PlayerPrefsData::Chapter1DressOnClothID(), 90012) << "a pick already made stays";
    EXPECT_TRUE(StoryEvents().empty());
    Play(9001);
    EXPECT_EQ(Line(), "Another Monday in the garden café. Same apron, same coffee.") << "the chapter starts over";
    EXPECT_TRUE(Cells().empty());
}

// Buys the third outfit, then proves that the purchase holds for the choice and not just for the
// tapped cell, and that it is charged once.
TEST_F(StoryPlayer, ALockedChoiceIsBoughtWithDiamondsOnce) {
    Launch();
    Zel::GameData::Instance().Diamond(20);
    // A fourth cell offering the same choice as the locked third one.
    PlotData twin = Zel::CommonData::Instance().dic_PlotData.at(3);
    twin.ID = 99;
    auto& rows = Zel::CommonData::Instance().dic_PlotDataList.at(9001);
    // The extra row must be in the table before Play, as the strip's cells come from this list.
    rows.push_back(&twin);
    Play(9001);
    ReadOn();
    std::vector<engine::SceneObject*> cells = Cells();
    ASSERT_EQ(cells.size(), 4u);
    ASSERT_TRUE(Locked(cells[2]) && Locked(cells[3]));

    Tap(*cells[2]);
    ASSERT_TRUE(IsOpen("UnLockPlotDressItemPanel"));
    EXPECT_EQ(Find(std::string(kDialog) + "/Content/Diamond/Text")->GetComponent<engine::Text>()->text, "x20");
    Screenshot("story-unlock-choice.png");
    Tap(std::string(kDialog) + "/Content/ConfirmButton");
    EXPECT_FALSE(IsOpen("UnLockPlotDressItemPanel"));
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), 0) << "exactly the price leaves nothing";
    EXPECT_EQ(Events("vorla_cunsume_gems"),
              (std::vector<nlohmann::json>{{{"gems_cunsume_location", "unlockitem"}, {"gems_cunsume_value", 20}}}));
    EXPECT_EQ(PlayerPrefsData::GetPlotDressUnLockItem(), std::vector<int>{90013});
    EXPECT_EQ(PlayerPrefsData::Chapter1DressOnClothID(), 90013) << "the bought choice is picked at once";
    EXPECT_FALSE(Locked(cells[2]));
    EXPECT_FALSE(Locked(cells[3])) << "every cell with that choice opens";

    // With 100 diamonds a second sale would go through and show in the balance. The first cell is
    // tapped in between so that the fourth has to bring the pick back to 90013.
    Zel::GameData::Instance().Diamond(100);
    Tap(*cells[0]);
    Tap(*cells[3]);
    EXPECT_FALSE(IsOpen("UnLockPlotDressItemPanel")) << "a bought choice is not sold again";
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), 100);
    EXPECT_EQ(PlayerPrefsData::Chapter1DressOnClothID(), 90013);
    EXPECT_EQ(PlayerPrefsData::GetPlotDressUnLockItem(), std::vector<int>{90013});
    EXPECT_EQ(Events("vorla_cunsume_gems").size(), 1u);
    // The table holds the address of the local twin, so the entry is removed before twin goes out
    // of scope.
    rows.pop_back();
}

TEST_F(StoryPlayer, TooFewDiamondsKeepTheDialogOpenAndCancelKeepsEverything) {
    Launch();
    // One diamond short of the price of 20, the closest balance that must be refused.
    Zel::GameData::Instance().Diamond(19);
    Play(9001);
    ReadOn();
    Tap(*Cells().at(2));
    Tap(std::string(kDialog) + "/Content/ConfirmButton");
    EXPECT_TRUE(IsOpen("UnLockPlotDressItemPanel"));
    EXPECT_EQ(TipShown(), Language(10141));
    EXPECT_EQ(Zel::GameData::Instance().Diamond(), 19);
    EXPECT_TRUE(PlayerPrefsData::GetPlotDressUnLockItem().empty());
    EXPECT_TRUE(Locked(Cells().at(2)));
    Tap(std::string(kDialog) + "/Content/CancleButton");
    EXPECT_FALSE(IsOpen("UnLockPlotDressItemPanel"));
    // 90011 is what the save reads back without a pick, so here it means that neither the refused
    // purchase nor the cancel wrote 90013.
    EXPECT_EQ(PlayerPrefsData::Chapter1DressOnClothID(), 90011) << "nothing was picked";
    EXPECT_FALSE(Active("NextDressButton"));
}

TEST_F(StoryPlayer, AChoiceBoughtBeforeShowsNoLockAndPicksAtOnce) {
    // The purchase is in the save before the game starts, so the strip has to read it when it
    // builds its cells.
    Launch([] { PlayerPrefsData::SetPlorDressUnLockItem(90013); });
    Play(9001);
    ReadOn();
    engine::SceneObject* cell = Cells().at(2);
    EXPECT_FALSE(Locked(cell));
    Tap(*cell);
    EXPECT_FALSE(IsOpen("UnLockPlotDressItemPanel"));
    EXPECT_EQ(PlayerPrefsData::Chapter1DressOnClothID(), 90013);
}

// Walks in through the home and chapter screens instead of calling Play, with the tutorial
// running; the taps after the first pass through its overlay.
TEST_F(StoryPlayer, ANewPlayersStoryTutorialPointsAtTheDialogAndEndsOnItsFirstTap) {
    // The fixture marks the story tutorial as done, so its key is removed here to make the player
    // new again.
    Launch([] { Zel::MordaData::Instance().Delete("Guide_Story_Completed"); });
    const std::string content = "CanvasRoot/Canvas/ChapterSelectPanel(Clone)/LevelContent/Viewport/Content";
    Tap("CanvasRoot/Canvas/HomePanel(Clone)/downToggles/storyToggle");
    Tap("CanvasRoot/Canvas/StorySelectPanel(Clone)/LevelContent/Viewport/Content/#1/StorySelectItem(Clone)001", true);
    Tap(content + "/#1/ChapterItem(Clone)001", true);
    ASSERT_TRUE(IsOpen("StoryPanel"));
    ASSERT_TRUE(IsOpen("GuidePanel"));
    Guide* overlay = Find("CanvasRoot/CanvasWindows/GuidePanel(Clone)/Guide")->GetComponent<Guide>();
    ASSERT_TRUE(overlay && overlay->target.get());
    // Addresses are compared, so the overlay must point at this very dialog and not at another
    // object of the same name.
    EXPECT_EQ(&overlay->target->object(), Find(std::string(kPlayer) + "/StoryDialog")) << "the tutorial's target";
    Screenshot("story-tutorial.png");
    const std::string first = Line();
    Tap(std::string(kPlayer) + "/StoryDialog", true);
    // The single tap does two things: it reaches the dialog and advances the line, and it ends the
    // tutorial.
    EXPECT_NE(Line(), first);
    EXPECT_TRUE(PlayerPrefsData::Guide_Story_Completed());
}

TEST_F(StoryPlayer, FromTheHomeScreenAScriptPlaysChapter9001AndChapter9003WithAChoice) {
    // Chapter 9003 is unlocked up front, since the script goes there straight after 9001.
    Launch([] { PlayerPrefsData::SetChapterUnlock(1, 9003); });
    const fs::path shots = fs::path(VESTRO_BINARY_DIR) / "screenshots";
    fs::create_directories(shots);
    const std::string content = "CanvasRoot/Canvas/ChapterSelectPanel(Clone)/LevelContent/Viewport/Content";
    const std::string player = kPlayer;
    std::string script;
    // The helpers below only add lines to the script text. The game does not move until the runner
    // is called, so no expectation about its state may stand between them.
    auto say = [&script](const std::string& line) { script += line + "\n"; };
    auto tap = [&](const std::string& path) {
        // A wait follows each tap, so the next command finds the screen after the change.
        say("tap " + path);
        say("wait 0.4");
    };
    auto shot = [&](const std::string& name) { say("screenshot " + (shots / name).string()); };
    auto next = [&](int times) {
        for (int i = 0; i < times; ++i) tap(player + "/StoryDialog");
    };
    tap("CanvasRoot/Canvas/HomePanel(Clone)/downToggles/storyToggle");
    tap("CanvasRoot/Canvas/StorySelectPanel(Clone)/LevelContent/Viewport/Content/CellGroup(Clone)/"
        "StorySelectItem(Clone)001");
    tap(content + "/#1/ChapterItem(Clone)001");
    shot("story-home-1-9001-first-line.png");
    // Two taps here and four below make the six that chapter 9001 needs to read its lines and open
    // the strip.
    next(2);
    shot("story-home-2-9001-grace.png");
    next(4);
    shot("story-home-3-9001-strip.png");
    // Cells are numbered from 0 in these paths: #1 is the second outfit, 90012, and #0 further
    // down is the first one, 90031.
    tap(player + "/DressBottomContent/#1");
    shot("story-home-4-9001-picked.png");
    tap(player + "/NextDressButton");
    // Checked inside the script, because the state after the run could not show that the chapter
    // list came back between the two chapters.
    say("expect CanvasRoot/Canvas/ChapterSelectPanel(Clone) active");
    tap(content + "/#2/ChapterItem(Clone)003");
    next(4);
    shot("story-home-5-9003-choice.png");
    // The second choice is Peter, so this run covers the partner that the 9003 test above does not
    // pick.
    tap(player + "/ChoiceContent/#1");
    shot("story-home-6-9003-peter.png");
    next(2);
    shot("story-home-7-9003-strip.png");
    tap(player + "/DressBottomContent/#0");
    tap(player + "/NextDressButton");
    say("expect CanvasRoot/Canvas/ChapterSelectPanel(Clone) active");
    auto result = engine::ScriptRunner(*app, 0.05f).Run(script);
    // The runner reports the line of the built script at which it stopped, which finds the failing
    // step among the generated commands.
    ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.message;
    EXPECT_TRUE(PlayerPrefsData::GetChapterComplete(1, 9001));
    EXPECT_TRUE(PlayerPrefsData::GetChapterComplete(1, 9003));
    EXPECT_EQ(PlayerPrefsData::Chapter1DressOnClothID(), 90012);
    EXPECT_EQ(PlayerPrefsData::Chapter3Name(), "Peter");
    EXPECT_EQ(PlayerPrefsData::Chapter3DressOnClothID(), 90031);
}

}  // namespace
