/*
 * Drives the tutorial overlay from a table of steps. A step arrives from Start or as a broadcast;
 * ShowStep finds its row, looks up the target in the scene by path, and sets the tip, the glow and
 * the hole that Guide draws. Between steps, OnUpdate keeps the glow on the target and gives the
 * step up through Drop when the target stays out of reach. The target is held both here and in
 * Guide, so the two are set and cleared together. Guide owns this object and calls RemoveListener
 * when it is destroyed.
 */
#include "home/GuideConfig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/Guide.h"
#include "home/GuideCtr.h"
#include "home/GuidePanel.h"

namespace {

// Names the screen in the message when its template lacks a part.
constexpr const char* kOwner = "Guide";

// Yes makes the mask take taps and hand them to the target alone. No lets taps fall through to the
// screen below, so Guide does not see them and runs no action. Unchanged keeps what the step
// before left.
enum class Clicks { Unchanged, Yes, No };
// Hidden takes effect at once, even for a row without a target. Shown waits until the target is
// found, since the tip is placed relative to it.
enum class Tip { Unchanged, Hidden, Shown };
// Handled before the target is looked up. EndGuide and CloseOverlay finish the step right there,
// so nothing after them in the row is used.
enum class Extra { None, CheckTargetActive, LipFinger, ScaleFxOff, EndGuide, CloseOverlay };
// What Guide runs after it has delivered a tap to the target. That happens only while the mask
// takes taps, so a row with an action here also needs Clicks::Yes.
enum class Action { None, HideFxAndTip, HideFxAndTipStopClicks, DressFirstItem, EndOver };

// A null path means the step has no target and ends after its extra. The text id and the offset
// count only with Tip::Shown; the offset is in world units from the target's position, so 0, 1
// puts the tip one unit along y.
struct StepRow {
    GuideType step;
    const char* path;  // the target; "#N" is the N-th child
    Clicks clicks;
    Tip tip;
    int text;
    float dx, dy;
    Extra extra;
    Action action;
};

// The screens name their objects to match these paths.
const StepRow kSteps[] = {
    {GuideType::HomeStartButton, "CanvasRoot/Canvas/HomePanel(Clone)/StartButton", Clicks::Yes, Tip::Shown, 10037, 0, 1,
     Extra::None, Action::HideFxAndTip},
    {GuideType::MatchStartButton, "CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton", Clicks::Yes, Tip::Unchanged, 0,
     0, 0, Extra::None, Action::HideFxAndTipStopClicks},
    {GuideType::ClosetClassify, "CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/ClosetButton", Clicks::Yes,
     Tip::Unchanged, 0, 0, 0, Extra::None, Action::DressFirstItem},
    {GuideType::DressItem, "CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/BottomContent/#0/Viewport/Content/#1",
     Clicks::No, Tip::Unchanged, 0, 0, 0, Extra::CheckTargetActive, Action::None},
    {GuideType::ToMakeUpButton, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Right/MakeUpButton", Clicks::No, Tip::Shown,
     10036, -2.5f, 0, Extra::None, Action::None},
    {GuideType::LipBigMenuItem, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Right/#3/Viewport/Content/#1", Clicks::No,
     Tip::Hidden, 0, 0, 0, Extra::None, Action::None},
    {GuideType::MakeUpLipItem,
     "CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/BottomContent/#9/Viewport/Content/#1", Clicks::No,
     Tip::Hidden, 0, 0, 0, Extra::CheckTargetActive, Action::None},
    {GuideType::LipDragAni, nullptr, Clicks::No, Tip::Hidden, 0, 0, 0, Extra::LipFinger, Action::None},
    {GuideType::ToPreviewButton, "CanvasRoot/Canvas/DressPanel(Clone)/UI/PreViewButton", Clicks::No, Tip::Hidden, 0, 0,
     0, Extra::None, Action::None},
    {GuideType::SubmitButton, "CanvasRoot/Canvas/DressPanel(Clone)/UI/SubmitLookButton", Clicks::No, Tip::Hidden, 0, 0,
     0, Extra::None, Action::None},
    {GuideType::SendPost, "CanvasRoot/CanvasWindows/postDynamicsWindow(Clone)/bg/postBtn", Clicks::Yes, Tip::Hidden, 0,
     0, 0, Extra::None, Action::HideFxAndTipStopClicks},
    {GuideType::HomePostButton, "CanvasRoot/Canvas/HomePanel(Clone)/rightBtns/phoneBtn", Clicks::Yes, Tip::Hidden, 0, 0,
     0, Extra::None, Action::EndOver},
    {GuideType::DressBigMenuItem, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Right/#2/Viewport/Content/#0", Clicks::No,
     Tip::Hidden, 0, 0, 0, Extra::None, Action::None},
    {GuideType::ToDressUpButton, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Right/DressUpButton", Clicks::No, Tip::Hidden,
     0, 0, 0, Extra::None, Action::None},
    {GuideType::GuideEnd, nullptr, Clicks::Unchanged, Tip::Unchanged, 0, 0, 0, Extra::EndGuide, Action::None},
    {GuideType::studio_Confirm, "CanvasRoot/CanvasWindows/StudioPlayerPanel(Clone)/OkButton", Clicks::Yes, Tip::Hidden,
     0, 0, 0, Extra::ScaleFxOff, Action::None},
    {GuideType::studio_end, nullptr, Clicks::Unchanged, Tip::Unchanged, 0, 0, 0, Extra::CloseOverlay, Action::None},
    {GuideType::story_Guide_End, nullptr, Clicks::Unchanged, Tip::Unchanged, 0, 0, 0, Extra::CloseOverlay,
     Action::None},
    {GuideType::story_Guide_LevelSelect,
     "CanvasRoot/Canvas/StorySelectPanel(Clone)/LevelContent/Viewport/Content/#1/StorySelectItem(Clone)001",
     Clicks::Yes, Tip::Hidden, 0, 0, 0, Extra::ScaleFxOff, Action::None},
    {GuideType::story_Guide_ChapterSelect,
     "CanvasRoot/Canvas/ChapterSelectPanel(Clone)/LevelContent/Viewport/Content/#1/ChapterItem(Clone)001", Clicks::Yes,
     Tip::Hidden, 0, 0, 0, Extra::None, Action::None},
    {GuideType::story_Guide_ClickPlot, "CanvasRoot/Canvas/StoryPanel(Clone)/StoryDialog", Clicks::Yes, Tip::Hidden, 0,
     0, 0, Extra::None, Action::None},
};

// The way home at the end of the contest; the post button only behind the experiment switch.
const StepRow kBackHome{GuideType::BackHomeButton,
                        "CanvasRoot/Canvas/DressPanel(Clone)/UI/HomeContent/HomeButton",
                        Clicks::Yes,
                        Tip::Hidden,
                        0,
                        0,
                        0,
                        Extra::ScaleFxOff,
                        Action::EndOver};
const StepRow kBackHomePost{GuideType::BackHomeButton,
                            "CanvasRoot/Canvas/DressPanel(Clone)/UI/HomeContent/PostButton",
                            Clicks::Yes,
                            Tip::Hidden,
                            0,
                            0,
                            0,
                            Extra::ScaleFxOff,
                            Action::None};

const StepRow* RowOf(GuideType step) {
    // This step is not in kSteps because its row depends on a switch that is read at each call.
    // Without a GameManager the home button is used.
    if (step == GuideType::BackHomeButton) {
        GameManager* gm = GameManager::Instance();
        return gm && gm->_BetAB() ? &kBackHomePost : &kBackHome;
    }
    for (const StepRow& row : kSteps)
        if (row.step == step) return &row;
    // A step without a row is not an error: ShowStep then leaves the current target, glow and mask
    // as they are.
    return nullptr;
}

engine::Scene& CurrentScene() { return engine::App::Current().scene(); }

// The sibling places from the scene's top down to the object: the later path is drawn later.
std::vector<std::size_t> DrawPath(const engine::SceneObject& o) {
    // Collected from the object upwards and then reversed. An object with sibling index 2, under a
    // parent with index 0 that sits below the root at place 1, gives 2, 0, 1 and so the path {1,
    // 0, 2}.
    std::vector<std::size_t> path;
    const engine::SceneObject* top = &o;
    for (; top->parent(); top = top->parent()) path.push_back(top->siblingIndex());
    const auto roots = o.scene().roots();
    path.push_back(static_cast<std::size_t>(std::find(roots.begin(), roots.end(), top) - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether `a` is drawn over `b` (and is not part of it).
bool DrawnAbove(const engine::SceneObject& a, const engine::SceneObject& b) {
    // Vectors compare number by number, so {1, 2} is above {1, 0, 5} because 2 beats 0. A child's
    // path is its parent's with one more number and therefore greater, which is why parts of `b`
    // have to be ruled out first.
    return !a.IsChildOf(b) && DrawPath(a) > DrawPath(b);
}

}  // namespace

GuideConfig::GuideConfig(engine::SceneObject& root, Guide& owner) : guide(&owner) {
    halfScreenWidth = static_cast<float>(engine::App::Current().screenWidth()) * 0.5f;  // again each frame
    gameObject = &root;
    transform = &root;
    rectTransform = &root;
    finger = &root.Require("finger", kOwner);
    GuideFx = &root.Require("GuideFx", kOwner);
    fxRect = GuideFx;
    nullImage = root.Require("nullImage", kOwner).GetComponent<engine::Image>();
    tip = &root.Require("tip", kOwner);
    tipText = root.Require("tip/tipText", kOwner).GetComponent<engine::Text>();
    rootButton = root.GetComponent<engine::Button>();
    // The connections are kept because they call into this object: RemoveListener has to cut them
    // before it goes away, or a later broadcast would reach a dead listener.
    listeners_ = {Zel::EventCenter::AddListener(GuideType::GuideStep, this, &GuideConfig::ShowStep),
                  Zel::EventCenter::AddListener(GuideType::GuideLipOnMouseDown, this, &GuideConfig::HideTipAndFinger),
                  Zel::EventCenter::AddListener(GuideType::GuideHideFx, this, &GuideConfig::HideFxAndTip),
                  // Like every screen's texts, the tip follows a change of language.
                  Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &GuideConfig::InitText)};
}

GuideConfig::~GuideConfig() = default;

void GuideConfig::RemoveListener() {
    for (auto& c : listeners_) c.Disconnect();
}

// The main tutorial comes first, then the studio one, then the story one. In studio mode the
// method returns even when that tutorial is already completed, so the story step is not shown
// there.
void GuideConfig::Start() {
    if (PlayerPrefsData::IsGuide()) return ShowStep(GuideType::HomeStartButton);
    GameManager* gm = GameManager::Instance();
    if (gm && gm->isStuidoGuide) {
        if (!PlayerPrefsData::Guide_Studio_Completed()) ShowStep(GuideType::studio_Confirm);
        return;
    }
    if (!PlayerPrefsData::Guide_Story_Completed()) ShowStep(GuideType::story_Guide_LevelSelect);
}

void GuideConfig::InitText() {
    // An id of 0 means that no step has shown a tip yet, so a change of language has nothing to
    // refresh.
    if (engine::Text* text = tipText.get(); text && tipTextId_ != 0)
        text->SetText(Zel::CommonData::Instance().LanguageData.at(tipTextId_).text);
}

void GuideConfig::OnUpdate() {
    engine::Image* focus = target.get();
    engine::SceneObject* fx = GuideFx.get();
    if (!focus || !fx) return;
    // Only while the glow asks for the target: once its tap or a hide broadcast has put the glow
    // away, the step waits for the next one.
    if (const std::string why = fx->activeSelf() ? OutOfReach(*focus) : std::string(); why.empty()) {
        // One frame in reach, or with the glow hidden, sets the count back to zero, so only an
        // unbroken stretch of kReachGrace drops the step. The time is unscaled so that the count
        // also runs while game time is slowed or stopped.
        outOfReachFor_ = 0;
    } else if ((outOfReachFor_ += engine::App::Current().time().unscaledDeltaTime()) >= kReachGrace) {
        return Drop(why);
    }
    fx->rect().SetPosition(focus->rect().position());
    if (!scaleFx) return;
    // Read after the move above, because the view test is about the new place. On a screen 1080
    // pixels wide with one canvas unit per pixel, the limit is 540: a glow at x = 600 is scaled to
    // nothing, one at x = -500 stays. Scaling is used rather than deactivating, since an inactive
    // glow would also switch off the reach check.
    const engine::Vec2 at = fx->rect().anchoredPosition();
    // The window may have been resized since the overlay opened.
    halfScreenWidth = static_cast<float>(engine::App::Current().screenWidth()) * 0.5f;
    // Half the screen's width, measured in the canvas's units like the effect's position.
    if (at.y >= 700 || std::fabs(at.x) > engine::ScreenSpace::PixelsToUnits(*fx, {halfScreenWidth, 0}).x)
        fx->rect().SetLocalScale(0);  // the target is out of view
    else if (checkTargetActive && !focus->object().activeInHierarchy())
        fx->rect().SetLocalScale(0);
    else
        fx->rect().SetLocalScale(kSceneUnit);
}

void GuideConfig::ShowStep(GuideType step) {
    if (guide->destroyed()) return;  // closed this frame, gone at its end
    // Belongs to one step only. Left set, it would excuse the next step's target for being
    // inactive, and that step would not be dropped.
    checkTargetActive = false;
    if (engine::Button* b = rootButton.get()) b->SetEnabled(false);
    if (engine::SceneObject* t = tip.get()) t->rect().SetLocalScale(1);
    const StepRow* row = RowOf(step);
    if (!row) return;

    // Applied before the target is sought, so that rows without a path, such as LipDragAni, also
    // set the mask.
    if (row->clicks != Clicks::Unchanged) guide->SetGuideMIngRaycast(row->clicks == Clicks::Yes);
    if (row->tip == Tip::Hidden)
        if (engine::SceneObject* t = tip.get()) t->SetActive(false);
    switch (row->extra) {
        case Extra::CheckTargetActive: checkTargetActive = true; break;
        case Extra::ScaleFxOff: scaleFx = false; break;
        case Extra::LipFinger: PlayLipFinger(); break;
        case Extra::EndGuide: return EndGuide();
        case Extra::CloseOverlay: return CloseOverlay();
        case Extra::None: break;
    }
    if (!row->path) return;

    // Looked up anew for each step, as the paths name screen clones that exist only while their
    // screen is open. The object at the path must carry the Image itself; its children are not
    // searched.
    engine::SceneObject* found = CurrentScene().Find(row->path);
    engine::Image* focus = found ? found->GetComponent<engine::Image>() : nullptr;
    // Set before the check below because Drop names this step in its log message. The count
    // restarts so that the new step gets the full grace time.
    step_ = step;
    outOfReachFor_ = 0;
    // The screen that holds the target is not (or not yet) built.
    if (!focus) return Drop(std::string("no ") + (found ? "image on " : "target at ") + row->path);
    // Has to be set before PlaceTip and ShowFx, which both take their position from it.
    target = focus;
    if (row->tip == Tip::Shown) {
        tipTextId_ = row->text;
        InitText();
        if (engine::SceneObject* t = tip.get()) t->SetActive(true);
        PlaceTip(row->dx, row->dy);
    }
    std::function<void()> onTap;
    switch (row->action) {
        case Action::HideFxAndTip: onTap = [this] { HideFxAndTip(); }; break;
        case Action::HideFxAndTipStopClicks:
            // After this tap the mask lets go, so the player can use whatever screen the tap leads
            // to until another step sets the mask again.
            onTap = [this] {
                guide->SetGuideMIngRaycast(false);
                HideFxAndTip();
            };
            break;
        case Action::DressFirstItem: onTap = [] { GuideCtr::Instance().Guide_DressFirstItemButton(); }; break;
        case Action::EndOver: onTap = [] { GuideCtr::Instance().Guide_EndOver(); }; break;
        case Action::None: break;
    }
    guide->FocusOn(*focus, Guide::Shape::Circle, std::move(onTap));
    // Making the glow active again also resumes the reach check in OnUpdate, which rests while the
    // glow is hidden.
    ShowFx(true);
}

void GuideConfig::ShowFx(bool on) {
    engine::SceneObject* fx = GuideFx.get();
    if (!fx) return;
    fx->SetActive(on);
    if (engine::Image* focus = target.get()) fx->rect().SetPosition(focus->rect().position());
}

// Returns an empty string when the target can be tapped or has an excuse, otherwise the reason for
// the log. Nothing is changed here; OnUpdate decides how long a reason may last.
std::string GuideConfig::OutOfReach(const engine::Image& focus) const {
    const engine::SceneObject& o = focus.object();
    // A cell of a hidden strip page waits for its page: its glow is hidden meanwhile.
    if (checkTargetActive && !o.activeInHierarchy()) return {};
    const std::optional<engine::Vec2> at = engine::ScreenSpace::VisibleCentre(o);
    if (!o.activeInHierarchy() || !at) return o.path() + " is outside the window";
    const engine::SceneObject& overlay = guide->object();
    const engine::Image* mask = guide->maskImage.get();
    const bool passesThrough = mask && mask->raycastTarget;
    // Takes the first hit that settles the matter. With the hits mask, cover, target, the mask is
    // skipped as part of the overlay. If the mask takes taps, the cover is passed over and the
    // target is found; if it does not, the cover is the reason returned.
    for (engine::SceneObject* hit : engine::App::Current().Service<engine::EventSystem>().RaycastAll(*at)) {
        if (hit->IsChildOf(overlay)) continue;
        if (hit->IsChildOf(o)) return {};
        // A window over the overlay comes first; the target is free again when it goes.
        if (DrawnAbove(*hit, overlay)) return {};
        // The mask hands a tap to the target under whatever covers it; without the mask the
        // cover takes the tap.
        if (!passesThrough) return o.path() + " is covered by " + hit->path();
    }
    // Reached when no hit belongs to the target, for example when its image takes no raycasts.
    return o.path() + " cannot be touched";
}

void GuideConfig::Drop(const std::string& why) {
    // Rather than lock the player under the overlay, the screen under it stays free.
    engine::Log::Error(std::string("tutorial step ") + std::string(EnumName(step_)) + ": " + why);
    // Taps go to the screen below from here on. Clearing both targets stops the hole and the glow
    // from following, and a later GuideStep broadcast can still start another step.
    guide->SetGuideMIngRaycast(false);
    guide->target.reset();
    guide->action = nullptr;
    target.reset();
    HideFxAndTip();
}

void GuideConfig::PlaceTip(float dx, float dy) {
    engine::SceneObject* t = tip.get();
    engine::Image* focus = target.get();
    if (!t || !focus) return;
    // The offset is turned into pixels before it is added to the target's position. With 100
    // pixels to a unit, the -2.5 of ToMakeUpButton moves the tip 250 pixels towards negative x.
    const engine::Vec2 at = focus->rect().position().xy() + engine::ScreenSpace::WorldUnitsToPixels(*t, {dx, dy});
    t->rect().SetPosition({at.x, at.y, 0});
}

void GuideConfig::PlayLipFinger() {
    if (GuideCtr::Instance().isClickLipItemTuMo) return;
    engine::SceneObject* f = finger.get();
    if (!f) return;
    // The step may be shown again while its endless tween still runs; without this, two tweens
    // would pull the finger at once.
    engine::KillTweens(*f);
    engine::SceneObject* from = CurrentScene().Find("CanvasRoot/Canvas/DressPanel(Clone)/UI/MakeUp");
    engine::SceneObject* to =
        CurrentScene().Find("CanvasRoot/Canvas/DressPanel(Clone)/PlayerContent/Player(Clone)/GUide_Lip");
    if (!from || !to) {
        engine::Log::Error(std::string("tutorial step LipDragAni: no ") + (from ? "lip marker" : "make-up tools") +
                           " in the dress-up screen");
        return;
    }
    const engine::Vec2 right = engine::ScreenSpace::WorldUnitsToPixels(*f, {1, 0});
    const engine::Vec3 start = from->rect().position() + engine::Vec3{right.x, right.y, 0};
    f->rect().SetPosition(start);
    f->SetActive(true);
    // Both end points are read once, so the path does not follow a marker that moves later. The
    // loop has no end of its own and runs until HideTipAndFinger kills it.
    engine::TweenPosition(*f, to->rect().position(), 1.5f).Delay(0.2f).Loops(-1, engine::LoopMode::Restart);
}

void GuideConfig::EndGuide() {
    // Start and the loading screen's EnterHome both test this flag, so once it is cleared neither
    // of them begins the main tutorial.
    PlayerPrefsData::IsGuide(false);
    Zel::EventCenter::Broadcast(GuideType::GUide_GoldAndDiamondEnable);
    CloseOverlay();
}

void GuideConfig::CloseOverlay() {
    // The overlay goes only at the end of the frame, so a step broadcast in the meantime can still
    // arrive; ShowStep turns it away by testing whether the guide is destroyed.
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<GuidePanel>());
    if (auto& loader = Zel::LoaderManager::Instance().loader) loader->UnloadUnUsedAtlas(false);
}

void GuideConfig::HideFxAndTip() {
    // Only the display goes: the target and Guide's action stay, so a mask that takes taps still
    // passes them on.
    ShowFx(false);
    if (engine::SceneObject* t = tip.get()) t->SetActive(false);
}

// Answers the press that begins the lip drag and leaves the glow alone. The tween is killed before
// the finger is hidden because it loops without end and would otherwise go on moving it.
void GuideConfig::HideTipAndFinger() {
    if (engine::SceneObject* t = tip.get()) t->SetActive(false);
    if (engine::SceneObject* f = finger.get()) {
        engine::KillTweens(*f);
        f->SetActive(false);
    }
}
