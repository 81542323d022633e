/*
 * Asks the player for a rating, on one of two cards chosen by PlayerPrefsData::IsAFOrganic.
 * InitComponent reads that choice once into organic_ and binds the members of that card alone, so
 * the later steps branch on organic_ or check for null. The organic card leads to the store or
 * closes; the other collects a star count through the AFRateClickStar event and, on submit, also
 * queues a reward with RewardManager.
 */
#include "home/RatePanel.h"

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/App.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "framework/WindowParts.h"
#include "game/PlayerPrefsData.h"
#include "home/RewardManager.h"
#include "records/GameEventType.h"
#include "services/settings/GameSettings.h"

namespace {

constexpr const char* kWindow = "RatePanel";

// Ties a button to a member function through a Ref, so a click after the panel is gone is dropped.
template <class F>
engine::Connection OnClick(engine::Button& button, engine::Ref<RatePanel> self, F step) {
    return button.onClick.Add([self, step] {
        if (RatePanel* p = self.get()) (p->*step)();
    });
}

}  // namespace

// Opens the panel at most once per player: a play count of 3 is too early, 4 is enough. While
// rewards are still being shown it returns false without marking anything, so a later call can try
// again.
bool RatePanel::OpenWhenDue() {
    if (PlayerPrefsData::HavedRate() || PlayerPrefsData::PlayCount() <= 3) return false;
    if (!RewardManager::Instance().IsIdle()) return false;
    Zel::PanelController::Instance().Open<RatePanel>();
    // Marked on opening, not on rating, so a player who just closes the panel is not asked again.
    PlayerPrefsData::HavedRate(true);
    return true;
}

void RatePanel::OnInit() {
    templatePath = Zel::AssetsDataPath::RatePanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
    starClick_ = Zel::EventCenter::AddListener<GameEventType::AFRateClickStar>(this, &RatePanel::AFRateClickStar);
}

// InitComponent has to run first, because the steps after it use the members it binds. The card is
// kept at scale 0 until OnShow gives it a visible size.
void RatePanel::Inited() {
    PanelBase::Inited();
    InitComponent();
    InitText();
    InitButtonONClick();
    ActiveCard()->rect().SetLocalScale(engine::Vec3{0, 0, 0});
}

void RatePanel::InitComponent() {
    organic_ = PlayerPrefsData::IsAFOrganic();
    engine::SceneObject& root = *panelTransform;
    if (organic_) {
        BGContent = &root.Require("BG", kWindow);
        CloseButton = &homeparts::NeedComponent<engine::Button>(*BGContent, "CloseButton", kWindow);
        OKButton = &homeparts::NeedComponent<engine::Button>(*BGContent, "OKButton", kWindow);
        TitleTxt = &homeparts::NeedComponent<engine::Text>(*BGContent, "TitleTxt", kWindow);
        ContentTxt = &homeparts::NeedComponent<engine::Text>(*BGContent, "ContentTxt", kWindow);
        OkButtonTxt = &homeparts::NeedComponent<engine::Text>(OKButton->object(), "Text", kWindow);
        return;
    }
    AFRateContent = &root.Require("AFRate", kWindow);
    starContent = &AFRateContent->Require("StarContent", kWindow);
    afratetitleTxt = &homeparts::NeedComponent<engine::Text>(*AFRateContent, "Title/Text", kWindow);
    fiveStarTxt = &homeparts::NeedComponent<engine::Text>(*AFRateContent, "Text", kWindow);
    submitTxt = &homeparts::NeedComponent<engine::Text>(*AFRateContent, "SubmitButton/Text", kWindow);
    submitButton = &homeparts::NeedComponent<engine::Button>(*AFRateContent, "SubmitButton", kWindow);
    closeButton = &homeparts::NeedComponent<engine::Button>(*AFRateContent, "CloseButton", kWindow);
    starRateList.clear();
    int index = 0;
    // Stars are numbered from 1 in child order, so the star at list position 0 has number 1.
    for (engine::SceneObject* star : starContent->children()) starRateList.emplace_back(*star, ++index);
}

void RatePanel::InitText() {
    if (organic_) {
        TitleTxt->SetText(homeparts::LanguageText(10055));
        ContentTxt->SetText(homeparts::LanguageText(10056));
        OkButtonTxt->SetText(homeparts::LanguageText(10058));
    } else {
        afratetitleTxt->SetText(homeparts::LanguageText(10055));
        fiveStarTxt->SetText(homeparts::LanguageText(10062));
        submitTxt->SetText(homeparts::LanguageText(10022));
    }
}

void RatePanel::InitButtonONClick() {
    engine::Ref<RatePanel> self(this);
    if (organic_) {
        buttonClicks_.push_back(OnClick(*CloseButton, self, &RatePanel::OnCloseClick));
        buttonClicks_.push_back(OnClick(*OKButton, self, &RatePanel::OnGoToStore));
    } else {
        buttonClicks_.push_back(OnClick(*closeButton, self, &RatePanel::OnCloseClick));
        buttonClicks_.push_back(OnClick(*submitButton, self, &RatePanel::OnSubmitClick));
    }
}

engine::SceneObject* RatePanel::ActiveCard() const { return organic_ ? BGContent.get() : AFRateContent.get(); }

void RatePanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    engine::SceneObject* card = ActiveCard();
    card->SetActive(true);
    card->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
}

// The card grows to 1.1 in 0.2 seconds and settles at 1.0 in another 0.1. The Ref is checked in
// between, as the card may be destroyed before the first tween ends.
void RatePanel::OpenAnimation() {
    PanelBase::OpenAnimation();
    engine::Ref<engine::SceneObject> card = ActiveCard();
    engine::TweenScale(*card, 1.1f, 0.2f).Ease(engine::Ease::OutSine).OnComplete([card] {
        if (engine::SceneObject* c = card.get()) engine::TweenScale(*c, 1.0f, 0.1f);
    });
}

void RatePanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    // The listener was added with this panel's pointer, so it is cut before the panel goes; a
    // later star event would otherwise reach a destroyed object.
    starClick_.Disconnect();
    PanelBase::Destroy(panel, name);
}

// Clears all stars before lighting the first ones, so a lower second choice also takes effect: 5
// then 2 leaves two lit. A count above the number of stars lights them all. On the organic card
// submitButton is null and the star list empty, so only the count is kept.
void RatePanel::AFRateClickStar(int count) {
    rateStarCount = count;
    if (engine::Button* submit = submitButton.get()) submit->object().SetActive(true);
    for (StarRate& star : starRateList) star.SetStarShow(false);
    for (int i = 0; i < count && i < static_cast<int>(starRateList.size()); ++i) starRateList[i].SetStarShow(true);
}

void RatePanel::OnCloseClick() { Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<RatePanel>()); }

void RatePanel::OnGoToStore() {
    Zel::Tools::Instance().OpenAppStore(engine::App::Current().Service<services::GameSettings>().android.storeId);
    OnCloseClick();
}

// Four or more stars open the store, three or fewer only close the panel through the close
// button's own handler. The reward is given in both cases.
void RatePanel::OnSubmitClick() {
    if (rateStarCount > 3)
        OnGoToStore();
    else if (engine::Button* close = closeButton.get())
        close->onClick.Invoke();

    // The panel has already been told to close, so from here on the code uses none of its members.
    const std::string ids = Zel::CommonData::Instance().GlobalTable.at(std::string("rating_reward")).paraml;
    auto reward = std::make_shared<RewardDataItem>();
    reward->rewardDataType = ThroyRewardType::RateReward;
    reward->rateDressID = ids;
    reward->languageID = 10021;
    RewardManager::Instance().Queue().push_back(reward);

    // The same table entry is read twice: as text for the reward panel and as ids to unlock. Both
    // the queue entry and the unlocks are in place before the reward loop is started.
    for (int id : Zel::CommonData::Instance().GlobalIds("rating_reward"))
        PlayerPrefsData::SetDressNeedTrophyItemUnLock(id);
    RewardManager::Instance().OnShowRewardPanelLoop();
}
