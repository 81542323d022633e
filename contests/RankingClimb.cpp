/*
 * Works out from the league rows and two scores how far the player rises and which slots the list
 * shows, without changing the league.
 */
#include "contests/RankingClimb.h"

#include <algorithm>

RankingClimb BuildRankingClimb(const std::vector<RankingNPCData>& league, int oldSlot, int best, int score) {
    RankingClimb climb;
    if (score > best) {
        climb.climbing = true;
        // From slot 20, with slot 17 the first to hold a higher score, this counts 20, 19 and 18:
        // rowCount is 3, targetSlot is 17 and the ids are 18 to 20. An equal score is passed.
        for (int i = oldSlot; i >= 0; --i) {
            if (league.at(static_cast<std::size_t>(i)).rankingScore > score) {
                climb.targetSlot = i;
                break;
            }
            ++climb.rowCount;
        }
        if (oldSlot <= 9) climb.rowCount = 10;
    } else {
        climb.rowCount = 10;
    }
    // Near the top the ten rows start at slot 0 and may reach below the player.
    const int first = std::max(0, oldSlot - climb.rowCount + 1);
    climb.ids.reserve(static_cast<std::size_t>(climb.rowCount));
    for (int k = 0; k < climb.rowCount; ++k) climb.ids.push_back(first + k);
    return climb;
}
