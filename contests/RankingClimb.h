#pragma once
#include <vector>

#include "records/RankingNPCData.h"

// What the ranking-up window shows for a contest score: whether the player climbs, the slot
// they land on, and the league slots of the list (top first), taken before the player moves.
struct RankingClimb {
    bool climbing = false;
    int targetSlot = 0;
    int rowCount = 0;
    std::vector<int> ids;
};

// From `oldSlot` (which the league must hold) the player passes every row up the league whose
// score does not beat `score` strictly, and lands on the first one that does, or on slot 0.
// A score that is not above `best` does not climb. The list holds at least ten rows near the top.
RankingClimb BuildRankingClimb(const std::vector<RankingNPCData>& league, int oldSlot, int best, int score);
