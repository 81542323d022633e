#include "home/RewardPanel.h"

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
#include "framework/WindowParts.h"
#include "game/ComponentsManager.h"
#include "game/GameManager.h"
#include "home/RewardItem.h"
#include "home/RewardManager.h"
#include "records/GameEventType.h"

namespace {

constexpr const char* kWindow = "RewardPanel";

std::vector<std::string> SplitHash(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('#', start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

void RewardPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::RewardPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
    itemTemplate = &homeparts::Prefab(Zel::AssetsDataPath::RewardItemPrefab);
    recycle_ = Zel::EventCenter::AddListener(PoolRecycle::RecycleRewardItem, this, &RewardPanel::RecycleItems);
}

void RewardPanel::Inited() {
    PanelBase::Inited();
    engine::SceneObject& root = *panelTransform;
    content = &homeparts::Need(root, "Content", kWindow);
    rewardContent = &homeparts::Need(*content, "RewardContent", kWindow);
    closeButton = &homeparts::NeedComponent<engine::Button>(*content, "CloseButton", kWindow);
    OKButton = &homeparts::NeedComponent<engine::Button>(*content, "OKButton", kWindow);
    TitleTxt = &homeparts::NeedComponent<engine::Text>(*content, "TitleTxt", kWindow);
    rewardTitle = &homeparts::NeedComponent<engine::Text>(*content, "RewardTitle", kWindow);
    TitleTxt->SetText(homeparts::LanguageText(10027));
    engine::Ref<RewardPanel> self(this);
    for (engine::Button* button : {closeButton.get(), OKButton.get()})
        closeClicks_.push_back(button->onClick.Add([self] {
            if (RewardPanel* w = self.get()) w->OnClickClose();
        }));
    GameManager::Instance()->exitpanel = ExitPanelType::rewardpanel;
}

engine::SceneObject& RewardPanel::SpawnCell() {
    engine::SceneObject* cell = Zel::PoolManager::Spawn(*itemTemplate, engine::Vec3{0, 0, 0}, 0);
    if (!cell) throw std::runtime_error("RewardPanel: the cell pool gave nothing");
    cell->SetParent(rewardContent.get(), false);
    cell->rect().SetLocalScale(engine::Vec3{1, 1, 1});
    return *cell;
}

void RewardPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayEffect(Zel::SoundPath::TOPUP);
    content->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
    const auto* given = para.empty() ? nullptr : std::any_cast<std::shared_ptr<RewardDataItem>>(&para[0]);
    if (!given || !*given) throw std::invalid_argument("RewardPanel: opened without its notice");
    notice = *given;

    Zel::CommonData& d = Zel::CommonData::Instance();
    const TrophyRoad* row = notice->trophyRoad;
    switch (notice->rewardDataType) {
        case ThroyRewardType::dressitem:
        case ThroyRewardType::makeitem:
        case ThroyRewardType::bigtype:
        case ThroyRewardType::headitem:
            for (int id : row->unlockPartSpecific) RewardItem(SpawnCell(), row->unlockPartType, id);
            break;
        case ThroyRewardType::gameModel:
            RewardItem(SpawnCell(), row->unlockPartType, row->unlockPartSpecific.at(0));
            break;
        case ThroyRewardType::diamond: {
            rewardTitle->object().SetActive(false);
            engine::SceneObject& diamonds = homeparts::Need(*content, "DiamondContent", kWindow);
            diamonds.SetActive(true);
            homeparts::NeedComponent<engine::Text>(diamonds, "DiamondBG/Text", kWindow)
                .SetText("x" + std::to_string(notice->RewardDiamond));
            break;
        }
        case ThroyRewardType::RateReward:
            for (const std::string& part : SplitHash(notice->rateDressID)) {
                engine::SceneObject& cell = SpawnCell();
                const int id = std::stoi(part);
                const std::string& group =
                    d.dic_DressUpEquipTypeData.at(static_cast<int>(d.dic_DressUpData.at(id).BigEquipTypeID)).path;
                engine::Image& icon = homeparts::NeedComponent<engine::Image>(cell, "Icon", kWindow);
                icon.SetSprite(homeparts::GroupSprite(group, part));
                icon.SetNativeSize();
            }
            break;
        default: break;
    }
    rewardTitle->SetText(homeparts::LanguageText(notice->languageID));
}

void RewardPanel::OpenAnimation() {
    PanelBase::OpenAnimation();
    engine::Ref<RewardPanel> self(this);
    engine::TweenScale(*content, engine::Vec3{1.1f, 1.1f, 1.1f}, 0.2f).Ease(engine::Ease::OutSine).OnComplete([self] {
        if (RewardPanel* w = self.get()) w->SettleScale();
    });
}

void RewardPanel::SettleScale() {
    if (engine::SceneObject* c = content.get()) engine::TweenScale(*c, engine::Vec3{1, 1, 1}, 0.1f);
}

void RewardPanel::CloseAnimation() {
    Zel::EventCenter::Broadcast(PoolRecycle::RecycleRewardItem);
    PanelBase::CloseAnimation();
}

void RewardPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    recycle_.Disconnect();
    PanelBase::Destroy(panel, name);
    RewardManager::Instance().OnShowRewardPanelLoop();
}

void RewardPanel::RecycleItems() { Zel::PoolManager::DeactivatePoolIfAny(itemTemplate); }

void RewardPanel::OnClickClose() {
    // The diamonds were paid when the row was judged; now they fly in and the bar counts them.
    if (notice && notice->rewardDataType == ThroyRewardType::diamond) {
        if (engine::SceneObject* c = content.get())
            if (engine::SceneObject* from = c->Find("DiamondContent"))
                ComponentsManager::Instance().ShowCollectDiamondEffect(*from);
        Zel::EventCenter::Broadcast(Zel::EventType::OnDiamondChange, notice->RewardDiamond);
    }
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<RewardPanel>());
    Zel::EventCenter::Broadcast(GameEventType::Rate);
}
