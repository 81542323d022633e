/*
 * Steps an App by fixed frames and checks tween values, callback order and callback times, then
 * tests the ease curves on their own. A tween starts when it is made and moves only while the app
 * steps, so each test creates its tweens, calls Steps and compares with what that much time should
 * give. Callbacks write to the test's local variables, and several read the app's clock to record
 * when they ran. Most runs go on past the planned end to show that nothing fires twice or late.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct TweenFixture : ::testing::Test {
    App app;
    // Read inside a callback, this gives the time at which the callback ran.
    double now() { return app.time().preciseTime(); }
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) app.Step(dt);
    }
};

}  // namespace

TEST_F(TweenFixture, DelayedFloatEndsExactlyOnItsEndValueAndCompletesOnce) {
    float value = -1;
    int completes = 0;
    double completedAt = -1;
    Tween::Float(0.1f, 0.7f, 0.5f, [&](float v) { value = v; }).Delay(0.3f).OnComplete([&] {
        ++completes;
        completedAt = now();
    });
    // Three frames use up the 0.3 s delay. Four more reach 0.4 of the 0.5 s, so the value lies
    // strictly between its ends. The last five pass the end at 0.3 + 0.5 = 0.8 s.
    Steps(3);
    EXPECT_FLOAT_EQ(value, 0.1f);  // delay over: the start value is shown
    Steps(4);
    EXPECT_EQ(completes, 0);
    EXPECT_GT(value, 0.1f);
    EXPECT_LT(value, 0.7f);
    Steps(5);
    // Compared exactly, not nearly: the last update must give the end value itself, whatever
    // rounding happened on the way.
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(completedAt, 0.8, 1e-6);
}

TEST_F(TweenFixture, EndlessYoyoNeverCompletesAndSwingsBetweenEnds) {
    // The extremes start outside 0 to 1, so they show values the tween really produced.
    float value = 0, lowest = 10, highest = -10;
    int loops = 0;
    bool completed = false;
    auto t = Tween::Float(0, 1, 0.2f,
                          [&](float v) {
                              value = v;
                              lowest = std::min(lowest, v);
                              highest = std::max(highest, v);
                          })
                 .Ease(Ease::Linear)
                 .Loops(-1, LoopMode::Yoyo)
                 .OnLoop([&] { ++loops; })
                 .OnComplete([&] { completed = true; });
    // 101 frames make 5.05 s. One frame beyond 5 s keeps the clock off the boundary between loops
    // 25 and 26, where rounding could change the count. The value is then a quarter of the way
    // down: 1 - 0.05 / 0.2 = 0.75.
    Steps(101, 0.05f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.active());
    EXPECT_EQ(loops, 25);
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_FLOAT_EQ(highest, 1);
    EXPECT_NEAR(value, 0.75f, 1e-4);  // 5.05 s: 25 loops done, the 26th runs back down
}

TEST_F(TweenFixture, KillWithoutCompleteSkipsOnCompleteKillWithCompleteJumpsToEndOnce) {
    float a = 0, b = 0;
    int aDone = 0, bDone = 0;
    auto ta = Tween::Float(0, 10, 1, [&](float v) { a = v; }).OnComplete([&] { ++aDone; });
    auto tb = Tween::Float(0, 10, 1, [&](float v) { b = v; }).OnComplete([&] { ++bDone; });
    Steps(2);
    ta.Kill(false);
    tb.Kill(true);
    // The second kill finds the tween already finished and must do nothing, which is why `bDone`
    // stays 1.
    tb.Kill(true);
    float aAtKill = a;
    // Two seconds would have finished both one-second tweens, so an unchanged `a` proves that the
    // first one really stopped.
    Steps(20);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(a, aAtKill);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(b, 10);
    EXPECT_FALSE(ta.active());
    EXPECT_FALSE(tb.active());
}

TEST_F(TweenFixture, RepeatingIntervalCallsEachLoopThenCompletes) {
    // The one-second ticker and repeating intervals are looped tweens of no length of their own use.
    std::vector<std::pair<std::string, double>> calls;
    // Nothing is animated: with equal ends and no setter, the tween serves only as a timer that
    // ticks every 0.5 s.
    Tween::Float(0, 0, 0.5f, nullptr)
        .Loops(3)
        .OnLoop([&] {
            calls.push_back({"a", now()});
        })
        .OnComplete([&] {
            calls.push_back({"e", now()});
        });
    Steps(20);
    // Three ticks and one completion. The last loop reports itself before the tween completes, so
    // both calls carry 1.5 s, in that order.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_NEAR(calls[0].second, 0.5, 1e-6);
    EXPECT_NEAR(calls[1].second, 1.0, 1e-6);
    EXPECT_NEAR(calls[2].second, 1.5, 1e-6);
    EXPECT_EQ(calls[3].first, "e");
    EXPECT_NEAR(calls[3].second, 1.5, 1e-6);
}

TEST_F(TweenFixture, SequenceRunsItsPartsInOrderAtTheirTimes) {
    std::vector<std::pair<std::string, double>> log;
    // `what` is copied because the parameter is gone once `mark` returns; the log outlives the
    // callbacks and is held by reference.
    auto mark = [&](std::string what) { return [&, what] { log.push_back({what, now()}); }; };
    float moved = 0, joined = 0;
    auto s = Sequence::Create();
    // Append goes at the end so far and Join starts together with the part last appended. The move
    // therefore runs from 0.2 to 0.5, the joined tween from 0.2 to 0.3, and the later callback
    // falls at 0.5. InsertCallback takes a time from the sequence's start and leaves the length at
    // 0.5.
    s.AppendInterval(0.2f)
        .AppendCallback(mark("after-interval"))
        .Append(Tween::Float(0, 1, 0.3f, [&](float v) { moved = v; }).OnComplete(mark("move-done")))
        .Join(Tween::Float(0, 1, 0.1f, [&](float v) { joined = v; }).OnComplete(mark("join-done")))
        .AppendCallback(mark("end-callback"))
        .InsertCallback(0.1f, mark("inserted"));
    s.OnComplete(mark("sequence-done"));
    EXPECT_NEAR(s.length(), 0.5f, 1e-6);
    Steps(10);
    // Three entries share 0.5 s, and their order matters: the move completes, then the callback
    // placed after it runs, then the sequence completes.
    std::vector<std::pair<std::string, double>> expected = {{"inserted", 0.1},     {"after-interval", 0.2},
                                                            {"join-done", 0.3},    {"move-done", 0.5},
                                                            {"end-callback", 0.5}, {"sequence-done", 0.5}};
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].first, expected[i].first);
        EXPECT_NEAR(log[i].second, expected[i].second, 1e-6) << log[i].first;
    }
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(joined, 1);
}

TEST_F(TweenFixture, TargetedTweenStopsSilentlyWhenItsTargetIsDestroyedFromItsCallback) {
    auto& obj = app.scene().Create("Mover");
    // `obj` dangles once the object is freed. The Ref turns false instead, so the test can still
    // ask whether it exists.
    Ref<SceneObject> ref = &obj;
    int updates = 0, completes = 0;
    TweenAnchoredX(obj, 100, 1)
        .OnUpdate([&] {
            if (++updates == 3) Destroy(*ref);  // destroyed from a tween callback
        })
        .OnComplete([&] { ++completes; });
    Steps(2);
    EXPECT_TRUE(ref);
    // The third frame makes the third update, which calls Destroy. The object lasts until that
    // frame ends, so the callback can finish.
    app.Step(0.1f);
    EXPECT_FALSE(ref);  // freed at the end of the frame the callback ran in
    Steps(20);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(app.tweens().count(), 0u);
}

TEST_F(TweenFixture, ShorthandsAndPerTargetControl) {
    auto& obj = app.scene().Create("Box");
    obj.rect().SetAnchoredPosition({10, 20});
    // Without AutoKill(false) a finished tween would be dropped, and RestartTweens below would
    // find nothing to restart.
    TweenAnchoredPosition(obj, {110, 220}, 1).Ease(Ease::Linear).AutoKill(false);
    TweenScale(obj, 2.0f, 1).Ease(Ease::Linear).AutoKill(false);
    Steps(5);
    // Half of the one second has passed: 10 + 0.5 * 100 = 60, and the scale is halfway from 1 to
    // 2.
    EXPECT_NEAR(obj.rect().anchoredPosition().x, 60, 1e-3);
    EXPECT_NEAR(obj.rect().localScale().x, 1.5f, 1e-5);
    EXPECT_EQ(CountTweens(obj), 2);

    EXPECT_EQ(RewindTweens(obj), 2);
    EXPECT_NEAR(obj.rect().anchoredPosition().x, 10, 1e-4);
    Steps(3);
    EXPECT_NEAR(obj.rect().anchoredPosition().x, 10, 1e-4);  // rewound tweens wait paused
    PlayForwardTweens(obj);
    // Rewinding put both tweens back at time 0, so they need the full ten frames again to reach
    // their ends.
    Steps(10);
    EXPECT_EQ(obj.rect().anchoredPosition().x, 110);
    EXPECT_EQ(obj.rect().localScale().x, 2.0f);

    RestartTweens(obj);
    Steps(2);
    // Restarting plays from the start value, so two frames give 10 + 0.2 * 100 = 30. The kill that
    // follows completes both tweens, which takes y straight to 220.
    EXPECT_NEAR(obj.rect().anchoredPosition().x, 30, 1e-3);
    EXPECT_EQ(KillTweens(obj, true), 2);
    EXPECT_EQ(obj.rect().anchoredPosition().y, 220);
    EXPECT_EQ(CountTweens(obj), 0);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0, unscaled = 0;
    Tween::Float(0, 1, 0.5f, [&](float v) { scaled = v; });
    Tween::Float(0, 1, 0.5f, [&](float v) { unscaled = v; }).Unscaled();
    // With the time scale at 0 the app's clock stands still, yet Steps still passes in 0.1 s a
    // frame, and that is what the unscaled tween uses.
    app.time().SetTimeScale(0);
    Steps(10);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenFixture, CallbackExceptionIsLoggedAndTheTweenGoesOn) {
    // The log is shared by the whole process, so it is emptied first; an older entry could
    // otherwise satisfy the check.
    Log::Clear();
    int completes = 0;
    // The hook throws on every update, so completing shows that the tween survives repeated
    // exceptions, not just one.
    Tween::Float(0, 1, 0.2f, nullptr).OnUpdate([] { throw std::runtime_error("update hook broke"); }).OnComplete([&] {
        ++completes;
    });
    Steps(5);
    EXPECT_TRUE(Log::Contains("update hook broke", LogLevel::Error));
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, TweensWithAnIdAreKilledTogether) {
    int done = 0;
    Tween::Float(0, 1, 1, nullptr).Id(1000).OnComplete([&] { ++done; });
    Tween::Float(0, 1, 1, nullptr).Id(1000).OnComplete([&] { ++done; });
    auto other = Tween::Float(0, 1, 1, nullptr).Id(7);
    // The tween with id 7 would make this 3 if the id were ignored. The kill does not complete the
    // tweens, so `done` stays 0.
    EXPECT_EQ(KillTweensWithId(1000), 2);
    Steps(20);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(KillTweensWithId(1000), 0);
}

TEST(Eases, EndsAreExactAndShapesAreRight) {
    // The loops below rely on this order: Linear at 0, then groups of in, out and in-out. In forms
    // are at 1, 4 and so on up to 28, in-out forms at 3, 6 and so on up to 30. A new curve has to
    // come as a full group of three, with the bound 31 raised to match.
    const Ease all[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
                        Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
                        Ease::InQuart,    Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
                        Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
                        Ease::OutCirc,    Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
                        Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
                        Ease::InOutBounce};
    for (const Ease& e : all) {
        // Exact ends matter because tweens must finish on their end value. The plain formula
        // 2^(10(t - 1)) for InExpo gives 1/1024 at 0, not 0, so such a curve needs its ends
        // handled apart.
        EXPECT_EQ(e(0), 0) << static_cast<int>(e.type());
        EXPECT_EQ(e(1), 1) << static_cast<int>(e.type());
    }
    // In-out forms are half way at half time; in and out forms mirror each other.
    for (int i = 3; i < 31; i += 3) EXPECT_NEAR(all[i](0.5f), 0.5f, 1e-5) << i;
    // An in curve is its out curve turned by half a turn. For quad at 0.2, the in form gives 0.04,
    // and the out form at 0.8 gives 0.96, which is 1 - 0.04.
    for (int i = 1; i < 31; i += 3)
        for (float t : {0.2f, 0.5f, 0.8f}) EXPECT_NEAR(all[i](t), 1 - all[i + 1](1 - t), 1e-5) << i;
    EXPECT_FLOAT_EQ(Ease()(0.5f), 0.75f);  // out-quad is the default
    EXPECT_FLOAT_EQ(Ease::InQuad(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Ease::InCubic(0.5f), 0.125f);
    EXPECT_LT(Ease::InBack(0.2f), 0);                  // pulls back before going
    EXPECT_GT(Ease::OutBack(0.8f), 1);                 // overshoots before settling
    EXPECT_GT(Ease::OutElastic(0.1f), 1);              // springs past the end
    EXPECT_NEAR(Ease::OutBounce(1 / 2.75f), 1, 1e-5);  // first bounce touches the end
}
