/*
 * Runs the bet screen, from choosing a stake to confirming it. Inited binds the template's parts,
 * fills the texts and wires the buttons, in that order, because the later steps use _Component.
 * The plus and reduce buttons move gold between currentCoin and residueCoin, and each rewarded
 * video raises adsCount and with it the payout rate in GameManager. Go stores the stake and swaps
 * the card for a warning; confirming there broadcasts BetButtonOnClick, while the close and later
 * buttons call Reset_Bet before the panel closes.
 */
#include "contests/BetPanel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameData.h"
#include "framework/PanelController.h"
#include "framework/Utility.h"
#include "framework/WindowParts.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "records/GameEventType.h"

namespace {

constexpr const char* kPanel = "BetPanel";

// An unbound reference is skipped. The string is looked up at each call, so calling again after a
// language change shows the new language.
void SetText(engine::Ref<engine::Text>& text, int id) {
    if (engine::Text* t = text.get()) t->SetText(homeparts::LanguageText(id));
}

// Changes visibility and the input flags together, so a group at alpha 0 does not go on taking
// touches.
void ShowGroup(engine::Ref<engine::CanvasGroup>& group, bool on) {
    if (engine::CanvasGroup* g = group.get()) {
        g->alpha = on ? 1.0f : 0.0f;
        g->blocksRaycasts = on;
        g->interactable = on;
    }
}

}  // namespace

void BetComponent::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    // A key absent from the template leaves its slot unbound, which is why the panel tests each
    // reference before using it.
    auto bind = [&](const char* key, auto& slot) {
        if (auto it = s.find(key); it != s.end()) reader.BindRef(*it, slot);
    };
    bind("content", content);
    bind("title", title);
    bind("BaseCoinTxt", BaseCoinTxt);
    bind("CoinCountTxt", CoinCountTxt);
    bind("GOTxt", GOTxt);
    bind("AdsTxt", AdsTxt);
    bind("RateTxt", RateTxt);
    bind("CloseButton", CloseButton);
    bind("ReduceButton", ReduceButton);
    bind("PlusButton", PlusButton);
    bind("GoButton", GoButton);
    bind("AdsButton", AdsButton);
    bind("content_Cg", content_Cg);
    bind("warring_CG", warring_CG);
    bind("warring_rect", warring_rect);
    bind("warring_TitleTxt", warring_TitleTxt);
    bind("warring_ContentTxt", warring_ContentTxt);
    bind("warring_MyLaterTxt", warring_MyLaterTxt);
    bind("warring_ConfidentTxt", warring_ConfidentTxt);
    bind("warring_CloseButton", warring_CloseButton);
    bind("warring_MylaterButton", warring_MylaterButton);
    bind("warring_ConfidentButton", warring_ConfidentButton);
    bind("tipButton", tipButton);
    bind("TipPanelButton", TipPanelButton);
    bind("tipPanelImg", tipPanelImg);
    bind("tipRect", tipRect);
    bind("tipContentTxt", tipContentTxt);
    if (auto it = s.find("extraArray"); it != s.end() && it->is_array()) {
        // Sized before binding: each binding keeps the address of its slot.
        extraArray.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i) reader.BindRef((*it)[i], extraArray[i]);
    }
}

// Asks for the gold owned at this moment, not residueCoin; exactly 1000 is enough.
bool BetPanel::PlayerTotalCoin_1000() const { return Zel::GameData::Instance().Gold() >= defaultCoin; }

void BetPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::BetPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    // The returned connection is released, so the listener stays until Destroy removes it by
    // naming the same event, object and method.
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &BetPanel::InitText).Release();
}

void BetPanel::Inited() {
    InitComponent();
    InitText();
    InitButtonOnClick();
}

// The click connections are cut before the base class tears the panel down, so no button can reach
// it from then on.
void BetPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    for (engine::Connection& c : clicks_) c.Disconnect();
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &BetPanel::InitText);
}

void BetPanel::InitComponent() {
    _Component = panelTransform->GetComponent<BetComponent>();
    if (!_Component) throw std::runtime_error("BetPanel: the template has no BetComponent");
    if (!_Component->gray) _Component->gray = GameManager::Instance()->UIGrayMat();
    // Gold left after the base stake is set aside. With 3500 gold this is 2500, which allows two
    // more steps (1500, then 500 left) and stops the stake at 3000.
    residueCoin = Zel::GameData::Instance().Gold() - defaultCoin;
    if (engine::Text* t = _Component->CoinCountTxt.get()) t->SetText(std::to_string(defaultCoin));
    // The stake starts at its minimum, so there is nothing to reduce yet.
    SetReduceEnabled(false);
    ShowRateText();
    ShowExtra(-1);  // no video watched yet
    // The small start size from which PopIn grows the card when OpenAnimation runs.
    if (engine::SceneObject* card = _Component->content.get()) card->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
    GameManager::Instance()->_isBet = true;
}

void BetPanel::InitText() {
    // The language listener is added in OnInit, before Inited sets _Component, so the event may
    // come while there are no texts to fill.
    if (!_Component) return;
    BetComponent& c = *_Component;
    SetText(c.title, 10049);
    SetText(c.BaseCoinTxt, 10151);
    SetText(c.GOTxt, 10008);
    // Chosen from adsCount so that a language change keeps the current step: 10148 before any
    // video, 10149 after one, 10150 from two on.
    SetText(c.AdsTxt, adsCount >= 2 ? 10150 : adsCount == 1 ? 10149 : 10148);
    SetText(c.warring_TitleTxt, 10156);
    SetText(c.warring_ContentTxt, 10152);
    SetText(c.warring_MyLaterTxt, 10057);
    SetText(c.warring_ConfidentTxt, 10153);
    SetText(c.tipContentTxt, 10157);
}

void BetPanel::InitButtonOnClick() {
    BetComponent& c = *_Component;
    // The handlers hold a Ref and not a bare pointer, so a click that outlives the panel does
    // nothing.
    engine::Ref<BetPanel> self(this);
    auto wire = [&](engine::Ref<engine::Button>& button, void (BetPanel::*handler)()) {
        if (engine::Button* b = button.get())
            clicks_.push_back(b->onClick.Add([self, handler] {
                if (BetPanel* p = self.get()) (p->*handler)();
            }));
    };
    wire(c.CloseButton, &BetPanel::OnCloseClick);
    wire(c.ReduceButton, &BetPanel::OnReduceClick);
    wire(c.PlusButton, &BetPanel::OnPlusClick);
    wire(c.AdsButton, &BetPanel::OnAdsClick);
    wire(c.GoButton, &BetPanel::OnGoClick);
    wire(c.warring_CloseButton, &BetPanel::OnWarningCloseClick);
    wire(c.warring_MylaterButton, &BetPanel::OnMyLaterClick);
    wire(c.warring_ConfidentButton, &BetPanel::OnConfidentClick);
    wire(c.tipButton, &BetPanel::OnTipClick);
    wire(c.TipPanelButton, &BetPanel::HideTip);
}

// Grows the card to 1.1 in 0.2 s, then settles it at 1.0 in 0.1 s. The second tween starts from a
// callback, by which time the card may be gone, so it is reached through a Ref.
void BetPanel::PopIn(engine::SceneObject& card) {
    engine::Ref<engine::SceneObject> held(&card);
    engine::TweenScale(card, 1.1f, 0.2f).Ease(engine::Ease::OutSine).OnComplete([held] {
        if (engine::SceneObject* c = held.get()) engine::TweenScale(*c, 1.0f, 0.1f);
    });
}

void BetPanel::OpenAnimation() {
    PanelBase::OpenAnimation();
    if (engine::SceneObject* card = _Component->content.get()) PopIn(*card);
}

void BetPanel::CloseSelf() { Zel::PanelController::Instance().Close(kPanel); }

void BetPanel::OnCloseClick() {
    GameManager::Instance()->Reset_Bet();
    AnalyticsMgr::Instance().BetAdsRewardRate(adsCount);
    CloseSelf();
}

void BetPanel::OnReduceClick() {
    if (currentCoin > defaultCoin)
        DecreaseBet();
    else
        SetReduceEnabled(false);
}

// Exact reverse of IncreaseBet. The stake moves by addCoinPerClick and the rest by defaultCoin; as
// both are 1000, currentCoin + residueCoin stays equal to the gold read in InitComponent. Changing
// just one of the two values would break that sum.
void BetPanel::DecreaseBet() {
    residueCoin += defaultCoin;
    currentCoin -= addCoinPerClick;
    ShowBetAmount();
    if (currentCoin <= defaultCoin) SetReduceEnabled(false);
}

void BetPanel::IncreaseBet() {
    currentCoin += addCoinPerClick;
    residueCoin -= defaultCoin;
    ShowBetAmount();
}

// The limit is tested before the gold, so a player who is at the limit and also out of gold sees
// tip 10155, not 10154. From 9000 a step is still allowed, as 9000 + 1000 does not exceed 10000.
void BetPanel::OnPlusClick() {
    if (ExceedCoin_10000() || currentCoin + addCoinPerClick > maxLimitCoin) {
        if (CanShowTip()) Utility::Tip(10155);
    } else if (EnoughCoin_1000()) {
        IncreaseBet();
        if (currentCoin > defaultCoin) SetReduceEnabled(true);
    } else if (CanShowTip()) {
        Utility::Tip(10154);
    }
}

// Lets the first tip through at once and later ones only when tipDurationTime has passed since the
// last one shown. A refused call leaves tipTime alone, so tapping quickly does not lengthen the
// wait.
bool BetPanel::CanShowTip() {
    const float now = engine::Time::Get().realTime();
    if (_canTip) {
        _canTip = false;
    } else if (now - tipTime < tipDurationTime) {
        return false;
    }
    tipTime = now;
    return true;
}

// Look and input change together: the gray material goes on when the button is off, and a null
// material takes it away again.
void BetPanel::SetReduceEnabled(bool on) {
    engine::Button* button = _Component->ReduceButton.get();
    if (!button) return;
    if (auto* image = button->object().GetComponent<engine::Image>())
        image->SetMaterial(on ? nullptr : _Component->gray);
    button->interactable = on;
}

void BetPanel::ShowBetAmount() {
    if (engine::Text* t = _Component->CoinCountTxt.get()) t->SetText(std::to_string(currentCoin));
}

// Shows the step being played for, not the videos watched: 0 gives "1/3", 2 gives "3/3", and 3
// stays at "3/3" through the clamp.
void BetPanel::ShowRateText() {
    if (engine::Text* t = _Component->RateTxt.get()) t->SetText(std::to_string(std::clamp(adsCount + 1, 0, 3)) + "/3");
}

// Enables the image at index and disables the others; -1 matches none, so all go dark.
void BetPanel::ShowExtra(int index) {
    for (std::size_t i = 0; i < _Component->extraArray.size(); ++i)
        if (engine::Image* image = _Component->extraArray[i].get()) image->SetEnabled(static_cast<int>(i) == index);
}

void BetPanel::OnAdsClick() {
    if (!PlayerTotalCoin_1000()) {
        Utility::Tip(10154);
        return;
    }
    GameManager& game = *GameManager::Instance();
    // Raised before the call, so a reward that arrives while PlayStimulateAds is still running
    // clears it for good instead of having it raised again afterwards.
    game._betExtraAds = true;
    engine::Ref<BetPanel> self(this);
    Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance();
    // With no ads object the call is skipped and shown is false, so the flag is lowered just as
    // when no video could be shown.
    const bool shown = ads && ads->PlayStimulateAds(
                                  [self] {
                                      if (BetPanel* p = self.get()) p->OnAdsRewarded();
                                  },
                                  "");
    if (!shown) game._betExtraAds = false;
}

void BetPanel::OnAdsRewarded() {
    GameManager& game = *GameManager::Instance();
    game._betExtraAds = false;
    // After the clamp adsCount is 1 to 3, so adsCount - 1 is a valid index into rateArray: the
    // first video gives 0.3, the second 0.6 and the third 1.0.
    adsCount = std::clamp(adsCount + 1, 0, 3);
    BetComponent& c = *_Component;
    // The third video is the last, so the button turns gray and stops taking clicks; before that
    // only its label moves on.
    if (adsCount == 3) {
        if (engine::Button* b = c.AdsButton.get()) {
            if (auto* image = b->object().GetComponent<engine::Image>()) image->SetMaterial(c.gray);
            b->interactable = false;
        }
    } else {
        SetText(c.AdsTxt, adsCount == 2 ? 10150 : 10149);
    }
    ShowExtra(adsCount - 1);
    game.bet_rate = rateArray[static_cast<std::size_t>(adsCount - 1)];
    ShowRateText();
}

void BetPanel::OnGoClick() {
    if (!PlayerTotalCoin_1000()) {
        Utility::Tip(10154);
        return;
    }
    // Kept in GameManager because the stake has to outlast this panel.
    GameManager::Instance()->bet_CurrentCoin = currentCoin;
    BetComponent& c = *_Component;
    // The stake card is hidden but not closed; the contest goes ahead only from OnConfidentClick.
    ShowGroup(c.content_Cg, false);
    if (engine::SceneObject* card = c.warring_rect.get()) {
        card->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
        ShowGroup(c.warring_CG, true);
        PopIn(*card);
    }
    AnalyticsMgr::Instance().BetStep("2");
    AnalyticsMgr::Instance().BetAdsRewardRate(adsCount);
}

void BetPanel::OnWarningCloseClick() {
    GameManager::Instance()->Reset_Bet();
    AnalyticsMgr::Instance().BetWarningCloseButton();
    CloseSelf();
}

void BetPanel::OnMyLaterClick() {
    GameManager::Instance()->Reset_Bet();
    CloseSelf();
}

// Unlike the other ways out, this one does not call Reset_Bet, so stake and rate stay in
// GameManager for the listeners. No member is touched after CloseSelf, so the later calls do not
// depend on the panel still being there.
void BetPanel::OnConfidentClick() {
    CloseSelf();
    Zel::EventCenter::Broadcast<GameEventType::BetButtonOnClick>();
    AnalyticsMgr::Instance().BetStep("3");
}

void BetPanel::OnTipClick() {
    if (tipPanelShowing) {
        HideTip();
        return;
    }
    tipPanelShowing = true;
    // While the bubble is open its backdrop takes touches, so that a tap outside can reach
    // TipPanelButton, which is wired to HideTip.
    if (engine::Image* backdrop = _Component->tipPanelImg.get()) backdrop->raycastTarget = true;
    if (engine::SceneObject* bubble = _Component->tipRect.get()) {
        bubble->rect().SetLocalScale(0.8f);
        engine::TweenScale(*bubble, 1.0f, 0.25f).Ease(engine::Ease::OutBack);
    }
}

void BetPanel::HideTip() {
    tipPanelShowing = false;
    if (engine::Image* backdrop = _Component->tipPanelImg.get()) backdrop->raycastTarget = false;
    if (engine::SceneObject* bubble = _Component->tipRect.get()) {
        // A growing tween that is still running would scale the bubble up again after it is set to
        // 0.
        engine::KillTweens(*bubble);
        bubble->rect().SetLocalScale(0.0f);
    }
}
