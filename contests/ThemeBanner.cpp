/*
 * Sets up one theme slot in its constructor and then rewrites its time whenever the owner calls
 * RefreshCountdown. With a key of -1 the constructor stops after showing the mask, which leaves
 * data null and the button without a handler.
 */
#include "contests/ThemeBanner.h"

#include "contests/RankingParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Tools.h"
#include "framework/WindowParts.h"
#include "game/ThemeAndPractiseData.h"

namespace {
constexpr const char* kBanner = "ThemeBanner";
}

ThemeBanner::ThemeBanner(engine::SceneObject& banner, int themeKey) : transform(&banner), id(themeKey) {
    using homeparts::NeedComponent;
    NeedComponent<engine::Text>(banner, "timeText", kBanner).SetText(homeparts::LanguageText(10066));
    NeedComponent<engine::Text>(banner, "enterButton/Text", kBanner).SetText(homeparts::LanguageText(10001));
    timeText = &NeedComponent<engine::Text>(banner, "countDownText", kBanner);
    rankingparts::ShowByScale(timeText->object(), id != -1);
    engine::SceneObject& mask = banner.Require("mask", kBanner);
    if (id == -1) {
        rankingparts::ShowByScale(mask, true);
        return;
    }
    // The key must exist in ThemeData, since at() throws for one that does not. The pointer refers
    // to the table's own entry, so that entry has to stay in place as long as the banner lives.
    data = &ThemeAndPractiseData::instance().ThemeData.at(id);
    rankingparts::ShowByScale(mask, false);
    // The three banners share one template: the theme's own picture tells them apart.
    engine::Image& picture = NeedComponent<engine::Image>(banner, "themeImg", kBanner);
    picture.SetSprite(homeparts::BundleSprite(std::to_string(data->theme)));
    picture.object().SetActive(true);
    engine::Ref<ThemeBanner> self(this);
    // The connection is kept in the banner, and the handler still tests its Ref before it touches
    // the object.
    enter_ = NeedComponent<engine::Button>(banner, "enterButton", kBanner).onClick.Add([self] {
        if (ThemeBanner* b = self.get()) b->ClickEnter();
    });
}

void ThemeBanner::RefreshCountdown() {
    if (id == -1) return;
    if (engine::Text* text = timeText.get())
        text->SetText(
            Zel::Tools::GetTimeToHMS(ThemeAndPractiseData::instance().themeRemaining, Zel::Tools::TimeFormat::HMS));
}

void ThemeBanner::ClickEnter() {
    // Null data means an empty slot, which has no contest to enter.
    if (!data) return;
    // The close destroys the window and this banner with it: nothing of `this` is used after.
    rankingparts::EnterDressUp(DressSceneType::Theme, data->theme, {"RankingWindow", "HomePanel"});
}
