/*
 * Checks command line handling in its two stages. ParseOptions turns the arguments into options or
 * an error text, judging flags and values one at a time. RefusalOf then looks at options that
 * parsed well and refuses combinations that cannot run together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"

TEST(Options, ParsesEveryFlagAndRejectsBadOnes) {
    // Values are given both as a following argument and after an equals sign, as in --dpi=320.
    auto r = app::ParseOptions({"--headless", "--frames", "12", "--size", "720x1280", "--dpi=320", "--seed", "7",
                                "--data-dir", "/tmp/d", "--resources", "res", "--settings", "s.json", "--screenshot",
                                "a.png", "--script", "run.txt"});
    // Stops here on a parse error, since the optional values dereferenced below might then be
    // empty.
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

    // In order: a missing value, a value that is no number, a size without its second half, a zero
    // width, and an unknown flag.
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "x"}, {"--size", "100"}, {"--size", "0x5"}, {"--bogus"}})
        EXPECT_NE(app::ParseOptions(bad).error, "") << bad[0];
}

// Numbers that are not finite or lie outside what a run can use are refused naming their flag;
// the edges of each range are taken.
TEST(Options, RefusesNumbersOutOfRangeNamingTheFlag) {
    // The limits are 30 to 2000 for --dpi, 0 to 5184000 for --frames, and above 0 up to 86400 for
    // --monkey. 1e39 is finite as a double but too large for a float, and --frames refuses 1e3
    // although 1000 would be in range, because it takes plain whole numbers.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"--dpi", "nan"},    {"--dpi", "inf"},      {"--dpi", "-inf"},       {"--dpi", "0"},
        {"--dpi", "1e-30"},  {"--dpi", "29.9"},     {"--dpi", "2000.5"},     {"--dpi", "1e39"},
        {"--dpi", "-440"},   {"--frames", "-1"},    {"--frames", "5184001"}, {"--frames", "99999999999"},
        {"--frames", "1e3"}, {"--monkey", "nan"},   {"--monkey", "inf"},     {"--monkey", "0"},
        {"--monkey", "-5"},  {"--monkey", "86401"}, {"--monkey", "1e300"},
    };
    for (const auto& [flag, value] : refused) {
        const auto r = app::ParseOptions({flag, value});
        // Searching backwards from position 0 can match only at the start, so the error must begin
        // with, say, "--dpi needs".
        EXPECT_EQ(r.error.rfind(flag + " needs", 0), 0u) << flag << " " << value << ": " << r.error;
    }
    const std::vector<std::pair<std::string, std::string>> taken{
        {"--dpi", "30"},         {"--dpi", "2000"},     {"--dpi", "96"},     {"--frames", "0"},
        {"--frames", "5184000"}, {"--monkey", "86400"}, {"--monkey", "0.5"},
    };
    for (const auto& [flag, value] : taken)
        EXPECT_EQ(app::ParseOptions({flag, value}).error, "") << flag << " " << value;
}

// Input from outside comes through the window, for a script's steps only.
TEST(Options, RealInputNeedsAScriptPlayedInTheWindow) {
    // The script is a real file, written in a block of its own so that the stream is closed before
    // the options are judged.
    const std::string script = ::testing::TempDir() + "real-input-script.txt";
    { std::ofstream(script) << "wait 1\n"; }
    const std::string refused = "--real-input needs a --script played in the window";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--real-input", "--script", script}, ""},
        {{"--real-input"}, refused},
        {{"--real-input", "--headless", "--script", script}, refused},
    };
    for (const auto& [args, refusal] : cases) {
        const auto r = app::ParseOptions(args);
        // Parsing accepts all three lists; the refusal comes only from RefusalOf.
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(app::RefusalOf(r.options, VESTRO_RESOURCES_DIR), refusal) << args.size();
    }
    std::remove(script.c_str());
}
