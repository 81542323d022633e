/*
 * Checks the shared helpers for shuffling, number and colour text, lookups, timers, double taps
 * and panel visibility. Tests that need random numbers, a scene, time or input build their own
 * engine::App, while the number and colour tests run without one. Time moves only when a test
 * steps the app, so frame lengths are chosen here and the expected times can be worked out by
 * hand. The log and the tap times are static, so the tests that rely on them reset them first.
 */
#include "framework/Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"

// Each call of the lambda builds an App with the given seed, shuffles one list and lets the App
// go, so two calls share nothing but the seed. Sorting the result shows that no element was lost
// or doubled.
TEST(UtilityShuffle, DrawsFromTheSeededSourceAndEmptiesTheInput) {
    auto shuffled = [](std::uint32_t seed) {
        engine::AppConfig config;
        config.seed = seed;
        engine::App app(config);
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        auto out = Utility::ShuffleList(list);
        EXPECT_TRUE(list.empty());
        return out;
    };
    auto a = shuffled(7), b = shuffled(7);
    EXPECT_EQ(a, b);  // the same seed, the same order
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(shuffled(7), shuffled(8));

    engine::App app;
    std::vector<int> none;
    EXPECT_TRUE(Utility::ShuffleList(none).empty());
}

TEST(UtilityText, NumberTexts) {
    EXPECT_EQ(Utility::ChangeThousandsSeparator(0), "0");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(999), "999");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(1234567), "1,234,567");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(-1000), "-1,000");
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int. It has
    // no positive counterpart in int, so a conversion that simply negates its input would overflow
    // here.
    EXPECT_EQ(Utility::ChangeThousandsSeparator(-2147483647 - 1), "-2,147,483,648");
    EXPECT_FLOAT_EQ(Utility::StringToFloat(3, "2.5"), 2.5f);
    // The first argument is the fallback. The whole text must parse: "2,5" gives 3, not the 2
    // before the comma.
    EXPECT_FLOAT_EQ(Utility::StringToFloat(3, "2,5"), 3.0f);
    EXPECT_FLOAT_EQ(Utility::StringToFloat(3, ""), 3.0f);
    EXPECT_EQ(Utility::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Utility::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
}

TEST(UtilityLookup, ComponentsByPathAndTheGreenDebugLine) {
    engine::App app;
    engine::Log::Clear();
    struct Marker : engine::Component {};
    auto& root = app.scene().Create("Root");
    auto& leaf = app.scene().Create("Leaf", &app.scene().Create("Mid", &root));
    auto& marker = leaf.AddComponent<Marker>();
    EXPECT_EQ(Utility::GetComponent<Marker>(root, "Mid/Leaf"), &marker);
    EXPECT_EQ(Utility::GetSelfComponent<Marker>(leaf), &marker);
    // A path with a missing step throws, so callers do not get a null to test for.
    EXPECT_THROW(Utility::GetComponent<Marker>(root, "Mid/Gone"), std::out_of_range);
    // Without the second argument nothing is logged; with true the text goes out wrapped in a
    // colour tag.
    Utility::DebugLog("quiet");
    Utility::DebugLog("shown", true);
    EXPECT_FALSE(engine::Log::Contains("quiet"));
    EXPECT_TRUE(engine::Log::Contains("<color=#00ff00ff>shown</color>", engine::LogLevel::Info));
}

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "framework/Helper.h"

namespace {
// Steps the app through the given time in equal frames. The frame count is rounded, not truncated,
// so a quotient just under a whole number does not lose a frame: 3 s at 1/64 s gives 192 steps.
void Advance(engine::App& app, float seconds, float dt = 0.01f) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) app.Step(dt);
}
// Engine time with two decimals, so 65 frames of 1/64 s, 1.015625 s, read as "1.02".
std::string Now() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", engine::Time::Get().time());
    return buf;
}
}  // namespace

TEST(UtilityTimers, OneShotsAndTicksRunOnTimeEvenWithTheirStarterGone) {
    constexpr float dt = 1.0f / 64;  // exact in binary, so "more than a second" is decided cleanly
    engine::App app;
    std::vector<std::string> calls;
    {
        auto& starter = app.scene().Create("Screen");
        Utility::TimerSpawn(0, 1, 2, [&] { calls.push_back("done@" + Now()); });
        // A timer without a callback must run out quietly. Neither timer is handed the starter
        // object, so destroying it leaves both running.
        Utility::TimerSpawn(0, 1, 1, nullptr);
        engine::Destroy(starter);
    }
    Advance(app, 3, dt);
    EXPECT_EQ(calls, (std::vector<std::string>{"done@2.00"}));

    // Ticks on the first frame after each further second; none for the last half second.
    calls.clear();
    // Starts at 3 s. A tick needs more than a second, so it takes 65 frames: 3 + 65/64 is 4.02,
    // then 5.03 and 6.05. A fourth would need 260 frames, but the timer ends after 224, at 6.50.
    Utility::TimerSpawn(
        0, 1, 3.5f, [&] { calls.push_back("tick@" + Now()); }, [&] { calls.push_back("done@" + Now()); });
    Advance(app, 4, dt);
    EXPECT_EQ(calls, (std::vector<std::string>{"tick@4.02", "tick@5.03", "tick@6.05", "done@6.50"}));

    calls.clear();
    // The fourth argument sets the tick interval. More than 0.5 s takes 33 frames, so ticks fall
    // after 33, 66 and 99 frames; the next, at 132, lies beyond the 128 frames of the timer.
    Utility::TimerSpawn(
        0, 1, 2, 0.5f, [&] { calls.push_back("tick@" + Now()); }, nullptr);
    Advance(app, 3, dt);
    EXPECT_EQ(calls.size(), 3u);  // 0.5 s + a frame, three times within 2 s

    std::vector<float> values;
    bool ended = false;
    // Values may repeat but never fall, and the last must be exactly the target, even though the
    // run continues half a second past the end.
    Utility::ProgressAni(
        0, 10, 1, [&](float v) { values.push_back(v); }, [&] { ended = true; });
    Advance(app, 1.5f, dt);
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
    EXPECT_TRUE(ended);
}

// Alpha digits in the text win over the argument: "#FF000080" with 255 gives 128/255. With six
// digits the argument counts, so 51 gives 0.2. The prefixes "#", "0x" and "#0x" are accepted, as
// are lower-case digits.
TEST(UtilityColour, HexTextBothWays) {
    struct Case {
        const char* hex;
        std::uint8_t alpha;
        engine::Color color;
    } cases[] = {
        {"#FF000080", 255, {1, 0, 0, 128 / 255.0f}},
        {"0x00FF00", 255, {0, 1, 0, 1}},
        {"00ff00", 51, {0, 1, 0, 0.2f}},
        {"#0x336699", 255, {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
    };
    for (const auto& c : cases) {
        engine::Color got = Utility::HexToColor(c.hex, c.alpha);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.hex;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.hex;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.hex;
        EXPECT_FLOAT_EQ(got.a, c.color.a) << c.hex;
    }
    EXPECT_THROW(Utility::HexToColor("#GG0000"), std::invalid_argument);
    EXPECT_THROW(Utility::HexToColor("#FFF"), std::invalid_argument);
    EXPECT_EQ(Utility::ColorToHex({1, 1, 1, 1}), "FFFFFFFF");
    // Each byte must survive the trip through a float channel and back. The output has upper-case
    // digits, no prefix, and always the alpha pair.
    EXPECT_EQ(Utility::ColorToHex(Utility::HexToColor("#12AB9C40")), "12AB9C40");
}

TEST(UtilityInput, DoubleTapWithinAThirdOfASecond) {
    engine::App app;
    // These are static and keep their values between tests, so a tap from elsewhere could
    // otherwise count as the first of a pair.
    Utility::lastTapTime = Utility::currentTapTime = 0;
    auto& events = app.Service<engine::EventSystem>();
    auto tap = [&] {
        events.PointerDown({10, 10});
        app.Step(0.05f);
        bool got = Utility::TapClickDouble();
        events.PointerUp({10, 10});
        app.Step(0.05f);
        EXPECT_FALSE(Utility::TapClickDouble());  // no press this frame
        return got;
    };
    // Moves the clock well away from the zeroed tap times; a press within 0.3 s of zero could pass
    // for a second tap. The presses are then polled at about 1.05, 1.15 and 1.25 s.
    Advance(app, 1, 0.05f);
    EXPECT_FALSE(tap());  // the first tap counts
    EXPECT_TRUE(tap());   // 0.1 s later
    EXPECT_TRUE(tap());   // still within 0.3 s of the counted one
    Advance(app, 1, 0.05f);
    EXPECT_FALSE(tap());
}

TEST(HelperPanels, ShowAndHideThroughTheCanvasGroup) {
    engine::App app;
    auto& group = app.scene().Create("Panel").AddComponent<engine::CanvasGroup>();
    // Starts at false so that the check after hiding shows SetActive writing true here even when
    // it hides the panel.
    group.interactable = false;
    Zel::Helper::SetActive(group, false);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_TRUE(group.interactable);
    Zel::Helper::SetActive(group, true);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.blocksRaycasts);
    // Unlike SetActive, this stops the raycasts and leaves the panel visible, with alpha still 1.
    Utility::EnableCanvasGroup(group, false);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_EQ(group.alpha, 1.0f);
}
