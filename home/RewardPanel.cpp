/*
 * Fills one window with whatever a non-city notice announces: pooled picture cells for ids, or a
 * separate block for diamonds. The base stores the notice, OnShow chooses the layout by its kind,
 * and the cells go back to their pool when closing starts. A diamond notice also starts the
 * collect effect and tells the bar its amount on the way out.
 */
#include "home/RewardPanel.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/SoundManager.h"
#include "framework/SoundPath.h"
#include "framework/TableValues.h"
#include "framework/WindowParts.h"
#include "game/ComponentsManager.h"
#include "game/GameManager.h"
#include "home/RewardItem.h"
#include "home/RewardManager.h"
#include "records/GameEventType.h"

void RewardPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::RewardPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
    itemTemplate = &homeparts::Prefab(Zel::AssetsDataPath::RewardItemPrefab);
    // The connection is kept in recycle_ so that Destroy can end it.
    recycle_ = Zel::EventCenter::AddListener(PoolRecycle::RecycleRewardItem, this, &RewardPanel::RecycleItems);
}

void RewardPanel::Inited() {
    RewardNoticeWindow::Inited();
    GameManager::Instance()->exitpanel = ExitPanelType::rewardpanel;
}

// Cells come from a pool, so the local scale is set again after the cell joins the row. Never
// returns null: an empty result from the pool throws instead.
engine::SceneObject& RewardPanel::SpawnCell() {
    engine::SceneObject* cell = Zel::PoolManager::Spawn(*itemTemplate, engine::Vec3{0, 0, 0}, 0);
    if (!cell) throw std::runtime_error("RewardPanel: the cell pool gave nothing");
    cell->SetParent(rewardContent.get(), false);
    cell->rect().SetLocalScale(engine::Vec3{1, 1, 1});
    return *cell;
}

void RewardPanel::OnShow(const Zel::PanelArgs& para) {
    RewardNoticeWindow::OnShow(para);
    Zel::CommonData& d = Zel::CommonData::Instance();
    const TrophyRoad* row = notice->trophyRoad;
    switch (notice->rewardDataType) {
        case ThroyRewardType::dressitem:
        case ThroyRewardType::makeitem:
        case ThroyRewardType::bigtype:
        case ThroyRewardType::headitem:
            // The RewardItem is a temporary: its constructor sets the picture, and the cell stays
            // in the row after the object is gone. These kinds need a road row, since row is used
            // without a null check; Restore drops notices that have lost theirs.
            for (int id : row->unlockPartSpecific) RewardItem(SpawnCell(), row->unlockPartType, id);
            break;
        case ThroyRewardType::gameModel:
            RewardItem(SpawnCell(), row->unlockPartType, row->unlockPartSpecific.at(0));
            break;
        case ThroyRewardType::diamond: {
            // Diamonds have their own block instead of cells, so the title is hidden; the text set
            // at the end then goes to an inactive object. An amount of 50 reads "x50".
            rewardTitle->object().SetActive(false);
            engine::SceneObject& diamonds = content->Require("DiamondContent", window());
            diamonds.SetActive(true);
            homeparts::NeedComponent<engine::Text>(diamonds, "DiamondBG/Text", window())
                .SetText("x" + std::to_string(notice->RewardDiamond));
            break;
        }
        case ThroyRewardType::RateReward: {
            // The ids are one string joined by "#", so "12#34" gives two cells. These notices
            // carry no road row, and a string that can't be read as a list throws before a cell is
            // spawned.
            const std::optional<std::vector<int>> ids = Zel::ReadIdList(notice->rateDressID);
            if (!ids)
                throw std::invalid_argument("RewardPanel: the rating reward is no list of ids: " + notice->rateDressID);
            for (int id : *ids) {
                engine::SceneObject& cell = SpawnCell();
                const std::string part = std::to_string(id);
                const std::string& group =
                    d.dic_DressUpEquipTypeData.at(static_cast<int>(d.dic_DressUpData.at(id).BigEquipTypeID)).path;
                engine::Image& icon = homeparts::NeedComponent<engine::Image>(cell, "Icon", window());
                icon.SetSprite(homeparts::GroupSprite(group, part));
                // Rating clothes take the sprite's own size, a step that RewardItem doesn't make
                // for the other kinds.
                icon.SetNativeSize();
            }
            break;
        }
        default: break;
    }
    rewardTitle->SetText(homeparts::LanguageText(notice->languageID));
}

void RewardPanel::CloseAnimation() {
    // The cells are given back before the base closing starts, while this panel is still
    // listening.
    Zel::EventCenter::Broadcast(PoolRecycle::RecycleRewardItem);
    PanelBase::CloseAnimation();
}

void RewardPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    // Disconnected before the base Destroy, because that may open the next RewardPanel at once,
    // and a recycle event meant for the new window should not reach this one.
    recycle_.Disconnect();
    RewardNoticeWindow::Destroy(panel, name);
}

void RewardPanel::RecycleItems() { Zel::PoolManager::DeactivatePoolIfAny(itemTemplate); }

void RewardPanel::OnClickClose() {
    // The diamonds were paid when the row was judged; now they fly in and the bar counts them.
    if (notice && notice->rewardDataType == ThroyRewardType::diamond) {
        // Must come before Close, since the effect starts from the DiamondContent object inside
        // this window. If the object can't be found, the effect is skipped but the bar is still
        // told the amount.
        if (engine::SceneObject* c = content.get())
            if (engine::SceneObject* from = c->Find("DiamondContent"))
                ComponentsManager::Instance().ShowCollectDiamondEffect(*from);
        Zel::EventCenter::Broadcast<Zel::EventType::OnDiamondChange>(notice->RewardDiamond);
    }
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<RewardPanel>());
    // Sent after Close, because the rating prompt may open only when no reward window is showing
    // and no notice waits.
    Zel::EventCenter::Broadcast<GameEventType::Rate>();
}
