#pragma once
#include <string>
#include <vector>

#include "records/JsonBase.h"

// The kind of a trophy-road row and of a queued reward notice.
enum class ThroyRewardType {
    dressitem = 1,
    makeitem = 2,
    bigtype = 3,
    headitem = 4,
    city = 5,
    gameModel = 6,
    diamond = 7,
    None = 10,
    RateReward = 20,
};

// A row of "Table/trophyRoadUnlock"; the road runs in line order.
struct TrophyRoad : Zel::JsonBase {
    int trophyRoadPoint = 0;
    ThroyRewardType unlockPartType = ThroyRewardType{};
    std::string docName;                  // picture in the group "Road"
    std::vector<int> unlockPartSpecific;  // reward ids, by kind
    int betweenPoint = 0;
    bool towarUpOrNot = false;
    int language = 0;
    int languageid = 0;

    static constexpr auto JsonFields() {
        using R = TrophyRoad;
        return jsonmap::Fields(
            Zel::JsonBase::JsonFields(), jsonmap::Field{"trophyRoadPoint", &R::trophyRoadPoint},
            jsonmap::Field{"unlockPartType", &R::unlockPartType}, jsonmap::Field{"docName", &R::docName},
            jsonmap::Field{"unlockPartSpecific", &R::unlockPartSpecific},
            jsonmap::Field{"betweenPoint", &R::betweenPoint}, jsonmap::Field{"towarUpOrNot", &R::towarUpOrNot},
            jsonmap::Field{"language", &R::language}, jsonmap::Field{"languageid", &R::languageid});
    }
};

// A reward of "Table/reward", keyed by `stringID`.
struct Reward : Zel::JsonBase {
    std::string name;  // read by nothing
    int Coin = 0;
    int Diamond = 0;
    int CoinDouble = 0;
    int DiamondDouble = 0;

    static constexpr auto JsonFields() {
        using R = Reward;
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"name", &R::name},
                               jsonmap::Field{"Coin", &R::Coin}, jsonmap::Field{"Diamond", &R::Diamond},
                               jsonmap::Field{"CoinDouble", &R::CoinDouble},
                               jsonmap::Field{"DiamondDouble", &R::DiamondDouble});
    }
};
