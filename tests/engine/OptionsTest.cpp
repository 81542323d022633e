#include <gtest/gtest.h>

#include "app/Options.h"

TEST(Options, ParsesEveryFlagAndRejectsBadOnes) {
    auto r = app::ParseOptions({"--headless", "--frames", "12", "--size", "720x1280", "--dpi=320", "--seed", "7",
                                "--data-dir", "/tmp/d", "--resources", "res", "--settings", "s.json", "--screenshot",
                                "a.png", "--script", "run.txt"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_EQ(*r.options.width, 720);
    EXPECT_EQ(*r.options.height, 1280);
    EXPECT_FLOAT_EQ(*r.options.dpi, 320);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.resourcesDir, "res");
    EXPECT_EQ(r.options.settingsFile, "s.json");
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.script, "run.txt");

    for (auto bad : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "x"}, {"--size", "100"}, {"--size", "0x5"}, {"--bogus"}})
        EXPECT_NE(app::ParseOptions(bad).error, "") << bad[0];
}
