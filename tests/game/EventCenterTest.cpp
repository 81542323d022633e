/*
 * Exercises the event bus through its public calls: registering listeners, broadcasting, removing
 * by identity and ending connections. The bus is reached through static calls and keeps its
 * listeners between tests, so each test has to leave the keys it used empty. A registration hands
 * back a connection whose end removes the listener, which is why results are held in locals or
 * explicitly released. Listeners write to vectors or counters, and the expectations read those to
 * tell who ran, in what order and how often.
 */
#include "framework/EventCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zel::EventCenter;
using Zel::EventCenterException;
using Zel::EventType;
using Zel::FrameEventType;
using Zel::PanelEventType;

namespace {

// A plain owner (no scene component): the bus sees its end through its engine object base.
struct Watched : engine::Object {
    // Must point at a live vector before the first broadcast, since the listener dereferences it
    // unchecked.
    std::vector<int>* seen = nullptr;
    void OnGold(int delta) { seen->push_back(delta); }
};

// Shared by the two free functions below, so the order of their names is the order of the calls.
std::vector<std::string> calls;
void First() { calls.push_back("first"); }
void Second() { calls.push_back("second"); }

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // The test body's local connections have already ended here. One removal takes one
    // registration, hence the loop.
    void TearDown() override {
        while (EventCenter::HasKey(FrameEventType::CustomInit))
            EventCenter::RemoveListener(FrameEventType::CustomInit, &First);
    }
};

TEST_F(EventCenterTest, BroadcastCallsListenersInRegistrationOrderOncePerRegistration) {
    // The connections are named although unused: an ignored result would end at once and take its
    // listener with it.
    auto a = EventCenter::AddListener(FrameEventType::CustomInit, &Second);
    auto b = EventCenter::AddListener(FrameEventType::CustomInit, &First);
    auto c = EventCenter::AddListener(FrameEventType::CustomInit, &Second);
    EventCenter::Broadcast(FrameEventType::CustomInit);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first", "second"}));

    // One removal takes the last equal registration only.
    EventCenter::RemoveListener(FrameEventType::CustomInit, &Second);
    calls.clear();
    EventCenter::Broadcast(FrameEventType::CustomInit);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));

    // Removes the remaining Second, so when the three connections end later they find nothing of
    // theirs left.
    EventCenter::RemoveListener(FrameEventType::CustomInit, &Second);
    EventCenter::RemoveListener(FrameEventType::CustomInit, &First);
    EXPECT_FALSE(EventCenter::HasKey(FrameEventType::CustomInit));
    // An event without listeners is no error, neither for a broadcast nor for a removal.
    EXPECT_NO_THROW(EventCenter::Broadcast(FrameEventType::CustomInit));
    EXPECT_NO_THROW(EventCenter::RemoveListener(FrameEventType::CustomInit, &First));
}

// A lookup by the enum's number alone would confuse these two events; the enum's type has to be
// part of the key.
TEST_F(EventCenterTest, KeysOfDifferentEnumsWithTheSameNumberAreDistinct) {
    int panel = 0;
    auto closed = EventCenter::AddListener(PanelEventType::PanelClose, [&](std::string) { ++panel; });
    auto clicked = EventCenter::AddListener(FrameEventType::OnMouseClickDown, &First);
    EventCenter::Broadcast(FrameEventType::OnMouseClickDown);
    EXPECT_EQ(panel, 0);
    EventCenter::Broadcast(PanelEventType::PanelClose, "Zel.ToastTip");
    EXPECT_EQ(panel, 1);
    // The lambda was never stored, so there is nothing to pass to a removal by identity; its
    // connection is the handle.
    closed.Disconnect();
    EventCenter::RemoveListener(FrameEventType::OnMouseClickDown, &First);
}

TEST_F(EventCenterTest, ListenersOfAnotherTypeAreRefusedWithTheFixedMessages) {
    // The first listener fixes the event's signature as one int. It stays registered through all
    // three mismatched attempts below.
    auto listener = EventCenter::AddListener(EventType::OnGoldChange, [](int) {});
    try {
        auto refused = EventCenter::AddListener(EventType::OnGoldChange, &First);
        FAIL() << "a no-argument listener was accepted";
    } catch (const EventCenterException& e) {
        EXPECT_STREQ(
            e.what(),
            "尝试为事件OnGoldChange添加不同类型的委托，当前事件所对应委托是CallBack<int>，要添加的委托类型为CallBack");
    }
    try {
        EventCenter::Broadcast(EventType::OnGoldChange);
        FAIL() << "a broadcast without the argument went through";
    } catch (const EventCenterException& e) {
        EXPECT_STREQ(e.what(), "广播事件错误：事件OnGoldChange对应的委托有不同类型");
    }
    try {
        // The unary plus turns the lambda into a plain function pointer. This one was never
        // registered, yet the expected error is about its type, so the type is checked before any
        // search for the listener.
        EventCenter::RemoveListener(
            EventType::OnGoldChange, +[](float) {});
        FAIL() << "a float removal went through";
    } catch (const EventCenterException& e) {
        EXPECT_STREQ(e.what(),
                     "移除监听错误：尝试为事件OnGoldChange移除不同类型的委托，当前委托类型为CallBack<int>"
                     "，要移除的委托类型为CallBack<float>");
    }
    // The refused calls must leave the table as it was, with the one int listener.
    EXPECT_EQ(EventCenter::ListenerCount(EventType::OnGoldChange), 1u);
    listener.Disconnect();
    EXPECT_FALSE(EventCenter::HasKey(EventType::OnGoldChange));
}

TEST_F(EventCenterTest, ChangesDuringABroadcastTakeEffectFromTheNextOne) {
    std::vector<int> order;
    // Declared before the first listener because its lambda captures both by reference and fills
    // in the third while the broadcast runs.
    EventCenter::Connection second, third;
    auto first = EventCenter::AddListener(EventType::OnDiamondChange, [&](int v) {
        order.push_back(1);
        second.Disconnect();
        third = EventCenter::AddListener(EventType::OnDiamondChange, [&](int) { order.push_back(3); });
    });
    second = EventCenter::AddListener(EventType::OnDiamondChange, [&](int) { order.push_back(2); });
    EventCenter::Broadcast(EventType::OnDiamondChange, 5);
    // The second listener still hears this broadcast although it was disconnected before its turn,
    // and the third, added meanwhile, does not.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Has to go before the next broadcast, or it would run again and register another third
    // listener.
    first.Disconnect();
    order.clear();
    EventCenter::Broadcast(EventType::OnDiamondChange, 5);
    EXPECT_EQ(order, (std::vector<int>{3}));
    third.Disconnect();
    EXPECT_FALSE(EventCenter::HasKey(EventType::OnDiamondChange));
}

// The exception reaches the broadcaster, and the listener registered after the throwing one is not
// called.
TEST_F(EventCenterTest, AThrowingListenerEndsTheBroadcast) {
    auto a = EventCenter::AddListener(EventType::HideBanner, [] { throw std::runtime_error("boom"); });
    auto b = EventCenter::AddListener(EventType::HideBanner, &First);
    EXPECT_THROW(EventCenter::Broadcast(EventType::HideBanner), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventCenterTest, AMemberListenerIsRemovedByOwnerAndMethodAndSkippedOnceItsOwnerIsGone) {
    std::vector<int> seenA, seenB;
    auto a = std::make_unique<Watched>();
    Watched b;
    a->seen = &seenA;
    b.seen = &seenB;
    // The owners forget their connections: only the owner's end may stop the calls.
    EventCenter::AddListener(EventType::ShowPractiseLimitWindow, a.get(), &Watched::OnGold).Release();
    EventCenter::AddListener(EventType::ShowPractiseLimitWindow, &b, &Watched::OnGold).Release();
    // Both registrations share the same method, so the owner has to be compared too: 7 must still
    // reach the first owner.
    EventCenter::RemoveListener(EventType::ShowPractiseLimitWindow, &b, &Watched::OnGold);
    EventCenter::Broadcast(EventType::ShowPractiseLimitWindow, 7);
    EXPECT_EQ(seenA, std::vector<int>{7});
    EXPECT_TRUE(seenB.empty());

    a.reset();  // freed without a removal; a call now would touch freed memory
    EventCenter::Broadcast(EventType::ShowPractiseLimitWindow, 8);
    EXPECT_EQ(seenA, std::vector<int>{7});
    EXPECT_FALSE(EventCenter::HasKey(EventType::ShowPractiseLimitWindow));
}

TEST_F(EventCenterTest, AConnectionRemovesItsListenerWhenItEndsAndOnlyThatOne) {
    // The listeners add 1 and 10, so the total shows who ran: 11 for both, then 12 and 13 for the
    // kept one alone.
    int heard = 0;
    auto kept = EventCenter::AddListener(EventType::OnGoldChange, [&](int) { heard += 1; });
    {
        auto scoped = EventCenter::AddListener(EventType::OnGoldChange, [&](int) { heard += 10; });
        EventCenter::Broadcast(EventType::OnGoldChange, 1);
        EXPECT_EQ(heard, 11);
    }
    EventCenter::Broadcast(EventType::OnGoldChange, 1);
    EXPECT_EQ(heard, 12);

    // Moving hands the listener over; the moved-from one removes nothing.
    EventCenter::Connection moved = std::move(kept);
    // Overwriting the moved-from connection ends its old state, which must not unregister the
    // listener; the next broadcast still adds 1.
    kept = EventCenter::Connection{};
    EventCenter::Broadcast(EventType::OnGoldChange, 1);
    EXPECT_EQ(heard, 13);

    // A registration removed by identity first leaves its connection nothing to do, even though an
    // equal registration is still there.
    void (*same)(int) = [](int) {};
    // Three registrations now exist. The removal leaves two, and the second connection must not
    // take its equal twin, so the count stays at 2.
    auto first = EventCenter::AddListener(EventType::OnGoldChange, same);
    auto second = EventCenter::AddListener(EventType::OnGoldChange, same);
    EventCenter::RemoveListener(EventType::OnGoldChange, same);  // takes the last one: second's
    second.Disconnect();
    EXPECT_EQ(EventCenter::ListenerCount(EventType::OnGoldChange), 2u);
    first.Disconnect();
    moved.Disconnect();
    EXPECT_FALSE(EventCenter::HasKey(EventType::OnGoldChange));
}

TEST_F(EventCenterTest, AnOwnerThatKeepsItsConnectionsLeavesNoListenerBehind) {
    struct Owner : engine::Object {
        std::vector<int>* seen = nullptr;
        // These members are destroyed with the owner, and that alone unregisters both listeners.
        EventCenter::Connection gold, diamond;
        void OnGold(int v) { seen->push_back(v); }
    };
    std::vector<int> seen;
    auto owner = std::make_unique<Owner>();
    owner->seen = &seen;
    owner->gold = EventCenter::AddListener(EventType::OnGoldChange, owner.get(), &Owner::OnGold);
    // This lambda is registered without an owner, so the bus cannot link it to one; only the
    // stored connection ends it.
    owner->diamond = EventCenter::AddListener(EventType::OnDiamondChange, [&seen](int v) { seen.push_back(-v); });
    EventCenter::Broadcast(EventType::OnGoldChange, 2);
    EventCenter::Broadcast(EventType::OnDiamondChange, 3);
    owner.reset();
    // Checked before another broadcast, so the keys are already empty without the bus having to
    // notice a dead owner.
    EXPECT_FALSE(EventCenter::HasKey(EventType::OnGoldChange));
    EXPECT_FALSE(EventCenter::HasKey(EventType::OnDiamondChange));
    EventCenter::Broadcast(EventType::OnGoldChange, 4);
    EXPECT_EQ(seen, (std::vector<int>{2, -3}));
}

}  // namespace
