/*
 * Fills one practice banner from the theme at its position and decides once, in the constructor,
 * whether it is open or locked. An open banner answers its button through ClickEnter, which either
 * enters the dress-up scene or reports that the reward limit is reached.
 */
#include "contests/PractiseBanner.h"

#include <algorithm>
#include <string>

#include "contests/RankingParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/WindowParts.h"
#include "game/ThemeAndPractiseData.h"

namespace {
constexpr const char* kBanner = "PractiseBanner";
constexpr int kPracticeRewardLimit = 10;
}  // namespace

PractiseBanner::PractiseBanner(engine::SceneObject& banner, int position) : transform(&banner), index(position) {
    using homeparts::NeedComponent;
    ThemeAndPractiseData& themes = ThemeAndPractiseData::instance();
    // The position selects a theme id, and the id selects the row. data points into the shared
    // table, so the banner owns no copy.
    data = &Zel::CommonData::Instance().dic_ThemeData.at(themes.practiseId.at(static_cast<std::size_t>(index)));
    NeedComponent<engine::Image>(banner, "bgImg", kBanner)
        .SetSprite(homeparts::GroupSprite(Zel::AssetsDataPath::PractiseBannerUIAB, std::to_string(data->ID)));
    NeedComponent<engine::Text>(banner, "nameText", kBanner).SetText(homeparts::LanguageText(data->topicName));
    NeedComponent<engine::Text>(banner, "mask/countText", kBanner).SetText(std::to_string(data->unlock));
    engine::SceneObject& mask = banner.Require("mask", kBanner);
    engine::Button& enter = NeedComponent<engine::Button>(banner, "enterBtn", kBanner);
    const auto& open = themes.haveSceneIDList;
    // Both branches set the mask and the button, so exactly one of them shows whatever state the
    // template had. A locked banner gets no click handler, and its mask carries the unlock count
    // set above.
    if (std::find(open.begin(), open.end(), data->ID) != open.end()) {
        rankingparts::ShowByScale(mask, false);
        rankingparts::ShowByScale(enter.object(), true);
        engine::Ref<PractiseBanner> self(this);
        // The handler's handle is kept in the member enter_, and the Ref makes a click do nothing
        // once the banner is gone.
        enter_ = enter.onClick.Add([self] {
            if (PractiseBanner* b = self.get()) b->ClickEnter();
        });
        NeedComponent<engine::Text>(banner, "enterBtn/Text", kBanner).SetText(homeparts::LanguageText(10001));
    } else {
        rankingparts::ShowByScale(mask, true);
        rankingparts::ShowByScale(enter.object(), false);
    }
}

void PractiseBanner::ClickEnter() {
    const int theme = data->ID;
    // With a limit of 10, counts 0 to 9 enter the scene; from 10 on, the limit window is requested
    // for this theme instead.
    if (ThemeAndPractiseData::instance().PracticeGetRewardCount() < kPracticeRewardLimit) {
        rankingparts::EnterDressUp(DressSceneType::Practise, theme, {"PractiseEventWindow", "HomePanel"});
        return;
    }
    Zel::EventCenter::Broadcast<Zel::EventType::ShowPractiseLimitWindow>(theme);
}
