/*
 * Checks how panels open, close, expire and queue by running a headless app around a panel
 * controller. Probe panels append each life step to a shared log, so a test opens or closes a
 * panel, steps game time and compares the log, the registry and weak references with what should
 * have happened. Each GameRun builds a fresh start scene and resets the singletons when it ends,
 * while the panel types registered by the fixture are used across runs. Time advances only through
 * Step and Wait, which makes the waits around the five-second expiry exact to a frame.
 */
#include "framework/PanelController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/EventCenter.h"
#include "framework/ToastTip.h"

using paneltest::FakeLoader;
using paneltest::GameRun;
using Zel::CacheType;
using Zel::EventCenter;
using Zel::PanelArgs;
using Zel::PanelBase;
using Zel::PanelController;
using Zel::PanelEventType;

namespace {

// Global because the controller creates the panels from their registered types, leaving a test no
// constructor through which to hand them a log. SetUp empties it for each test; a test that wants
// only later steps clears it by hand.
std::vector<std::string> g_steps;

// A screen that writes down each life step it reaches.
template <CacheType Policy, char Tag>
struct Probe : PanelBase {
    std::string tag() const { return std::string(1, Tag); }
    void OnInit() override {
        // The path, policy and layer are set here because OnInit runs before the template is
        // instantiated. By the time of Inited, panelTransform is already usable, as SelfCloser
        // shows.
        templatePath = "Test/Panel";
        cacheType = Policy;
        panelOrder = Zel::PanelOrder::CanvasWindows;
        g_steps.push_back(tag() + ".OnInit");
    }
    void Inited() override { g_steps.push_back(tag() + ".Inited"); }
    void OnShow(const PanelArgs& para) override {
        // No arguments give "A.OnShow" and the argument "hi" gives "A.OnShow:hi". The cast needs
        // an exact std::string and throws on a string literal, which is why callers wrap their
        // text.
        g_steps.push_back(tag() + ".OnShow" + (para.empty() ? "" : ":" + std::any_cast<std::string>(para[0])));
    }
    void OnClosing() override { g_steps.push_back(tag() + ".OnClosing"); }
    void OnClosed() override { g_steps.push_back(tag() + ".OnClosed"); }
};
using RealA = Probe<CacheType::RealTime, 'A'>;
using RealB = Probe<CacheType::RealTime, 'B'>;
using RealC = Probe<CacheType::RealTime, 'C'>;
using Cached = Probe<CacheType::Cache, 'K'>;
using Kept = Probe<CacheType::Always, 'L'>;

// Closes itself from its own button's click handler and goes on using itself afterwards.
struct SelfCloser : PanelBase {
    // Filled in only after Close has returned inside the handler, so a non-empty value proves that
    // the handler ran to its end.
    std::string seenAfterClose;
    engine::Connection click;
    void OnInit() override { templatePath = "Test/Panel"; }
    void Inited() override {
        auto* button = panelTransform->Find("Body/Button")->GetComponent<engine::Button>();
        click = button->onClick.Add([this] {
            Close();
            // Reads both the instance and its canvas group after the close. This holds only
            // because destruction waits for the end of the frame.
            seenAfterClose = panelTransform->name() + " alpha " + std::to_string(int(canvasGroup->alpha));
        });
    }
};

struct NoTemplate : PanelBase {
    void OnInit() override { templatePath = "Test/Missing"; }
};
// Its template exists but has no CanvasGroup on the root, so unlike NoTemplate it gets past
// loading.
struct NoGroup : PanelBase {
    void OnInit() override { templatePath = "Test/NoGroup"; }
};
// Opened through the slow path with its two half-second waits.
struct Slow : PanelBase {
    void OnInit() override {
        templatePath = "Test/Panel";
        // Chooses the slow path. No panelOrder is set, so the default layer applies, which the
        // loading test expects to be Canvas.
        isLoading = true;
    }
    void Inited() override { g_steps.push_back("Slow.Inited"); }
    void OnShow(const PanelArgs&) override { g_steps.push_back("Slow.OnShow"); }
};

struct Panels : ::testing::Test {
    // Registration comes before any GameRun and must outlast one: the cache policy test opens
    // panels by name in its second and third runs, after the previous run has reset the
    // controller.
    void SetUp() override {
        g_steps.clear();
        PanelController::Register<RealA>("Tests.RealA");
        PanelController::Register<RealB>("Tests.RealB");
        PanelController::Register<RealC>("Tests.RealC");
        PanelController::Register<Cached>("Tests.Cached");
        PanelController::Register<Kept>("Tests.Kept");
        PanelController::Register<SelfCloser>("Tests.SelfCloser");
        PanelController::Register<NoTemplate>("NoTemplate");
        PanelController::Register<NoGroup>("NoGroup");
        PanelController::Register<Slow>("Tests.Slow");
    }
    int Count(const std::string& step) const {
        int n = 0;
        // Adds one per exact match, so "A.OnShow" does not count "A.OnShow:hi".
        for (auto& s : g_steps) n += s == step;
        return n;
    }
};

}  // namespace

TEST_F(Panels, StartUpFindsTheFourLayersAndOpensOnTheChosenOne) {
    GameRun game;
    auto& pc = game.panels();
    // Asserted rather than expected, because the next lines dereference it.
    ASSERT_TRUE(pc.root);
    EXPECT_EQ(pc.root->name(), "CanvasRoot");
    for (auto [order, name] : {std::pair{Zel::PanelOrder::Canvas, "Canvas"},
                               {Zel::PanelOrder::CanvasEffect, "CanvasEffect"},
                               {Zel::PanelOrder::CanvasWindows, "CanvasWindows"},
                               {Zel::PanelOrder::CanvasTips, "CanvasTips"}}) {
        ASSERT_NE(pc.Layer(order), nullptr) << name;
        EXPECT_EQ(pc.Layer(order)->name(), name);
    }
    PanelBase& a = pc.Open<RealA>({std::string("hi")});
    EXPECT_EQ(g_steps, (std::vector<std::string>{"A.OnInit", "A.Inited", "A.OnShow:hi"}));
    // The panel component sits on the shared canvas root, while its visible instance is a separate
    // clone under a layer. Destroying a panel therefore has to remove two things, the component
    // and the clone.
    EXPECT_EQ(&a.object(), pc.root.get());
    EXPECT_EQ(a.panelTransform->parent(), pc.Layer(Zel::PanelOrder::CanvasWindows));
    EXPECT_EQ(a.panelTransform->name(), "Panel(Clone)");
    EXPECT_EQ(a.canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(a.canvasGroup->blocksRaycasts);
    EXPECT_EQ(pc.GetPanel("Tests.RealA"), &a);

    // Opening an open screen shows it again with the new arguments and puts it on top.
    pc.Open<RealB>();
    // B was added after A in the same layer, so A has index 0 and B index 1. Reopening A moves it
    // to the end, index 1, where it draws last.
    EXPECT_EQ(a.panelTransform->siblingIndex(), 0u);
    g_steps.clear();
    EXPECT_EQ(&pc.Open<RealA>({std::string("again")}), &a);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"A.OnShow:again"}));
    EXPECT_EQ(a.panelTransform->siblingIndex(), 1u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(Panels, EachCachePolicyThroughCloseAndReopenWithinAndAfterFiveSeconds) {
    struct Case {
        std::string name;
        bool reusedWithin5s;     // reopened 2 s after the close: the same component
        bool registeredAfter5s;  // still registered 6 s after a close
    } cases[] = {
        {"Tests.RealA", false, false},
        {"Tests.Cached", true, false},
        {"Tests.Kept", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun game;
        auto& pc = game.panels();
        // A Ref turns false once its object is destroyed, so the test can detect destruction
        // without touching a dead pointer.
        engine::Ref<PanelBase> first(&pc.Open(c.name));
        pc.Close(c.name);
        // Closing hides the panel at once under every policy. Even the RealTime panel can still be
        // read here, since no frame has ended yet.
        EXPECT_EQ(first->canvasGroup->alpha, 0.0f);
        EXPECT_FALSE(first->canvasGroup->blocksRaycasts);
        // False for two different reasons: a RealTime panel has left the registry, while the other
        // two are still registered but marked as caching.
        EXPECT_FALSE(game.IsOpen(c.name));
        game.Wait(2);
        EXPECT_EQ(static_cast<bool>(first), c.reusedWithin5s);
        engine::Ref<PanelBase> second(&pc.Open(c.name));
        EXPECT_EQ(second == first, c.reusedWithin5s);
        EXPECT_TRUE(game.IsOpen(c.name));
        EXPECT_EQ(second->canvasGroup->alpha, 1.0f);
        // The pending expiry of the first close finds the panel open again and leaves it.
        game.Wait(6);
        // The close was at 0 s, the reopening at 2 s and the time is now 8 s, so the first close's
        // expiry at 5 s has passed while the panel was open.
        EXPECT_TRUE(second) << "an open panel is never destroyed";
        EXPECT_TRUE(game.IsOpen(c.name));

        pc.Close(c.name);
        game.Wait(6);
        EXPECT_EQ(pc.GetPanel(c.name) != nullptr, c.registeredAfter5s);
        EXPECT_EQ(static_cast<bool>(second), c.registeredAfter5s);
        // Only the Always panel comes back as the same component; for the other two policies a new
        // one is built.
        engine::Ref<PanelBase> third(&pc.Open(c.name));
        EXPECT_EQ(third == second, c.registeredAfter5s);
    }
}

TEST_F(Panels, ACachedPanelClosedTwiceGoesFiveSecondsAfterTheFirstClose) {
    GameRun game;
    auto& pc = game.panels();
    engine::Ref<PanelBase> panel(&pc.Open<Cached>());
    pc.Close("Tests.Cached");
    game.Wait(1);
    pc.Open<Cached>();
    game.Wait(1);
    pc.Close("Tests.Cached");
    // Closed at 0 s, reopened at 1 s and closed again at 2 s, so this wait ends at 4.8 s, just
    // before the first expiry.
    game.Wait(2.8f);
    EXPECT_TRUE(panel);
    game.Wait(0.4f);  // 5 s after the first close
    // At 5.2 s the panel is gone although its second close is only 3.2 s old. Reopening does not
    // cancel the first expiry, which finds the panel cached again and destroys it.
    EXPECT_FALSE(panel);
    EXPECT_EQ(pc.GetPanel("Tests.Cached"), nullptr);
    // Still one, which proves that the reopening at 1 s reused the cached panel.
    EXPECT_EQ(Count("K.OnInit"), 1);
    pc.Open<Cached>();
    EXPECT_EQ(Count("K.OnInit"), 2);
}

TEST_F(Panels, EveryCloseThroughTheBaseBroadcastsPanelCloseTwice) {
    GameRun game;
    auto& pc = game.panels();
    auto* probe = &game.app->scene().Create("Probe").AddComponent<engine::CanvasGroup>();
    std::vector<std::string> heard;
    EventCenter::AddListener<PanelEventType::PanelClose>(probe, [&](std::string name) {
        // A RealTime panel is already unregistered, but its objects still live until the frame's end.
        PanelBase* registered = pc.GetPanel(name);
        heard.push_back(name + (registered ? " registered" : " gone"));
    }).Release();
    engine::Ref<PanelBase> a(&pc.Open<RealA>());
    engine::Ref<engine::SceneObject> instance = a->panelTransform;
    pc.Close("Tests.RealA");
    // Both entries say "gone", so the name leaves the registry before the first of the two
    // broadcasts.
    EXPECT_EQ(heard, (std::vector<std::string>{"Tests.RealA gone", "Tests.RealA gone"}));
    EXPECT_EQ(g_steps, (std::vector<std::string>{"A.OnInit", "A.Inited", "A.OnShow", "A.OnClosing", "A.OnClosed"}));
    EXPECT_TRUE(a) << "freed only in the frame's end sweep";
    game.Step();
    EXPECT_FALSE(a);
    // The clone is swept in the same frame as the component, though the two belong to different
    // objects.
    EXPECT_FALSE(instance);

    // A kept panel closed twice runs the close steps and both broadcasts each time.
    heard.clear();
    pc.Open<Kept>();
    pc.Close("Tests.Kept");
    pc.Close("Tests.Kept");
    // Two closes with two broadcasts each give four entries. Closing an already closed kept panel
    // is not skipped.
    EXPECT_EQ(heard, std::vector<std::string>(4, "Tests.Kept registered"));
    EXPECT_EQ(Count("L.OnClosed"), 2);

    // Closing a name nobody registered says nothing.
    heard.clear();
    // SetUp did register this type; what is absent is a live panel under the name.
    pc.Close("Tests.RealB");
    EXPECT_TRUE(heard.empty());
}

TEST_F(Panels, APanelClosingItselfFromItsOwnHandlerStaysUsableUntilTheFrameEnds) {
    GameRun game;
    auto& pc = game.panels();
    int broadcasts = 0;
    auto* probe = &game.app->scene().Create("Probe").AddComponent<engine::CanvasGroup>();
    EventCenter::AddListener<PanelEventType::PanelClose>(probe, [&](std::string) { ++broadcasts; }).Release();
    // The downcast is valid because Open<SelfCloser> creates exactly this type.
    auto& panel = static_cast<SelfCloser&>(pc.Open<SelfCloser>());
    engine::Ref<PanelBase> ref(&panel);
    // Runs the handler synchronously, so Close happens while the button's own signal is still
    // being invoked.
    panel.panelTransform->Find("Body/Button")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(panel.seenAfterClose, "Panel(Clone) alpha 0");
    EXPECT_EQ(broadcasts, 2);
    // SelfCloser sets no cacheType, so this also shows that the default policy unregisters at
    // once, as RealTime does.
    EXPECT_EQ(pc.GetPanel("Tests.SelfCloser"), nullptr);
    game.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(Panels, TheOpenQueueOpensEachPanelAsThePreviousOneCloses) {
    GameRun game;
    auto& pc = game.panels();
    pc.OpenPanels({{"Tests.RealA", {}}, {"Tests.RealB", {}}, {"Tests.RealC", {}}});
    EXPECT_TRUE(game.IsOpen("Tests.RealA"));
    EXPECT_FALSE(game.IsOpen("Tests.RealB"));
    // The next panel opens inside Close itself, through the close broadcast, so no frame has to
    // pass before the checks.
    pc.Close("Tests.RealA");
    EXPECT_TRUE(game.IsOpen("Tests.RealB"));
    EXPECT_FALSE(game.IsOpen("Tests.RealC"));
    pc.Close("Tests.RealB");
    EXPECT_TRUE(game.IsOpen("Tests.RealC"));
    pc.Close("Tests.RealC");
    EXPECT_TRUE(pc.openQueue->empty());
    EXPECT_TRUE(pc.panels.empty());
    // Each close broadcasts twice, yet each panel was created only once.
    EXPECT_EQ(Count("A.OnInit") + Count("B.OnInit") + Count("C.OnInit"), 3);

    // (A, A): the second broadcast of the first close takes the second A off the queue at once.
    g_steps.clear();
    // The list is shared with the controller, which removes entries from this very vector, so the
    // test can watch it shrink.
    auto queue = std::make_shared<std::vector<Zel::PanelItem>>(
        std::vector<Zel::PanelItem>{{"Tests.RealA", {}}, {"Tests.RealA", {}}});
    pc.OpenPanels(queue);
    // The first A is already open but stays in the queue until it closes, hence two entries and
    // not one.
    EXPECT_EQ(queue->size(), 2u);
    pc.Close("Tests.RealA");
    EXPECT_TRUE(game.IsOpen("Tests.RealA"));
    EXPECT_TRUE(queue->empty());
    EXPECT_EQ(Count("A.OnInit"), 2);
    pc.Close("Tests.RealA");
    // The queue was already empty, so closing the second A opens nothing more.
    EXPECT_EQ(Count("A.OnInit"), 2);
}

TEST_F(Panels, DestroyingAPanelReleasesTheBundles) {
    {
        // Scoped so that this run ends before the next one starts, since both use the same
        // singletons and loader counters.
        GameRun game;
        auto& pc = game.panels();
        EXPECT_EQ(FakeLoader::inits, 1);
        pc.Open<RealA>();
        pc.Open<Cached>();
        pc.Close("Tests.RealA");
        // A RealTime panel asks for the unload during Close. The cached one asks only when it
        // expires, between 4.8 s and 5.2 s below.
        EXPECT_EQ(FakeLoader::unloads, 1);
        pc.Close("Tests.Cached");
        game.Wait(4.8f);
        EXPECT_EQ(FakeLoader::unloads, 1);
        game.Wait(0.4f);
        EXPECT_EQ(FakeLoader::unloads, 2);
    }
    // Before the start sequence installs a loader, a destruction has nothing to release.
    GameRun bare(false);
    bare.panels().Open<RealA>();
    bare.panels().Close("Tests.RealA");
    bare.Step();
    EXPECT_EQ(bare.panels().GetPanel("Tests.RealA"), nullptr);
    EXPECT_EQ(FakeLoader::unloads, 0);
}

TEST_F(Panels, FailedOpensLeaveNothingRegistered) {
    GameRun game;
    auto& pc = game.panels();
    // An unknown name is the caller's mistake and gives invalid_argument; a known panel whose
    // template cannot be loaded gives runtime_error.
    EXPECT_THROW(pc.Open("Tests.Unknown"), std::invalid_argument);
    EXPECT_THROW(pc.Open<NoTemplate>(), std::runtime_error);
    EXPECT_EQ(pc.GetPanel("NoTemplate"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Test/Missing"));
    EXPECT_EQ(PanelController::NameOf<Zel::ToastTip>(), "Zel.ToastTip");
    // A template without a canvas group on its root fails at the first show.
    EXPECT_THROW(pc.Open<NoGroup>(), std::runtime_error);
}

TEST_F(Panels, ALoadingPanelIsRegisteredAndShownOnlyAfterItsWaits) {
    GameRun game;
    auto& pc = game.panels();
    PanelBase& slow = pc.Open<Slow>();
    // The instance is already in its layer while GetPanel still returns null, so until the waits
    // end the returned reference is the way to reach the panel.
    EXPECT_EQ(slow.panelTransform->parent(), pc.Layer(Zel::PanelOrder::Canvas));
    EXPECT_EQ(pc.GetPanel("Tests.Slow"), nullptr);
    // 0.6 s passes the first half-second wait, which leads to Inited. The next 0.5 s brings the
    // total to 1.1 s, past the second wait, and only then is the panel shown and registered.
    game.Wait(0.6f);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Slow.Inited"}));
    EXPECT_EQ(pc.GetPanel("Tests.Slow"), nullptr);
    game.Wait(0.5f);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Slow.Inited", "Slow.OnShow"}));
    EXPECT_EQ(pc.GetPanel("Tests.Slow"), &slow);
}

TEST_F(Panels, AClickHandlerPressesTheButtonFromItsOwnScaleAndThenRuns) {
    GameRun game;
    PanelBase& a = game.panels().Open<RealA>();
    engine::SceneObject* object = a.panelTransform->Find("Body/Button");
    // An uneven scale tells the button's own scale apart from a fixed 1, and shows which axis the
    // animation takes as its base.
    object->rect().SetLocalScale(engine::Vec3{2, 1, 1});
    int clicks = 0;
    a.OnClickEventForButton(*object->GetComponent<engine::Button>(), [&] { ++clicks; });
    object->GetComponent<engine::Button>()->onClick.Invoke();
    float lowest = 2;
    for (int i = 0; i < 6; ++i) {
        game.Step(1, 0.02f);
        lowest = std::min(lowest, object->rect().localScale().x);
    }
    // The press shrinks to nine tenths of the x scale: 2 * 0.9 = 1.8. Starting from 1 it would
    // reach 0.9. The tolerance allows for sampling once per 0.02 s frame.
    EXPECT_NEAR(lowest, 1.8f, 0.05f);
    EXPECT_NEAR(object->rect().localScale().y, 1.8f, 0.1f) << "uniform";
    // After 6 * 0.02 = 0.12 s the callback has not run yet; it waits for the animation and has run
    // once by 0.28 s.
    EXPECT_EQ(clicks, 0);
    game.Step(8, 0.02f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(object->rect().localScale().x, 2);
    // y began at 1 but ends at 2, because the x scale is applied to all axes.
    EXPECT_FLOAT_EQ(object->rect().localScale().y, 2);
}
