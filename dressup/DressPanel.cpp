/*
 * Runs the dressing screen: it binds the template's controls, moves the doll and the right-hand
 * menu between the dress-up, make-up and preview arrangements, and adds up the time spent on
 * dress-up and on make-up. OnInit subscribes to events, Inited then binds parts, texts and buttons
 * and builds the wardrobe, and Destroy takes it down again. Button handlers write the current page
 * into GameManager and broadcast ClassifyItem, which comes back through OnClassifyItem to set the
 * type and tab. The slides finish later, so their callbacks hold a reference to the panel and test
 * Live before they touch it.
 */
#include "dressup/DressPanel.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "dressup/BezierFx.h"
#include "dressup/DressPanelComponent.h"
#include "dressup/DressStage.h"
#include "dressup/DressUpMananger.h"
#include "dressup/LittleItem.h"
#include "dressup/MakeUpToolsContent.h"
#include "dressup/MenuBigEquipItem.h"
#include "dressup/ToClassifyItem.h"
#include "dressup/UnlockWindow.h"
#include "dressup/WardrobeBuilder.h"
#include "engine/anim/Ease.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "facespa/StudioDataManager.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/Helper.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/SoundManager.h"
#include "framework/Utility.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/ComponentsManager.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/IAds.h"
#include "game/PlayerPrefsData.h"
#include "game/ThemeAndPractiseData.h"
#include "home/GuideCtr.h"
#include "records/GameEventType.h"

namespace {

// Names the screen in the message when its template lacks a part.
constexpr const char* kOwner = "DressPanel";

constexpr const char* kHeartFx = "Vestro/Prefabs/Fx/HeartFx";

// Positions of the moving controls while editing and in the preview.
constexpr float kBackGameEdit = -84, kBackGamePreview = 66;
// Shared by the back and settings buttons. They travel 150 units left into the preview while the
// back-to-game button travels 150 right (-84 to 66), so one set leaves as the other arrives.
constexpr float kLeftEdit = 66, kLeftPreview = -84;
constexpr float kRightEdit = -96, kRightAway = 112;
constexpr float kPreViewShown = -132, kPreViewHidden = 139;

// Dereferences the instance without a test, so the GameManager must exist before the panel runs.
GameManager& Game() { return *GameManager::Instance(); }
// May be null. InitComponent throws in that case, while InitBackground and Destroy carry on
// without a loader.
Zel::ILoader* Loader() { return Zel::LoaderManager::Instance().loader.get(); }

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// For parts that later code tests for null, such as the buttons that wire skips. Parents that the
// lookups themselves go through come from Require instead.
template <class T>
T* Found(engine::SceneObject& root, const std::string& path) {
    return Utility::GetComponent<T>(root, path);
}

// A move on x of the anchored position; with no time it lands at once, so the face spa's first
// switch happens inside the call.
void MoveX(engine::SceneObject* o, float x, float time, std::function<void()> done = {}) {
    // A null object returns before done is called, so whatever was chained in done does not run
    // either.
    if (!o) return;
    if (time <= 0) {
        // A tween still running would overwrite the position set on the next line.
        engine::KillTweens(*o);
        o->rect().SetAnchoredPosition({x, o->rect().anchoredPosition().y});
        if (done) done();
        return;
    }
    // Tweens already running are left alone here, which is why the callers kill those of
    // RightContent before they start a new slide.
    auto t = engine::TweenAnchoredX(*o, x, time);
    if (done) t.OnComplete(std::move(done));
}

void MoveY(engine::SceneObject* o, float y, float time) {
    if (o) engine::TweenAnchoredY(*o, y, time);
}

// Scale and position run side by side over the same time, both linear, so the doll stays in step
// with itself on the way. As in MoveX, a time of zero lands at once and the timed path kills
// nothing.
void Zoom(engine::SceneObject* doll, float scale, engine::Vec2 at, float time) {
    if (!doll) return;
    if (time <= 0) {
        engine::KillTweens(*doll);
        doll->rect().SetLocalScale(scale);
        doll->rect().SetAnchoredPosition(at);
        return;
    }
    engine::TweenScale(*doll, scale, time).Ease(engine::Ease::Linear);
    engine::TweenAnchoredPosition(*doll, at, time).Ease(engine::Ease::Linear);
}

void ShowObject(engine::Button* button, bool show) {
    if (button) button->object().SetActive(show);
}

}  // namespace

// The includes above make UnlockWindow a complete type here, which a unique_ptr to it needs when
// it is destroyed.
DressPanel::DressPanel() = default;
DressPanel::~DressPanel() = default;

// --- life cycle ---

void DressPanel::OnInit() {
    PanelBase::OnInit();
    templatePath = Zel::AssetsDataPath::DressPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;

    using Zel::EventCenter;
    // The returned handles keep the subscriptions; Destroy ends them by clearing listeners_.
    // Events can arrive from here on, before InitComponent has bound a single part, so the
    // handlers test what they use.
    listeners_.push_back(EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &DressPanel::InitText));
    listeners_.push_back(
        EventCenter::AddListener(PoolRecycle::RecycleBigEquipTypeItem, this, &DressPanel::RecycleItemPools));
    listeners_.push_back(
        EventCenter::AddListener<GameEventType::PreViewState>(this, &DressPanel::RefreshPreViewButton));
    listeners_.push_back(EventCenter::AddListener<GameEventType::PKMask>(this, &DressPanel::OnPKMask));
    listeners_.push_back(EventCenter::AddListener<GameEventType::GameResult>(this, &DressPanel::GameResult));
    listeners_.push_back(EventCenter::AddListener<GameEventType::PlayEffectScore>(this, &DressPanel::PlayEffectScore));
    listeners_.push_back(
        EventCenter::AddListener<GameEventType::HomeContentShowAni>(this, &DressPanel::HomeContentShowAni));
    listeners_.push_back(
        EventCenter::AddListener<GameEventType::PlayThemeGameOver>(this, &DressPanel::OnPlayThemeGameOver));
    listeners_.push_back(
        EventCenter::AddListener<GameEventType::PlayPractiseGameOver>(this, &DressPanel::OnPlayPractiseGameOver));
    listeners_.push_back(EventCenter::AddListener<GameEventType::ShowUnLockPanel>(this, &DressPanel::ShowUnLockPanel));
    listeners_.push_back(
        EventCenter::AddListener<GameEventType::CloseUnLockPanel>(this, &DressPanel::CloseUnLockPanel));
    // A confirmed bet ends in the same handler as the plain submit button, so both ways of
    // submitting meet in SubmitLook.
    listeners_.push_back(EventCenter::AddListener<GameEventType::BetButtonOnClick>(this, &DressPanel::SubmitLook));

    Game().gameScene = GameScene::Dresspanel;
    // These two go into a list of their own, so they can be dropped apart from the rest through
    // RemoveClassifyListeners.
    AddClassifyListeners();
    // Counting may start before the controls are bound, because the loop reads only the mode
    // flags.
    StartDressTime();
    AnalyticsMgr& analytics = AnalyticsMgr::Instance();
    analytics.RewardedVideoEntryAdScenario(RewardScene::dresspanelreward);
    analytics.InterstitialEntryAdScenario(InsertScene::dresspanelinsert);
}

// The order matters. InitComponent binds the references the following steps read, and
// EnterFromFaceSpa comes after BuildWardrobe because it looks up menu and item entries with at(),
// which throws for a missing key.
void DressPanel::Inited() {
    PanelBase::Inited();
    InitComponent();
    InitText();
    InitButtonOnClick();
    FitBackground();
    BuildWardrobe();
    GameManager& game = Game();
    // Cleared on entry and read on leaving: if a rewarded ad sets it in between,
    // ExitPanelOKOnClick skips the leave ad.
    game.isShowedRewardAD = false;
    if (!PlayerPrefsData::IsGuide())
        if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) ads->ShowBanner(1);
    GuideCtr::Instance().Guide_DressClosetButton();
    game.exitpanel = ExitPanelType::dresspanel;
    EnterFromFaceSpa();
    InitClassify();
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayDressBGM("DressBGM");
}

// Marks the start of the visit for analytics; Destroy closes the pair with ModelTrackTime.
void DressPanel::OnShowed() {
    PanelBase::OnShowed();
    AnalyticsMgr::Instance().ModelEnterTime();
}

void DressPanel::CloseAnimation() {
    // This comes back to the panel's own RecycleItemPools, so it has to go out before Destroy
    // clears listeners_.
    Zel::EventCenter::Broadcast(PoolRecycle::RecycleBigEquipTypeItem);
    Zel::EventCenter::Broadcast(PoolRecycle::RecycleRoleItem);
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->StopDressBGM();
    PanelBase::CloseAnimation();
}

void DressPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    GameManager& game = Game();
    game.ThumbItemDic.clear();
    game.StopItemUnlockTimeCoroutine();
    // Entries may hold an empty reference, so each is tested before Release.
    for (auto& [type, button] : game.dic_MenuBigEquipItem)
        if (MenuBigEquipItem* b = button.get()) b->Release();
    PanelBase::Destroy(panel, name);
    listeners_.clear();
    if (stage_) stage_->Destroy();
    // The prefab is loaded here just to name the pool to deactivate; without a loader that step is
    // skipped.
    if (Zel::ILoader* loader = Loader()) Zel::PoolManager::DeactivatePoolIfAny(loader->LoadPrefab(kHeartFx));
    AnalyticsMgr::Instance().ModelTrackTime();
    PlayerPrefsData::GetTrophy252();
    game.Reset_Bet();
    ToClassifyItem::Instance().dic_classifyItem.clear();
    RemoveClassifyListeners();
    // What the screen still owns goes now, so nothing of it answers after the close.
    closed_ = true;
    // Ends the time counter and, if it is still dressing the doll, the WearStudioDress routine.
    // Both use members of the panel, so they must not resume after the close.
    StopAllRoutines();
    buttons_.clear();
    unlockWindow_.reset();
}

void DressPanel::AddClassifyListeners() {
    classifyListeners_.push_back(
        Zel::EventCenter::AddListener<GameEventType::ClassifyItem>(this, &DressPanel::OnClassifyItem));
    classifyListeners_.push_back(
        Zel::EventCenter::AddListener<GameEventType::DynamicClassify>(this, &DressPanel::OnDynamicClassify));
}

void DressPanel::RemoveClassifyListeners() { classifyListeners_.clear(); }

void DressPanel::RecycleItemPools() {
    // The templates come from InitComponent and identify the pools. Player is loaded there too but
    // is not among the pools released here.
    for (const engine::Template* t : {LittleTypeContent, BigTypeContent, LittleItem, MenuItem, dialog, emjioItem})
        Zel::PoolManager::DeactivatePoolIfAny(t);
}

// --- set-up ---

void DressPanel::InitComponent() {
    engine::SceneObject& root = *panelTransform;
    GameManager& game = Game();
    _Component = root.GetComponent<DressPanelComponent>();
    // Later steps read texts, buttons and the unlock window out of this component, so set-up stops
    // here instead of going on half bound.
    if (!_Component) throw std::runtime_error("DressPanel: the template's root has no DressPanelComponent");
    // Screen pixels per panel unit: a screen 1080 wide over a panel 720 wide gives 1.5. A panel
    // without width keeps the previous value and avoids dividing by zero.
    if (const float w = root.rect().size().x; w > 0)
        game.ScaleOffset = static_cast<float>(engine::App::Current().screenWidth()) / w;

    BGRect = &root.Require("BG", kOwner);
    pkBGIMG = Found<engine::Image>(root, "PKBG");
    BG = Found<engine::Image>(root, "BG");
    UIRect = &root.Require("UI", kOwner);
    PlayerContent = &root.Require("PlayerContent", kOwner);
    PlayerContentMask = PlayerContent->GetComponent<engine::Image>();
    PlayerContentButton = PlayerContent->GetComponent<engine::Button>();
    engine::SceneObject& ui = *UIRect;
    backGameButton = Found<engine::Button>(ui, "BackGameButton");
    backButton = Found<engine::Button>(ui, "BackButton");
    SettingButton = Found<engine::Button>(ui, "SettingButton");

    if (_Component->unlockPanel_CG) Zel::Helper::SetActive(*_Component->unlockPanel_CG, false);
    // ByOwner leaves the listening to this panel: it receives ShowUnLockPanel and CloseUnLockPanel
    // and forwards them to the window.
    unlockWindow_ = std::make_unique<UnlockWindow>(*_Component, UnlockWindow::Listening::ByOwner);
    // Needs BG, which was found above, and has to come before FitBackground only in the sense that
    // the picture is set first; the size is read from BGRect later.
    InitBackground();
    if (game.dressSceneType == DressSceneType::MainLine) game.isNewMainLineGame = true;

    RightContent = &ui.Require("Right", kOwner);
    MakeUpButton = Found<engine::Button>(*RightContent, "MakeUpButton");
    DressUpButton = Found<engine::Button>(*RightContent, "DressUpButton");
    PreViewRect = &ui.Require("PreViewButton", kOwner);
    PreViewButton = PreViewRect->GetComponent<engine::Button>();
    PreViewBtnTxt = Found<engine::Text>(*PreViewRect, "Text");

    Zel::ILoader* loader = Loader();
    // The prefabs below have no fallback, so a missing loader is an error here, unlike in
    // InitBackground.
    if (!loader) throw std::runtime_error("DressPanel: no loader installed");
    Player = loader->LoadPrefab(Zel::AssetsDataPath::Player);
    LittleTypeContent = loader->LoadPrefab(Zel::AssetsDataPath::LittleTypeContent);
    BigTypeContent = loader->LoadPrefab(Zel::AssetsDataPath::BigTypeContent);
    LittleItem = loader->LoadPrefab(Zel::AssetsDataPath::LittleItem);
    MenuItem = loader->LoadPrefab(Zel::AssetsDataPath::MenuItem);
    dialog = loader->LoadPrefab(Zel::AssetsDataPath::Dialog);
    emjioItem = loader->LoadPrefab(Zel::AssetsDataPath::Emjoi);

    ExitMaskPanel = &ui.Require("ExitMaskPanel", kOwner);
    engine::SceneObject& exit = ExitMaskPanel->Require("ExitPanel", kOwner);
    ExitPanel_CG = exit.GetComponent<engine::CanvasGroup>();
    ExitPanel_Title = Found<engine::Text>(exit, "Title");
    ExitPanel_CloseButton = Found<engine::Button>(exit, "CloseButton");
    ExitPanel_OK = Found<engine::Button>(exit, "OKButton");
    ExitPanel_OK_Txt = Found<engine::Text>(exit, "OKButton/Text");
    ExitPanel_ContentTxt = Found<engine::Text>(exit, "ContentTxt");
    // Button and canvas group sit on the same object; the preview scales the object and fades the
    // group, so the two animations do not compete.
    engine::SceneObject& submit = ui.Require("SubmitLookButton", kOwner);
    SubmitLookButton = submit.GetComponent<engine::Button>();
    SubmitLookCG = submit.GetComponent<engine::CanvasGroup>();
    SubmitLookTxt = Found<engine::Text>(submit, "Text");
    MakeUpOperationContent = &ui.Require("MakeUp", kOwner);
    _makeUpToolsContent = MakeUpOperationContent->GetComponent<MakeUpToolsContent>();
    engine::SceneObject& score = ui.Require("ScoreContent", kOwner);
    ScoreContentCG = score.GetComponent<engine::CanvasGroup>();
    PlayerScoreRect = &score.Require("PlayerScore", kOwner);
    playerScoreTxt = Found<engine::Text>(*PlayerScoreRect, "Text");
    heartPlayerFx = &PlayerScoreRect->Require("Heart", kOwner);
    NpcScoreRect = &score.Require("NpcScore", kOwner);
    NpcScoreTxt = Found<engine::Text>(*NpcScoreRect, "Text");
    heartNpcFx = &NpcScoreRect->Require("Heart", kOwner);
    winner = &ui.Require("Winner", kOwner);

    if (MakeUpToolsContent* tools = _makeUpToolsContent.get()) tools->Init();
    // Holds the moment the screen was set up, not a duration; the time spent is the difference
    // from a later realTime().
    game.levelTimeTotal = engine::Time::Get().realTime();
    if (engine::SceneObject* s = _Component->submitButtonRect.get()) s->rect().SetAnchoredPosition({0, submitOffsetY});
    ShowGoldBar();
}

void DressPanel::ShowGoldBar() {
    ComponentsManager::Instance().ShowCurrencyGroup(CurrencyBarShowType::OnlyGold, false);
}

// Picks a picture name by the scene type, then loads it. A studio visit takes the customer's
// background, and a theme picks one of its scenes at random.
void DressPanel::InitBackground() {
    GameManager& game = Game();
    std::string name;
    switch (game.dressSceneType) {
        case DressSceneType::FromFaceSpa:
            if (StudioData* customer = StudioDataManager::GetInstance()->_StudioData) name = customer->background;
            break;
        case DressSceneType::Theme:
            if (ThemeAndPractiseData::HasInstance())
                for (auto& [id, row] : ThemeAndPractiseData::instance().ThemeData) {
                    (void)id;
                    // Rows with no scenes are skipped because there would be no index to pick
                    // from.
                    if (row.theme != game.themeID || row.SceneID.empty()) continue;
                    // Every matching row draws; the last one's pick stays.
                    const int pick = engine::Random::Get().Range(0, static_cast<int>(row.SceneID.size()));
                    name = row.SceneID[static_cast<std::size_t>(pick)];
                }
            break;
        case DressSceneType::MainLine:
        // Here at() throws if themeID has no row, whereas the theme case above just leaves the
        // name as it was.
        case DressSceneType::Practise: name = Zel::CommonData::Instance().dic_ThemeData.at(game.themeID).SceneID; break;
    }
    Zel::ILoader* loader = Loader();
    if (engine::Image* bg = BG.get()) {
        // With no loader or no such asset, a placeholder sprite that carries the name is drawn, so
        // the background is never left without a sprite.
        auto sprite = loader ? loader->GetABAsset(name) : nullptr;
        bg->SetSprite(sprite ? sprite : engine::Sprite::Missing(name));
    }
}

void DressPanel::InitText() {
    // Runs during set-up and again on each language change, so it must stay repeatable: it
    // overwrites texts and adds nothing.
    auto& texts = Zel::CommonData::Instance().LanguageData;
    auto set = [&texts](engine::Text* text, int id) {
        // A text the template lacks is skipped, but an id absent from the language data throws
        // through at().
        if (text) text->SetText(texts.at(id).text);
    };
    set(PreViewBtnTxt.get(), 10023);
    set(ExitPanel_Title.get(), 10049);
    set(ExitPanel_OK_Txt.get(), 10048);
    set(ExitPanel_ContentTxt.get(), 10038);
    set(SubmitLookTxt.get(), 10022);
    DressPanelComponent* c = _Component.get();
    // A language change can arrive between OnInit, which subscribes, and InitComponent, which
    // binds the component.
    if (!c) return;
    set(c->watch_ad_txt.get(), 10134);
    set(c->confirm_title.get(), 10049);
    set(c->confirmTxt.get(), 10132);
    set(c->cancleButton_txt.get(), 10047);
    set(c->watchads_Button_txt.get(), 10134);
    set(c->betTxt.get(), 10146);
    // Both unlock hints follow the same test group: a value of 0 disables the two texts and leaves
    // their content alone, any other value enables and fills them.
    const bool hints = Game().RewawrdCurrencyWindowABTest() != 0;
    for (auto [text, id] : {std::pair{c->adsUnLockTxt.get(), 10144}, std::pair{c->CoinUnLockTxt.get(), 10145}}) {
        if (!text) continue;
        text->SetEnabled(hints);
        if (hints) set(text, id);
    }
}

void DressPanel::InitButtonOnClick() {
    auto wire = [this](engine::Button* button, void (DressPanel::*handler)()) {
        // The lambda keeps a bare pointer to the panel, so the connection is stored in buttons_
        // and dropped in Destroy, before the panel goes.
        if (button) buttons_.push_back(button->onClick.Add([this, handler] { (this->*handler)(); }));
    };
    wire(backGameButton.get(), &DressPanel::BackGameButtonOnClick);
    wire(backButton.get(), &DressPanel::BackButtonOnClick);
    wire(SettingButton.get(), &DressPanel::SettingButtonOnClick);
    wire(DressUpButton.get(), &DressPanel::DressUpButtonOnClick);
    wire(MakeUpButton.get(), &DressPanel::MakeUpButtonOnClick);
    wire(PreViewButton.get(), &DressPanel::PreViewButtonOnClick);
    wire(ExitPanel_CloseButton.get(), &DressPanel::ExitPanelCloseOnClick);
    wire(ExitPanel_OK.get(), &DressPanel::ExitPanelOKOnClick);
    // Decided once, at set-up. Betting needs a main-line scene, a finished guide and a non-zero
    // test group; a change in one of these while the screen is open does not rewire the button.
    const bool bet =
        Game().dressSceneType == DressSceneType::MainLine && !PlayerPrefsData::IsGuide() && Game()._BetAB() != 0;
    wire(SubmitLookButton.get(), bet ? &DressPanel::SubmitLookOrBet : &DressPanel::SubmitLook);
    wire(PlayerContentButton.get(), &DressPanel::PlayerContentOnClick);
}

void DressPanel::InitClassify() {
    DressPanelComponent* c = _Component.get();
    if (!c) return;
    // Closes through the event rather than by a direct call, so this button takes the same path as
    // the mode switches and tab changes that also close the window.
    if (c->closeButton)
        buttons_.push_back(
            c->closeButton->onClick.Add([] { Zel::EventCenter::Broadcast<GameEventType::CloseUnLockPanel>(); }));
    if (c->closetButton) buttons_.push_back(c->closetButton->onClick.Add([this] { ClosetButtonOnClick(); }));
    if (c->storeButton) buttons_.push_back(c->storeButton->onClick.Add([this] { StoreButtonOnClick(); }));
}

// W and H are the panel, w and h the picture. The result is the scale at which the picture covers
// the panel, or 0 when no scaling applies: a picture without area, or one larger than the panel
// both ways.
float DressPanel::BackgroundScale(float W, float H, float w, float h, std::string* log) {
    if (w <= 0 || h <= 0) return 0;
    float factor = 0;
    std::string text;
    if (W >= w && H >= h) {
        // The larger ratio covers both sides. A 1080 by 1920 panel over a 720 by 1440 picture
        // gives 1.5 and 1.33; taking 1.5 makes it 1080 by 2160, while 1.33 would leave gaps at the
        // sides.
        factor = std::max(W / w, H / h);
        if (H / h > W / w) text = "Width height  " + std::to_string(factor);
    } else if (W >= w) {
        // The picture is already taller than the panel, and this ratio is at least 1, so the
        // height stays covered. A 1080 by 1280 panel over a 720 by 1600 picture gives 1.5, hence
        // 1080 by 2400.
        factor = W / w;
        text = "Width  " + std::to_string(factor);
    } else if (H >= h) {
        factor = H / h;
        text = "height  " + std::to_string(factor);
    }
    // The text stays empty when the width ratio decides the first case, and when no case applies;
    // FitBackground then logs nothing.
    if (log) *log = text;
    return factor;
}

void DressPanel::FitBackground() {
    const engine::Vec2 panel = panelTransform->rect().size();
    const engine::Vec2 bg = BGRect->rect().size();
    std::string log;
    const float factor = BackgroundScale(panel.x, panel.y, bg.x, bg.y, &log);
    // Zero means there is nothing to scale, and applying it would shrink the background to a
    // point.
    if (factor <= 0) return;
    if (!log.empty()) Utility::DebugLog(log, true);
    BGRect->rect().SetLocalScale(factor);
    // The PK background gets the same factor, although only BG was measured.
    if (engine::Image* pk = pkBGIMG.get()) pk->object().rect().SetLocalScale(factor);
}

void DressPanel::BuildWardrobe() { WardrobeBuilder(*this).Build(); }

void DressPanel::EnterFromFaceSpa() {
    // The other scene types start on the page the wardrobe set up; a studio visit goes straight to
    // make-up. With zero times in that case, the page switch is complete when the call below
    // returns.
    if (Game().dressSceneType != DressSceneType::FromFaceSpa) return;
    MakeUpButtonOnClick();
    // SetSwitchButtons toggles the button objects, so the images are disabled instead: whichever
    // button is active, its picture stays hidden.
    for (engine::Button* b : {DressUpButton.get(), MakeUpButton.get()})
        if (b)
            if (engine::Image* image = b->object().GetComponent<engine::Image>()) image->SetEnabled(false);
    studioDress_ = StartRoutine(WearStudioDress());
}

engine::Routine DressPanel::WearStudioDress() {
    StudioData* customer = StudioDataManager::GetInstance()->_StudioData;
    if (!customer) co_return;
    // A copy, because the routine is suspended between items and its loop must not depend on the
    // customer's list staying unchanged.
    const std::vector<int> ids = customer->dress;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Spreads the work to one item per frame. The first goes on without a wait, so three ids
        // take two frame changes.
        if (i > 0) co_await engine::NextFrame();
        ::LittleItem* cell = Game().dic_LittleItem.at(ids[i]).get();
        // The type is written with a leading :: in this class because the member LittleItem, a
        // template, hides its name.
        if (cell && cell->gameItemBase) DressUpMananger::Instance().OnClickItem(*cell->gameItemBase, false);
    }
}

// --- controls ---

void DressPanel::SetSwitchButtons(MenuContent content) {
    // Shows the button that leads to the other page: on make-up that is DressUpButton, on dress-up
    // MakeUpButton.
    ShowObject(DressUpButton.get(), content == MenuContent::MakeUp);
    ShowObject(MakeUpButton.get(), content == MenuContent::DressUp);
}

void DressPanel::ShowMenuPage(MenuContent content) {
    auto& pages = Game().dic_BigEquipTypeContent;
    // Goes through both pages so that turning one on also turns the other off. A page that is
    // absent or has no canvas group is passed over.
    for (MenuContent menu : {MenuContent::DressUp, MenuContent::MakeUp})
        if (auto it = pages.find(menu); it != pages.end() && it->second && it->second->_canvasGroup)
            Zel::Helper::SetActive(*it->second->_canvasGroup, menu == content);
    SetSwitchButtons(content);
}

void DressPanel::MakeUpButtonOnClick() {
    // Switches the page first, then lets the menu entry of the default make-up type select itself;
    // at() requires that entry to exist.
    ZoomToMakeUp();
    GameManager& game = Game();
    if (MenuBigEquipItem* b = game.dic_MenuBigEquipItem.at(game.CurrentDefaultMakeBigEquipType).get())
        b->SwitchToMake();
}

void DressPanel::ZoomToMakeUp() {
    Zel::EventCenter::Broadcast<GameEventType::CloseUnLockPanel>();
    // A studio visit opens on make-up, so the doll is placed at once instead of being seen zooming
    // in.
    const float time = Game().dressSceneType == DressSceneType::FromFaceSpa ? 0 : scaleTime;
    Zoom(PlayerRect.get(), kMakeUpScale, kMakeUpPos, time);
    SwitchToMakeUp();
    AnalyticsMgr::Instance().MakeUpOrDressUpButton("makeup");
}

void DressPanel::SwitchToMakeUp() {
    GameManager& game = Game();
    // CountDressTime reads these two flags to choose the total it adds to, so they change
    // together.
    dressModel = false;
    makeModle = true;
    game.currentMenuContent = MenuContent::MakeUp;
    const bool faceSpa = game.dressSceneType == DressSceneType::FromFaceSpa;
    const float time = faceSpa ? 0 : moveRightContentTime;
    // A second tap during a slide would otherwise leave two moves pulling the menu at once.
    if (engine::SceneObject* right = RightContent.get()) engine::KillTweens(*right);
    engine::Ref<DressPanel> self(this);
    // The menu slides out to 112, swaps its page while it is away and slides back to -96, so the
    // swap is not seen. With a time of zero the whole chain runs inside this call.
    MoveX(RightContent.get(), kRightAway, time, [this, self, time, faceSpa] {
        if (!Live(self)) return;
        ShowMenuPage(MenuContent::MakeUp);
        MoveX(RightContent.get(), kRightEdit, time, [self] {
            if (Live(self)) GuideCtr::Instance().Guide_MakeUpBigMenuLip();
        });
        if (!faceSpa) GuideCtr::Instance().Guide_ToClassifyCLoset();
    });
    // Reaches OnClassifyItem, which records the type and opens the store tab. It is sent without
    // waiting for the slide to end.
    Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(game.CurrentDefaultMakeBigEquipType, ClassifyType::store);
    GuideCtr::Instance().Guide_HideGuideFx();
}

void DressPanel::DressUpButtonOnClick() {
    ZoomToDressUp();
    GameManager& game = Game();
    if (MenuBigEquipItem* b = game.dic_MenuBigEquipItem.at(game.CurrentDressDefaultBigEquipType).get())
        b->SwitchToDress();
}

void DressPanel::ZoomToDressUp() {
    // An unlock window left open would belong to an item of the page being left.
    Zel::EventCenter::Broadcast<GameEventType::CloseUnLockPanel>();
    SwitchToDressUp();
    Zoom(PlayerRect.get(), kDressScale, kDressPos, scaleTime);
    AnalyticsMgr::Instance().MakeUpOrDressUpButton("dressup");
}

void DressPanel::SwitchToDressUp() {
    GameManager& game = Game();
    dressModel = true;
    makeModle = false;
    Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(false);
    game.currentMenuContent = MenuContent::DressUp;
    // Same slide as in SwitchToMakeUp, and the same reason to stop an earlier one, since either
    // button may be pressed while the menu is still moving.
    if (engine::SceneObject* right = RightContent.get()) engine::KillTweens(*right);
    engine::Ref<DressPanel> self(this);
    const float time = moveRightContentTime;
    MoveX(RightContent.get(), kRightAway, time, [this, self, time] {
        if (!Live(self)) return;
        ShowMenuPage(MenuContent::DressUp);
        MoveX(RightContent.get(), kRightEdit, time);
        GuideCtr::Instance().Guide_DressFirstItemButton();
    });
    Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(game.CurrentDressDefaultBigEquipType, ClassifyType::store);
}

void DressPanel::PreViewButtonOnClick() {
    Zel::EventCenter::Broadcast<GameEventType::CloseUnLockPanel>();
    // Ends the time counter: its loop sees this at the next check, so time in the preview is not
    // counted.
    modle = false;
    EnterPreview();
    GuideCtr::Instance().Guide_SubmitButton();
    AnalyticsMgr::Instance().ToPreview();
}

void DressPanel::EnterPreview() {
    // Stops a page slide or zoom in progress, which would otherwise carry on against the preview's
    // own moves.
    if (engine::SceneObject* right = RightContent.get()) engine::KillTweens(*right);
    if (engine::SceneObject* doll = PlayerRect.get()) engine::KillTweens(*doll);
    MoveX(backGameButton ? &backGameButton->object() : nullptr, kBackGamePreview, preTime);
    MoveX(backButton ? &backButton->object() : nullptr, kLeftPreview, preTime);
    MoveX(SettingButton ? &SettingButton->object() : nullptr, kLeftPreview, preTime);
    MoveY(_Component ? _Component->bottomParent.get() : nullptr, GameConst::DressBottomOut, preTime);
    MoveX(RightContent.get(), kRightAway, preTime);
    MoveX(PreViewRect.get(), kPreViewHidden, preTime);
    // The preview uses the dress-up pose even when entered from make-up; ExitPreview restores the
    // close-up.
    Zoom(PlayerRect.get(), kDressScale, kDressPos, preTime);

    if (engine::Button* submit = SubmitLookButton.get()) {
        engine::SceneObject& o = submit->object();
        engine::KillTweens(o);
        // A small pop: from half size, after a wait of 0.5 s, up to 1.1 in 0.2 s and back to 1 in
        // 0.1 s, settled after 0.8 s. The fade below takes 0.4 plus 0.7, so the group is enabled
        // at 1.1 s.
        o.rect().SetLocalScale(0.5f);
        // The callback runs later, when the button may be gone, so it holds a reference and tests
        // it.
        engine::Ref<engine::SceneObject> held(&o);
        engine::TweenScale(o, 1.1f, 0.2f).Ease(engine::Ease::OutSine).Delay(0.5f).OnComplete([held] {
            if (held) engine::TweenScale(*held, 1.0f, 0.1f);
        });
    }
    if (engine::CanvasGroup* group = SubmitLookCG.get()) {
        engine::KillTweens(*group);
        engine::Ref<engine::CanvasGroup> held(group);
        engine::TweenAlpha(*group, 1, 0.7f).Delay(0.4f).OnComplete([held] {
            if (held) Utility::EnableCanvasGroup(*held, true);
        });
    }
    Zel::EventCenter::Broadcast<GameEventType::MakeUpContentAni>(false);
    // The page is remembered now and set again after the menu has had time to leave. A slide cut
    // short above may not have reached its page swap, and this brings the menu in line with the
    // current mode.
    const MenuContent content = Game().currentMenuContent;
    engine::Ref<DressPanel> self(this);
    Utility::TimerSpawn(0, 1, moveRightContentTime, [this, self, content] {
        if (Live(self)) ShowMenuPage(content);
    });
}

void DressPanel::BackGameButtonOnClick() {
    ExitPreview();
    GuideCtr::Instance().Guide_Complete();
}

void DressPanel::ExitPreview() {
    // Must be set before StartDressTime, because the counter's loop ends at once while it is
    // false.
    modle = true;
    StartDressTime();
    if (engine::SceneObject* right = RightContent.get()) engine::KillTweens(*right);
    if (engine::SceneObject* doll = PlayerRect.get()) engine::KillTweens(*doll);
    MoveX(backGameButton ? &backGameButton->object() : nullptr, kBackGameEdit, preTime);
    MoveX(backButton ? &backButton->object() : nullptr, kLeftEdit, preTime);
    MoveX(SettingButton ? &SettingButton->object() : nullptr, kLeftEdit, preTime);
    MoveY(_Component ? _Component->bottomParent.get() : nullptr, GameConst::DressBottomIn, preTime);
    MoveX(RightContent.get(), kRightEdit, preTime);
    MoveX(PreViewRect.get(), kPreViewShown, preTime);
    if (engine::CanvasGroup* group = SubmitLookCG.get()) {
        // The fade-in enables the group when it completes, so after a quick return it has to be
        // stopped or the submit button would come back over the editing view.
        engine::KillTweens(*group);
        engine::Ref<engine::CanvasGroup> held(group);
        engine::TweenAlpha(*group, 0, 0.2f).OnComplete([held] {
            if (held) Utility::EnableCanvasGroup(*held, false);
        });
    }
    // currentMenuContent is not changed by the preview, so it still tells which pose the doll had.
    if (Game().currentMenuContent == MenuContent::MakeUp)
        Zoom(PlayerRect.get(), kMakeUpScale, kMakeUpPos, preTime);
    else
        Zoom(PlayerRect.get(), kDressScale, kDressPos, preTime);
}

bool DressPanel::CanPreView() {
    GameManager& game = Game();
    // The number of pieces required: the guide's own count while isdress is set, otherwise one.
    const int c = isdress ? GuideCtr::Instance().Guide_SetDefaultClothCount() : 1;
    // A member that is rebuilt on each call from the thumbnails now in use, so ids from the last
    // call must go first.
    allthumID.clear();
    for (auto& [type, item] : game.ThumbItemDic)
        if (item) allthumID.push_back(item->ID);
    for (int id : game.bodyIDList)
        if (Holds(allthumID, id)) return false;
    int heads = 0;
    for (int id : allthumID)
        if (Holds(game.headIDList, id)) ++heads;
    // The casts keep the subtraction signed: one id against two in bodyIDList gives -1 and fails
    // the test, where unsigned sizes would wrap to a huge number and pass.
    return static_cast<int>(allthumID.size()) - static_cast<int>(game.bodyIDList.size()) - heads >= c;
}

void DressPanel::RefreshPreViewButton() {
    engine::SceneObject* button = PreViewRect.get();
    if (!button) return;
    // Choices may follow each other faster than the 0.3 s slide; stopping the old one lets the
    // button turn round from where it is.
    engine::KillTweens(*button);
    if (CanPreView()) {
        engine::TweenAnchoredX(*button, kPreViewShown, 0.3f);
        GuideCtr::Instance().isPreviewShow = true;
    } else {
        engine::TweenAnchoredX(*button, kPreViewHidden, 0.3f);
    }
}

// Opens the exit question rather than leaving. The mask goes up first, and the dialog's group is
// enabled only after its 0.2 s growth.
void DressPanel::BackButtonOnClick() {
    if (engine::SceneObject* mask = ExitMaskPanel.get()) mask->SetActive(true);
    engine::CanvasGroup* group = ExitPanel_CG.get();
    if (!group) return;
    engine::SceneObject& o = group->object();
    engine::KillTweens(o);
    engine::KillTweens(*group);
    o.rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
    engine::TweenAlpha(*group, 1, 0.3f);
    engine::Ref<engine::CanvasGroup> held(group);
    engine::TweenScale(o, 1.1f, 0.2f).Ease(engine::Ease::OutSine).OnComplete([held] {
        if (!held) return;
        Utility::EnableCanvasGroup(*held, true);
        engine::TweenScale(held->object(), 1.0f, 0.1f);
    });
}

void DressPanel::ExitPanelCloseOnClick() {
    if (engine::SceneObject* mask = ExitMaskPanel.get()) mask->SetActive(false);
    engine::CanvasGroup* group = ExitPanel_CG.get();
    if (!group) return;
    // Stops a fade-in that is still running, so that it does not work against the fade-out.
    engine::KillTweens(*group);
    engine::Ref<engine::CanvasGroup> held(group);
    engine::TweenAlpha(*group, 0, 0.1f).OnComplete([held] {
        if (held) Utility::EnableCanvasGroup(*held, false);
    });
}

void DressPanel::ExitPanelOKOnClick() {
    Zel::PanelController& panels = Zel::PanelController::Instance();
    // Home is opened before this panel is closed. The leave ad follows, unless a rewarded ad was
    // shown during this visit.
    panels.Open("HomePanel");
    panels.Close("DressPanel");
    if (!Game().isShowedRewardAD) PlayLeaveInsertAds();
    GuideCtr::Instance().Guid_Reset();
}

// Gives the ad call its scene name. The return after the switch serves a value outside the four
// enumerators.
const char* DressPanel::LeaveAdsScene(DressSceneType type) {
    switch (type) {
        case DressSceneType::MainLine: return "home";
        case DressSceneType::Theme: return "event";
        case DressSceneType::Practise: return "practice";
        case DressSceneType::FromFaceSpa: return "studio";
    }
    return "";
}

void DressPanel::PlayLeaveInsertAds() {
    // Players still in the guide get no ad on leaving, just as Inited shows them no banner.
    if (PlayerPrefsData::IsGuide()) return;
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance())
        ads->PlayInsertAds(nullptr, true, LeaveAdsScene(Game().dressSceneType));
}

void DressPanel::SettingButtonOnClick() { Zel::PanelController::Instance().Open("SettingPanel"); }

// Changes the tab but keeps the item type, which OnClassifyItem stored in currentBigtype at the
// last selection.
void DressPanel::ClosetButtonOnClick() {
    Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(Game().currentBigtype, ClassifyType::closet);
}

void DressPanel::StoreButtonOnClick() {
    Zel::EventCenter::Broadcast<GameEventType::ClassifyItem>(Game().currentBigtype, ClassifyType::store);
}

void DressPanel::OnClassifyItem(BigEquipType type, ClassifyType tab) {
    Zel::EventCenter::Broadcast<GameEventType::CloseUnLockPanel>();
    GameManager& game = Game();
    // Stored before the rest, since the two tab buttons read it for their next broadcast.
    game.currentBigtype = type;
    ToClassifyState(tab);
    // Sends the list back to its start for the new selection. Looked up with find, so a type
    // without a content list is passed over instead of throwing.
    if (auto it = game.dic_LittleEquipTypeContent.find(type); it != game.dic_LittleEquipTypeContent.end() && it->second)
        it->second->ResetScrollRect();
    ToClassifyItem::Instance().ToShowClassifyFormBigType(type, tab);
}

void DressPanel::OnDynamicClassify(BigEquipType type, ClassifyType tab, ::LittleItem* cell) {
    ToClassifyItem::Instance().DynamicClassify(type, tab, cell);
}

void DressPanel::ToClassifyState(ClassifyType tab) {
    DressPanelComponent* c = _Component.get();
    if (!c) return;
    // Other tab values leave both buttons as they are.
    if (tab != ClassifyType::store && tab != ClassifyType::closet) return;
    const bool store = tab == ClassifyType::store;
    SetActive(c->closetButtonSelected.get(), c->closetButtonTxt.get(), !store);
    SetActive(c->storeButtonSelected.get(), c->storeButtonTxt.get(), store);
    // Later siblings are drawn on top, so the selected tab overlaps its neighbour.
    if (engine::Image* on = (store ? c->storeButtonSelected : c->closetButtonSelected).get())
        on->object().rect().SetAsLastSibling();
    // The line shows on the tab that is not selected: with the store open, line_store is off and
    // line_close on.
    if (c->line_store) c->line_store->SetEnabled(!store);
    if (c->line_close) c->line_close->SetEnabled(store);
}

// Image and text are handled apart, so a tab that lacks one of them still changes the other.
void DressPanel::SetActive(engine::Image* image, engine::Text* text, bool on) {
    DressPanelComponent* c = _Component.get();
    if (image && c) image->SetSprite(on ? c->selectSprite : c->unselectSprite);
    if (text) text->color = on ? redColor : white;
}

void DressPanel::StartDressTime() {
    // One counter at a time: a quick return from the preview must not count twice.
    if (dressTime_) StopRoutine(dressTime_);
    // dressTime_ is the handle of the running routine; dresstime, written without the underscore,
    // is the total it adds to.
    dressTime_ = StartRoutine(CountDressTime());
}

engine::Routine DressPanel::CountDressTime() {
    // Adds before it waits, so a start counts its first tenth at once and ten passes add 1.0. With
    // neither mode flag set it keeps waiting without counting.
    while (modle) {
        if (dressModel)
            dresstime += 0.1f;
        else if (makeModle)
            makeuptime += 0.1f;
        co_await engine::WaitSeconds(waitTenth);
    }
}

// The three scene types have separate end steps, which at present do the same: switch off the
// submit button's group.
void DressPanel::MainLineSubmitTweenEnd() {
    if (SubmitLookCG) Utility::EnableCanvasGroup(*SubmitLookCG, false);
}
void DressPanel::ThemeSubmitTweenEnd() {
    if (SubmitLookCG) Utility::EnableCanvasGroup(*SubmitLookCG, false);
}
void DressPanel::PractiseSubmitTweenEnd() {
    if (SubmitLookCG) Utility::EnableCanvasGroup(*SubmitLookCG, false);
}

// --- the unlock window ---

void DressPanel::ShowUnLockPanel(bool show, ::LittleItem* cell) {
    // The window exists from InitComponent until Destroy resets it, while the subscription begins
    // in OnInit, so an early event finds none and is ignored.
    if (unlockWindow_) unlockWindow_->ShowUnLockPanel(show, cell);
}

void DressPanel::CloseUnLockPanel() {
    if (unlockWindow_) unlockWindow_->CloseUnLockPanel();
}
