/*
 * Drives coroutines and delayed calls frame by frame and checks when they run, wait and end. A
 * routine is started on a host component, runs at once up to its first wait, and is resumed from
 * App::Step when that wait is over. Time moves by the dt handed to Step, so the expected values
 * follow from counting frames. Destroying the host, stopping or cancelling, or an exception ends
 * the work early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Invoke.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct Host : Component {};

struct RoutineFixture : ::testing::Test {
    App app;
    Host& host = app.scene().Create("Host").AddComponent<Host>();
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) app.Step(dt);
    }
};

// Records the unscaled clock for both kinds of wait, so a caller can compare them on one scale.
// The references are kept in the suspended coroutine, so resumedAt and app must outlive it.
Routine WaitThenMark(float seconds, bool real, double& resumedAt, App& app) {
    if (real)
        co_await WaitRealSeconds(seconds);
    else
        co_await WaitSeconds(seconds);
    resumedAt = app.time().preciseUnscaledTime();
}

}  // namespace

TEST_F(RoutineFixture, GameTimeWaitResumesOnFirstFrameAtOrAfterItsEnd) {
    struct Case {
        float dt;
        double expected;  // unscaled time of the resuming frame
    };
    // With dt 0.3 the frames end at 0.3 and 0.6, so a 0.5 s wait resumes at 0.6; with 0.1 and 0.25
    // a frame lands on 0.5 itself.
    for (auto c : {Case{0.1f, 0.5}, Case{0.3f, 0.6}, Case{0.25f, 0.5}}) {
        App a;
        auto& h = a.scene().Create("H").AddComponent<Host>();
        double at = -1;
        h.StartRoutine(WaitThenMark(0.5f, false, at, a));
        for (int i = 0; i < 10 && at < 0; ++i) a.Step(c.dt);
        EXPECT_NEAR(at, c.expected, 1e-6) << "dt " << c.dt;
    }
}

TEST_F(RoutineFixture, TimeScaleZeroHoldsGameWaitsButNotRealWaits) {
    double game = -1, real = -1;
    host.StartRoutine(WaitThenMark(0.5f, false, game, app));
    host.StartRoutine(WaitThenMark(0.5f, true, real, app));
    app.time().SetTimeScale(0);
    Steps(20);
    EXPECT_LT(game, 0);
    EXPECT_NEAR(real, 0.5, 1e-6);
}

TEST_F(RoutineFixture, StepsNestedRoutinesAndStopsWithHostOrOnRequest) {
    std::vector<std::string> trace;
    // Captures of a coroutine lambda live in the closure, not in the coroutine frame, so inner and
    // outer must stay in scope while their routines can still run.
    auto inner = [&]() -> Routine {
        trace.push_back("inner-start");
        co_await NextFrame();
        trace.push_back("inner-end");
    };
    auto outer = [&]() -> Routine {
        trace.push_back("outer-start");
        co_await inner();
        trace.push_back("outer-after-inner");
        co_await WaitUntil([&] { return trace.size() > 10; });
        trace.push_back("never");
    };
    auto h = host.StartRoutine(outer());
    EXPECT_EQ(trace, (std::vector<std::string>{"outer-start", "inner-start"}));  // runs at once to the first wait
    app.Step(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-after-inner"}));
    EXPECT_TRUE(app.routines().IsRunning(h));
    host.StopRoutine(h);
    EXPECT_FALSE(app.routines().IsRunning(h));
    Steps(3);

    // Destroying the host, even from inside the routine, ends it: nothing after the wait runs.
    int ticks = 0;
    Ref<SceneObject> hostObject = &host.object();
    bool aliveRightAfterDestroy = false;
    auto ticking = [&]() -> Routine {
        while (true) {
            ++ticks;
            // The first tick comes from StartRoutine and the next two from Steps(2), so the
            // destroy happens inside the second frame.
            if (ticks == 3) {
                Destroy(host.object());
                aliveRightAfterDestroy = static_cast<bool>(hostObject);
            }
            co_await NextFrame();
        }
    };
    host.StartRoutine(ticking());
    Steps(2);
    EXPECT_FALSE(hostObject);
    EXPECT_TRUE(aliveRightAfterDestroy);
    Steps(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(app.routines().count(), 0u);
}

TEST_F(RoutineFixture, ExceptionInRoutineIsLoggedAndEndsOnlyThatRoutine) {
    Log::Clear();
    int other = 0;
    auto bad = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    };
    auto good = [&]() -> Routine {
        while (true) {
            ++other;
            co_await NextFrame();
        }
    };
    host.StartRoutine(bad());
    host.StartRoutine(good());
    Steps(3);
    EXPECT_TRUE(Log::Contains("routine broke", LogLevel::Error));
    // One count at the start plus one for each of the three frames: the throw in bad costs good no
    // turn.
    EXPECT_EQ(other, 4);
}

TEST_F(RoutineFixture, InvokeRunsOnGameTimeAndCanBeCancelled) {
    std::vector<std::string> calls;
    Invoke(host, 0.3f, [&] { calls.push_back("a"); });
    auto b = Invoke(host, 0.3f, [&] { calls.push_back("b"); });
    Invoke(host, 0.5f, [&] { throw std::runtime_error("delayed call broke"); });
    CancelInvoke(b);
    Steps(2);
    EXPECT_TRUE(calls.empty());
    Steps(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // Six frames make 0.6 s in total, past the 0.5 s delay of the throwing call.
    Steps(3);
    EXPECT_TRUE(Log::Contains("delayed call broke", LogLevel::Error));

    Invoke(host, 0.1f, [&] { calls.push_back("c"); });
    CancelInvoke(host);
    Invoke(host, 0.1f, [&] { calls.push_back("d"); });
    Destroy(host.object());
    Steps(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}
