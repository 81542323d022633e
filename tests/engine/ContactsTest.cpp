#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/physics/Collider2D.h"

using namespace engine;

namespace {

// A box collider of the given size, centred at `at` (screen coordinates), that logs its contacts.
Collider2D& Box(App& app, const std::string& name, Vec2 at, Vec2 size, std::vector<std::string>& log) {
    SceneObject& o = app.scene().Create(name);
    o.rect().SetAnchors({0, 0}, {0, 0});
    o.rect().SetSize(size);
    o.rect().SetAnchoredPosition(at);
    auto& c = o.AddComponent<Collider2D>();
    c.onContactEnter = [&log, name](Collider2D& other) { log.push_back(name + "+" + other.object().name()); };
    c.onContactExit = [&log, name](Collider2D& other) { log.push_back(name + "-" + other.object().name()); };
    return c;
}

TEST(Contacts2D, OverlapsStartAndEndOnceAFrameAndASwitchedOffColliderLeavesSilently) {
    App app;
    std::vector<std::string> log;
    Collider2D& tool = Box(app, "tool", {100, 100}, {40, 40}, log);
    Collider2D& bubble = Box(app, "bubble", {300, 100}, {60, 60}, log);
    app.Step(0.1f);
    EXPECT_TRUE(log.empty());

    tool.rect().SetAnchoredPosition({290, 110});
    app.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"tool+bubble", "bubble+tool"}));
    EXPECT_EQ(tool.Touching(), std::vector<Collider2D*>{&bubble});
    log.clear();
    app.Step(0.1f);
    EXPECT_TRUE(log.empty()) << "a lasting contact is heard once";

    // Edges that only meet do not touch.
    tool.rect().SetAnchoredPosition({250, 100});
    app.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"tool-bubble", "bubble-tool"}));
    log.clear();

    // Switched off while touching: no exit; on again, a new contact.
    tool.rect().SetAnchoredPosition({300, 100});
    app.Step(0.1f);
    log.clear();
    tool.SetEnabled(false);
    app.Step(0.1f);
    tool.rect().SetAnchoredPosition({100, 100});
    app.Step(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(bubble.Touching().empty());
    tool.rect().SetAnchoredPosition({300, 100});
    tool.SetEnabled(true);
    app.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"bubble+tool", "tool+bubble"})) << "the one switched on first hears first";
    log.clear();

    // A callback may switch its own collider off; the other side still hears the end.
    bubble.onContactExit = [&](Collider2D&) {
        log.push_back("bubble off");
        bubble.SetEnabled(false);
    };
    tool.onContactExit = [&](Collider2D&) { log.push_back("tool-"); };
    tool.rect().SetAnchoredPosition({100, 100});
    app.Step(0.1f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(bubble.enabled());

    // A destroyed collider is forgotten.
    log.clear();
    bubble.SetEnabled(true);
    engine::Destroy(tool.object());
    app.Step(0.1f);
    bubble.rect().SetAnchoredPosition({100, 100});
    app.Step(0.1f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
