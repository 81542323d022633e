#pragma once
#include <memory>
#include <vector>

#include "contests/ThemeBanner.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/PanelBase.h"

namespace engine {
class SceneObject;
class Text;
class Toggle;
}  // namespace engine
namespace Zel {
class BaseGridView;
}

// The window behind the home screen's ranking button: a theme tab with three theme banners and
// a ranking tab with the top 100 of the league under the player's own row, both with the time
// left in the theme period. Opening the ranking tab clears the badge a climb raises.
class RankingWindow : public Zel::PanelBase {
public:
    engine::Ref<engine::SceneObject> themeGroup;
    engine::Ref<engine::SceneObject> rankingGroup;
    engine::Ref<Zel::BaseGridView> gridView;
    engine::Ref<engine::Text> themeTabText;
    engine::Ref<engine::Text> rankingTabText;
    engine::Ref<engine::Text> rankingCountdownText;
    std::vector<std::unique_ptr<ThemeBanner>> banners;
    engine::Ref<engine::SceneObject> tip;
    engine::Ref<engine::SceneObject> tipMask;
    engine::Ref<engine::SceneObject> rankingRedDot;
    engine::Color selectedColor{0.945098f, 0.3490196f, 1, 1};
    engine::Color unselectedColor{0.9058824f, 0.627451f, 0.9921569f, 1};

    static constexpr const char* kBadgeKey = "RankingWindow_rankingToggleRed";

    void OnInit() override;
    void Inited() override;
    void OnClosed() override;

    void SetupWindow();
    void SetTabTexts();
    void RefreshCountdown();
    void FindCountdownText();
    void CreateThemeBanners();
    void FillRanking();
    void OnThemeTab(bool on);
    void OnRankingTab(bool on);
    void OnRankingRedDot(int count);
    void ShowTip();
    void HideTip();
    void OnCloseClick();

private:
    std::vector<engine::Connection> connections_;
};
