/*
 * Turns one TrophyRoad row into the look of a dot on the road. InitData first resets the dot, then
 * passes it to DotItemManager, which records it and picks a look method by the row's reward type.
 * The look methods mostly switch on what they need and rely on that reset for the rest.
 * PlaceLabels positions only labels that are active, so it has to run after the look is chosen.
 * References that are not bound are skipped, so a template may leave parts out.
 */
#include "home/DotItem.h"

#include <cmath>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "framework/WindowParts.h"
#include "game/PlayerPrefsData.h"

namespace {

constexpr const char* kRoadGroup = "Road";

void Show(engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->SetActive(on);
}
template <class T>
void Enable(engine::Ref<T>& c, bool on) {
    if (T* p = c.get()) p->SetEnabled(on);
}
void SetText(engine::Ref<engine::Text>& t, const std::string& text) {
    if (engine::Text* p = t.get()) p->SetText(text);
}
void SetSprite(engine::Ref<engine::Image>& image, const std::string& name, bool nativeSize) {
    engine::Image* p = image.get();
    if (!p) return;
    p->SetSprite(homeparts::GroupSprite(kRoadGroup, name));
    // Sizing comes after the sprite is set, because the native size is taken from it.
    if (nativeSize) p->SetNativeSize();
}

}  // namespace

void DotItem::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    auto bind = [&](const char* key, auto& slot) {
        // A key missing from the template leaves its reference as it was.
        if (auto it = s.find(key); it != s.end()) reader.BindRef(*it, slot);
    };
    bind("RT_DotNotOpen", RT_DotNotOpen);
    bind("Img_DotNotOpen", Img_DotNotOpen);
    bind("DotOPen", DotOPen);
    bind("RT_RewardNotStart", RT_RewardNotStart);
    bind("Img_RewardNotStart", Img_RewardNotStart);
    bind("RewardStart_Img", RewardStart_Img);
    bind("reward_Icon", reward_Icon);
    bind("RT_UpBar", RT_UpBar);
    bind("Txt_UpText", Txt_UpText);
    bind("upModel", upModel);
    bind("upmodelTxt", upmodelTxt);
    bind("RT_DownBar", RT_DownBar);
    bind("Txt_DownText", Txt_DownText);
    bind("downModel", downModel);
    bind("downmodelTxt", downmodelTxt);
    bind("RT_City", RT_City);
    bind("City_Img", City_Img);
    bind("CityShadow_Img", CityShadow_Img);
    bind("Txt_CityName", Txt_CityName);
}

bool DotItem::Reached(const TrophyRoad& row) { return PlayerPrefsData::TrophyCount() >= row.trophyRoadPoint; }

void DotItem::InitData(const TrophyRoad& row) {
    ResetLook();
    // Only the address is kept, so the row must outlive the dot's use of it.
    trophyRoad = &row;
    DotItemManager::Instance().SetData(*this, row);
}

void DotItem::ResetLook() {
    // Containers are hidden while the "not reached" images inside them are enabled, so a look
    // method that shows a container starts from the unreached state and changes it only if the row
    // is reached.
    Show(RT_DotNotOpen, false);
    Enable(DotOPen, false);
    Enable(Img_DotNotOpen, true);
    Show(RT_RewardNotStart, false);
    Enable(RewardStart_Img, false);
    Enable(Img_RewardNotStart, true);
    Show(RT_UpBar, false);
    Show(RT_DownBar, false);
    Show(RT_City, false);
    Enable(CityShadow_Img, false);
}

void DotItem::SetRewardLook(const TrophyRoad& row) {
    Show(RT_RewardNotStart, true);
    SetSprite(reward_Icon, row.docName, false);
    // The flag picks the side whose bar carries the trophy count; the other bar stays hidden from
    // the reset.
    if (row.towarUpOrNot) {
        Show(RT_UpBar, true);
        SetText(Txt_UpText, std::to_string(row.trophyRoadPoint));
    } else {
        Show(RT_DownBar, true);
        SetText(Txt_DownText, std::to_string(row.trophyRoadPoint));
    }
    if (Reached(row)) {
        Enable(RewardStart_Img, true);
        Enable(Img_RewardNotStart, false);
    }
}

void DotItem::SetCityLook(const TrophyRoad& row) {
    Show(RT_City, true);
    SetSprite(City_Img, row.docName, true);
    // Rome keeps its shadow even when reached; other cities lose it then. The shadow's sprite name
    // is the city's plus a suffix, as in "Rome_Shadow".
    if (row.docName == "Rome" || !Reached(row)) {
        Enable(CityShadow_Img, true);
        SetSprite(CityShadow_Img, row.docName + "_Shadow", true);
    } else {
        Enable(CityShadow_Img, false);
    }
    SetText(Txt_CityName, homeparts::LanguageText(row.language));
}

void DotItem::SetGameModelLook(const TrophyRoad& row) {
    Show(RT_RewardNotStart, true);
    SetSprite(reward_Icon, row.docName, false);
    Show(upModel, false);
    Show(downModel, false);
    // This label is looked up by languageid, while a city's name uses language.
    const std::string label = homeparts::LanguageText(row.languageid);
    if (row.towarUpOrNot) {
        Show(RT_UpBar, true);
        SetText(Txt_UpText, std::to_string(row.trophyRoadPoint));
        Show(upModel, true);
        SetText(upmodelTxt, label);
    } else {
        Show(RT_DownBar, true);
        SetText(Txt_DownText, std::to_string(row.trophyRoadPoint));
        Show(downModel, true);
        SetText(downmodelTxt, label);
    }
    if (Reached(row)) {
        Enable(RewardStart_Img, true);
        Enable(Img_RewardNotStart, false);
    }
}

void DotItem::PlaceLabels(float x) {
    constexpr float kGap = 12;
    // A dot left of the middle (negative x) gets its labels on the right, any other on the left,
    // so they extend toward the middle.
    const bool rightward = x < 0;
    // A label standing with its inner edge `edge` units from the dot's centre, toward the middle.
    auto beside = [rightward](engine::SceneObject& label, engine::Text* text, float edge, float from) {
        engine::LayoutRect& r = label.rect();
        // The pivot sits on the edge nearest the dot, so longer text grows away from it.
        r.SetPivot({rightward ? 0.0f : 1.0f, r.pivot().y});
        // The edge is measured from the dot's centre, and subtracting `from` turns it into an
        // offset from the bar. For a rightward label with the bar at 60 and 40 wide, the edge is
        // 60 + 20 + 12 = 92 and the position 32.
        r.SetAnchoredPosition({(rightward ? edge : -edge) - from, r.anchoredPosition().y});
        if (text) text->alignment = rightward ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleRight;
    };
    const float dotHalf = rect().size().x / 2;
    for (auto [bar, model, text] : {std::tuple{RT_UpBar.get(), upModel.get(), upmodelTxt.get()},
                                    std::tuple{RT_DownBar.get(), downModel.get(), downmodelTxt.get()}}) {
        // Only a label that SetGameModelLook has shown is moved.
        if (!bar || !model || !model->activeSelf()) continue;
        // Level with the trophy bar: past the bar when it stands on that side, else past the dot.
        const float barX = bar->rect().anchoredPosition().x;
        const bool barOnThatSide = rightward == (barX > 0);
        const float edge = (barOnThatSide ? std::fabs(barX) + bar->rect().size().x / 2 : dotHalf) + kGap;
        model->rect().SetAnchoredY(0);
        beside(*model, text, edge, barX);
    }
    // The name is placed from the dot's centre, hence the offset of 0. Its distance uses the
    // picture's current width, so SetCityLook must have given the picture its native size first.
    if (engine::SceneObject* name = Txt_CityName ? &Txt_CityName->object() : nullptr;
        name && RT_City && RT_City->activeSelf()) {
        const float picture = City_Img ? City_Img->rect().size().x / 2 : dotHalf;
        name->rect().SetAnchoredY(0);
        beside(*name, Txt_CityName.get(), picture + kGap, 0);
    }
}

void DotItem::NONE(const TrophyRoad& row) {
    Show(RT_DotNotOpen, true);
    // A plain dot has no icon or bar; reaching it just swaps the closed image for the open one.
    if (Reached(row)) {
        Enable(DotOPen, true);
        Enable(Img_DotNotOpen, false);
    }
}

void DotItemManager::SetData(DotItem& dot, const TrophyRoad& row) {
    allDotItem.emplace_back(&dot);
    // ResetLook does not cover these two labels, so they are hidden here before a look is chosen;
    // SetGameModelLook shows one again.
    Show(dot.upModel, false);
    Show(dot.downModel, false);
    using T = ThroyRewardType;
    switch (row.unlockPartType) {
        case T::dressitem:
        case T::makeitem:
        case T::bigtype:
        case T::headitem:
        case T::diamond: dot.SetRewardLook(row); break;
        case T::city: dot.SetCityLook(row); break;
        case T::gameModel: dot.SetGameModelLook(row); break;
        case T::None: dot.NONE(row); break;
        default: break;  // an empty dot keeps its place on the road
    }
}
