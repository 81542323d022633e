// The tutorial as a new player meets it: the overlay over the screens, its steps, the mask that
// lets only the step's target be tapped, the glow, tip and finger, and the hooks that screens
// call. The home screen is the real one; the screens that hold the other targets are stood in for
// by fixture objects at their paths.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Connection.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameLanuch.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableManager.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/Guide.h"
#include "home/GuideConfig.h"
#include "home/GuideCtr.h"
#include "home/GuidePanel.h"
#include "records/GameEventType.h"
#include "records/GuideType.h"
#include "records/WardrobeRecords.h"
#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using engine::Vec2;

constexpr float kFrame = 0.01f;
using Heard = std::vector<std::string>;
// Resolves only while the overlay is open. After a close and a frame or so, Find returns null for
// it, which the cases use as proof that the overlay is gone.
constexpr const char* kOverlay = "CanvasRoot/CanvasWindows/GuidePanel(Clone)/Guide";
constexpr const char* kHomeStart = "CanvasRoot/Canvas/HomePanel(Clone)/StartButton";

// The lip tool: pressing and painting call the hooks as the real tool does.
struct LipTool : engine::Component,
                 engine::PointerDownHandler,
                 engine::BeginDragHandler,
                 engine::DragHandler,
                 engine::EndDragHandler {
    // The press alone marks the tool as touched. The step to the preview waits for the end of the
    // drag, so a press without a stroke raises key 300 but no step of its own.
    void OnPointerDown(engine::PointerEvent&) override { GuideCtr::Instance().Guide_LipTuMoToolOnPointerDown(); }
    void OnBeginDrag(engine::PointerEvent&) override {}
    void OnDrag(engine::PointerEvent&) override {}
    void OnEndDrag(engine::PointerEvent&) override { GuideCtr::Instance().Guide_ToPreview(); }
};

// Each case starts the real start scene in its own App and drives it frame by frame. Steps raised
// through GuideCtr reach both the overlay and the listeners here, so a case can check what was
// announced (`heard`), what was tapped (`log`) and what the overlay shows.
class Tutorial : public ::testing::Test {
protected:
    // Shared state is cleared before anything else, since an earlier case may have left
    // preferences or singletons behind. The listeners are added only after the five seconds of
    // start-up, so the step that the overlay shows on opening is never in `heard`.
    void SetUp() override {
        testsupport::ForgetGameRun();
        Zel::Tools::Reset();
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        engine::RegisterUiComponents();
        RegisterGameTypes();
        Zel::GameLanuch::Register({});
        engine::Log::Clear();
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        config.width = screenWidth;
        config.height = screenHeight;
        app = std::make_unique<engine::App>(config);
        app::BuildStartScene(*app);
        Wait(5);  // the loading screen hands over to the home screen and opens the overlay
        heard.clear();
        // The connections are kept in members because the handlers capture `this`; TearDown drops
        // them while the fixture is still whole.
        stepListener = Zel::EventCenter::AddListener(
            GuideType::GuideStep, [this](GuideType s) { heard.push_back(std::string(EnumName(s)) + Delay()); });
        hideListener =
            Zel::EventCenter::AddListener(GuideType::GuideHideFx, [this] { heard.push_back("hide" + Delay()); });
        tipListener =
            Zel::EventCenter::AddListener(GuideType::GuideLipOnMouseDown, [this] { heard.push_back("300" + Delay()); });
        framesSinceMark = 0;
    }
    // The listeners go first, so nothing raised while the app shuts down is recorded. The app goes
    // before the shared state is cleared, because its screens may still use that state as they are
    // destroyed.
    void TearDown() override {
        stepListener = {};
        hideListener = {};
        tipListener = {};
        app.reset();
        testsupport::ForgetGameRun();
        Zel::Tools::Reset();
    }

    // The counter rises after the frame has run, so an event raised during the first frame after
    // Mark still reads as zero frames late.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            app->Step(kFrame);
            ++framesSinceMark;
        }
    }
    // Rounded rather than cut off: 0.15f / 0.01f may come out just under 15, and a plain cast
    // would then lose a frame.
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
    // Heard events carry their delay since the mark, in steps of 0.05 s ("@0.1"); none at once.
    void Mark() { framesSinceMark = 0; }
    // Rounding to 0.05 s hides a frame or two of jitter. Ten frames give 0.1 and "@0.1", eleven
    // give 2.2 steps, which round to the same "@0.1", and two frames give 0.4 of a step, which
    // rounds to nothing and an empty string.
    std::string Delay() const {
        const float seconds = std::round(framesSinceMark * kFrame / 0.05f) * 0.05f;
        if (seconds <= 0) return "";
        char buf[16];
        std::snprintf(buf, sizeof buf, "@%g", seconds);
        return buf;
    }

    SceneObject* Find(const std::string& path) { return app->scene().Find(path); }
    // Null when no overlay is open. Config, Fx, TipBubble, Finger and MaskTakesClicks dereference
    // without asking, so they need an open overlay.
    Guide* Overlay() {
        SceneObject* o = Find(kOverlay);
        return o ? o->GetComponent<Guide>() : nullptr;
    }
    GuideConfig& Config() { return *Overlay()->config(); }
    SceneObject& Fx() { return *Find(std::string(kOverlay) + "/GuideFx"); }
    SceneObject& TipBubble() { return *Find(std::string(kOverlay) + "/tip"); }
    SceneObject& Finger() { return *Find(std::string(kOverlay) + "/finger"); }
    // The mask locks the screen by being a raycast target. When this is false, pointer events fall
    // through to the screens below, although the overlay is still there.
    bool MaskTakesClicks() { return Overlay()->maskImage->raycastTarget; }
    // Both conditions count: the controller may know the panel while its transform is gone, and
    // that is not an open panel.
    bool PanelOpen() {
        Zel::PanelBase* p = Zel::PanelController::Instance().GetPanel("GuidePanel");
        return p && p->panelTransform.get();
    }
    // Null has two meanings, no overlay or an overlay without a target. A case that expects null
    // and cares which one it is must check Overlay() first.
    SceneObject* Focus() {
        engine::Image* t = Overlay() ? Overlay()->target.get() : nullptr;
        return t ? &t->object() : nullptr;
    }

    // An object under `parent`, stretched over it.
    SceneObject& Group(SceneObject& parent, const std::string& name, bool active = true) {
        // Stretching passes the parent's rect down unchanged, so a picture several groups deep is
        // placed by the same coordinates as one directly on the panel.
        SceneObject& o = app->scene().Create(name, &parent);
        o.rect().Stretch();
        o.SetActive(active);
        return o;
    }
    // A tappable picture at a design position; each tap adds its name to `log`.
    SceneObject& Tappable(SceneObject& parent, const std::string& name, Vec2 at, std::function<void()> onTap = {}) {
        // The image gives the pointer something to hit and the button turns the hit into a click.
        // Nobody holds the connection of this handler, so it is released to stay for the life of
        // the button; handlers that a case wants to drop are kept in a local instead.
        SceneObject& o = app->scene().Create(name, &parent);
        o.rect().SetSizeDelta({180, 120});
        o.rect().SetAnchoredPosition(at);
        o.AddComponent<engine::Image>();
        o.AddComponent<engine::Button>()
            .onClick
            .Add([this, name, onTap] {
                log.push_back(name);
                if (onTap) onTap();
            })
            .Release();
        return o;
    }
    // The object at a path, made of stretched groups where the scene has none yet.
    SceneObject& Ensure(const std::string& path) {
        // Walks up until an ancestor exists, then builds the groups on the way back. For
        // CanvasRoot/Canvas/MatchPanel(Clone)/BG it stops at CanvasRoot/Canvas and makes
        // MatchPanel(Clone), then BG. The path must start at an object that exists, such as
        // CanvasRoot, since that is what ends the recursion.
        if (SceneObject* o = Find(path)) return *o;
        const auto slash = path.rfind('/');
        return Group(Ensure(path.substr(0, slash)), path.substr(slash + 1));
    }
    // A target at its step's path, so the steps find it as they will find the screens' own.
    SceneObject& At(const std::string& path, Vec2 pos, std::function<void()> onTap = {}) {
        // The groups above are reused if they exist, but the last object is always created, so a
        // second call with the same path adds a sibling of the same name.
        const auto slash = path.rfind('/');
        return Tappable(Ensure(path.substr(0, slash)), path.substr(slash + 1), pos, std::move(onTap));
    }
    // What was heard, without the delays.
    Heard Names() const {
        Heard out;
        // An entry without a delay has no '@'; find then returns npos and substr keeps the whole
        // string.
        for (const std::string& h : heard) out.push_back(h.substr(0, h.find('@')));
        return out;
    }
    // The home screen's own start button, centred and sized so the cases place it in design
    // coordinates; each tap adds its name to `log`.
    SceneObject& HomeStart() {
        // Throws instead of returning null, so a home screen without the button fails the case
        // with a message and not with a crash. Call it once per case: each call adds another
        // handler, and a second one would log every tap twice. The button keeps its own handlers,
        // so a tap still does what the home screen does with it.
        SceneObject* o = Find(kHomeStart);
        if (!o) throw std::runtime_error("the home screen has no start button");
        o->rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        o->rect().SetSizeDelta({180, 120});
        o->rect().SetAnchoredPosition({0, -500});
        o->GetComponent<engine::Button>()->onClick.Add([this] { log.push_back("StartButton"); }).Release();
        return *o;
    }

    // The dress-up screen as far as the tutorial sees it: the closet tab, ten item strips with two
    // cells each (strip 0 dresses, strip 9 lipsticks), the right-hand menus, the preview, submit
    // and home buttons, the lip tool and the doll's lip marker.
    void BuildDressScreen() {
        // The order in which children are created matters here, because paths such as
        // BottomContent/#9 and Right/#3 address them by sibling index. A new child put in front of
        // the others would move every index after it.
        GuideCtr& ctr = GuideCtr::Instance();
        SceneObject& panel = Group(*Find("CanvasRoot/Canvas"), "DressPanel(Clone)");
        SceneObject& ui = Group(panel, "UI");
        SceneObject& bottom = Group(ui, "BottomParent");
        Tappable(bottom, "ClosetButton", {-400, -650});
        SceneObject& strips = Group(bottom, "BottomContent");
        for (int i = 0; i < 10; ++i) {
            // Only strip 0 starts visible. The groups inside the others are active themselves but
            // hidden by their strip, so switching the strip on is enough to show its cells.
            SceneObject& content =
                Group(Group(Group(strips, "Strip" + std::to_string(i), i == 0), "Viewport"), "Content");
            Tappable(content, "Cell", {-250, -850});
            if (i == 0)
                Tappable(content, "Cell", {0, -850}, [&ctr] {
                    // The flag has to be set before the hook runs. With it the hook raises
                    // ToMakeUpButton after 0.1 s; without it the same hook would send the player
                    // to ToDressUpButton.
                    ctr.isClickDressitem = true;
                    ctr.Guide_ToMakeUpButton();
                });
            else if (i == 9)
                Tappable(content, "Cell", {0, -850}, [&ctr] {
                    // Once this flag is set, the hooks for the lip menu and for its first item
                    // stay silent, so the walk does not fall back to a step already done.
                    ctr.isClickLipItem = true;
                    ctr.Guide_LipDragAni();
                });
            else
                Tappable(content, "Cell", {0, -850});
        }
        SceneObject& right = Group(ui, "Right");
        // The strips are swapped before the menu step is raised, so that the lipstick cell is
        // showing by the time the walk gets to it. The hook at the end relies on the dress flag
        // set by the dress cell; without it ToDressUpButton would come instead of LipBigMenuItem.
        Tappable(right, "MakeUpButton", {430, 250}, [this, &ctr] {
            ctr.Guide_HideGuideFx();
            ctr.Guide_ToClassifyCLoset();
            Find("CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/BottomContent/#0")->SetActive(false);
            Find("CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/BottomContent/#9")->SetActive(true);
            ctr.Guide_MakeUpBigMenuLip();
        });
        Tappable(right, "DressUpButton", {430, 400});
        // Starts at 2 because the two buttons above already take indexes 0 and 1, so each menu's
        // number equals its sibling index and #3 in a path is Menu3.
        for (int i = 2; i < 4; ++i) {
            SceneObject& tabs = Group(Group(Group(right, "Menu" + std::to_string(i)), "Viewport"), "Content");
            Tappable(tabs, "Tab", {430, -100});
            // Both branches are spelled as std::function because a lambda and an empty function
            // have no common type for the conditional operator. Only the second tab of Menu3 leads
            // on to the lip item.
            Tappable(tabs, "Tab", {430, -250},
                     i == 3 ? std::function<void()>([&ctr] { ctr.Guide_MakeUpItemFirstButton(); })
                            : std::function<void()>());
        }
        Tappable(ui, "PreViewButton", {430, 650}, [&ctr] { ctr.Guide_SubmitButton(); });
        // This hook hides the glow even when the preview flag is set, a state in which
        // Guide_HideGuideFx raises nothing.
        Tappable(ui, "SubmitLookButton", {430, -450}, [&ctr] { ctr.Guide_HideGuideFxAnyWhere(); });
        Tappable(Group(ui, "HomeContent"), "HomeButton", {-430, 800});
        // The tool has an image but no button: it answers a press and a drag, not a click, so
        // using it adds nothing to `log`.
        SceneObject& tool = app->scene().Create("MakeUp", &ui);
        tool.rect().SetSizeDelta({160, 160});
        tool.rect().SetAnchoredPosition({-300, -350});
        tool.AddComponent<engine::Image>();
        tool.AddComponent<LipTool>();
        // A bare position without a picture. It only marks where the finger should travel.
        SceneObject& lip = app->scene().Create("GUide_Lip", &Group(Group(panel, "PlayerContent"), "Player(Clone)"));
        lip.rect().SetAnchoredPosition({0, 350});
    }

    // The runner steps the app by itself, not through Step, so framesSinceMark stands still during
    // a script. A command that cannot be carried out, such as a tap on a covered button, comes
    // back as ok == false with a message; several cases expect just that.
    engine::ScriptRunner::Result Play(const std::string& script) {
        return engine::ScriptRunner(*app, kFrame).Run(script);
    }
    // The picture is written to the build folder for a person to look at. No check reads it.
    void Shot(const std::string& name) {
        app->Service<engine::Display>().Capture()->SavePNG((fs::path(VESTRO_BINARY_DIR) / name).string());
    }

    // A member of the fixture, so that the same table can run in both window sizes with access to
    // the protected helpers.
    void ExpectOutOfReachCountsAsMissing();

    // SetUp reads these, so a derived fixture has to change them in its constructor, which runs
    // earlier. At 1080 x 1920 one design unit is one pixel, which the cases that read pixels rely
    // on.
    int screenWidth = 1080, screenHeight = 1920;
    std::unique_ptr<engine::App> app;
    std::vector<std::string> heard, log;
    int framesSinceMark = 0;
    engine::Connection stepListener, hideListener, tipListener;
};

// --- the overlay and its mask ---

TEST_F(Tutorial, NewPlayerWalksTheDressUpStepsThroughTheMask) {
    ASSERT_TRUE(PanelOpen());
    // The first step finds the home screen's start button and locks the rest.
    EXPECT_FALSE(engine::Log::Contains("HomePanel(Clone)/StartButton", engine::LogLevel::Error));
    EXPECT_TRUE(MaskTakesClicks());
    EXPECT_EQ(Focus(), Find(kHomeStart));
    // A step whose screen is not open says so and locks nothing.
    GuideCtr::Instance().Guide_MatchButton();
    EXPECT_TRUE(engine::Log::Contains("MatchPanel(Clone)/BG/StartButton", engine::LogLevel::Error));
    EXPECT_FALSE(MaskTakesClicks());

    SceneObject& start = HomeStart();
    Tappable(*Find("CanvasRoot/Canvas/HomePanel(Clone)"), "OtherButton", {0, 300});
    // The step is raised again because the matching step before it left the overlay without a
    // target, and because the button has just been moved.
    GuideCtr::Instance().Guide_HomeButton();
    EXPECT_TRUE(MaskTakesClicks());
    EXPECT_EQ(Focus(), &start);
    EXPECT_TRUE(TipBubble().activeSelf());
    // The expected words come from the loaded table and are not typed here, so a new wording in
    // the table does not break the case.
    EXPECT_EQ(TipBubble().Find("tipText")->GetComponent<engine::Text>()->text,
              Zel::CommonData::Instance().LanguageData.at(10037).text);
    Step(1);
    EXPECT_FLOAT_EQ(Fx().rect().localScale().x, 192);
    Shot("tutorial-home-start.png");

    // Under the mask only the start button answers.
    auto covered = Play("tap CanvasRoot/Canvas/HomePanel(Clone)/OtherButton\n");
    // The refused tap must not have clicked anything either. That shows further down, where `log`
    // holds StartButton and no OtherButton.
    EXPECT_FALSE(covered.ok);
    EXPECT_NE(covered.message.find("covered by"), std::string::npos) << covered.message;
    // The handler samples the glow while the button's own click runs. If the step's action came
    // first, the glow would already be off and the flag would stay false. The connection is
    // declared after the flag it writes to, so it is destroyed before it.
    bool fxWhenTapped = false;
    auto startTap = start.GetComponent<engine::Button>()->onClick.Add([&] { fxWhenTapped = Fx().activeSelf(); });
    auto tapped = Play("tap CanvasRoot/Canvas/HomePanel(Clone)/StartButton\n");
    ASSERT_TRUE(tapped.ok) << tapped.message;
    EXPECT_EQ(log, (Heard{"StartButton"}));
    EXPECT_TRUE(fxWhenTapped);  // the button ran before the step's action hid the glow
    EXPECT_FALSE(Fx().activeSelf());
    EXPECT_FALSE(TipBubble().activeSelf());

    BuildDressScreen();
    log.clear();
    heard.clear();
    GuideCtr::Instance().Guide_DressClosetButton();
    EXPECT_TRUE(MaskTakesClicks());
    EXPECT_FALSE(Play("tap CanvasRoot/Canvas/DressPanel(Clone)/UI/Right/MakeUpButton\n").ok);
    Mark();
    // Each wait is longer than the delay of the step it waits for: 0.15 s for steps that come
    // after 0.1 s, and 0.3 s for the finger, which comes after 0.15 s. A tap sent earlier would
    // still meet the mask of the step before.
    auto walk = Play(
        "tap CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/ClosetButton\n"
        "wait 0.15\n"
        "tap CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/BottomContent/#0/Viewport/Content/#1\n"
        "wait 0.15\n"
        "expect " +
        std::string(kOverlay) +
        "/tip active\n"
        "tap CanvasRoot/Canvas/DressPanel(Clone)/UI/Right/MakeUpButton\n"
        "wait 0.15\n"
        "tap CanvasRoot/Canvas/DressPanel(Clone)/UI/Right/#3/Viewport/Content/#1\n"
        "wait 0.15\n"
        "tap CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/BottomContent/#9/Viewport/Content/#1\n"
        "wait 0.3\n"
        "expect " +
        std::string(kOverlay) + "/finger active\n");
    ASSERT_TRUE(walk.ok) << walk.line << ": " << walk.message;
    EXPECT_EQ(log, (Heard{"ClosetButton", "Cell", "MakeUpButton", "Tab", "Cell"}));
    // The closet tab has no hook in the fixture, so DressItem comes from the action that the step
    // runs after the tap. The dress cell gives ToMakeUpButton, the make-up button gives "hide" and
    // LipBigMenuItem, the tab gives MakeUpLipItem, and the lipstick cell gives "hide" and
    // LipDragAni.
    EXPECT_EQ(Names(), (Heard{"ClosetClassify", "DressItem", "ToMakeUpButton", "hide", "LipBigMenuItem",
                              "MakeUpLipItem", "hide", "LipDragAni"}));
    // The player now has to press and drag the tool itself, so the mask must not take the pointer.
    EXPECT_FALSE(MaskTakesClicks());
    EXPECT_FALSE(Fx().activeSelf());
    // The finger runs from the tool towards the doll's lips in 1.5 s, again and again.
    const Vec2 lips =
        Find("CanvasRoot/Canvas/DressPanel(Clone)/PlayerContent/Player(Clone)/GUide_Lip")->rect().worldRect().center();
    // Measured anew on each call and in world positions, because the finger and the lip marker
    // have different parents.
    auto fromLips = [&] { return (Vec2{Finger().rect().position().x, Finger().rect().position().y} - lips).Length(); };
    // The script's last wait left the finger about 0.15 s into its run. The samples then fall near
    // 0.45 s, 1.35 s and 1.85 s; the last is about 0.35 s into the second run, so the finger is
    // far from the lips again. Changing one wait moves all the samples after it.
    Wait(0.3f);
    const float early = fromLips();
    Wait(0.9f);
    const float late = fromLips();
    Wait(0.5f);
    const float again = fromLips();
    EXPECT_LT(late, early);
    EXPECT_GT(again, late);
    Shot("tutorial-lip-finger.png");

    // Painting: pressing the tool hides the finger, ending the stroke points at the preview.
    heard.clear();
    auto paint = Play("drag CanvasRoot/Canvas/DressPanel(Clone)/UI/MakeUp 200 300 0.2\n");
    ASSERT_TRUE(paint.ok) << paint.message;
    EXPECT_FALSE(Finger().activeSelf());
    EXPECT_EQ(Names(), (Heard{"300", "ToPreviewButton"}));
    EXPECT_EQ(Focus(), Find("CanvasRoot/Canvas/DressPanel(Clone)/UI/PreViewButton"));
    heard.clear();
    ASSERT_TRUE(Play("tap CanvasRoot/Canvas/DressPanel(Clone)/UI/PreViewButton\n"
                     "tap CanvasRoot/Canvas/DressPanel(Clone)/UI/SubmitLookButton\n")
                    .ok);
    EXPECT_EQ(Names(), (Heard{"SubmitButton", "hide"}));

    // The result screen hands back to the home button, which ends the tutorial after its own tap.
    GuideCtr::Instance().Guide_ShowGoHomePanel();
    // The same preview button that answered a moment ago is refused now, which shows that the mask
    // has moved to a new target and is not merely on.
    EXPECT_TRUE(MaskTakesClicks());
    EXPECT_FALSE(Play("tap CanvasRoot/Canvas/DressPanel(Clone)/UI/PreViewButton\n").ok);
    log.clear();
    heard.clear();
    // Starts false, so the check fails both when the tutorial was ended before the button's own
    // click and when the handler never ran.
    bool guideWhenTapped = false;
    auto homeTap = Find("CanvasRoot/Canvas/DressPanel(Clone)/UI/HomeContent/HomeButton")
                       ->GetComponent<engine::Button>()
                       ->onClick.Add([&] { guideWhenTapped = PlayerPrefsData::IsGuide(); });
    ASSERT_TRUE(Play("tap CanvasRoot/Canvas/DressPanel(Clone)/UI/HomeContent/HomeButton\n").ok);
    EXPECT_EQ(log, (Heard{"HomeButton"}));
    EXPECT_TRUE(guideWhenTapped);
    EXPECT_EQ(Names(), (Heard{"300", "GuideEnd"}));  // the overlay hears the end first and hides
    // Closing takes effect in a later frame, so the panel is looked for only after one has run.
    Step(1);
    EXPECT_FALSE(PlayerPrefsData::IsGuide());
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Find(kOverlay), nullptr);
    EXPECT_EQ(Zel::EventCenter::ListenerCount(GuideType::GuideStep), 1u);  // only this test's
}

// Uses raw pointer events instead of a script, because a script refuses to tap a covered object,
// and here the tap has to land on the mask to show what the mask does with it.
TEST_F(Tutorial, MaskDeliversOneClickToTheTargetAloneAndSwallowsTheRest) {
    SceneObject& start = HomeStart();
    SceneObject& home = *Find("CanvasRoot/Canvas/HomePanel(Clone)");
    // One button right under the target, one elsewhere, and a label over the target's centre.
    SceneObject& under = Tappable(home, "Under", {0, -500});
    // First in the sibling order means drawn beneath the start button. It stands at the same spot,
    // so a mask that passed the click to everything under the finger would log "Under" as well.
    under.rect().SetAsFirstSibling();
    Tappable(home, "Elsewhere", {300, 300});
    // The label covers the button's centre and can be hit itself, so the click has to reach the
    // target even though the topmost object there is a child of it.
    SceneObject& label = app->scene().Create("Label", &start);
    label.rect().Stretch();
    label.AddComponent<engine::Image>();
    GuideCtr::Instance().Guide_HomeButton();
    auto& events = app->Service<engine::EventSystem>();
    // The press and the release fall in separate frames, as with a real finger. The point is
    // worked out once, so both land in the same place even if the object moves in between.
    auto tapAt = [&](SceneObject& o) {
        const Vec2 c = o.rect().worldRect().center();
        events.PointerDown(c);
        Step(1);
        events.PointerUp(c);
        Step(1);
    };
    struct Case {
        SceneObject* tapped;
        Heard clicks;
        bool actionRan;
    };
    // The tap on the target comes last because it opens the matching screen over the home screen.
    // The step is raised anew in each round so that the glow is on again, since the glow going off
    // is how the case tells that the action ran.
    for (const Case& c :
         {Case{Find("CanvasRoot/Canvas/HomePanel(Clone)/Elsewhere"), {}, false}, Case{&start, {"StartButton"}, true}}) {
        log.clear();
        GuideCtr::Instance().Guide_HomeButton();
        tapAt(*c.tapped);
        EXPECT_EQ(log, c.clicks) << c.tapped->name();
        EXPECT_EQ(!Fx().activeSelf(), c.actionRan) << c.tapped->name();
    }
    // The start button opened the matching screen over the home screen; back to the home screen.
    Zel::PanelController::Instance().Close("MatchPanel");
    Step(2);
    // With the mask no longer taking clicks, taps reach whatever is on top under it.
    Overlay()->SetGuideMIngRaycast(false);
    log.clear();
    tapAt(*Find("CanvasRoot/Canvas/HomePanel(Clone)/Elsewhere"));
    EXPECT_EQ(log, (Heard{"Elsewhere"}));
}

// The order of precedence is the main tutorial, then the studio's, then the story's. The row
// false, true, true, false shows that a finished studio tutorial does not pass on to the story
// while the studio flag is still set: there is no target at all.
TEST_F(Tutorial, FirstStepFollowsTheTutorialsStillToDo) {
    // Opened again by hand, as the studio picker and the story selection open it.
    Zel::PanelController::Instance().Close("GuidePanel");
    // The old overlay must be gone before a new one is opened, since the choice of the first step
    // is made by a fresh overlay.
    Step(2);
    SceneObject& home = HomeStart();
    SceneObject& studio = At("CanvasRoot/CanvasWindows/StudioPlayerPanel(Clone)/OkButton", {0, -600});
    SceneObject& content =
        Group(Group(Group(Group(*Find("CanvasRoot/Canvas"), "StorySelectPanel(Clone)"), "LevelContent"), "Viewport"),
              "Content");
    // The empty row puts the story item into the second row.
    Group(content, "Row0");
    SceneObject& story = Tappable(Group(content, "Row1"), "StorySelectItem(Clone)001", {0, 0});
    struct Case {
        bool guide, studioGuide, studioDone, storyDone;
        SceneObject* first;
    };
    for (const Case& c : {Case{true, true, true, true, &home}, Case{true, false, false, false, &home},
                          Case{false, true, false, false, &studio}, Case{false, true, true, false, nullptr},
                          Case{false, false, false, false, &story}, Case{false, false, true, true, nullptr},
                          Case{false, false, false, true, nullptr}}) {
        // The four flags as digits, so a failure names its row: 0110 is the studio flag with the
        // studio tutorial done.
        const std::string name = std::to_string(c.guide) + std::to_string(c.studioGuide) +
                                 std::to_string(c.studioDone) + std::to_string(c.storyDone);
        Zel::MordaData& prefs = Zel::MordaData::Instance();
        // The saved marks outlive a row, so they are removed first; a row then sets only the ones
        // it needs.
        prefs.Delete("Guide_Studio__Completed");
        prefs.Delete("Guide_Story_Completed");
        PlayerPrefsData::IsGuide(c.guide);
        if (c.studioDone) PlayerPrefsData::Guide_Studio_Completed(true);
        if (c.storyDone) PlayerPrefsData::Guide_Story_Completed(true);
        GameManager::Instance()->isStuidoGuide = c.studioGuide;
        // Opened only after the flags are in place, because the overlay reads them as it opens.
        Zel::PanelController::Instance().Open<GuidePanel>();
        Step(2);
        // Several rows expect no target, and Focus is also null without an overlay. Those rows
        // would pass for the wrong reason if this were not checked first.
        ASSERT_NE(Overlay(), nullptr) << name;
        EXPECT_EQ(Focus(), c.first) << name;
        Zel::PanelController::Instance().Close("GuidePanel");
        Step(2);
    }
}

TEST_F(Tutorial, GlowSitsOnTheTargetAndHidesWhenItIsOutOfViewOrItsCellIsHidden) {
    SceneObject& start = HomeStart();
    BuildDressScreen();
    SceneObject& cell =
        *Find("CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/BottomContent/#0/Viewport/Content/#1");
    struct Case {
        GuideType step;
        Vec2 at;
        bool targetActive;
        // 192 means the glow is showing, 0 that it is hidden by its scale while its object stays
        // active.
        float scale;
    };
    // The rows sit on both sides of each limit. Upwards the glow is gone from 700 on, while -900
    // still shows it, so that limit is not mirrored below. Sideways the limit is half the design
    // width, 540: 539 is in view, 541 and -541 are not.
    for (const Case& c :
         {Case{GuideType::HomeStartButton, {0, 699}, true, 192}, Case{GuideType::HomeStartButton, {0, 700}, true, 0},
          Case{GuideType::HomeStartButton, {539, 0}, true, 192}, Case{GuideType::HomeStartButton, {541, 0}, true, 0},
          Case{GuideType::HomeStartButton, {-541, 0}, true, 0}, Case{GuideType::HomeStartButton, {0, -900}, true, 192},
          Case{GuideType::DressItem, {0, -850}, true, 192}, Case{GuideType::DressItem, {0, -850}, false, 0}}) {
        SceneObject& target = c.step == GuideType::DressItem ? cell : start;
        target.rect().SetAnchoredPosition(c.at);
        target.SetActive(true);
        GuideCtr::Raise(c.step);
        // The target is hidden only after the step has found it, which tests the watch kept on the
        // cell and not the search for it.
        target.SetActive(c.targetActive);
        Step(1);
        EXPECT_FLOAT_EQ(Fx().rect().localScale().x, c.scale) << EnumName(c.step) << " " << c.at.x << "," << c.at.y;
        // The glow keeps to the target's position even in the rows where its scale is 0, so it is
        // already in place when it shows again.
        EXPECT_NEAR(Fx().rect().position().x, target.rect().position().x, 0.01f);
        EXPECT_NEAR(Fx().rect().position().y, target.rect().position().y, 0.01f);
    }
    // A hidden cell at a step that does not watch it keeps its glow.
    start.SetActive(true);
    start.rect().SetAnchoredPosition({0, 0});
    GuideCtr::Raise(GuideType::HomeStartButton);
    start.SetActive(false);
    Step(1);
    EXPECT_FLOAT_EQ(Fx().rect().localScale().x, 192);
}

// The desktop window's default size: the design is drawn at half size.
class TutorialInASmallWindow : public Tutorial {
protected:
    TutorialInASmallWindow() {
        screenWidth = 540;
        screenHeight = 960;
    }
};

TEST_F(TutorialInASmallWindow, GlowKeepsToTargetsAcrossTheWholeDesignWidth) {
    SceneObject& start = HomeStart();
    // The limit has to follow the window's scale. At half size 430 design units are 215 pixels
    // from the centre and 539 are 269.5, inside the half width of 270; 541 are 270.5 and outside.
    // Mixing design units with pixels would hide the glow over the buttons at the screen's edge.
    for (const auto& [x, scale] : std::vector<std::pair<float, float>>{{430, 192}, {-430, 192}, {539, 192}, {541, 0}}) {
        start.rect().SetAnchoredPosition({x, 0});
        GuideCtr::Raise(GuideType::HomeStartButton);
        Step(1);
        EXPECT_FLOAT_EQ(Fx().rect().localScale().x, scale) << x;
    }
}

// The switch is Config().scaleFx. A step that turns it off leaves it off for every later step of
// the same overlay, so the glow keeps whatever scale it had at that moment.
TEST_F(Tutorial, SomeStepsLeaveTheGlowsScaleAloneForTheRestOfTheOverlay) {
    SceneObject& start = HomeStart();
    BuildDressScreen();
    At("CanvasRoot/CanvasWindows/StudioPlayerPanel(Clone)/OkButton", {0, 0});
    SceneObject& content =
        Group(Group(Group(Group(*Find("CanvasRoot/Canvas"), "StorySelectPanel(Clone)"), "LevelContent"), "Viewport"),
              "Content");
    Group(content, "Row0");
    Tappable(Group(content, "Row1"), "StorySelectItem(Clone)001", {0, 0});
    struct Case {
        GuideType step;
        bool stopsScaling;
    };
    // The target has to exist, or the matching step would count as missing and the row would no
    // longer be about the glow's scale.
    At("CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton", {0, 0});
    for (const Case& c : {Case{GuideType::MatchStartButton, false}, Case{GuideType::BackHomeButton, true},
                          Case{GuideType::studio_Confirm, true}, Case{GuideType::story_Guide_LevelSelect, true}}) {
        // Out of view first, so the glow has scale 0.
        start.rect().SetAnchoredPosition({0, 800});
        GuideCtr::Raise(GuideType::HomeStartButton);
        Step(1);
        ASSERT_FLOAT_EQ(Fx().rect().localScale().x, 0);
        // The button comes back into view only after the step under test. If the overlay still
        // manages the glow, the next raise brings it from 0 to 192; if not, it stays at 0, and
        // that difference is what the row measures.
        GuideCtr::Raise(c.step);
        start.rect().SetAnchoredPosition({0, 0});
        GuideCtr::Raise(GuideType::HomeStartButton);
        Step(1);
        EXPECT_FLOAT_EQ(Fx().rect().localScale().x, c.stopsScaling ? 0 : 192) << EnumName(c.step);
        EXPECT_EQ(Config().scaleFx, !c.stopsScaling);
        // A new overlay manages the glow again.
        Zel::PanelController::Instance().Close("GuidePanel");
        Step(2);
        Zel::PanelController::Instance().Open<GuidePanel>();
        Step(2);
    }
}

TEST_F(Tutorial, LipFingerShowsOnlyUntilTheLipToolIsTouched) {
    BuildDressScreen();
    for (const bool touched : {true, false}) {
        GuideCtr::Instance().isClickLipItemTuMo = touched;
        // Switched off by hand so that a finger left on from before cannot pass for one that this
        // step has shown.
        Finger().SetActive(false);
        GuideCtr::Raise(GuideType::LipDragAni);
        EXPECT_EQ(Finger().activeSelf(), !touched) << touched;
        const engine::Vec3 before = Finger().rect().position();
        // Half a second is not a whole number of the finger's 1.5 s runs, so a moving finger
        // cannot be back where it started. The height is compared because the tool and the lips
        // stand at different heights.
        Wait(0.5f);
        const engine::Vec3 after = Finger().rect().position();
        EXPECT_EQ(before.y != after.y, !touched) << touched;
    }
    // Key 300 alone hides it; a hide of the glow leaves it running.
    GuideCtr::Instance().isClickLipItemTuMo = false;
    GuideCtr::Raise(GuideType::LipDragAni);
    Zel::EventCenter::Broadcast(GuideType::GuideHideFx);
    EXPECT_TRUE(Finger().activeSelf());
    Zel::EventCenter::Broadcast(GuideType::GuideLipOnMouseDown);
    EXPECT_FALSE(Finger().activeSelf());
}

TEST_F(Tutorial, EndClearsTheFlagFreesTheCurrencyButtonsAndClosesTheOverlayWithItsTimers) {
    HomeStart();
    // Kept as a plain pointer, and valid only until the app runs a frame after the close. It is
    // last used before that wait.
    Guide* overlay = Overlay();
    // Starting without a target gives the later null check its meaning: the start button is there
    // to be found, so a null target after HomeStartButton shows that the closing overlay ignored
    // the step.
    GuideCtr::Instance().Guide_MatchButton();  // the matching screen is not open: no target
    ASSERT_EQ(overlay->target.get(), nullptr);
    heard.clear();
    GuideCtr& ctr = GuideCtr::Instance();
    ctr.Guide_DressFirstItemButton();  // DressItem is due in 0.1 s
    Mark();
    ctr.Guide_EndOver();
    EXPECT_FALSE(PlayerPrefsData::IsGuide());
    EXPECT_EQ(heard, (Heard{"300", "GuideEnd"}));
    // Raised in the same frame, after the close: the closing overlay does not show it.
    GuideCtr::Raise(GuideType::HomeStartButton);
    EXPECT_EQ(overlay->target.get(), nullptr);
    // Long enough for the pending DressItem to come due. It is absent from `heard`, so its timer
    // ended with the overlay, while HomeStartButton is present because this test's own listener is
    // still connected.
    Wait(0.3f);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(heard, (Heard{"300", "GuideEnd", "HomeStartButton"}));
    // The next overlay does not get the old timer's step either.
    Zel::PanelController::Instance().Open<GuidePanel>();
    Wait(0.3f);
    // Still the three entries from before: neither the old timer nor the new overlay has raised
    // anything.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Tutorial, StepWhoseTargetIsMissingIsLoggedAndLeavesTheScreenFree) {
    SceneObject& start = HomeStart();
    GuideCtr::Instance().Guide_HomeButton();
    ASSERT_TRUE(MaskTakesClicks());
    // Cleared so that the message found below can only come from the step raised next.
    engine::Log::Clear();
    EXPECT_NO_THROW(GuideCtr::Instance().Guide_MatchButton());
    EXPECT_TRUE(engine::Log::Contains(
        "MatchStartButton: no target at CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton", engine::LogLevel::Error));
    EXPECT_FALSE(MaskTakesClicks());
    EXPECT_EQ(Focus(), nullptr);
    EXPECT_FALSE(Fx().activeSelf());
    // A tap now reaches the screen under the overlay.
    ASSERT_TRUE(Play("tap CanvasRoot/Canvas/HomePanel(Clone)/StartButton\n").ok);
    EXPECT_EQ(log, (Heard{"StartButton"}));
    (void)start;
}

// A target that a finger cannot press for longer than a slide takes is a missing target: the
// player is never locked under the mask.
void Tutorial::ExpectOutOfReachCountsAsMissing() {
    SceneObject& start = HomeStart();
    BuildDressScreen();
    SceneObject& preview = *Find("CanvasRoot/Canvas/DressPanel(Clone)/UI/PreViewButton");
    // A picture of the screen under the overlay, and a window opened over the overlay.
    SceneObject& cover = Tappable(*Find("CanvasRoot/Canvas"), "Cover", {0, 0});
    cover.rect().SetSizeDelta({1080, 1920});
    SceneObject& window = Tappable(*Find("CanvasRoot/CanvasTips"), "Window", {0, 0});
    window.rect().SetSizeDelta({1080, 1920});
    struct Case {
        const char* what;
        GuideType step;
        Vec2 at, later;     // where the target stands when the step shows, and a second later
        SceneObject* over;  // lies over the target
        const char* said;   // in the log when the step counts as missing
    };
    // The button is 180 x 120. At y 1100 its lower edge is at 1040, above the window's 960, and at
    // x 700 its left edge is at 610, beyond 540; both are out of reach. At x 560 the left edge is
    // at 470, so a strip can still be pressed and the step stands. The last row must stay last,
    // because the tap after the loop needs its cover active and the mask open.
    const Case cases[] = {
        {"in view", GuideType::HomeStartButton, {0, -500}, {0, -500}, nullptr, nullptr},
        {"above the window", GuideType::HomeStartButton, {0, 1100}, {0, 1100}, nullptr, "is outside the window"},
        {"right of the window", GuideType::HomeStartButton, {700, 0}, {700, 0}, nullptr, "is outside the window"},
        {"half out of the window", GuideType::HomeStartButton, {560, 0}, {560, 0}, nullptr, nullptr},
        {"sliding in", GuideType::HomeStartButton, {0, 1100}, {0, -500}, nullptr, nullptr},
        // The mask takes the tap and hands it to the target under the cover.
        {"covered under a mask that passes taps", GuideType::HomeStartButton, {0, -500}, {0, -500}, &cover, nullptr},
        // The player answers the window first.
        {"under a window over the overlay", GuideType::HomeStartButton, {0, -500}, {0, -500}, &window, nullptr},
        {"covered without the mask",
         GuideType::ToPreviewButton,
         {430, 650},
         {430, 650},
         &cover,
         "is covered by CanvasRoot/Canvas/Cover"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& target = c.step == GuideType::HomeStartButton ? start : preview;
        cover.SetActive(c.over == &cover);
        window.SetActive(c.over == &window);
        target.rect().SetAnchoredPosition(c.at);
        engine::Log::Clear();
        GuideCtr::Raise(c.step);
        // Remembered because not every step locks the screen: the preview step leaves the mask
        // open. The later check asks that a reachable target keeps what its step chose and that a
        // missing one ends with the mask open.
        const bool clicks = MaskTakesClicks();
        // The move comes after one second and the full grace follows it. The sliding target is in
        // view before its grace runs out, which needs kReachGrace to be longer than this second,
        // while one that stays away has been out of reach for longer than the grace.
        Wait(1);
        target.rect().SetAnchoredPosition(c.later);
        Wait(GuideConfig::kReachGrace);
        EXPECT_EQ(MaskTakesClicks(), clicks && c.said == nullptr);
        EXPECT_EQ(Focus(), c.said ? nullptr : &target);
        if (c.said) {
            EXPECT_TRUE(engine::Log::Contains(
                std::string("tutorial step ") + std::string(EnumName(c.step)) + ": " + target.path() + " " + c.said,
                engine::LogLevel::Error));
            EXPECT_FALSE(Fx().activeSelf());
        } else {
            // No step may complain at all here, so the check looks for the common start of the
            // message and not for one reason.
            EXPECT_FALSE(engine::Log::Contains("tutorial step", engine::LogLevel::Error));
        }
    }
    // Once the step counts as missing, a tap reaches what lies on top.
    log.clear();
    ASSERT_TRUE(Play("tap CanvasRoot/Canvas/Cover\n").ok);
    EXPECT_EQ(log, (Heard{"Cover"}));
}

TEST_F(Tutorial, StepWhoseTargetAFingerCannotReachCountsAsMissing) { ExpectOutOfReachCountsAsMissing(); }

// The positions in the table are design units, so the same rows must give the same verdicts at
// half size: the half-out button's edge at 470 is 235 pixels from the centre, still within 270.
TEST_F(TutorialInASmallWindow, StepWhoseTargetAFingerCannotReachCountsAsMissing) { ExpectOutOfReachCountsAsMissing(); }

TEST_F(Tutorial, MaskMaterialCentresItsHoleOnTheTarget) {
    SceneObject& start = HomeStart();
    // Off the centre on both axes and by different amounts, so a hole left at the origin or with
    // its axes swapped fails.
    start.rect().SetAnchoredPosition({200, -500});
    GuideCtr::Instance().Guide_HomeButton();
    const engine::Material& m = *Overlay()->Material;
    EXPECT_EQ(m.Shader(), engine::HoleMask::kShader);
    EXPECT_NE(Overlay()->maskImage->material().get(), nullptr);
    // The centre and type are written for one target at a time, so writing them into a shared
    // material would change every other user of it.
    EXPECT_EQ(Overlay()->maskImage->material().get(), &m);  // its own copy, not the shared one
    EXPECT_FLOAT_EQ(m.GetFloat("_MaskType"), 0);
    EXPECT_FLOAT_EQ(m.GetFloat("_Silder"), 0);
    EXPECT_NEAR(m.GetVector("_Center").x, 200, 0.01f);
    EXPECT_NEAR(m.GetVector("_Center").y, -500, 0.01f);
    Step(1);
    Shot("tutorial-mask.png");
    // The glow and the tip are drawn over the mask and would change the sampled pixels. The frame
    // after this draws the picture without them.
    Fx().SetActive(false);
    TipBubble().SetActive(false);
    Step(1);
    auto shot = app->Service<engine::Display>().Capture();
    // 1080 x 1920 headless: the design is the screen. Dark away from the hole, clear over the button.
    const engine::Color32 hole = shot->GetPixel(540 + 200, 960 + 500);
    const engine::Color32 dark = shot->GetPixel(540 - 300, 960 - 600);
    EXPECT_GT(hole.r + hole.g + hole.b, dark.r + dark.g + dark.b + 150);
}

TEST_F(Tutorial, HoleFollowsATargetThatMovesAfterItsStepIsShown) {
    // The story book's first cell is laid out by its grid after the overlay shows the step.
    SceneObject& start = HomeStart();
    GuideCtr::Instance().Guide_HomeButton();
    // Moved without raising the step again, so the new centre can only come from the overlay
    // checking its target each frame.
    start.rect().SetAnchoredPosition({-150, 300});
    Step(1);
    const engine::Material& m = *Overlay()->Material;
    EXPECT_NEAR(m.GetVector("_Center").x, -150, 0.01f);
    EXPECT_NEAR(m.GetVector("_Center").y, 300, 0.01f);
}

// Once the home screen's start is tapped, the matching screen lies over that button: the hole does
// not stand open over the empty window meanwhile, and opens on the window's own start button.
TEST_F(Tutorial, HoleClosesWhileAScreenLiesOverItsTargetAndOpensOnTheNextOne) {
    SceneObject& start = HomeStart();
    GuideCtr::Instance().Guide_HomeButton();
    Step(1);
    const engine::Material& m = *Overlay()->Material;
    EXPECT_FLOAT_EQ(m.GetFloat("_MaskType"), 0);
    ASSERT_TRUE(Play("tap CanvasRoot/Canvas/HomePanel(Clone)/StartButton\n").ok);
    engine::Display& display = app->Service<engine::Display>();
    auto brightness = [&](int x, int y) {
        const engine::Color32 p = display.Capture()->GetPixel(x, y);
        return p.r + p.g + p.b;
    };
    // The button is looked up again after every frame because its panel does not exist at first.
    // The limit of 600 frames, 6 s, turns a screen that never opens into a failed check instead of
    // an endless loop.
    SceneObject* matchStart = nullptr;
    for (int frame = 0; frame < 600 && !(matchStart && matchStart->activeInHierarchy()); ++frame) {
        matchStart = Find("CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton");
        // Samples at frames 30, 90, 150 and so on. The first half second is left out to give the
        // new screen time to cover the button.
        if (frame % 60 == 30) {
            SCOPED_TRACE(frame);
            EXPECT_FLOAT_EQ(m.GetFloat("_MaskType"), static_cast<float>(Guide::Shape::Null));
            // Where the home screen's button lies beneath the window: as dark as the rest.
            EXPECT_LT(std::abs(brightness(540, 960 + 500) - brightness(540 - 300, 960 - 600)), 60);
        }
        Step(1);
    }
    ASSERT_TRUE(matchStart && matchStart->activeInHierarchy());
    // The button being active does not yet mean that its step is shown, so the overlay gets half a
    // second to take it up.
    Wait(0.5f);
    EXPECT_EQ(Focus(), matchStart);
    EXPECT_FLOAT_EQ(m.GetFloat("_MaskType"), 0);
    (void)start;
}

// A change of language reaches the tip on screen, as it reaches every screen's texts.
TEST_F(Tutorial, TipFollowsAChangeOfLanguage) {
    HomeStart();
    GuideCtr::Instance().Guide_HomeButton();
    engine::Text* tip = Find(std::string(kOverlay) + "/tip/tipText")->GetComponent<engine::Text>();
    auto& texts = Zel::CommonData::Instance().LanguageData;
    EXPECT_EQ(tip->text, texts.at(10037).text);
    // A copy, not a reference, since the text object is about to change.
    const std::string english = tip->text;
    // Emptied before loading so that no English line can remain under a key. The table belongs to
    // a singleton and not to this case, which is why the English one is loaded back at the end.
    texts.Clear();
    Zel::TableManager::Instance().LoadTable("Table/language_Chinese", texts);
    Zel::EventCenter::Broadcast(MutiLanguageType::UpdateMutiLanguage);
    EXPECT_EQ(tip->text, texts.at(10037).text);
    EXPECT_NE(tip->text, english);
    texts.Clear();
    Zel::TableManager::Instance().LoadTable("Table/language_English", texts);
}

// --- the hooks ---

struct Flags {
    // The defaults describe a player at the very start of the tutorial, so a row with {} means
    // that state. Rows fill the fields by position, so their order must not change.
    bool guide = true, preview = false, dress = false, lip = false, painted = false, back = false;
};

TEST_F(Tutorial, DressUpHooksRaiseTheirStepAfterTheirDelayByTheFlags) {
    using Hook = void (GuideCtr::*)();
    struct Case {
        const char* name;
        Hook hook;
        Flags flags;
        Heard expect;
    };
    // Preview and dress are set on purpose: with them on, only the tutorial flag can be what keeps
    // a hook silent.
    const Flags off{false, true, true, false, false, false};
    const Flags preview{true, true};
    const Flags dress{true, false, true};
    const Flags dressLip{true, false, true, true};
    const Flags dressPainted{true, false, true, false, true};
    const Flags dressBack{true, false, true, false, false, true};
    // With the preview flag many hooks give ToPreviewButton at once in place of their own step.
    // Without it the hook's own flags decide. DressFirstItem shows the pattern: no flags give
    // DressItem after 0.1 s, a chosen dress gives ToMakeUpButton after 0.1 s, and a dress with
    // painted lips only hides the glow. The two post hooks at the end raise their step even with
    // the tutorial off.
    const std::vector<Case> cases = {
        {"DressFirstItem", &GuideCtr::Guide_DressFirstItemButton, off, {}},
        {"DressFirstItem", &GuideCtr::Guide_DressFirstItemButton, preview, {"ToPreviewButton"}},
        {"DressFirstItem", &GuideCtr::Guide_DressFirstItemButton, {}, {"DressItem@0.1"}},
        {"DressFirstItem", &GuideCtr::Guide_DressFirstItemButton, dress, {"ToMakeUpButton@0.1"}},
        {"DressFirstItem", &GuideCtr::Guide_DressFirstItemButton, dressPainted, {"hide"}},
        {"ToMakeUp", &GuideCtr::Guide_ToMakeUpButton, off, {}},
        {"ToMakeUp", &GuideCtr::Guide_ToMakeUpButton, preview, {"ToPreviewButton"}},
        {"ToMakeUp", &GuideCtr::Guide_ToMakeUpButton, {}, {"ToDressUpButton"}},
        {"ToMakeUp", &GuideCtr::Guide_ToMakeUpButton, dress, {"ToMakeUpButton@0.1"}},
        {"ToMakeUp", &GuideCtr::Guide_ToMakeUpButton, dressPainted, {"hide"}},
        {"ToDressUp", &GuideCtr::Guide_ToDressUpButton, preview, {"ToPreviewButton"}},
        {"ToDressUp", &GuideCtr::Guide_ToDressUpButton, {}, {"ToDressUpButton"}},
        {"ToDressUp", &GuideCtr::Guide_ToDressUpButton, dress, {}},
        {"BigMenuLip", &GuideCtr::Guide_MakeUpBigMenuLip, off, {}},
        {"BigMenuLip", &GuideCtr::Guide_MakeUpBigMenuLip, preview, {"ToPreviewButton"}},
        {"BigMenuLip", &GuideCtr::Guide_MakeUpBigMenuLip, {}, {"ToDressUpButton"}},
        {"BigMenuLip", &GuideCtr::Guide_MakeUpBigMenuLip, dress, {"LipBigMenuItem@0.1"}},
        {"BigMenuLip", &GuideCtr::Guide_MakeUpBigMenuLip, dressLip, {}},
        {"ItemFirst", &GuideCtr::Guide_MakeUpItemFirstButton, preview, {"ToPreviewButton"}},
        {"ItemFirst", &GuideCtr::Guide_MakeUpItemFirstButton, {}, {}},
        {"ItemFirst", &GuideCtr::Guide_MakeUpItemFirstButton, dress, {"MakeUpLipItem@0.1"}},
        {"ItemFirst", &GuideCtr::Guide_MakeUpItemFirstButton, dressLip, {}},
        {"ItemClick", &GuideCtr::Guide_MakeUpItemClick, off, {}},
        {"ItemClick", &GuideCtr::Guide_MakeUpItemClick, preview, {"ToPreviewButton"}},
        {"ItemClick", &GuideCtr::Guide_MakeUpItemClick, {}, {"ToDressUpButton"}},
        {"ItemClick", &GuideCtr::Guide_MakeUpItemClick, dress, {"ToPreviewButton@0.1"}},
        {"DressItemClick", &GuideCtr::Guide_DressItemClick, preview, {"ToPreviewButton"}},
        {"DressItemClick", &GuideCtr::Guide_DressItemClick, dress, {}},
        {"LipDrag", &GuideCtr::Guide_LipDragAni, off, {}},
        {"LipDrag", &GuideCtr::Guide_LipDragAni, preview, {"LipDragAni", "ToPreviewButton"}},
        {"LipDrag", &GuideCtr::Guide_LipDragAni, {true, true, false, false, true}, {"ToPreviewButton"}},
        {"LipDrag", &GuideCtr::Guide_LipDragAni, dress, {"hide", "LipDragAni@0.15"}},
        {"LipDrag", &GuideCtr::Guide_LipDragAni, {}, {}},
        {"LipTool", &GuideCtr::Guide_LipTuMoToolOnPointerDown, off, {}},
        {"LipTool", &GuideCtr::Guide_LipTuMoToolOnPointerDown, dress, {"300"}},
        {"LipTool", &GuideCtr::Guide_LipTuMoToolOnPointerDown, preview, {"300", "ToPreviewButton"}},
        {"ToPreview", &GuideCtr::Guide_ToPreview, dress, {"ToPreviewButton"}},
        {"ToPreview", &GuideCtr::Guide_ToPreview, dressBack, {}},
        {"ToPreview", &GuideCtr::Guide_ToPreview, {}, {}},
        {"BigMenuItem", &GuideCtr::Guide_DressBigMenuItemButton, preview, {"ToPreviewButton"}},
        {"BigMenuItem", &GuideCtr::Guide_DressBigMenuItemButton, {}, {"DressBigMenuItem"}},
        {"BigMenuItem", &GuideCtr::Guide_DressBigMenuItemButton, dress, {}},
        {"HideFx", &GuideCtr::Guide_HideGuideFx, {}, {"hide"}},
        {"HideFx", &GuideCtr::Guide_HideGuideFx, preview, {}},
        {"HideFxAnyWhere", &GuideCtr::Guide_HideGuideFxAnyWhere, preview, {"hide"}},
        {"HideFxAnyWhere", &GuideCtr::Guide_HideGuideFxAnyWhere, off, {}},
        {"Complete", &GuideCtr::Guide_Complete, {}, {"ToPreviewButton"}},
        {"Complete", &GuideCtr::Guide_Complete, off, {}},
        {"Submit", &GuideCtr::Guide_SubmitButton, {}, {"SubmitButton"}},
        {"GoHome", &GuideCtr::Guide_ShowGoHomePanel, {}, {"BackHomeButton"}},
        {"GoHome", &GuideCtr::Guide_ShowGoHomePanel, off, {}},
        {"SendPost", &GuideCtr::Guide_SendPost, off, {"SendPost"}},
        {"HomePost", &GuideCtr::Guide_HomePostButton, off, {"HomePostButton"}},
    };
    for (const Case& c : cases) {
        GuideCtr::Reset();
        // Fetched after the reset, because a reference from before it would point to the old
        // controller.
        GuideCtr& ctr = GuideCtr::Instance();
        PlayerPrefsData::IsGuide(c.flags.guide);
        ctr.isPreviewShow = c.flags.preview;
        ctr.isClickDressitem = c.flags.dress;
        ctr.isClickLipItem = c.flags.lip;
        ctr.isClickLipItemTuMo = c.flags.painted;
        ctr.isBackFromSubmitPanel = c.flags.back;
        heard.clear();
        Mark();
        (ctr.*c.hook)();
        // Twice the longest delay in the table, 0.15 s, so a late step is still counted for its
        // own row and cannot spill into the next.
        Wait(0.3f);
        EXPECT_EQ(heard, c.expect) << c.name << " guide " << c.flags.guide << " preview " << c.flags.preview
                                   << " dress " << c.flags.dress << " lip " << c.flags.lip << " painted "
                                   << c.flags.painted << " back " << c.flags.back;
    }
}

TEST_F(Tutorial, HooksThatSetFlagsAndTheClassifyBroadcast) {
    GuideCtr& ctr = GuideCtr::Instance();
    ctr.Guide_Complete();
    EXPECT_TRUE(ctr.isBackFromSubmitPanel && ctr.isClickDressitem && ctr.isClickLipItem && ctr.isClickLipItemTuMo);
    // Completing marks everything as done except the preview flag, which it leaves alone. That
    // flag is then set by hand so that the reset has all five to clear.
    EXPECT_FALSE(ctr.isPreviewShow);
    ctr.isPreviewShow = true;
    ctr.Guid_Reset();
    EXPECT_FALSE(ctr.isBackFromSubmitPanel || ctr.isClickDressitem || ctr.isClickLipItem || ctr.isClickLipItemTuMo ||
                 ctr.isPreviewShow);
    ctr.Guide_LipTuMoToolOnPointerDown();
    EXPECT_TRUE(ctr.isClickLipItemTuMo);

    std::vector<std::pair<BigEquipType, ClassifyType>> classified;
    auto token = Zel::EventCenter::AddListener(GameEventType::ClassifyItem,
                                               [&](BigEquipType t, ClassifyType k) { classified.emplace_back(t, k); });
    GameManager::Instance()->currentBigtype = BigEquipType::Lip;
    // Neither number is 102, the theme the tutorial sets, so the change can be seen.
    GameManager::Instance()->CountryID = 5;
    GameManager::Instance()->themeID = 7;
    ctr.Guide_ToClassifyCLoset();
    ctr.GUide_SetCountryAndTheme();
    PlayerPrefsData::IsGuide(false);
    ctr.Guide_ToClassifyCLoset();
    GameManager::Instance()->CountryID = 5;
    ctr.GUide_SetCountryAndTheme();
    // Disconnected before the checks because the handler writes to a local vector. The single
    // entry shows that the second call, with the tutorial off, broadcast nothing.
    token.Disconnect();
    ASSERT_EQ(classified.size(), 1u);
    EXPECT_EQ(classified[0].first, BigEquipType::Lip);
    EXPECT_EQ(classified[0].second, ClassifyType::closet);
    // The country was put back to 5 between the two calls, so a 5 here means that the call outside
    // the tutorial changed nothing. The theme still has the value from the first call.
    EXPECT_EQ(GameManager::Instance()->CountryID, 5);
    EXPECT_EQ(GameManager::Instance()->themeID, 102);
}

TEST_F(Tutorial, OutsideTheTutorialNothingIsRaisedAndThePreviewNeedsTwoItems) {
    GuideCtr& ctr = GuideCtr::Instance();
    EXPECT_EQ(ctr.Guide_SetDefaultClothCount(), 1);
    EXPECT_EQ(ctr.Guide_Player_Score(), 82);
    PlayerPrefsData::IsGuide(false);
    // Only hooks that depend on the tutorial flag belong here. Guide_SendPost and
    // Guide_HomePostButton raise without it and would fail the check for silence.
    const std::vector<void (GuideCtr::*)()> firstRun = {&GuideCtr::GUide_SetCountryAndTheme,
                                                        &GuideCtr::Guide_HomeButton,
                                                        &GuideCtr::Guide_MatchButton,
                                                        &GuideCtr::Guide_DressClosetButton,
                                                        &GuideCtr::Guide_DressFirstItemButton,
                                                        &GuideCtr::Guide_ToMakeUpButton,
                                                        &GuideCtr::Guide_HideGuideFx,
                                                        &GuideCtr::Guide_ToDressUpButton,
                                                        &GuideCtr::Guide_ToClassifyCLoset,
                                                        &GuideCtr::Guide_MakeUpBigMenuLip,
                                                        &GuideCtr::Guide_HideGuideFxAnyWhere,
                                                        &GuideCtr::Guide_MakeUpItemFirstButton,
                                                        &GuideCtr::Guide_MakeUpItemClick,
                                                        &GuideCtr::Guide_DressItemClick,
                                                        &GuideCtr::Guide_LipDragAni,
                                                        &GuideCtr::Guide_LipTuMoToolOnPointerDown,
                                                        &GuideCtr::Guide_ToPreview,
                                                        &GuideCtr::Guide_DressBigMenuItemButton,
                                                        &GuideCtr::Guide_SubmitButton,
                                                        &GuideCtr::Guide_ShowGoHomePanel,
                                                        &GuideCtr::Guide_Complete,
                                                        &GuideCtr::Guid_Reset};
    // The five bits cover all 32 combinations of the five flags. For example, mask 10 is 8 + 2 and
    // sets isClickLipItemTuMo and isClickDressitem.
    for (int mask = 0; mask < 32; ++mask) {
        GuideCtr::Reset();
        GuideCtr& fresh = GuideCtr::Instance();
        fresh.isPreviewShow = mask & 1;
        fresh.isClickDressitem = mask & 2;
        fresh.isClickLipItem = mask & 4;
        fresh.isClickLipItemTuMo = mask & 8;
        fresh.isBackFromSubmitPanel = mask & 16;
        for (auto hook : firstRun) (fresh.*hook)();
        // Among the hooks just run are some that set these flags inside the tutorial and one that
        // clears them, so unchanged values show that those hooks do nothing outside it.
        EXPECT_EQ(fresh.isClickLipItemTuMo, bool(mask & 8));
        EXPECT_EQ(fresh.isClickDressitem, bool(mask & 2));
    }
    // One wait is enough for all rounds, since every delayed step would have come due by its end.
    Wait(0.3f);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_EQ(GuideCtr::Instance().Guide_SetDefaultClothCount(), 2);
    EXPECT_EQ(GuideCtr::Instance().Guide_Player_Score(), 82);
}

TEST_F(Tutorial, StoryAndStudioHooksActUntilTheirTutorialIsSaved) {
    GuideCtr& ctr = GuideCtr::Instance();
    // Starts true so that the check below also fails if the end step is never raised. The listener
    // reads the flag at the moment of the raise, which shows that the raise comes before the save.
    bool savedAtRaise = true;
    auto token = Zel::EventCenter::AddListener(GuideType::GuideStep, [&](GuideType s) {
        if (s == GuideType::story_Guide_End) savedAtRaise = PlayerPrefsData::Guide_Story_Completed();
    });
    ctr.Guide_story_LevelSelect();
    ctr.Guide_story_ChapterSelect();
    ctr.Guide_story_ClickPlot();
    ctr.Guide_story_End();
    token.Disconnect();
    EXPECT_FALSE(savedAtRaise);
    EXPECT_TRUE(PlayerPrefsData::Guide_Story_Completed());
    EXPECT_EQ(heard, (Heard{"story_Guide_LevelSelect", "story_Guide_ChapterSelect", "story_Guide_ClickPlot",
                            "story_Guide_End"}));
    Step(2);
    EXPECT_FALSE(PanelOpen());  // the story's end closes the overlay
    heard.clear();
    // The end comes first this time, so a second end is shown to be silent as well and not only
    // the steps before it.
    ctr.Guide_story_End();
    ctr.Guide_story_LevelSelect();
    ctr.Guide_story_ChapterSelect();
    ctr.Guide_story_ClickPlot();
    EXPECT_TRUE(heard.empty());

    // The studio's end raises on every start from the picker until the face spa saves its flag.
    ctr.Guide_Studio_end();
    ctr.Guide_Studio_end();
    EXPECT_EQ(heard, (Heard{"studio_end", "studio_end"}));
    PlayerPrefsData::Guide_Studio_Completed(true);
    ctr.Guide_Studio_end();
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
