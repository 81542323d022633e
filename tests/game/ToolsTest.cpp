/*
 * Covers the shared helpers: time texts, the registry of classes by base type, timed repeats,
 * rolling numbers, and the calls that leave the app. Timed helpers advance only while an engine
 * App is stepped, so those tests create one first and play it in small frames. The platform calls
 * are checked by reading back the lines the app's services recorded.
 */
#include "framework/Tools.h"

#include <gtest/gtest.h>

#include "framework/IGame.h"

using Zel::Tools;
using TF = Zel::Tools::TimeFormat;

// Parts left out of a format are dropped, not carried over: 3725 s is 1 h 2 min 5 s, and MS shows
// 02:05, not 62:05. Negative times show as zero, hours run past 99 without wrapping, and an
// unknown format value falls back to MS, which is also the default.
TEST(ToolsTimeText, FormsOfEachFormat) {
    struct Case {
        int seconds;
        TF format;
        const char* text;
    } cases[] = {
        {3725, TF::HMS, "01:02:05"},
        {3725, TF::MS, "02:05"},
        {3725, TF::HM, "01:02"},
        {3725, TF::H, "01"},
        {-4, TF::HMS, "00:00:00"},
        {360000, TF::H, "100"},
        {360000 + 61, TF::HMS, "100:01:01"},
        {59, TF::MS, "00:59"},
        {3725, static_cast<TF>(9), "02:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tools::GetTimeToHMS(c.seconds, c.format), c.text) << c.seconds;
    EXPECT_EQ(Tools::GetTimeToHMS(65), "01:05");
}

namespace {
struct GameA : Zel::IGame {
    void InitGame() override {}
};
struct GameB : Zel::IGame {
    void InitGame() override {}
};
}  // namespace

TEST(ToolsTypeScan, ListsRegisteredClassesInOrderAndBuildsByShortName) {
    // The registry is shared by the whole process, so it is emptied before the test and again
    // after it; GameA and GameB would otherwise stay registered for other tests.
    Tools::ClearTypes<Zel::IGame>();
    EXPECT_TRUE(Tools::GetType<Zel::IGame>().empty());
    EXPECT_THROW(Tools::CreateInstance<Zel::IGame>(""), Zel::TypeNotFound);
    EXPECT_THROW(Tools::CreateInstance<Zel::IGame>("GameA"), Zel::TypeNotFound);
    Tools::RegisterType<Zel::IGame, GameA>("GameA");
    Tools::RegisterType<Zel::IGame, GameB>("GameB");
    auto found = Tools::GetType<Zel::IGame>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "GameA");
    EXPECT_EQ(found[1].name, "GameB");
    EXPECT_NE(dynamic_cast<GameB*>(Tools::CreateInstance<Zel::IGame>("GameB").get()), nullptr);
    Tools::ClearTypes<Zel::IGame>();
}

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {
// Steps the app in 1/100 s frames for `seconds`.
void PlayFor(engine::App& app, float seconds) {
    // Rounded, because a product such as 0.99 * 100 can fall just below the whole number in float
    // and lose a frame when cut.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 100)); i < n; ++i) app.Step(0.01f);
}
}  // namespace

TEST(ToolsRepeatInterval, RunsItsStepsOnTimeThenTheEndOnceAndStopsOnKill) {
    engine::App app;
    std::vector<std::string> calls;
    auto at = [&](const char* what) {
        char buf[32];
        // Two decimals hide the small error that builds up when 0.01 s frames are added.
        std::snprintf(buf, sizeof buf, "%s@%.2f", what, engine::Time::Get().time());
        calls.push_back(buf);
    };
    // Three steps 0.5 s apart; the end call comes in the same frame as the third step, at 1.50,
    // and not an interval later.
    Tools::Instance().RepeatInterval(
        3, 0.5f, [&] { at("a"); }, [&] { at("e"); });
    PlayFor(app, 2.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a@0.50", "a@1.00", "a@1.50", "e@1.50"}));

    int ticks = 0;
    // A count of -1 repeats without end, so only Kill stops it. In 2.5 s an interval of 1 s fires
    // twice.
    engine::Tween endless = Tools::Instance().RepeatInterval(-1, 1, [&] { ++ticks; });
    PlayFor(app, 2.5f);
    EXPECT_EQ(ticks, 2);
    endless.Kill();
    PlayFor(app, 3);
    EXPECT_EQ(ticks, 2);
}

TEST(ToolsNumberRoll, RollsWholeNumbersAndANewRollReplacesTheOld) {
    engine::App app;
    auto& canvas = app.scene().Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& label = app.scene().Create("Label", &canvas).AddComponent<engine::Text>();
    label.SetText("x");

    // The arguments after the label are start, end, duration and delay, so this roll runs from 1.0
    // s to 1.5 s. The checks fall at 0.99, 1.29 and 1.59 s: before, during and after it.
    Tools::Instance().TextValueChangeAnim(label, 10, 15, 0.5f, 1);
    PlayFor(app, 0.99f);
    EXPECT_EQ(label.text, "x");  // untouched during the delay
    PlayFor(app, 0.3f);
    const int midway = std::stoi(label.text);
    EXPECT_GE(midway, 10);
    EXPECT_LT(midway, 15);
    PlayFor(app, 0.3f);
    EXPECT_EQ(label.text, "15");

    Tools::Instance().TextValueChangeAnim(label, 0, 1000, 1);
    PlayFor(app, 0.5f);
    Tools::Instance().TextValueChangeAnim(label, 200, 300, 1);
    // Without a delay the start value is written during the call itself, before any frame is
    // played.
    EXPECT_EQ(label.text, "200");  // the old roll stops where it is and the label shows the new start
    PlayFor(app, 1.1f);
    EXPECT_EQ(label.text, "300");

    // A label destroyed mid-roll ends its roll quietly.
    Tools::Instance().TextValueChangeAnim(label, 0, 50, 1);
    PlayFor(app, 0.2f);
    engine::Destroy(label.object());
    // Emptied after the destruction, so the count covers only the second in which the roll would
    // have written to the lost label.
    engine::Log::Clear();
    PlayFor(app, 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

#include "services/android/AndroidSide.h"
#include "services/share/ShareSheet.h"

TEST(ToolsPlatform, SharingScanningAndLinksGoThroughTheAppsSides) {
    engine::App app;
    Tools::Instance().ShareSprite("/tmp/look.png", "share", "share");
    Tools::ScanFile({"/tmp/a.png", "/tmp/b.png"});
    Tools::Instance().OpenAppStore("1234567");
    Tools::Instance().OpenURL("https://example.org/privacy");

    auto shares = app.Service<services::share::ShareSheet>().Lines();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].value("file", ""), "/tmp/look.png");
    auto android = app.Service<services::android::AndroidSide>().Lines();
    // The scan and both links arrive here in the order they were called; sharing goes to its own
    // service.
    ASSERT_EQ(android.size(), 3u);
    EXPECT_EQ(android[0]["paths"], nlohmann::ordered_json::array({"/tmp/a.png", "/tmp/b.png"}));
    // The store link names this app's own package, whatever id the caller gives.
    EXPECT_EQ(android[1].value("url", ""),
              "market://details?id=" + app.Service<services::android::AndroidSide>().AppId());
    EXPECT_EQ(android[2].value("url", ""), "https://example.org/privacy");
}
