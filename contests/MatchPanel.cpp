/*
 * Prepares a contest in a chain where each stage starts the next. Inited finds the parts, starts
 * the opponent's roulette and picks the country and theme straight away, so the wheel's goal is
 * known before it turns. The end of the roulette calls SlideHeads, which fades in the wheel and
 * starts SpinWheel, and its last step leads to ShowStartButton. The choices go into GameManager:
 * country, theme, opponent name and picture. Callbacks that may outlive the screen hold a Ref and
 * check it first.
 */
#include "contests/MatchPanel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "contests/ScrollView.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"
#include "framework/SoundManager.h"
#include "framework/Utility.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"

namespace {

// Names the screen in the message when its template lacks a part.
constexpr const char* kOwner = "MatchPanel";

// Without a loader, or without a picture for the id, it returns the placeholder sprite, so callers
// get a sprite to show either way.
std::shared_ptr<engine::Sprite> ProfilePicture(int id) {
    const std::string name = std::to_string(id);
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    std::shared_ptr<engine::Sprite> sprite =
        loaders.loader ? loaders.loader->GetGroupAssetsFromAB(Zel::AssetsDataPath::ProfileAB, name) : nullptr;
    return sprite ? sprite : engine::Sprite::Missing(name);
}

}  // namespace

MatchPanel::HeadAni::HeadAni(engine::SceneObject& card) {
    transform = &card;
    HeadImg = Utility::GetComponent<engine::Image>(card, "HeadImg");
    name = Utility::GetComponent<engine::Text>(card, "Text");
}

void MatchPanel::HeadAni::ShowPlayer() {
    if (engine::Image* image = HeadImg.get()) image->SetSprite(ProfilePicture(PlayerPrefsData::CurrentHeadImg()));
    if (engine::Text* text = name.get()) text->SetText(Zel::CommonData::Instance().GlobalTable.at("playerName").paraml);
}

// Shuffles the picture ids, clears the name and steps through the pictures until the timer ends.
// At 0.12 s a step, the 1.2 s of timerHeadFind make about ten steps.
void MatchPanel::HeadAni::StartRoulette() {
    std::vector<int> ids = Zel::CommonData::Instance().dic_HeadImgSelectData.Keys();
    pictures_ = Utility::ShuffleList(ids);
    if (engine::Text* text = name.get()) text->SetText("");
    index_ = 0;
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayEffect("HeadPKFind");
    // The timer outlives the screen; a card that is gone ignores it.
    engine::Ref<HeadAni> self(this);
    Utility::TimerSpawn(
        0, 4, timerHeadFind, 0.12f,
        [self] {
            if (HeadAni* card = self.get()) card->Tick();
        },
        [self] {
            if (HeadAni* card = self.get()) card->End();
        });
}

void MatchPanel::HeadAni::Tick() {
    if (pictures_.empty()) return;
    // Moves on before showing, so the first picture seen is the second of the shuffled list. After
    // the last one it wraps to 0, and the check above keeps the modulo from dividing by 0.
    index_ = (index_ + 1) % static_cast<int>(pictures_.size());
    if (engine::Image* image = HeadImg.get())
        image->SetSprite(ProfilePicture(pictures_[static_cast<std::size_t>(index_)]));
}

// Draws the opponent's name at random and takes whichever picture the roulette stopped on. An
// empty name table throws here, before a draw from an empty range.
void MatchPanel::HeadAni::End() {
    const auto& names = Zel::CommonData::Instance().dic_PlayerNameData;
    if (names.empty()) throw std::out_of_range("MatchPanel: the name table is empty");
    const std::vector<int> keys = names.Keys();
    const int key = keys[static_cast<std::size_t>(engine::Random::Get().Range(0, static_cast<int>(keys.size())))];
    if (engine::Text* text = name.get()) text->SetText(names.at(key).Name);
    GameManager* gm = GameManager::Instance();
    // Stores the table key and not the drawn position, since keys need not match positions.
    gm->NPCNameID = key;
    if (engine::Image* image = HeadImg.get()) gm->NPCHead = image->sprite();
    // Called last, so the opponent is already in the game state when the next stage begins.
    if (onRouletteEnd) onRouletteEnd();
}

void MatchPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::MatchPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &MatchPanel::InitText).Release();
}

void MatchPanel::Inited() {
    // Must come first: the two calls after it use the text and button refs it fills.
    InitComponent();
    InitText();
    InitButtonOnClick();
    GameManager::Instance()->exitpanel = ExitPanelType::matchpanel;
}

void MatchPanel::InitComponent() {
    engine::SceneObject& root = *panelTransform;
    BGRect = &root.Require("BG", kOwner);
    StartButton = Utility::GetComponent<Zel::ButtonBase>(*BGRect, "StartButton");
    TitleText = Utility::GetComponent<engine::Text>(*BGRect, "TitleText");
    StartButtonText = Utility::GetComponent<engine::Text>(*BGRect, "StartButton/Text");
    HeadContent = &BGRect->Require("HeadContent", kOwner);
    CityContent = &BGRect->Require("CityContent", kOwner);
    CityContent_CG = CityContent->GetComponent<engine::CanvasGroup>();
    _scrollView = CityContent->GetComponent<ScrollView>();
    // The wheel is required, because the setup below and the spin both depend on it.
    if (!_scrollView.get()) throw std::runtime_error("MatchPanel: no wheel on \"BG/CityContent\"");
    // The wheel takes no taps or drags until it has stopped on the contest's theme.
    _scrollView->interactable = false;

    engine::LayoutRect& heads = HeadContent->rect();
    // Puts the heads at their starting height; SlideHeads later moves them to TargetPosY.
    heads.SetAnchoredPosition({heads.anchoredPosition().x, SpawnPosY});

    playerHead = std::make_unique<HeadAni>(HeadContent->Require("PlayerHead", kOwner));
    playerHead->ShowPlayer();
    otherHead = std::make_unique<HeadAni>(HeadContent->Require("OtherHead", kOwner));
    engine::Ref<MatchPanel> self(this);
    // Set before the roulette starts, because its end is what moves the screen on.
    otherHead->onRouletteEnd = [self] {
        if (MatchPanel* p = self.get()) p->SlideHeads();
    };
    otherHead->StartRoulette();
    // Needs _scrollView, which it fills with the country's themes.
    PickCountryAndTheme();
}

void MatchPanel::InitText() {
    const auto& texts = Zel::CommonData::Instance().LanguageData;
    if (engine::Text* t = TitleText.get()) t->SetText(texts.at(10007).text);
    if (engine::Text* t = StartButtonText.get()) t->SetText(texts.at(10001).text);
}

void MatchPanel::InitButtonOnClick() {
    engine::Ref<MatchPanel> self(this);
    StartButton->onClick
        .Add([self] {
            if (MatchPanel* p = self.get()) p->OnStartClick();
        })
        .Release();
}

void MatchPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    // The small starting scale from which OpenAnimation grows the screen.
    if (engine::SceneObject* bg = BGRect.get()) bg->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
}

void MatchPanel::OpenAnimation() {
    PanelBase::OpenAnimation();
    engine::SceneObject* bg = BGRect.get();
    if (!bg) return;
    engine::Ref<engine::SceneObject> ref(bg);
    // Overshoots to 1.1 in 0.2 s and settles at 1.0 in another 0.1 s.
    engine::TweenScale(*bg, 1.1f, 0.2f).Ease(engine::Ease::OutSine).OnComplete([ref] {
        if (engine::SceneObject* b = ref.get()) engine::TweenScale(*b, 1.0f, 0.1f);
    });
}

void MatchPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &MatchPanel::InitText);
}

// Chooses the country by trophies and a theme in it, then loads the wheel with that country's
// themes in table order.
void MatchPanel::PickCountryAndTheme() {
    Zel::CommonData& data = Zel::CommonData::Instance();
    GameManager* gm = GameManager::Instance();

    std::vector<const ThemeData*> rows;
    for (const auto& [id, row] : data.dic_ThemeData) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ThemeData* a, const ThemeData* b) { return a->unlock < b->unlock; });
    const int trophies = PlayerPrefsData::TrophyCount();
    // Walks from the highest unlock down and takes the first row within reach: with unlocks 0, 50
    // and 120 and 80 trophies, the row at 50 decides. If no row is within reach, CountryID keeps
    // its earlier value.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->unlock <= trophies) {
            gm->CountryID = (*it)->cityID;
            break;
        }

    // The list of seen themes belongs to one country, so a change of country starts it afresh.
    if (gm->appearCountryID != gm->CountryID) {
        gm->appearTheme.clear();
        gm->appearCountryID = gm->CountryID;
    }

    const std::vector<ThemeData*>& country = data.dic_Country.at(gm->CountryID);
    CurrentCountryThemeCount = static_cast<int>(country.size());
    std::vector<int> themeIds;
    for (const ThemeData* row : country) themeIds.push_back(row->ID);

    PickUnseenTheme(themeIds);

    auto at = std::find(themeIds.begin(), themeIds.end(), gm->themeID);
    // -1 marks a theme that is not in this country's list.
    currentThemeIDIndex = at == themeIds.end() ? -1 : static_cast<int>(at - themeIds.begin());

    std::vector<Zel::BaseItemData> items;
    for (int id : themeIds) items.emplace_back(id);
    _scrollView->UpdateData(items);
    // SpinWheel counts its steps from cell 0, so the wheel has to start there.
    _scrollView->SelectCell(0);
}

// Draws until it hits a theme that is not in appearTheme, then records it there, so a country's
// themes all come up before one repeats.
void MatchPanel::PickUnseenTheme(const std::vector<int>& themeIds) {
    if (themeIds.empty()) throw std::out_of_range("MatchPanel: the country has no themes");
    GameManager* gm = GameManager::Instance();
    // Once every theme has been seen, the loop below could not end without this reset. The
    // tutorial resets it as well, as a theme it fixes could already be on the list.
    if (gm->appearTheme.size() >= themeIds.size() || PlayerPrefsData::IsGuide()) gm->appearTheme.clear();
    engine::Random& random = engine::Random::Get();
    do {
        gm->themeID = themeIds[static_cast<std::size_t>(random.Range(0, static_cast<int>(themeIds.size())))];
        // Runs after the draw and inside the loop, so a theme set by the tutorial is the one
        // checked and recorded.
        GuideCtr::Instance().GUide_SetCountryAndTheme();
    } while (std::find(gm->appearTheme.begin(), gm->appearTheme.end(), gm->themeID) != gm->appearTheme.end());
    gm->appearTheme.push_back(gm->themeID);
}

// The heads wait 0.5 s and slide for 0.5 s, then the wheel fades in for 0.3 s, so the spin starts
// about 1.3 s after the roulette ends.
void MatchPanel::SlideHeads() {
    engine::Ref<MatchPanel> self(this);
    engine::TweenAnchoredY(*HeadContent, TargetPosY, 0.5f).Delay(0.5f).OnComplete([self] {
        MatchPanel* p = self.get();
        if (!p || !p->CityContent_CG.get()) return;
        engine::TweenAlpha(*p->CityContent_CG, 1, 0.3f).OnComplete([self] {
            if (MatchPanel* q = self.get()) q->StartRoutine(q->SpinWheel());
        });
    });
}

engine::Routine MatchPanel::SpinWheel() {
    // Stepping backwards from cell 0, this many steps end on the chosen theme after nearly
    // CycleAniCount rounds. With 5 themes and index 2 it is 5 * 4 - 2 = 18 steps, and 18 back from
    // 0 on a ring of 5 is cell 2. At 0.2 s a step that takes about 3.6 s.
    scrollCount = CurrentCountryThemeCount * CycleAniCount - currentThemeIDIndex;
    while (refCount < scrollCount) {
        // Fetched anew on each step, because the wheel may go away during the wait.
        ScrollView* view = _scrollView.get();
        if (!view) co_return;
        view->SelectPrevCell();
        ++refCount;
        if (refCount >= scrollCount) {
            engine::Ref<MatchPanel> self(this);
            // Gives the last step 0.3 s to settle before the button appears.
            Utility::TimerSpawn(0, 1, 0.3f, [self] {
                if (MatchPanel* p = self.get()) p->ShowStartButton();
            });
        }
        co_await engine::WaitSeconds(spinStepWait);
    }
}

void MatchPanel::ShowStartButton() {
    wheelStopped_ = true;
    if (ScrollView* view = _scrollView.get()) view->interactable = true;
    if (Zel::ButtonBase* b = StartButton.get()) b->object().SetActive(true);
    GuideCtr::Instance().Guide_MatchButton();
}

void MatchPanel::OnStartClick() {
    // In the tutorial the button locks on the first tap, so a second tap cannot open the versus
    // screen again.
    if (PlayerPrefsData::IsGuide()) StartButton->interactable = false;
    Zel::PanelController::Instance().Open("VSPanel");
    AnalyticsMgr::Instance().StartGame();
    AnalyticsMgr::Instance().GuideStep(2);
    GameManager::Instance()->dressSceneType = DressSceneType::MainLine;
}
