#include "home/RewardCityPanel.h"

#include <string>

#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/PanelController.h"
#include "framework/SoundManager.h"
#include "framework/SoundPath.h"
#include "framework/WindowParts.h"
#include "game/GameManager.h"
#include "home/RewardManager.h"
#include "records/GameEventType.h"

namespace {

constexpr const char* kWindow = "RewardCityPanel";

}  // namespace

void RewardCityPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::RewardCityPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
    cityItemTemplate = &homeparts::Prefab(Zel::AssetsDataPath::RewardCityItemPrefab);
}

void RewardCityPanel::Inited() {
    PanelBase::Inited();
    engine::SceneObject& root = *panelTransform;
    content = &homeparts::Need(root, "Content", kWindow);
    rewardContent = &homeparts::Need(*content, "RewardContent", kWindow);
    closeButton = &homeparts::NeedComponent<engine::Button>(*content, "CloseButton", kWindow);
    OKButton = &homeparts::NeedComponent<engine::Button>(*content, "OKButton", kWindow);
    TitleTxt = &homeparts::NeedComponent<engine::Text>(*content, "TitleTxt", kWindow);
    rewardTitle = &homeparts::NeedComponent<engine::Text>(*content, "RewardTitle", kWindow);
    okText = &homeparts::NeedComponent<engine::Text>(OKButton->object(), "Text", kWindow);
    TitleTxt->SetText(homeparts::LanguageText(10027));
    rewardTitle->SetText(homeparts::LanguageText(10061));
    okText->SetText(homeparts::LanguageText(10048));
    engine::Ref<RewardCityPanel> self(this);
    for (engine::Button* button : {closeButton.get(), OKButton.get()})
        closeClicks_.push_back(button->onClick.Add([self] {
            if (RewardCityPanel* w = self.get()) w->OnClickClose();
        }));
    GameManager::Instance()->exitpanel = ExitPanelType::rewardcitypanel;
}

void RewardCityPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayEffect(Zel::SoundPath::TOPUP);
    content->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
    const auto* given = para.empty() ? nullptr : std::any_cast<std::shared_ptr<RewardDataItem>>(&para[0]);
    if (!given || !*given || !(*given)->trophyRoad)
        throw std::invalid_argument("RewardCityPanel: opened without its city");
    notice = *given;
    // Plain copies under the row: they go with the window.
    for (int id : notice->trophyRoad->unlockPartSpecific) {
        engine::SceneObject* cell = engine::Instantiate(*cityItemTemplate, rewardContent.get());
        if (!cell) continue;
        engine::Image* image = cell->GetComponent<engine::Image>();
        if (!image) image = cell->GetComponentInChildren<engine::Image>(true);
        if (image) image->SetSprite(homeparts::GroupSprite(Zel::AssetsDataPath::RoadCityAB, std::to_string(id)));
    }
}

void RewardCityPanel::OpenAnimation() {
    PanelBase::OpenAnimation();
    engine::Ref<engine::SceneObject> target = content;
    engine::TweenScale(*content, engine::Vec3{1.1f, 1.1f, 1.1f}, 0.2f).Ease(engine::Ease::OutSine).OnComplete([target] {
        if (engine::SceneObject* c = target.get()) engine::TweenScale(*c, engine::Vec3{1, 1, 1}, 0.1f);
    });
}

void RewardCityPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    RewardManager::Instance().OnShowRewardPanelLoop();
}

void RewardCityPanel::OnClickClose() {
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<RewardCityPanel>());
    Zel::EventCenter::Broadcast(GameEventType::Rate);
}
