/*
 * Shows a city notice of the trophy road as a row of pictures, one for each id in the road row.
 * The base window checks and stores the notice before OnShow here reads it, and both of its
 * buttons end in OnClickClose. Closing goes on to the next queued notice through the base class's
 * Destroy.
 */
#include "home/RewardCityPanel.h"

#include <stdexcept>
#include <string>

#include "engine/ui/Image.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/PanelController.h"
#include "framework/WindowParts.h"
#include "game/GameManager.h"
#include "records/GameEventType.h"

void RewardCityPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::RewardCityPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
    cityItemTemplate = &homeparts::Prefab(Zel::AssetsDataPath::RewardCityItemPrefab);
}

void RewardCityPanel::Inited() {
    RewardNoticeWindow::Inited();
    okText = &homeparts::NeedComponent<engine::Text>(OKButton->object(), "Text", window());
    // A fixed title fits here, because AddRewardItem queues city notices with languageID 0.
    rewardTitle->SetText(homeparts::LanguageText(10061));
    okText->SetText(homeparts::LanguageText(10048));
    GameManager::Instance()->exitpanel = ExitPanelType::rewardcitypanel;
}

void RewardCityPanel::OnShow(const Zel::PanelArgs& para) {
    RewardNoticeWindow::OnShow(para);
    if (!notice->trophyRoad) throw std::invalid_argument("RewardCityPanel: opened without its city");
    // Plain copies under the row: they go with the window.
    for (int id : notice->trophyRoad->unlockPartSpecific) {
        engine::SceneObject* cell = engine::Instantiate(*cityItemTemplate, rewardContent.get());
        if (!cell) continue;
        engine::Image* image = cell->GetComponent<engine::Image>();
        // An image on the cell itself wins; a child's image is taken only when the cell has none.
        // With neither, the cell stays as the prefab made it.
        if (!image) image = cell->GetComponentInChildren<engine::Image>(true);
        if (image) image->SetSprite(homeparts::GroupSprite(Zel::AssetsDataPath::RoadCityAB, std::to_string(id)));
    }
}

void RewardCityPanel::OnClickClose() {
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<RewardCityPanel>());
    Zel::EventCenter::Broadcast<GameEventType::Rate>();
}
