/*
 * Compares the generator with the MT19937 algorithm and the random helper with simple
 * expectations. The first 624 outputs are checked against a seeding and tempering written out
 * here, and later ones against std::mt19937. The range tests run a second generator with the same
 * seed in step, which shows both the value and how many outputs a call used up.
 */
#include "baselib/BaseRandomHelper.h"
#include "baselib/OrvRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

using Vantor::Base::Random::BaseRandomHelper;
using Vantor::Base::Random::OrvRandom;

namespace {
// The output step of MT19937, which scrambles a state word before it is handed out.
uint32_t Temper(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

std::vector<uint32_t> Draw(OrvRandom& r, int n) {
    std::vector<uint32_t> out(n);
    for (auto& v : out) v = r.Next();
    return out;
}
}  // namespace

TEST(OrvRandom, FirstOutputsAreTheTemperedSeededWords) {
    OrvRandom zero(0);
    // Seed 0 makes the first state word 0, and tempering 0 gives 0.
    EXPECT_EQ(zero.Next(), 0u);
    for (int32_t seed : {1, 5489, -1, 123456789}) {
        OrvRandom r(seed);
        EXPECT_EQ(r.seed(), static_cast<uint32_t>(seed));
        uint32_t word = static_cast<uint32_t>(seed);
        for (uint32_t i = 0; i < 624; ++i) {
            // The MT19937 seeding recurrence, modulo 2^32. For seed 1 the second word is
            // 1812433253 * (1 ^ 0) + 1 = 1812433254.
            if (i > 0) word = 1812433253u * (word ^ (word >> 30)) + i;
            ASSERT_EQ(r.Next(), Temper(word)) << "seed " << seed << " output " << i;
        }
    }
}

TEST(OrvRandom, FromTheFirstRegenerationItFollowsTheReferenceTwister) {
    for (int32_t seed : {0, 1, 5489, -7, 2147483647}) {
        OrvRandom r(seed);
        // The generator hands out its seeded words before regenerating, while std::mt19937
        // regenerates first. Dropping 624 outputs lines the two up.
        Draw(r, 624);
        std::mt19937 reference(static_cast<uint32_t>(seed));
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(r.Next(), reference()) << seed << " at " << i;
    }
}

TEST(OrvRandom, SettingTheSeedRestartsTheSequence) {
    OrvRandom r(42);
    // 700 draws go past the 624 state words, so the comparison covers a regeneration too.
    const auto first = Draw(r, 700);
    r.seed(42u);
    EXPECT_EQ(Draw(r, 700), first);
    r.seed(43u);
    EXPECT_EQ(r.seed(), 43u);
    EXPECT_NE(Draw(r, 700), first);
}

TEST(OrvRandom, RangesStayInsideTheirBoundsAndConsumeOneOutputEach) {
    OrvRandom r(99), mirror(99);
    for (int i = 0; i < 2000; ++i) {
        const uint32_t raw = mirror.Next();
        switch (i % 5) {
            case 0: EXPECT_EQ(r.Next(7), raw % 7); break;
            // Bounds may come in either order and both are included: 2 to 5 has four values, so a
            // raw 10 gives 2 + 10 % 4 = 4.
            case 1: EXPECT_EQ(r.Next(5u, 2u), 2 + raw % 4); break;
            case 2: EXPECT_EQ(r.Next(2u, 5u), 2 + raw % 4); break;
            // 10001 possible values, since both 0 and 10000 can occur.
            case 3: EXPECT_EQ(r.NextPercent(), raw % 10001); break;
            // A negative max sets no limit and returns the raw output.
            case 4: EXPECT_EQ(r.Next(-3), raw); break;
        }
    }
    // Equal bounds draw nothing, so the sequence stays in step with the mirror.
    EXPECT_EQ(r.Next(7u, 7u), 7u);
    EXPECT_EQ(r.Next(), mirror.Next());
}

TEST(OrvRandom, EmptyAndFullRangesGiveDefinedResults) {
    OrvRandom r(2024), mirror(2024);
    // The full 32-bit range wraps its size to 0: the output comes back as it is.
    EXPECT_EQ(r.Next(0u, 4294967295u), mirror.Next());
    EXPECT_EQ(r.Next(4294967295u, 0u), mirror.Next());
    // A max of 0 still consumes its output and yields 0.
    EXPECT_EQ(r.Next(0), 0u);
    // Skips the output that the call with max 0 used up.
    mirror.Next();
    EXPECT_EQ(r.Next(), mirror.Next());
}

TEST(OrvRandom, PercentReachesBothEnds) {
    bool sawZero = false, sawTop = false;
    OrvRandom r(7);
    // Each end has a chance of about 1 in 10001 per draw, so 200000 draws would hit it about 20
    // times; the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 200000 && !(sawZero && sawTop); ++i) {
        const uint32_t p = r.NextPercent();
        ASSERT_LE(p, 10000u);
        sawZero |= p == 0;
        sawTop |= p == 10000;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawTop);
}

TEST(BaseRandomHelper, ChoicePicksOnlyListedElementsAndDefaultsWhenEmpty) {
    EXPECT_EQ(BaseRandomHelper::Choice(std::vector<int>{}), 0);
    EXPECT_EQ(BaseRandomHelper::Choice<std::string>(nullptr), "");
    const std::vector<std::string> names{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
        const std::string pick = BaseRandomHelper::Choice(names);
        ASSERT_TRUE(pick == "a" || pick == "b" || pick == "c") << pick;
        seen.insert(pick);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(BaseRandomHelper::Choice(std::vector<int>{9}), 9);
}

TEST(BaseRandomHelper, EachGeneratorStartsElsewhere) {
    std::set<uint32_t> firsts;
    for (int i = 0; i < 8; ++i) firsts.insert(BaseRandomHelper::CreateRandom()());
    // The starts are random, so the test asks for two different values among the eight, not for
    // eight different ones.
    EXPECT_GT(firsts.size(), 1u);
}
