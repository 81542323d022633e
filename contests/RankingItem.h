#pragma once
#include "engine/core/Ref.h"
#include "framework/BaseGridView.h"
#include "records/RankingNPCData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A cell of the league list: one league slot, or the player while they hold that slot.
class RankingItem : public Zel::BaseItem {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> rankImg;
    engine::Ref<engine::Image> headImg;
    engine::Ref<engine::Text> rankCountText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> scoreCountText;
    engine::Ref<engine::Text> diamondText;
    RankingNPCData data;

    void Initialize() override;
    void UpdateContent(const Zel::BaseItemData& item) override;
};
