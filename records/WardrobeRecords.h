#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "records/JsonBase.h"

// Wardrobe and make-up categories; the tables store the number, saved keys and analytics the name.
enum class BigEquipType {
    Dress = 1,
    UpCoat = 2,
    DownWaist = 3,
    Shoes = 4,
    Bag = 5,
    Acc = 6,
    NeckLace = 7,
    Earrings = 8,
    Glasses = 9,
    Tattoo = 10,
    Hair = 11,
    Lip = 12,
    Eyes = 13,
    Face = 14,
    EyeLash = 15,
    EyeShadow = 16,
    EyeBrow = 17,
    Scene_Dec = 18,
};

inline std::string_view EnumName(BigEquipType type) {
    static constexpr std::string_view names[] = {
        "Dress",  "UpCoat", "DownWaist", "Shoes", "Bag",  "Acc",     "NeckLace",  "Earrings", "Glasses",
        "Tattoo", "Hair",   "Lip",       "Eyes",  "Face", "EyeLash", "EyeShadow", "EyeBrow",  "Scene_Dec"};
    int i = static_cast<int>(type);
    return i >= 1 && i <= 18 ? names[i - 1] : std::string_view{"?"};
}

enum class MenuContent {
    DressUp = 1,
    MakeUp = 2,
};

// The two tabs of an item strip.
enum class ClassifyType {
    store = 0,   // cells still locked
    closet = 1,  // cells unlocked
};

// A wardrobe category: rows of "Table/dressup" and "Table/makeup", keyed by the category number.
struct GameBigTypeDataBase : Zel::JsonBase {
    std::string path;
    int DeleteID = 0;  // the category's "none" item
    BigEquipType typeID = BigEquipType{};
    bool wearOrnot = false;
    int unlockTropies = 0;
    int language = 0;
    float Score = 0;
    float Score_ad = 0;

    static constexpr auto JsonFields() {
        using R = GameBigTypeDataBase;
        return jsonmap::Fields(
            Zel::JsonBase::JsonFields(), jsonmap::Field{"path", &R::path}, jsonmap::Field{"DeleteID", &R::DeleteID},
            jsonmap::Field{"typeID", &R::typeID}, jsonmap::Field{"wearOrnot", &R::wearOrnot},
            jsonmap::Field{"unlockTropies", &R::unlockTropies}, jsonmap::Field{"language", &R::language},
            jsonmap::Field{"Score", &R::Score}, jsonmap::Field{"Score_ad", &R::Score_ad});
    }
};

struct DressUpEquipTypeData : GameBigTypeDataBase {};
struct MakeUpEquipTypeData : GameBigTypeDataBase {};

// A wardrobe or make-up item: rows of "Table/alldressup" and "Table/faceDressup".
struct GameItemBase : Zel::JsonBase {
    BigEquipType BigEquipTypeID = BigEquipType{};
    int layerIndex01 = 0;
    bool isUnlock = false;
    std::vector<int> appearScene;  // theme ids; GameConst::ALLID offers the item everywhere
    int CoinValue = 0;
    bool needTrophyorNot = false;

    static constexpr auto JsonFields() {
        using R = GameItemBase;
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"BigEquipTypeID", &R::BigEquipTypeID},
                               jsonmap::Field{"layerIndex01", &R::layerIndex01},
                               jsonmap::Field{"isUnlock", &R::isUnlock}, jsonmap::Field{"appearScene", &R::appearScene},
                               jsonmap::Field{"CoinValue", &R::CoinValue},
                               jsonmap::Field{"needTrophyorNot", &R::needTrophyorNot});
    }
};

struct DressUpData : GameItemBase {};
struct MakeUpData : GameItemBase {};
