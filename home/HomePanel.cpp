/*
 * Runs the home screen: it binds the template's parts, wires the buttons to other screens, shows
 * what the trophy count unlocks and mirrors red-point counts as dots. Inited builds these in
 * order, then lets the tutorial and the rewards act. Click handlers open a screen by its
 * registered name, and several also save that the button was used or set its counts to zero. The
 * dots are not touched by the clicks; they follow callbacks set in InitRedPoints. Destroy has to
 * undo both the event listeners and those callbacks.
 */
#include "home/HomePanel.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/PanelController.h"
#include "framework/SoundManager.h"
#include "framework/Utility.h"
#include "framework/WindowParts.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/ComponentsManager.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "game/RedPointManager.h"
#include "game/ThemeAndPractiseData.h"
#include "home/GuideCtr.h"
#include "home/RatePanel.h"
#include "home/RewardManager.h"
#include "home/StoreData.h"
#include "home/WatchDynamicsData.h"
#include "records/GameEventType.h"

namespace {

constexpr const char* kPanel = "HomePanel";

void SetCount(const std::string& path, int count) { RedPointManager::Instance().SetPointCount(path, count); }

// An empty reference is skipped, so a part the template did not bind causes no failure.
void Show(engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->SetActive(on);
}
// Switches the component's whole object on or off, children included, not just the component.
template <class T>
void ShowObject(engine::Ref<T>& c, bool on) {
    if (T* p = c.get()) p->object().SetActive(on);
}

}  // namespace

// An unregistered screen is logged and skipped without a throw, so the rest of the calling click
// handler still runs.
void HomePanel::OpenScreen(const std::string& name) {
    if (!Zel::PanelController::IsRegistered(name)) {
        engine::Log::Warning("HomePanel: the screen " + name + " is missing");
        return;
    }
    Zel::PanelController::Instance().Open(name);
}

void HomePanel::OnInit() {
    templatePath = Zel::AssetsDataPath::HomePanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    // The connections are released rather than kept, so Destroy removes these listeners by key and
    // method.
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &HomePanel::InitText).Release();
    Zel::EventCenter::AddListener<GameEventType::SetCurrentHeadImg>(this, &HomePanel::RefreshHeadIcon).Release();
    Zel::EventCenter::AddListener<GameEventType::Rate>(this, &HomePanel::OnRate).Release();
    if (GameManager* gm = GameManager::Instance()) gm->gameScene = GameScene::HomePanel;
}

// InitComponent fills the references that the steps after it use, so it cannot move down. The
// badges come after the texts and buttons, and the tutorial hook runs once the start button is
// ready.
void HomePanel::Inited() {
    PanelBase::Inited();
    InitComponent();
    InitText();
    InitButtonOnClick();
    InitRedPoints();
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) ads->HideBanner();
    // Has to precede the hook below: a finished tutorial still marked as running would otherwise
    // raise HomeStartButton again.
    if (PlayerPrefsData::IsGuideComplete()) PlayerPrefsData::IsGuide(false);
    GuideCtr::Instance().Guide_HomeButton();
    RewardManager::Instance().JudgeReward();
    // The callback captures nothing of the panel, so it can fire after the panel has gone.
    Utility::TimerSpawn(0, 5, 0.5f, [] { RewardManager::Instance().OnShowRewardPanelLoop(); });
}

void HomePanel::InitComponent() {
    engine::SceneObject& root = *panelTransform;
    _Component = root.GetComponent<HomeComponent>();
    // RefreshUnlocks uses this component unchecked at the end of InitComponent, so a template
    // without it stops here with a clear message.
    if (!_Component.get()) throw std::runtime_error("HomePanel: the template root lacks its HomeComponent");
    SetButton = &homeparts::NeedComponent<Zel::ButtonBase>(root, "LeftContent/SetButton", kPanel);
    StartButton = &homeparts::NeedComponent<Zel::ButtonBase>(root, "StartButton", kPanel);
    HeadButton = &homeparts::NeedComponent<Zel::ButtonBase>(root, "LeftContent/HeadButton", kPanel);
    StartButtonTxt = &homeparts::NeedComponent<engine::Text>(root, "StartButton/Text", kPanel);
    HeadItemImg = &homeparts::NeedComponent<engine::Image>(root, "LeftContent/HeadButton/HeadItemImg", kPanel);
    // Draws the saved picture now; later changes come through the SetCurrentHeadImg event.
    RefreshHeadIcon();
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayBGM("MenuBGM", true);
    ComponentsManager::Instance().ShowCurrencyGroup(CurrencyBarShowType::All, false);
    RefreshUnlocks();
}

void HomePanel::InitText() {
    engine::SceneObject* root = panelTransform.get();
    // The language event can arrive before the template is built, when there is no text to set.
    if (!root) return;
    StartButtonTxt->SetText(homeparts::LanguageText(10001));
    // Each row pairs a label's path under the root with its language row: the store button's text,
    // for example, takes row 10068.
    static constexpr struct {
        const char* path;
        int id;
    } kLabels[] = {
        {"rightBtns/rankingBtn/Text", 10069},     {"rightBtns/phoneBtn/Text", 10082},
        {"rightBtns/storeBtn/Text", 10068},       {"rightBtns/practiseBtn/Text", 10089},
        {"downToggles/studioToggle/Text", 10065}, {"downToggles/homeToggle/Text", 10060},
        {"downToggles/storyToggle/Text", 10083},
    };
    for (const auto& label : kLabels)
        homeparts::NeedComponent<engine::Text>(*root, label.path, kPanel).SetText(homeparts::LanguageText(label.id));
}

engine::Button& HomePanel::SideButton(const char* path) {
    return homeparts::NeedComponent<engine::Button>(*panelTransform, path, kPanel);
}

// Handlers hold the panel by reference and test it on each click, so a click after the panel has
// gone does nothing.
void HomePanel::InitButtonOnClick() {
    engine::Ref<HomePanel> self(this);
    auto on = [self](engine::Button& button, void (HomePanel::*step)()) {
        button.onClick
            .Add([self, step] {
                if (HomePanel* p = self.get()) (p->*step)();
            })
            .Release();
    };
    on(*SetButton, &HomePanel::OnSetClick);
    on(*StartButton, &HomePanel::OnStartClick);
    on(*HeadButton, &HomePanel::OnHeadClick);
    on(SideButton("rightBtns/rankingBtn"), &HomePanel::OnRankingClick);
    on(SideButton("rightBtns/phoneBtn"), &HomePanel::OnPhoneClick);
    on(SideButton("rightBtns/storeBtn"), &HomePanel::OnStoreClick);
    on(SideButton("rightBtns/practiseBtn"), &HomePanel::OnPractiseClick);
    on(SideButton("downToggles/studioToggle"), &HomePanel::OnStudioClick);
    on(SideButton("downToggles/storyToggle"), &HomePanel::OnStoryClick);
}

// The thresholds are inclusive: with studio_unlock at 30, 29 trophies show the lock and 30 hide
// it. The two flags set here also decide whether OnRankingClick and OnStudioClick do anything.
void HomePanel::RefreshUnlocks() {
    const int trophies = PlayerPrefsData::TrophyCount();
    event_unlock = trophies >= Zel::CommonData::Instance().GlobalInt("event_unlock");
    const int studioNeeds = Zel::CommonData::Instance().GlobalInt("studio_unlock");
    studio_unlock = trophies >= studioNeeds;
    HomeComponent& parts = *_Component;
    ShowObject(parts.studio_Lock, trophies < studioNeeds);
    // The glow invites a first click: it shows once the studio is unlocked and stays off after
    // StudioButtonClicked is saved.
    if (studio_unlock) Show(parts.StudioGuideFx, !PlayerPrefsData::StudioButtonClicked());
    ShowObject(parts.event_Lock, !event_unlock);
}

void HomePanel::InitRedPoints() {
    engine::SceneObject& root = *panelTransform;
    rankingRed = &root.Require("rightBtns/rankingBtn/red", kPanel);
    phoneRed = &root.Require("rightBtns/phoneBtn/red", kPanel);
    storeRed = &root.Require("rightBtns/storeBtn/red", kPanel);
    practiseRed = &root.Require("rightBtns/practiseBtn/red", kPanel);

    // Counts are refreshed before follow reads them, so that the dots start right; the store and
    // post counts are likewise initialised just before theirs.
    ThemeAndPractiseData::instance().RefreshRed();
    RedPointManager& red = RedPointManager::Instance();
    // Sets the dot from the present count, then keeps it in step: a count of 2 shows it, and a
    // later callback with 0 hides it. The callback holds the dot by reference, so a destroyed dot
    // is skipped.
    auto follow = [&red](const std::string& path, const char* key, engine::Ref<engine::SceneObject> dot) {
        Show(dot, red.GetRedpointCount(path) > 0);
        red.SetCallBack(path, key, [dot](int count) mutable { Show(dot, count > 0); });
    };
    follow(red.Theme(), "HomePanel_rankingRed", rankingRed);
    follow(red.Practise(), "HomePanel_practiseRed", practiseRed);
    StoreData::instance().InitRed();
    follow(red.Stroe(), "HomePanel_storeRed", storeRed);
    WatchDynamicsData::Instance().InitRed();
    follow(red.Post(), "HomePanel_phoneRed", phoneRed);
}

// The manager is shared and outlives the panel, so its callbacks are emptied here. Paths and keys
// have to match those in InitRedPoints, and a dot added there needs a line here.
void HomePanel::ClearRedPointCallbacks() {
    RedPointManager& red = RedPointManager::Instance();
    red.SetCallBack(red.Theme(), "HomePanel_rankingRed", nullptr);
    red.SetCallBack(red.Practise(), "HomePanel_practiseRed", nullptr);
    red.SetCallBack(red.Stroe(), "HomePanel_storeRed", nullptr);
    red.SetCallBack(red.Post(), "HomePanel_phoneRed", nullptr);
}

void HomePanel::OnShow(const Zel::PanelArgs& para) { PanelBase::OnShow(para); }

void HomePanel::OnShowed() {
    PanelBase::OnShowed();
    GameManager* gm = GameManager::Instance();
    // The flag works once: it is cleared after the step is raised, so the next showing does not
    // repeat it. Guide_HomePostButton tests nothing itself, which makes this the only condition.
    if (gm && gm->guide_mainLinebackHome) {
        GuideCtr::Instance().Guide_HomePostButton();
        gm->guide_mainLinebackHome = false;
    }
}

void HomePanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PauseBGM();
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &HomePanel::InitText);
    Zel::EventCenter::RemoveListener<GameEventType::SetCurrentHeadImg>(this, &HomePanel::RefreshHeadIcon);
    Zel::EventCenter::RemoveListener<GameEventType::Rate>(this, &HomePanel::OnRate);
    ClearRedPointCallbacks();
}

// The id comes from the saved data, not from the event, so a new choice has to be saved before
// SetCurrentHeadImg is broadcast.
void HomePanel::RefreshHeadIcon() {
    if (engine::Image* image = HeadItemImg.get())
        image->SetSprite(
            homeparts::GroupSprite(Zel::AssetsDataPath::ProfileAB, std::to_string(PlayerPrefsData::CurrentHeadImg())));
}

void HomePanel::OnRate() { RatePanel::OpenWhenDue(); }

void HomePanel::OnSetClick() { OpenScreen("SettingPanel"); }

void HomePanel::OnStartClick() {
    // In the tutorial one press is enough; the button is disabled before the match screen opens,
    // so a second press cannot open it again.
    if (PlayerPrefsData::IsGuide()) StartButton->interactable = false;
    OpenScreen("MatchPanel");
    AnalyticsMgr::Instance().StartMatch();
    AnalyticsMgr::Instance().GuideStep(1);
}

void HomePanel::OnHeadClick() { OpenScreen("HeadSelectPanel"); }

void HomePanel::OnRankingClick() {
    // Below the trophy threshold the click is ignored entirely: no screen opens and no count is
    // cleared.
    if (!event_unlock) return;
    OpenScreen("RankingWindow");
    // Opening the ranking counts as having seen its news, so the touch is recorded and both theme
    // counts go to 0. The dot changes when the callback on red.Theme() reports the new count.
    ThemeAndPractiseData::instance().IsTouchThemeBtn(true);
    RedPointManager& red = RedPointManager::Instance();
    SetCount(red.Theme_unlock(), 0);
    SetCount(red.Theme_refesh(), 0);
    AnalyticsMgr::Instance().EnterEvent();
}

// Also marks the new post as seen and clears the post counts, for new posts and for full rewards.
void HomePanel::OnPhoneClick() {
    OpenScreen("WatchDynamicsPanel");
    WatchDynamicsData::Instance().IsNewPost(false);
    RedPointManager& red = RedPointManager::Instance();
    SetCount(red.Post_newPost(), 0);
    SetCount(red.Post_rewardMax(), 0);
    AnalyticsMgr::Instance().ClickPhone();
}

void HomePanel::OnStoreClick() { OpenScreen("StoreWindow"); }

void HomePanel::OnPractiseClick() {
    OpenScreen("PractiseEventWindow");
    ThemeAndPractiseData::instance().IsTouchPracticeBtn(true);
    RedPointManager& red = RedPointManager::Instance();
    SetCount(red.Practise_refesh(), 0);
    SetCount(red.Practise_unlock(), 0);
    AnalyticsMgr::Instance().EnterPractice();
}

void HomePanel::OnStudioClick() {
    if (!studio_unlock) return;
    // Set before the screen opens, so that code run by the opening already reads the new value;
    // OnStoryClick sets the same flag to false.
    if (GameManager* gm = GameManager::Instance()) gm->isStuidoGuide = true;
    PlayerPrefsData::StudioButtonClicked(true);
    // Hides the glow at once; the click saved above keeps it hidden when the home screen is built
    // again.
    Show(_Component->StudioGuideFx, false);
    OpenScreen("StudioPlayerPanel");
    AnalyticsMgr::Instance().EnterStudio();
}

// Unlike the studio and ranking buttons, this one has no trophy test and opens at any count.
void HomePanel::OnStoryClick() {
    if (GameManager* gm = GameManager::Instance()) gm->isStuidoGuide = false;
    PlayerPrefsData::StoryButtonClicked(true);
    Show(_Component->StoryGuideFx, false);
    OpenScreen("StorySelectPanel");
    AnalyticsMgr::Instance().EnterStory();
}
