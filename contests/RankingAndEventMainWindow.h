#pragma once
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "framework/PanelBase.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace Zel {
class BaseGridView;
}

// A combined window of practice banners and the league, kept beside the ranking window; no
// screen opens it. Its banners start practices with no limit.
class RankingAndEventMainWindow : public Zel::PanelBase {
public:
    engine::Ref<engine::SceneObject> eventGroup;
    engine::Ref<engine::SceneObject> rankingGroup;
    engine::Ref<Zel::BaseGridView> gridView;
    engine::Ref<engine::Text> themeCountdownText;
    engine::Ref<engine::Text> practiseCountdownText;
    engine::Ref<engine::Text> rankingCountdownText;

    void OnInit() override;
    void Inited() override;
    void OnClosed() override;

    void RefreshCountdown();
    void FillRanking();
    void OnEventTab(bool on);
    void OnRankingTab(bool on);
    void StartPractise(int index);
    void OnCloseClick();

private:
    std::vector<engine::Connection> connections_;
};
