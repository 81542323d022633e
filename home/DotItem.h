#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SingleTon.h"
#include "records/TrophyRoad.h"

// One dot of the trophy road on the home screen: a plain step, a reward, a mode or a city, each
// lit once the player's trophies reach the row.
class DotItem : public engine::Component {
public:
    engine::Ref<engine::SceneObject> RT_DotNotOpen;
    engine::Ref<engine::Image> Img_DotNotOpen;
    engine::Ref<engine::Image> DotOPen;
    engine::Ref<engine::SceneObject> RT_RewardNotStart;
    engine::Ref<engine::Image> Img_RewardNotStart;
    engine::Ref<engine::Image> RewardStart_Img;
    engine::Ref<engine::Image> reward_Icon;
    engine::Ref<engine::SceneObject> RT_UpBar;
    engine::Ref<engine::Text> Txt_UpText;
    engine::Ref<engine::SceneObject> upModel;
    engine::Ref<engine::Text> upmodelTxt;
    engine::Ref<engine::SceneObject> RT_DownBar;
    engine::Ref<engine::Text> Txt_DownText;
    engine::Ref<engine::SceneObject> downModel;
    engine::Ref<engine::Text> downmodelTxt;
    engine::Ref<engine::SceneObject> RT_City;
    engine::Ref<engine::Image> City_Img;
    engine::Ref<engine::Image> CityShadow_Img;
    engine::Ref<engine::Text> Txt_CityName;
    const TrophyRoad* trophyRoad = nullptr;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

    void InitData(const TrophyRoad& row);
    void ResetLook();
    void SetRewardLook(const TrophyRoad& row);
    void SetCityLook(const TrophyRoad& row);
    void SetGameModelLook(const TrophyRoad& row);
    void NONE(const TrophyRoad& row);
    // Once the dot stands at `x` on the road: its mode or city name goes beside it on the side of
    // the screen's middle, where the winding road leaves room, clear of the dots before and after.
    void PlaceLabels(float x);

    static bool Reached(const TrophyRoad& row);
};

// The road's live dots in the order of the table's rows: a row's index is its dot's index.
class DotItemManager : public Zel::SingleTon<DotItemManager> {
public:
    std::vector<engine::Ref<DotItem>> allDotItem;

    void SetData(DotItem& dot, const TrophyRoad& row);
};
