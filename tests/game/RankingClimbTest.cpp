/*
 * Checks BuildRankingClimb against a made-up league of 500 rows whose scores fall by 2 per slot.
 * Each case gives the old slot, the best score and the new score, and expects whether the player
 * climbs, the slot reached and the ids of the rows to list. League() supplies the rows and Slots()
 * the expected id ranges.
 */
#include "contests/RankingClimb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Slot s scores 1000 - 2 s: 1000 at the top, 2 at slot 499.
std::vector<RankingNPCData> League() {
    std::vector<RankingNPCData> league;
    for (int slot = 0; slot < 500; ++slot) league.push_back({slot, 1, slot + 1, slot, 1000 - 2 * slot, 500 - slot});
    return league;
}

std::vector<int> Slots(int first, int last) {
    std::vector<int> ids;
    for (int s = first; s <= last; ++s) ids.push_back(s);
    return ids;
}

TEST(RankingClimb, WalksUpToTheFirstRowThatBeatsTheScore) {
    struct Case {
        const char* what;
        int oldSlot, best, score;
        bool climbing;
        int target, rowCount;
        std::vector<int> ids;
    };
    // Score 759 from slot 300 stops at slot 120, which has 760, after passing 300 - 120 = 180
    // rows. A score of 760 passes that row too and stops at 119. From a slot below 10 the list is
    // the top ten; without a climb from 300 it is the ten rows ending there.
    const std::vector<Case> cases = {
        {"first contest, below every row", 499, 0, 1, true, 499, 0, {}},
        {"above every row", 499, 0, 2000, true, 0, 500, Slots(0, 499)},
        {"from 300, beaten by row 120", 300, 400, 759, true, 120, 180, Slots(121, 300)},
        {"a score equal to a row's does not stop there", 300, 400, 760, true, 119, 181, Slots(120, 300)},
        {"one row passed", 300, 400, 401, true, 299, 1, {300}},
        {"from 5 with a better score", 5, 990, 995, true, 2, 10, Slots(0, 9)},
        {"from 9", 9, 982, 2000, true, 0, 10, Slots(0, 9)},
        {"from 10 to the top", 10, 980, 2000, true, 0, 11, Slots(0, 10)},
        {"from 0, still on top", 0, 1000, 1200, true, 0, 10, Slots(0, 9)},
        {"not above the best score", 300, 400, 400, false, 0, 10, Slots(291, 300)},
        {"not above the best score, near the top", 5, 990, 100, false, 0, 10, Slots(0, 9)},
    };
    const std::vector<RankingNPCData> league = League();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RankingClimb climb = BuildRankingClimb(league, c.oldSlot, c.best, c.score);
        EXPECT_EQ(climb.climbing, c.climbing);
        EXPECT_EQ(climb.targetSlot, c.target);
        EXPECT_EQ(climb.rowCount, c.rowCount);
        EXPECT_EQ(climb.ids, c.ids);
    }
}

}  // namespace
