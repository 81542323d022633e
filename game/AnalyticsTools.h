#pragma once
#include <string>

#include "framework/SingleTon.h"

namespace Zel {

enum class DetailInsertScene { Demo = 0 };
enum class DetailRewardItemScene { Demo = 0 };

}  // namespace Zel

// Detail ad events for the second analytics service, forwarded only when its wrapper is held.
// Nothing in the game calls them.
class AnalyticsTools : public Zel::SingleTon<AnalyticsTools> {
public:
    Zel::DetailInsertScene m_detailInsertScene = Zel::DetailInsertScene::Demo;
    Zel::DetailRewardItemScene m_detailRewardItemScene = Zel::DetailRewardItemScene::Demo;

    void EventDetailInsertADTrack(Zel::DetailInsertScene scene);
    void EventDetailRewardADTrack(Zel::DetailRewardItemScene scene);
    void EventTrack(const std::string& name, const std::string& parameter, const std::string& value);
    void EventTrack(const std::string& name);
};
