/*
 * Checks how scene objects and their components live, are found and are freed, and how the current
 * App follows the apps that exist. Recorder components write their life steps to one shared list,
 * which the tests compare with the exact order they expect. Destroy marks an object, and the sweep
 * at the end of App::Step frees it, so many checks come in pairs, before and after a step. Path
 * lookups already skip a marked object, while a Ref to it stays valid until the sweep. The last
 * tests build their own App, because they check its teardown, start scene, focus or place as the
 * current app.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StartScene.h"
#include "engine/anim/Invoke.h"
#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Shared by the recorders of the running test. It must be null or point to a live list, since life
// steps can still arrive while an App is being destroyed.
std::vector<std::string>* g_events = nullptr;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Note(const char* step) {
        if (g_events) g_events->push_back(tag + ":" + step);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct SceneFixture : ::testing::Test {
    std::vector<std::string> events;
    App app;
    void SetUp() override {
        g_events = &events;
        Log::Clear();
    }
    // The app member is destroyed after TearDown, so clearing the pointer here keeps the final
    // disable and destroy steps from being recorded.
    void TearDown() override { g_events = nullptr; }
};

}  // namespace

TEST_F(SceneFixture, LifeStepsRunInOrderAndFollowTheActiveFlag) {
    auto& obj = app.scene().Create("A");
    obj.AddComponent<Recorder>("a");
    EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:enable"}));
    // The first step runs start and update in the same frame; the second adds just an update.
    // Creation and enabling were already done inside AddComponent.
    app.Step(0.1f);
    app.Step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update", "a:update"}));

    events.clear();
    obj.SetActive(false);
    app.Step(0.1f);
    obj.SetActive(true);
    app.Step(0.1f);
    // The inactive frame adds no update, and switching back on enables again without a second
    // start.
    EXPECT_EQ(events, (std::vector<std::string>{"a:disable", "a:enable", "a:update"}));

    // A component added to an inactive object is created at once but only enabled and started
    // once the object is active.
    events.clear();
    auto& hidden = app.scene().Create("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>("h");
    app.Step(0.1f);
    // Hidden is still inactive after the step, so "h" has no enable or start; the one update
    // belongs to "a" from the first part.
    EXPECT_EQ(events, (std::vector<std::string>{"h:create", "a:update"}));
}

TEST_F(SceneFixture, DestroyFromOwnUpdateFreesAtFrameEndAndNullsRefs) {
    struct SelfDestroyer : Recorder {
        SelfDestroyer() : Recorder("d") {}
        void OnUpdate() override {
            Destroy(object());
            // Noted after the Destroy call on purpose: the component must still be usable for the
            // rest of its own update.
            Note("update");
        }
    };
    auto& doomed = app.scene().Create("Doomed");
    auto& child = app.scene().Create("Child", &doomed);
    auto& comp = doomed.AddComponent<SelfDestroyer>();
    Ref<SceneObject> refObj = &doomed, refChild = &child;
    Ref<Component> refComp = &comp;

    struct Watcher : Component {
        Ref<SceneObject> target;
        bool sawAlive = false;
        // Keeps the first sighting, because target turns null at the end of that same frame and a
        // later update would overwrite the result.
        void OnUpdate() override { sawAlive = sawAlive || target.get() != nullptr; }
    };
    // Updated after the doomed object in the same frame: the object must still be there.
    auto& w = app.scene().Create("Watcher").AddComponent<Watcher>();
    w.target = refObj;

    app.Step(0.1f);
    EXPECT_TRUE(w.sawAlive);
    EXPECT_FALSE(refObj);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refComp);
    EXPECT_EQ(app.scene().Find("Doomed"), nullptr);
    // Disable and destroy come after the update that asked for them, which shows that they wait
    // for the frame's end.
    EXPECT_EQ(events,
              (std::vector<std::string>{"d:create", "d:enable", "d:start", "d:update", "d:disable", "d:destroy"}));
    // Nothing more reaches it.
    app.Step(0.1f);
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(SceneFixture, ReachingThroughARefWhoseObjectIsGoneThrowsANamedErrorTheGuardLogs) {
    struct Plain : Object {
        int value = 3;
    };
    auto plain = std::make_unique<Plain>();
    Ref<Plain> plainRef = plain.get();
    auto& doomed = app.scene().Create("Doomed");
    Ref<SceneObject> objectRef = &doomed;
    EXPECT_EQ(plainRef->value, 3);
    EXPECT_EQ((*objectRef).name(), "Doomed");
    // The two kinds of object go away differently: a plain Object is gone as soon as its owner
    // deletes it, while the scene object needs the Step below to be swept.
    plain.reset();
    Destroy(doomed);
    app.Step(0.1f);

    const std::vector<std::pair<const char*, std::function<void()>>> reaches{
        {"plain ->", [&] { (void)plainRef->value; }},
        {"plain *", [&] { (void)(*plainRef).value; }},
        {"scene ->", [&] { (void)objectRef->name(); }},
        {"never set", [] { (void)Ref<SceneObject>()->name(); }},
    };
    // Each access runs twice, once bare to see the exception type and once through Guard, which
    // must swallow it, return false and log the label in front of the error name. Clearing the log
    // between rounds stops an earlier entry from satisfying the check.
    for (const auto& [where, reach] : reaches) {
        EXPECT_THROW(reach(), GoneObjectError) << where;
        Log::Clear();
        EXPECT_FALSE(Guard(where, reach)) << where;
        EXPECT_TRUE(Log::Contains(std::string(where) + ": GoneObjectError", LogLevel::Error)) << where;
    }
}

TEST_F(SceneFixture, ADelayedCallReachingAGoneObjectIsLoggedAndTheFrameGoesOn) {
    auto& host = app.scene().Create("Host").AddComponent<Recorder>("h");
    auto& doomed = app.scene().Create("Doomed");
    Ref<SceneObject> target = &doomed;
    bool after = false;
    // The Ref is captured by value, so the callback keeps its own handle and finds it empty at 0.2
    // s, after the first frame's sweep has freed the object. The host is a different object and
    // stays alive, so the second call at 0.3 s must still run although the first one threw.
    Invoke(host, 0.2f, [target] { target->SetActive(false); });
    Invoke(host, 0.3f, [&after] { after = true; });
    Destroy(doomed);
    for (int i = 0; i < 5; ++i) app.Step(0.1f);
    EXPECT_TRUE(Log::Contains("GoneObjectError", LogLevel::Error));
    EXPECT_TRUE(after);
}

TEST_F(SceneFixture, ExceptionInOneUpdateIsLoggedAndOthersStillUpdate) {
    struct Thrower : Component {
        void OnUpdate() override { throw std::runtime_error("boom in update"); }
    };
    app.scene().Create("Bad").AddComponent<Thrower>();
    app.scene().Create("Good").AddComponent<Recorder>("g");
    app.Step(0.1f);
    app.Step(0.1f);
    EXPECT_TRUE(Log::Contains("boom in update", LogLevel::Error));
    // The log must also name the object whose component threw, so that the faulty one can be
    // found.
    EXPECT_TRUE(Log::Contains("Bad"));
    // Two frames give two updates, although "Bad" was created earlier and throws in both of them.
    EXPECT_EQ(std::count(events.begin(), events.end(), "g:update"), 2);
}

TEST_F(SceneFixture, FindByPathByActiveNameAndComponents) {
    auto& a = app.scene().Create("A");
    auto& b = app.scene().Create("B", &a);
    auto& c = app.scene().Create("C", &b);
    c.AddComponent<Recorder>("c");
    b.AddComponent<Recorder>("b");
    EXPECT_EQ(app.scene().Find("A/B/C"), &c);
    EXPECT_EQ(a.Find("B/C"), &c);
    EXPECT_EQ(app.scene().Find("A/X"), nullptr);
    EXPECT_EQ(app.scene().FindActive("C"), &c);
    EXPECT_EQ(a.FindComponents<Recorder>().size(), 2u);
    // The recorder on B wins although the one on C was added first: the search goes down from A
    // and meets B before C. The parent search starts at the object itself, so C finds its own
    // recorder.
    EXPECT_EQ(a.GetComponentInChildren<Recorder>()->tag, "b");
    EXPECT_EQ(c.GetComponentInParent<Recorder>()->tag, "c");

    b.SetActive(false);
    // C itself was not switched off; an inactive ancestor is enough to hide it from FindActive and
    // from the component search that leaves out inactive objects.
    EXPECT_EQ(app.scene().FindActive("C"), nullptr);
    EXPECT_EQ(app.scene().Find("A/B/C"), &c);  // paths reach inactive objects
    EXPECT_EQ(a.FindComponents<Recorder>(false).size(), 0u);
    EXPECT_EQ(app.scene().FindComponents<Recorder>(true).size(), 2u);
}

TEST_F(SceneFixture, RequireFindsAChildOrThrowsNamingOwnerAndPath) {
    auto& a = app.scene().Create("A");
    auto& b = app.scene().Create("B", &a);
    auto& c = app.scene().Create("C", &b);
    EXPECT_EQ(&a.Require("B/C", "Panel"), &c);
    struct Case {
        const char* path;
        const char* message;
    };
    // The message holds the whole path that was asked for, even when its first part exists: for
    // "B/X" it is B/X and not just X.
    for (const Case& k :
         {Case{"B/X", "Panel: no \"B/X\" in the template"}, Case{"X", "Panel: no \"X\" in the template"}}) {
        try {
            a.Require(k.path, "Panel");
            ADD_FAILURE() << k.path << " was found";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
    }
    app.scene().Destroy(c);  // an object waiting for the sweep is gone for paths already
    EXPECT_THROW(a.Require("B/C", "Panel"), std::runtime_error);
}

TEST_F(SceneFixture, PathSegmentHashNNamesTheNthChild) {
    // A strip whose cells share one name, as pooled cells do.
    auto& strip = app.scene().Create("Strip");
    auto& viewport = app.scene().Create("Viewport", &strip);
    auto& content = app.scene().Create("Content", &viewport);
    auto& first = app.scene().Create("Cell", &content);
    auto& second = app.scene().Create("Cell", &content);
    auto& third = app.scene().Create("Cell", &content);
    app.scene().Create("Icon", &second);
    auto& named = app.scene().Create("#0", &strip);  // a name that looks like an index: the index wins
    struct Case {
        const char* path;
        SceneObject* want;
    };
    // Indexes start at 0 and count children in sibling order, so "#3" among three cells finds
    // nothing. A "#" without a valid number, or with one too large to hold, gives null and does
    // not fall back to some child.
    for (const Case& c : std::vector<Case>{
             {"Strip/Viewport/Content/#0", &first},
             {"Strip/Viewport/Content/#1", &second},
             {"Strip/Viewport/Content/#2", &third},
             {"Strip/Viewport/Content/#3", nullptr},
             {"Strip/#0/Content/#1/Icon", second.child(0)},
             {"#0/Viewport", &viewport},  // from the top of the scene too
             {"Strip/#0", &viewport},
             {"Strip/#1", &named},
             {"Strip/#x", nullptr},
             {"Strip/#", nullptr},
             {"Strip/Viewport/Content/#99999999999999999999", nullptr},
         })
        EXPECT_EQ(app.scene().Find(c.path), c.want) << c.path;
    EXPECT_EQ(strip.Find("#0/Content/#2"), &third);

    // A child waiting for the sweep no longer counts.
    app.scene().Destroy(first);
    EXPECT_EQ(app.scene().Find("Strip/Viewport/Content/#0"), &second);
    app.Step(1 / 60.f);
    // Before the sweep the marked child was skipped, and afterwards it is removed, so the
    // numbering is the same on both sides of the step: second is #0 and third is #1.
    EXPECT_EQ(app.scene().Find("Strip/Viewport/Content/#1"), &third);
}

TEST_F(SceneFixture, SiblingOrderAndReparenting) {
    auto& p = app.scene().Create("P");
    auto& x = app.scene().Create("X", &p);
    auto& y = app.scene().Create("Y", &p);
    auto& z = app.scene().Create("Z", &p);
    x.rect().SetAsLastSibling();
    // Moving X last turns X, Y, Z into Y, Z, X; putting Z at index 0 then gives Z, Y, X, which
    // leaves X at index 2.
    EXPECT_EQ(p.children(), (std::vector<SceneObject*>{&y, &z, &x}));
    z.rect().SetSiblingIndex(0);
    EXPECT_EQ(p.children(), (std::vector<SceneObject*>{&z, &y, &x}));
    EXPECT_EQ(x.rect().siblingIndex(), 2u);

    auto& q = app.scene().Create("Q");
    // The new parent is moved off the origin so that keeping the anchored position alone would
    // shift Y by (100, 50). SetParent has to adjust it for the world position to stay within the
    // tolerance.
    q.rect().SetAnchoredPosition({100, 50});
    y.rect().SetAnchoredPosition({10, 10});
    Vec3 before = y.rect().position();
    y.SetParent(&q);
    Vec3 after = y.rect().position();
    EXPECT_NEAR(before.x, after.x, 1e-3);
    EXPECT_NEAR(before.y, after.y, 1e-3);
    EXPECT_EQ(y.parent(), &q);
    q.SetParent(&y);  // under its own descendant: refused
    EXPECT_EQ(q.parent(), nullptr);
}

TEST_F(SceneFixture, KeptObjectsSurviveASceneLoad) {
    app.RegisterScene("Next", [](App& a) { a.scene().Create("Fresh"); });
    auto& keep = app.scene().Create("Keep");
    app.scene().Create("Gone");
    app.scene().KeepAcrossLoad(keep);
    // Loads at once, with no Step in between. Kept roots come before those made by the new scene's
    // builder, and "Gone" is dropped with the old scene.
    app.LoadSceneNow("Next");
    std::vector<std::string> names;
    for (auto* r : app.scene().roots()) names.push_back(r->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Keep", "Fresh"}));
}

TEST(SceneTeardown, TheAppIsClosingAndTheKeptObjectsGoLast) {
    std::vector<std::string> events;
    g_events = &events;
    std::vector<bool> quitting;
    {
        // The App lives in an inner scope so that its destructor runs before the checks below. The
        // lists it writes to are declared outside and outlive it.
        App app;
        app.scene().Create("Manager").AddComponent<Recorder>("manager");
        // The manager was created just above, so it is the last root at this moment; creating
        // another root in between would keep the wrong object.
        app.scene().KeepAcrossLoad(*app.scene().roots().back());
        auto& screen = app.scene().Create("Screen");
        screen.AddComponent<Recorder>("screen");
        app.scene().Create("Cell", &screen).AddComponent<Recorder>("cell");
        // Drops the create and enable steps, so what is left afterwards comes from teardown.
        events.clear();
        struct Watcher : Component {
            std::vector<bool>* seen = nullptr;
            void OnDestroy() override { seen->push_back(App::Current().closing()); }
        };
        app.scene().Create("Watch").AddComponent<Watcher>().seen = &quitting;
        app.Quit();
        EXPECT_FALSE(app.closing()) << "the frame after Quit still runs as before";
    }
    g_events = nullptr;
    EXPECT_EQ(quitting, std::vector<bool>{true}) << "closing while the scene is freed";
    std::erase_if(events, [](const std::string& e) { return e.ends_with(":disable"); });
    // The manager was created first but goes last because it is kept, and the screen's own destroy
    // step comes before that of its child cell.
    EXPECT_EQ(events, (std::vector<std::string>{"screen:destroy", "cell:destroy", "manager:destroy"}));
}

TEST(StartScene, HasTheLauncherAndTheFourLayersInOrder) {
    App app;
    app::BuildStartScene(app);
    ASSERT_NE(app.scene().Find("GameLanuch/Canvas"), nullptr);
    auto* root = app.scene().Find("CanvasRoot");
    // An assert rather than an expect, because the loop below goes through root and would crash on
    // null.
    ASSERT_NE(root, nullptr);
    std::vector<std::string> layers;
    for (auto* c : root->children()) layers.push_back(c->name());
    EXPECT_EQ(layers, (std::vector<std::string>{"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"}));
    EXPECT_EQ(app.Run(5), 0);
    EXPECT_EQ(app.time().frameCount(), 5u);
}

TEST(AppFocus, QuitLosesFocusFirstAndListenersHearChanges) {
    App app;
    std::vector<bool> heard;
    auto listening = app.AddFocusListener([&](bool f) { heard.push_back(f); });
    app.SetFocus(false);
    // Repeating the same state is not a change, so listeners hear nothing here. Quit then reports
    // a last loss of focus, which gives false, true, false for four calls.
    app.SetFocus(false);
    app.SetFocus(true);
    app.Quit();
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(app.quitRequested());
}

TEST(AppCurrent, FollowsTheAppsThatAreStillAlive) {
    // The app created last is the current one. Removing an older app leaves that unchanged, and
    // with the last one gone TryCurrent gives null.
    auto a = std::make_unique<App>();
    auto b = std::make_unique<App>();
    EXPECT_EQ(App::TryCurrent(), b.get());
    a->Step(0.1f);  // the stepped app is current only during its frame
    EXPECT_EQ(App::TryCurrent(), b.get());
    a.reset();
    EXPECT_EQ(App::TryCurrent(), b.get());
    b.reset();
    EXPECT_EQ(App::TryCurrent(), nullptr);
}
