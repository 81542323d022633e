/*
 * Plays one chapter's script and its dress-up strips. Opening the panel loads the script and calls
 * AdvanceStory, which shows the next line, else the pending choices, else the chapter's ending.
 * Certain lines are markers that open a strip instead of being read; picking a cell there reveals
 * the next-dress button, and OnNextDress either resumes the script through an event or completes
 * the chapter. The chapter flag, 9001 to 9004, selects the behaviour at each step, and the chapter
 * must be set in GameManager before the panel opens.
 */
#include "story/StoryPanel.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/WindowParts.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"
#include "records/StoryTables.h"
#include "story/PlotDressItem.h"
#include "story/StoryComponent.h"
#include "story/StoryEvent.h"
#include "story/StorySprites.h"

namespace {
constexpr const char* kPanel = "StoryPanel";
// The one icon that is drawn with separate hair and outfit layers; ShowCharacterCloth hides those
// layers for other icons.
constexpr const char* kHeroine = "Pemrose_normal";

// Script lines and choices are compared with exact strings, so the whitespace around them must go:
// " (Dress up)\n" becomes "(Dress up)". Text that is all whitespace gives an empty string.
std::string Trim(const std::string& text) {
    const char* space = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

void Enable(engine::Image* image, bool on) {
    if (image) image->SetEnabled(on);
}
void Show(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::Component* c, bool on) {
    if (c) c->object().SetActive(on);
}
void Picture(engine::Image& image, std::shared_ptr<engine::Sprite> sprite, bool nativeSize) {
    image.SetSprite(std::move(sprite));
    if (nativeSize) image.SetNativeSize();
}
}  // namespace

// Shrinks each run of spaces and tabs to one space and drops runs at the start or end of a line: "
// a \t b  \nc" becomes "a b\nc". Newlines are kept, so the script's line structure survives.
std::string StoryPanel::CompactWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    constexpr size_t kNone = std::string_view::npos;
    // Index where the current run of blanks began. It is written out as a single space once a
    // visible character follows, and forgotten at a newline, which is how trailing blanks vanish.
    size_t pending = kNone;
    size_t lineStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            if (pending == kNone) pending = i;
        } else if (c == '\n') {
            pending = kNone;
            out.push_back(c);
            lineStart = i + 1;
        } else {
            // A run that began at the line's start is indentation and yields no space.
            if (pending != kNone && pending != 0 && pending != lineStart) out.push_back(' ');
            out.push_back(c);
            pending = kNone;
        }
    }
    return out;
}

// Returns 0 when no chapter is set, a value that none of the flag checks here match.
int StoryPanel::Flag() const {
    const StoryData* row = GameManager::Instance()->chapterData;
    return row ? row->flag : 0;
}

void StoryPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::StoryPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    language_ = Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, [this] { InitText(); });
    continue_ = Zel::EventCenter::AddListener(StoryEvent::Chapter2Countine, [this] { OnChapterContinue(); });
    toDress_ =
        Zel::EventCenter::AddListener(StoryEvent::PlotToDressBtn, [this](bool show) { ShowNextDressButton(show); });
}

// The component must be found before anything else here, since the listeners use it and
// LoadStoryScript already shows the first line.
void StoryPanel::Inited() {
    PanelBase::Inited();
    _Component = panelTransform->GetComponent<StoryComponent>();
    if (!_Component) throw std::runtime_error(std::string(kPanel) + ": the template has no StoryComponent");
    back_ = _Component->backButton->onClick.Add([this] { OnBackButton(); });
    next_ = _Component->NextButton->onClick.Add([this] { OnNextButton(); });
    nextDress_ = _Component->NextDressButton->onClick.Add([this] { OnNextDress(); });
    LoadStoryScript();
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) ads->HideBanner();
    startStoryTime = engine::Time::Get().time();
    GuideCtr::Instance().Guide_story_ClickPlot();
}

void StoryPanel::LoadStoryScript() {
    const StoryData* chapter = GameManager::Instance()->chapterData;
    if (!chapter) throw std::runtime_error(std::string(kPanel) + ": opened without a chapter");
    const StoryData& row = *chapter;
    // Story 1 with flag 9002 loads "Story/Story1_9002".
    const std::string path = "Story/Story" + std::to_string(row.story_id) + "_" + std::to_string(row.flag);
    scriptAsset = engine::Resources::Load<engine::TextAsset>(path);
    if (!scriptAsset) throw std::runtime_error(std::string(kPanel) + ": no story script \"" + path + "\"");
    story = std::make_unique<services::story::Story>(CompactWhitespace(scriptAsset->text));
    // The script calls these functions by name, so they are bound before AdvanceStory first runs
    // it.
    story->BindExternalFunction("ShowPlayer", std::function<void(int)>([this](int p) { ShowPlayer(p); }));
    story->BindExternalFunction(
        "Name", std::function<void(const std::string&)>([this](const std::string& s) { ChangeName(s); }));
    story->BindExternalFunction(
        "Icon", std::function<void(const std::string&)>([this](const std::string& s) { CharacterIcon(s); }));
    story->BindExternalFunction(
        "DefaultScene", std::function<void(const std::string&)>([this](const std::string& s) { DefaultScene(s); }));
    // The last chapter's script refers to the saved partner, so both variables are set before its
    // first line is read.
    if (row.flag == 9004) {
        const storysprites::Partner partner = storysprites::SavedPartner();
        story->SetVariable("ManName", partner.name);
        story->SetVariable("ManImage", partner.image);
    }
    AdvanceStory();
}

// The pool is left alone when no choice button is on screen.
void StoryPanel::ClearChoices() {
    if (_Component->ChoiceContent->childCount() > 0) Zel::PoolManager::DeactivatePoolIfAny(_Component->ChoiceButton);
}

// Moves the script one step. Lines come first, then choices, and when neither is left the
// chapter's ending: 9001 opens its strip, while 9002 and 9004 have already had theirs and just
// reveal the button that completes the chapter. Chapter 9003 needs no branch here, because its
// strip opens from a marker line and the button's click then completes it.
void StoryPanel::AdvanceStory() {
    currentTag.clear();
    ClearChoices();
    if (story->canContinue()) {
        switch (Flag()) {
            case 9001: ShowChapter1Line(); break;
            case 9002: ShowChapter2Line(); break;
            case 9003: ShowChapter3Line(); break;
            case 9004: ShowChapter4Line(); break;
            default: break;
        }
        return;
    }
    const std::vector<services::story::Choice> choices = story->currentChoices();
    if (!choices.empty()) {
        // The connections of the previous set of choices are dropped before the pooled buttons get
        // new ones.
        choiceClicks_.clear();
        for (const services::story::Choice& choice : choices) {
            engine::Button* button = SpawnChoiceButton(Trim(choice.text));
            if (!button) continue;
            button->onClick.RemoveAll();
            // The choice is captured by value because the list it comes from is local and gone by
            // the time of the click.
            choiceClicks_.push_back(button->onClick.Add([this, choice] { OnChoiceClick(choice); }));
        }
        Show(_Component->StoryDialog.get(), false);
        return;
    }
    Show(_Component->StoryDialog.get(), false);
    Enable(_Component->rightPlayerHair.get(), true);
    const int flag = Flag();
    if (flag == 9001) {
        ShowChapter1Strip();
    } else if (flag == 9002 || flag == 9004) {
        Zel::EventCenter::Broadcast(StoryEvent::PlotToDressBtn, true);
    }
}

// Reads, shows and returns the next line, trimmed so that callers can compare it with their
// markers. The tags are fetched after Continue because they belong to the line just read.
std::string StoryPanel::ShowLine() {
    const std::string line = Trim(story->Continue());
    SetDialogText(line);
    Show(_Component->StoryDialog.get(), true);
    currentTag = story->currentTags();
    // A line without tags carries no emotion, so the one from the previous line is hidden.
    if (currentTag.empty()) {
        Enable(_Component->leftPlayerEmo.get(), false);
        Enable(_Component->rightPlayerEmo.get(), false);
    }
    for (const std::string& tag : currentTag) {
        ChangeEmo(tag);
        if (Flag() == 9001) engine::Log::Info("currentTags:  " + tag);
    }
    return line;
}

void StoryPanel::ShowChapter1Line() { ShowLine(); }

// The marker line is shown by ShowLine like any other, so the dialog is hidden again at once
// before the strip opens.
void StoryPanel::ShowChapter2Line() {
    if (ShowLine() == "(Dress up)") {
        Show(_Component->StoryDialog.get(), false);
        ShowChapter2Strip();
    }
}

void StoryPanel::ShowChapter3Line() {
    if (ShowLine() == "(Dress up)") {
        Show(_Component->StoryDialog.get(), false);
        ShowChapter3Strip();
    }
}

// The scene strip and the dress strip share their cells and button, so the two flags record which
// is open. They are set before the strip is built, and both PlotDressItem::Select and OnNextDress
// read them.
void StoryPanel::ShowChapter4Line() {
    const std::string line = ShowLine();
    if (line == "(Change the Scene)") {
        chapter4ChangeBG = true;
        Show(_Component->StoryDialog.get(), false);
        Show(_Component->DressBottomContent.get(), true);
        ShowChapter4SceneStrip();
    } else if (line == "(Dress up)") {
        Show(_Component->StoryDialog.get(), false);
        chapter4ChangeBG = false;
        chapter4ToDress = true;
        ShowChapter4DressStrip();
    } else if (line == "(Pemrose go home)") {
        Picture(*_Component->BG, storysprites::Bundle("Story1_chap1_bg"), false);
    }
}

void StoryPanel::SetDialogText(const std::string& text) { _Component->dialogContentTxt->SetText(text); }

void StoryPanel::ChangeName(const std::string& name) { _Component->nameTxt->SetText(name); }

void StoryPanel::DefaultScene(const std::string& name) { Picture(*_Component->BG, storysprites::Bundle(name), false); }

// Position 1 is the left speaker, 2 the right and 0 nobody, in which case both are hidden. Any
// other position changes nothing.
void StoryPanel::ChangeEmo(const std::string& tag) {
    StoryComponent& c = *_Component;
    engine::Image* emo = charPosition == 1   ? c.leftPlayerEmo.get()
                         : charPosition == 2 ? c.rightPlayerEmo.get()
                                             : nullptr;
    if (charPosition == 0) {
        Show(c.leftPlayer.get(), false);
        Show(c.rightPlayer.get(), false);
        return;
    }
    if (!emo) return;
    emo->SetEnabled(true);
    Picture(*emo, storysprites::Grouped(tag), true);
}

// Shows the speaker on the current side and hides the opposite one, so at most one is visible. The
// outfit step comes last because it depends on both the icon and the side.
void StoryPanel::CharacterIcon(const std::string& icon) {
    StoryComponent& c = *_Component;
    if (charPosition == 0) {
        Show(c.leftPlayer.get(), false);
        Show(c.rightPlayer.get(), false);
    } else if (charPosition == 1) {
        Show(c.leftPlayer.get(), true);
        Show(c.rightPlayer.get(), false);
        Picture(*c.leftPlayerBody, storysprites::Grouped(icon), true);
    } else if (charPosition == 2) {
        Show(c.rightPlayer.get(), true);
        Show(c.leftPlayer.get(), false);
        Picture(*c.rightPlayerBody, storysprites::Grouped(icon), true);
    }
    ShowCharacterCloth(icon, charPosition);
}

// The heroine keeps wearing the previous chapter's outfit until this chapter's strip is done: in
// 9002 that is chapter 1's choice first and chapter 2's after the strip. Chapter 9003 uses chapter
// 2's throughout, as its strip ends the chapter.
void StoryPanel::ShowCharacterCloth(const std::string& icon, int position) {
    StoryComponent& c = *_Component;
    if (icon != kHeroine) {
        for (engine::Image* image :
             {c.leftPlayerHair.get(), c.rightPlayerHair.get(), c.leftPlayerCloth.get(), c.rightPlayerCloth.get()})
            Enable(image, false);
        return;
    }
    Enable(c.rightPlayerHair.get(), position == 2);
    Enable(c.leftPlayerHair.get(), position == 1);
    int cloth = 0;
    switch (Flag()) {
        case 9002:
            cloth =
                chapter2Dress ? PlayerPrefsData::Chapter2DressOnClothID() : PlayerPrefsData::Chapter1DressOnClothID();
            break;
        case 9003: cloth = PlayerPrefsData::Chapter2DressOnClothID(); break;
        case 9004:
            cloth = chapter4DressComplete ? PlayerPrefsData::Chapter4DressOnClothID()
                                          : PlayerPrefsData::Chapter3DressOnClothID();
            break;
        // Chapter 9001 has no earlier outfit to carry over, so the cloth images stay as they are.
        default: return;
    }
    engine::Image* side = position == 1 ? c.leftPlayerCloth.get() : c.rightPlayerCloth.get();
    if (!side) return;
    side->SetEnabled(true);
    Picture(*side, storysprites::Bundle(std::to_string(cloth)), true);
}

// Returns null when the pool yields no object or the object has no button; AdvanceStory skips that
// choice.
engine::Button* StoryPanel::SpawnChoiceButton(const std::string& text) {
    if (!_Component->ChoiceButton) throw std::runtime_error(std::string(kPanel) + ": no choice-button template");
    engine::SceneObject* o = Zel::PoolManager::Spawn(*_Component->ChoiceButton);
    if (!o) return nullptr;
    o->SetParent(_Component->ChoiceContent.get(), false);
    o->rect().SetLocalScale(1);
    if (engine::Text* label = o->GetComponentInChildren<engine::Text>()) label->SetText(text);
    return o->GetComponent<engine::Button>();
}

// In chapter 9003 the two partner names are also saved, along with the image name built from the
// text plus "_normal". This happens before the script moves on.
void StoryPanel::OnChoiceClick(const services::story::Choice& choice) {
    const std::string text = Trim(choice.text);
    if (Flag() == 9003 && (text == "John" || text == "Peter")) {
        PlayerPrefsData::Chapter3Name(text);
        PlayerPrefsData::Chapter3Img(text + "_normal");
    }
    ChooseChoice(choice);
}

void StoryPanel::ChooseChoice(const services::story::Choice& choice) {
    story->ChooseChoiceIndex(choice.index);
    AdvanceStory();
}

// Hides both speakers so that the doll takes their place.
void StoryPanel::ShowDressArea() {
    StoryComponent& c = *_Component;
    Show(c.DressBottomContent.get(), true);
    Show(c.leftPlayer.get(), false);
    Show(c.rightPlayer.get(), false);
    Enable(c.Dress_playerHair.get(), true);
    Show(c.Dress.get(), true);
}

void StoryPanel::DollCloth(int clothId) {
    engine::Image& cloth = *_Component->Dress_playerCloth;
    cloth.SetEnabled(true);
    Picture(cloth, storysprites::Bundle(std::to_string(clothId)), true);
}

// Builds one cell per plot row of the current chapter. A negative changeType takes every row;
// otherwise the row's type must match, which is how chapter 9004 splits its rows into scenes (1)
// and outfits (0).
void StoryPanel::BuildStrip(int changeType) {
    // The old items go first, so that Select and BuyCallBack, which walk this list, meet just the
    // cells of the current strip.
    chapter1List.clear();
    StoryComponent& c = *_Component;
    if (!c.plotDressItem) throw std::runtime_error(std::string(kPanel) + ": no strip-cell template");
    const int flag = Flag();
    for (PlotData* row : Zel::CommonData::Instance().dic_PlotDataList.at(flag)) {
        if (changeType >= 0 && row->ChangeType != changeType) continue;
        engine::SceneObject* cell = Zel::PoolManager::Spawn(*c.plotDressItem);
        if (!cell) continue;
        cell->SetParent(c.DressBottomContent.get(), false);
        cell->rect().SetLocalScale(1);
        chapter1List.push_back(std::make_shared<PlotDressItem>(*cell, *row, c, *this));
    }
}

void StoryPanel::ShowChapter1Strip() {
    ShowDressArea();
    BuildStrip(-1);
}

void StoryPanel::ShowChapter2Strip() {
    ShowDressArea();
    // The doll starts in the outfit saved by the previous chapter, until a cell is picked.
    DollCloth(PlayerPrefsData::Chapter1DressOnClothID());
    BuildStrip(-1);
}

void StoryPanel::ShowChapter3Strip() {
    ShowDressArea();
    DollCloth(PlayerPrefsData::Chapter2DressOnClothID());
    BuildStrip(-1);
}

// The dress area is not opened here, so the doll stays hidden and the background being chosen can
// be seen; the caller has already shown the strip's container.
void StoryPanel::ShowChapter4SceneStrip() { BuildStrip(1); }

void StoryPanel::ShowChapter4DressStrip() {
    ShowDressArea();
    DollCloth(PlayerPrefsData::Chapter3DressOnClothID());
    BuildStrip(0);
}

// The event listener is added in OnInit, before the component is found, so a broadcast may arrive
// while it is still null.
void StoryPanel::ShowNextDressButton(bool show) {
    if (_Component) Show(_Component->NextDressButton.get(), show);
}

// One button serves several stages, told apart by the flags. In chapter 9004 a click after the
// scene strip resumes the script, a click after the outfit strip resumes it again, and the click
// at the script's end passes both checks and completes the chapter. Chapters 9001 and 9003
// complete on the first click.
void StoryPanel::OnNextDress() {
    const int flag = Flag();
    if (flag == 9002 && !chapter2Dress) {
        Zel::EventCenter::Broadcast(StoryEvent::Chapter2Countine);
        return;
    }
    if (flag == 9004 && chapter4ChangeBG) {
        // The scene cells return to their pool now, because the outfit strip fills the same
        // container later.
        Zel::PoolManager::DeactivatePoolIfAny(_Component->plotDressItem);
        // Leaving the scene strip ends it: left set, a chapter without a later outfit strip could
        // never complete.
        chapter4ChangeBG = false;
        Zel::EventCenter::Broadcast(StoryEvent::Chapter2Countine);
        return;
    }
    if (flag == 9004 && chapter4ToDress) {
        chapter4ToDress = false;
        // From here on the heroine appears in chapter 4's outfit.
        chapter4DressComplete = true;
        Picture(*_Component->BG, storysprites::Bundle("Story1_chap4_bg"), false);
        Zel::EventCenter::Broadcast(StoryEvent::Chapter2Countine);
        return;
    }
    const StoryData& row = *GameManager::Instance()->chapterData;
    // Completion is saved before the chapter list opens.
    PlayerPrefsData::SetChapterComplete(row.story_id, row.flag);
    Zel::PanelController& panels = Zel::PanelController::Instance();
    panels.Open("ChapterSelectPanel");
    panels.Close(kPanel);
    const int storyTime = static_cast<int>(engine::Time::Get().time() - startStoryTime);
    AnalyticsMgr::Instance().StoryChapter(storyTime, row.ID);
}

// Closes the dressing area and reads on. The flag is set for any chapter that resumes, but is
// consulted just for 9002, where it marks the strip as done.
void StoryPanel::OnChapterContinue() {
    chapter2Dress = true;
    Show(_Component->Dress.get(), false);
    Show(_Component->DressBottomContent.get(), false);
    Show(_Component->NextDressButton.get(), false);
    AdvanceStory();
}

void StoryPanel::OnNextButton() {
    GuideCtr::Instance().Guide_story_End();
    AdvanceStory();
}

// Leaves without marking the chapter complete, and without keeping the position in the script.
void StoryPanel::OnBackButton() {
    Zel::PanelController& panels = Zel::PanelController::Instance();
    panels.Open("ChapterSelectPanel");
    panels.Close(kPanel);
}

void StoryPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    // The pooled cells sit inside this screen's template: they go back to their pools before the
    // template goes, so the next chapter can reuse them.
    if (StoryComponent* c = _Component) {
        for (const engine::Template* pooled : {c->ChoiceButton, c->plotDressItem})
            Zel::PoolManager::DeactivatePoolIfAny(pooled);
    }
    // The choice connections and strip items are let go while the template's objects still exist,
    // before the base class tears the panel down.
    choiceClicks_.clear();
    chapter1List.clear();
    _Component = nullptr;
    PanelBase::Destroy(panel, name);
    // Ends the subscriptions made in OnInit, so that later broadcasts no longer reach this panel.
    language_.Disconnect();
    toDress_.Disconnect();
    continue_.Disconnect();
}
