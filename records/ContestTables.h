#pragma once
#include <string>
#include <vector>

#include "records/DressSceneType.h"
#include "records/JsonBase.h"

// A contest theme of "Table/country"; `ID` is the theme id.
struct ThemeData : Zel::JsonBase {
    std::string SceneID;              // background of main-line and practice contests
    std::vector<DressSceneType> use;  // holding Theme: a theme-contest row, never grouped by city
    int cityID = 0;
    int cityName = 0;
    int unlock = 0;         // trophies
    int topicName = 0;      // text id of the theme's name
    std::vector<int> type;  // the theme's wardrobe categories

    static constexpr auto JsonFields() {
        using R = ThemeData;
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"SceneID", &R::SceneID},
                               jsonmap::Field{"use", &R::use}, jsonmap::Field{"cityID", &R::cityID},
                               jsonmap::Field{"cityName", &R::cityName}, jsonmap::Field{"unlock", &R::unlock},
                               jsonmap::Field{"topicName", &R::topicName}, jsonmap::Field{"type", &R::type});
    }
};

// A theme-contest banner of "Table/theme_match".
struct Theme_match : Zel::JsonBase {
    int theme = 0;
    std::vector<std::string> SceneID;  // backgrounds, one drawn at random
    int topicName = 0;
    std::string theme_card;
    std::string theme_panel;

    static constexpr auto JsonFields() {
        using R = Theme_match;
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"theme", &R::theme},
                               jsonmap::Field{"SceneID", &R::SceneID}, jsonmap::Field{"topicName", &R::topicName},
                               jsonmap::Field{"theme_card", &R::theme_card},
                               jsonmap::Field{"theme_panel", &R::theme_panel});
    }
};

// A bracket of league slots of "Table/rank_reward"; both ranges are [from, to).
struct Rank_RewardData : Zel::JsonBase {
    int Diamond = 0;
    std::vector<int> ranking;
    std::vector<int> rankingScore;

    static constexpr auto JsonFields() {
        using R = Rank_RewardData;
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"Diamond", &R::Diamond},
                               jsonmap::Field{"ranking", &R::ranking},
                               jsonmap::Field{"rankingScore", &R::rankingScore});
    }
};

// The scripted outcome of main-line play number `ID`.
struct WinLoseCount : Zel::JsonBase {
    bool result = false;

    static constexpr auto JsonFields() {
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"result", &WinLoseCount::result});
    }
};

// A profile picture of "Table/profile"; `ID` also names its sprite in the group "profile".
struct HeadImgSelectData : Zel::JsonBase {
    int unlock = 0;  // trophies

    static constexpr auto JsonFields() {
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"unlock", &HeadImgSelectData::unlock});
    }
};

// A display name of "Table/name" for opponents, league rows, likers and commenters.
struct PlayerNameData : Zel::JsonBase {
    std::string Name;

    static constexpr auto JsonFields() {
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"Name", &PlayerNameData::Name});
    }
};
