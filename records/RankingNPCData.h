#pragma once

// One league row; the player's own row has the same shape. Saved by field name.
struct RankingNPCData {
    int id = 0;         // slot at generation
    int headId = 0;     // a key of "Table/profile"
    int nameId = 0;     // a key of "Table/name"
    int rankIndex = 0;  // slot, 0 = top
    int rankingScore = 0;
    int diamond = 0;

    template <class V>
    void SaveFields(V& v) {
        v("id", id);
        v("headId", headId);
        v("nameId", nameId);
        v("rankIndex", rankIndex);
        v("rankingScore", rankingScore);
        v("diamond", diamond);
    }
    bool operator==(const RankingNPCData&) const = default;
};
