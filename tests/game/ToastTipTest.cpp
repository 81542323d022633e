/*
 * Follows a toast through its life in a running game: it slides up from -300 to 0, stays for about
 * a second, closes, and is destroyed some five seconds later. Tests open it through the panel
 * controller and step time in short frames. A second toast during that life reuses the same
 * object.
 */
#include "framework/ToastTip.h"

#include <gtest/gtest.h>

#include <string>

#include "PanelTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/CommonData.h"

using paneltest::GameRun;
using Zel::PanelArgs;
using Zel::ToastTip;
using Zel::ToastType;

namespace {

constexpr float kToastFrame = 0.02f;

struct Toast : ::testing::Test {
    GameRun game;
    ToastTip& Show(PanelArgs para) { return static_cast<ToastTip&>(game.panels().Open<ToastTip>(std::move(para))); }
    bool Open() { return game.IsOpen("Zel.ToastTip"); }
    float Y(ToastTip& t) { return t.panelTransform->rect().localPosition().y; }
    void Wait(float s) { game.Wait(s, kToastFrame); }
};

}  // namespace

TEST_F(Toast, SlidesUpShowsItsTextForASecondAndClosesItself) {
    // The number 42 is passed as an int, so text toasts accept more than strings.
    ToastTip& toast = Show({ToastType::Text, 42});
    EXPECT_EQ(toast.label()->text, "42");
    EXPECT_EQ(toast.panelTransform->parent(), game.panels().Layer(Zel::PanelOrder::CanvasTips));
    EXPECT_FLOAT_EQ(Y(toast), -300);
    // Three frames of 0.02 s bring the slide part of the way; three more complete it.
    Wait(0.06f);
    EXPECT_GT(Y(toast), -300);
    EXPECT_LT(Y(toast), 0);
    Wait(0.06f);
    EXPECT_FLOAT_EQ(Y(toast), 0);
    Wait(0.9f);  // 1.02 s after the open
    EXPECT_TRUE(Open());
    Wait(0.14f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(toast.canvasGroup->alpha, 0.0f);
    // Kept for five seconds, then gone.
    engine::Ref<ToastTip> kept(&toast);
    Wait(4.8f);
    EXPECT_TRUE(kept);
    Wait(0.3f);
    EXPECT_FALSE(kept);
}

TEST_F(Toast, ASecondToastReplacesTheTextAndRestartsTheSlideAndTheWait) {
    ToastTip& toast = Show({ToastType::Text, std::string("first")});
    Wait(0.5f);
    ToastTip& again = Show({ToastType::Text, std::string("second")});
    EXPECT_EQ(&again, &toast);
    EXPECT_EQ(toast.label()->text, "second");
    EXPECT_FLOAT_EQ(Y(toast), -300);
    // 1.56 s after the first open, when an unrestarted wait would have closed the toast.
    Wait(1.06f);  // past the first toast's close, before the second's
    EXPECT_TRUE(Open());
    Wait(0.1f);
    EXPECT_FALSE(Open());
}

TEST_F(Toast, ALanguageToastShowsTheRowAndABadOneShowsNothingNew) {
    auto& texts = Zel::CommonData::Instance().LanguageData;
    ASSERT_GT(texts.size(), 0u);
    const auto& [id, row] = *texts.begin();
    ToastTip& toast = Show({ToastType::LangID, id});
    EXPECT_EQ(toast.label()->text, row.text);
    // Arguments must hold the exact type: a string is no language id, and a plain 7 is no
    // ToastType. Both throw before the label is touched.
    EXPECT_THROW(Show({ToastType::LangID, std::string("7")}), std::bad_any_cast);
    EXPECT_THROW(Show({7, 7}), std::bad_any_cast);
    EXPECT_EQ(toast.label()->text, row.text);
}
