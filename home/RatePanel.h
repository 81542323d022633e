#pragma once
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PanelBase.h"
#include "home/StarRate.h"

// Asks the player to rate the game: organic installs see a plain dialog that leads to the store
// page; other installs see a five-star card whose submission also grants the rating reward
// through the trophy-road notices.
class RatePanel : public Zel::PanelBase {
public:
    // Plain layout.
    engine::Ref<engine::SceneObject> BGContent;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> OKButton;
    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> ContentTxt;
    engine::Ref<engine::Text> OkButtonTxt;
    // Five-star layout.
    engine::Ref<engine::SceneObject> AFRateContent;
    engine::Ref<engine::SceneObject> starContent;
    engine::Ref<engine::Text> afratetitleTxt;
    engine::Ref<engine::Text> fiveStarTxt;
    engine::Ref<engine::Text> submitTxt;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> closeButton;
    int rateStarCount = 0;
    std::vector<StarRate> starRateList;

    // What the home screen runs on GameEventType::Rate: opens the prompt once per install, after
    // more than three contests, and only while no reward notice waits or shows, so the prompt
    // never stands over a reward window. True when it opened.
    static bool OpenWhenDue();

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OpenAnimation() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void AFRateClickStar(int count);
    void OnCloseClick();
    void OnGoToStore();
    void OnSubmitClick();

private:
    void InitComponent();
    void InitText();
    void InitButtonONClick();
    engine::SceneObject* ActiveCard() const;

    bool organic_ = true;
    engine::Connection starClick_;
    std::vector<engine::Connection> buttonClicks_;
};
