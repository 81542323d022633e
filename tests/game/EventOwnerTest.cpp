/*
 * Runs the event bus against a live engine app, where listeners belong to scene components and
 * removal messages go to the engine log. Connections are released at once, so a component's
 * destruction is what silences its listeners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/EventCenter.h"

using Zel::EventCenter;
using Zel::EventType;

namespace {
struct Listener : engine::Component {
    std::vector<int>* seen = nullptr;
    void OnGold(int delta) { seen->push_back(delta); }
};
}  // namespace

TEST(EventBusOnEngine, AListenerWhoseComponentIsGoneIsNeverCalled) {
    engine::App app;
    std::vector<int> alive, gone, lambda;
    auto& keep = app.scene().Create("Keep").AddComponent<Listener>();
    auto& drop = app.scene().Create("Drop").AddComponent<Listener>();
    keep.seen = &alive;
    drop.seen = &gone;
    // The key is a template argument here, while the count and key queries below take it as a
    // value.
    EventCenter::AddListener<EventType::OnGoldChange>(&drop, &Listener::OnGold).Release();
    EventCenter::AddListener<EventType::OnGoldChange>(&keep, &Listener::OnGold).Release();
    // Passing the component as owner ties the lambda to its life, though the lambda itself never
    // uses it.
    EventCenter::AddListener<EventType::OnGoldChange>(&drop, [&](int d) { lambda.push_back(d); }).Release();

    EventCenter::Broadcast<EventType::OnGoldChange>(5);
    engine::Destroy(drop.object());
    app.Step(0.1f);  // the sweep frees it
    EventCenter::Broadcast<EventType::OnGoldChange>(7);

    EXPECT_EQ(alive, (std::vector<int>{5, 7}));
    EXPECT_EQ(gone, (std::vector<int>{5}));
    EXPECT_EQ(lambda, (std::vector<int>{5}));
    EXPECT_EQ(EventCenter::ListenerCount(EventType::OnGoldChange), 1u);  // the dead ones are pruned
    // The bus outlives the app, so the surviving listener is removed by hand.
    EventCenter::RemoveListener<EventType::OnGoldChange>(&keep, &Listener::OnGold);
    EXPECT_FALSE(EventCenter::HasKey(EventType::OnGoldChange));
}

TEST(EventBusOnEngine, RemovalMessagesGoToTheEngineInfoLog) {
    engine::App app;
    // Emptied first, so a match can only come from the removal below.
    engine::Log::Clear();
    EventCenter::RemoveListener(
        EventType::ShowPractiseLimitWindow, +[](int) {});
    EXPECT_TRUE(engine::Log::Contains("移除监听错误：没有事件码ShowPractiseLimitWindow", engine::LogLevel::Info));
}
