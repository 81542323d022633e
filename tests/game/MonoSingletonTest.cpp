#include "framework/MonoSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace {
struct Keeper : MonoSingleton<Keeper> {
    int value = 0;
};
}  // namespace
namespace Zel {
struct Mixer : MonoSingleton<Mixer> {};
}  // namespace Zel

using engine::LogLevel;

TEST(MonoSingleton, FirstUseCreatesAKeptHolderObjectNamedAfterTheClass) {
    engine::App app;
    engine::Log::Clear();
    Keeper* k = Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->object().name(), "(Singleton) " + MonoSingletonFullName(typeid(Keeper)));
    EXPECT_EQ(Zel::Mixer::Instance()->object().name(), "(Singleton) Zel.Mixer");
    EXPECT_EQ(Keeper::Instance(), k);
    // The holder survives a scene load.
    app.RegisterScene("Other", [](engine::App&) {});
    app.LoadSceneNow("Other");
    EXPECT_EQ(Keeper::Instance(), k);
    EXPECT_EQ(engine::Log::Count(LogLevel::Error), 0u);
}

TEST(MonoSingleton, UsesTheOneInTheSceneAndComplainsAboutTwo) {
    engine::Log::Clear();
    {
        engine::App app;
        auto& placed = app.scene().Create("Sound").AddComponent<Zel::Mixer>();
        EXPECT_EQ(Zel::Mixer::Instance(), &placed);
        EXPECT_TRUE(engine::Log::Contains("[Singleton] Using instance already created: Sound", LogLevel::Info));
    }
    engine::App second;
    auto& first = second.scene().Create("A").AddComponent<Zel::Mixer>();
    second.scene().Create("B").AddComponent<Zel::Mixer>();
    EXPECT_EQ(Zel::Mixer::Instance(), &first);
    EXPECT_TRUE(engine::Log::Contains(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
        "scene might fix it.",
        LogLevel::Error));
}

TEST(MonoSingleton, ADestroyedOneIsMadeAgainWhileTheApplicationRuns) {
    engine::App app;
    engine::Log::Clear();
    Keeper* k = Keeper::Instance();
    Zel::Mixer* mixer = Zel::Mixer::Instance();
    engine::Destroy(k->object());
    app.Step(0.1f);
    // Gone in the middle of a run: the next use makes a fresh one, and the other holders go on.
    Keeper* again = Keeper::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->destroyed());
    EXPECT_EQ(Zel::Mixer::Instance(), mixer);
    EXPECT_FALSE(Keeper::applicationIsQuitting());
    app.Quit();
    EXPECT_EQ(Keeper::Instance(), again) << "the rest of the frame after Quit runs as before";
    EXPECT_EQ(engine::Log::Count(LogLevel::Warning), 0u);
}

namespace {
// A scene object that still asks for the manager when it goes, as the game's item cells do.
struct AsksAtTheEnd : engine::Component {
    Keeper** found = nullptr;
    bool* quitting = nullptr;
    void OnDestroy() override {
        *found = Keeper::Instance();
        if (quitting) *quitting = Zel::Mixer::applicationIsQuitting();
    }
};
}  // namespace

TEST(MonoSingleton, AtTheQuitTheSceneGoesFirstAndFindsItsManagerWithoutAWarning) {
    engine::Log::Clear();
    Keeper* seen = nullptr;
    Keeper* made = nullptr;
    {
        engine::App app;
        made = Keeper::Instance();  // its holder comes before the cell among the scene's top objects
        app.scene().Create("Cell").AddComponent<AsksAtTheEnd>().found = &seen;
        app.Quit();
    }
    EXPECT_EQ(seen, made);
    EXPECT_EQ(engine::Log::Count(LogLevel::Warning), 0u);
    EXPECT_EQ(engine::Log::Count(LogLevel::Error), 0u);
}

TEST(MonoSingleton, OnceTheApplicationQuitsNoneIsMadeAgain) {
    engine::Log::Clear();
    Keeper* seen = nullptr;
    bool quitting = false;
    {
        engine::App app;
        Keeper::Instance();
        // Kept across loads too, and after the keeper: it goes after it at the quit.
        auto& late = app.scene().Create("Late");
        app.scene().KeepAcrossLoad(late);
        auto& asks = late.AddComponent<AsksAtTheEnd>();
        asks.found = &seen;
        asks.quitting = &quitting;
    }
    EXPECT_EQ(seen, nullptr);
    EXPECT_TRUE(quitting) << "one flag for every holder";
    EXPECT_TRUE(
        engine::Log::Contains("[Singleton] Instance '" + MonoSingletonFullName(typeid(Keeper)) +
                                  "' already destroyed on application quit. Won't create again - returning null.",
                              LogLevel::Warning));
    // A new run of the app starts usable again.
    engine::App next;
    EXPECT_FALSE(Keeper::applicationIsQuitting());
    EXPECT_NE(Keeper::Instance(), nullptr);
}
