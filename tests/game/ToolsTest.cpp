#include "framework/Tools.h"

#include <gtest/gtest.h>

#include "framework/IGame.h"

using Zel::Tools;
using TF = Zel::Tools::TimeFormat;

TEST(ToolsTimeText, FormsOfEachFormat) {
    struct Case {
        int seconds;
        TF format;
        const char* text;
    } cases[] = {
        {3725, TF::HMS, "01:02:05"}, {3725, TF::MS, "02:05"},  {3725, TF::HM, "01:02"},
        {3725, TF::H, "01"},         {-4, TF::HMS, "00:00:00"}, {360000, TF::H, "100"},
        {360000 + 61, TF::HMS, "100:01:01"}, {59, TF::MS, "00:59"},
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
    Tools::ClearTypes<Zel::IGame>();
    EXPECT_TRUE(Tools::GetType<Zel::IGame>().empty());
    EXPECT_THROW(Tools::CreateInstance<Zel::IGame>(""), std::invalid_argument);
    Tools::RegisterType<Zel::IGame, GameA>("GameA");
    Tools::RegisterType<Zel::IGame, GameB>("GameB");
    auto found = Tools::GetType<Zel::IGame>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "GameA");
    EXPECT_EQ(found[1].name, "GameB");
    EXPECT_NE(dynamic_cast<GameB*>(Tools::CreateInstance<Zel::IGame>("GameB").get()), nullptr);
    Tools::ClearTypes<Zel::IGame>();
}
