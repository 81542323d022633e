#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "framework/PanelBase.h"
#include "services/story/Story.h"

namespace engine {
class Button;
struct TextAsset;
}  // namespace engine
class StoryComponent;
class PlotDressItem;

// Plays one chapter of a story: a line per tap with the speaker's name and portrait, choices, and
// at set points a strip of outfits or scenes under the doll. The chapter flag picks the handler.
class StoryPanel : public Zel::PanelBase {
public:
    bool chapter4ChangeBG = false;       // 9004: the scene strip is open
    bool chapter4ToDress = false;        // 9004: the outfit strip is open
    bool chapter4DressComplete = false;  // 9004: the heroine wears the chapter-4 pick
    StoryComponent* _Component = nullptr;
    float startStoryTime = 0;
    const engine::TextAsset* scriptAsset = nullptr;
    std::unique_ptr<services::story::Story> story;
    std::vector<std::string> currentTag;
    int charPosition = 0;  // 0 none, 1 left, 2 right
    std::vector<std::shared_ptr<PlotDressItem>> chapter1List;
    bool chapter2Dress = false;  // a strip was left with the next-dress button

    // Only blanks and tabs are white space and only a line feed ends a line: runs inside a line
    // become one blank, runs at either end of a line (or of the text) go.
    static std::string CompactWhitespace(std::string_view text);

    void OnInit() override;
    void Inited() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void InitText() {}
    void LoadStoryScript();
    void AdvanceStory();
    void ClearChoices();

    void ShowPlayer(int position) { charPosition = position; }
    void ChangeName(const std::string& name);
    void CharacterIcon(const std::string& icon);
    void ChangeEmo(const std::string& tag);
    void DefaultScene(const std::string& name);
    void ShowCharacterCloth(const std::string& icon, int position);
    void SetDialogText(const std::string& text);

    void ShowChapter1Line();
    void ShowChapter2Line();
    void ShowChapter3Line();
    void ShowChapter4Line();

    engine::Button* SpawnChoiceButton(const std::string& text);
    void OnChoiceClick(const services::story::Choice& choice);
    void ChooseChoice(const services::story::Choice& choice);

    void ShowDressArea();
    void ShowChapter1Strip();
    void ShowChapter2Strip();
    void ShowChapter3Strip();
    void ShowChapter4SceneStrip();
    void ShowChapter4DressStrip();

    void ShowNextDressButton(bool show);
    void OnNextDress();
    void OnChapterContinue();
    void OnNextButton();
    void OnBackButton();

    int Flag() const;

private:
    std::string ShowLine();           // the common first part of the line handlers; the trimmed line
    void BuildStrip(int changeType);  // -1: every row of the chapter
    void DollCloth(int clothId);

    engine::Connection language_, continue_, toDress_;
    engine::Connection back_, next_, nextDress_;
    std::vector<engine::Connection> choiceClicks_;
};
