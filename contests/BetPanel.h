/*
 * Declares the bet screen in two halves: BetComponent holds references bound from the template,
 * and BetPanel holds the stake, the video count and the handlers that change them. The panel finds
 * the component when it is initialised and then shows each change of its numbers through it.
 * Stake, limit and step are plain gold amounts, and the chosen stake and rate are passed on
 * through GameManager rather than read from here.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelBase.h"

namespace engine {
// A forward declaration is enough, since this header only holds a shared_ptr to it.
class Material;
}

// The bet screen's template references.
class BetComponent : public engine::Component {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> BaseCoinTxt;
    engine::Ref<engine::Text> CoinCountTxt;
    engine::Ref<engine::Text> GOTxt;
    engine::Ref<engine::Text> AdsTxt;
    engine::Ref<engine::Text> RateTxt;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> ReduceButton;
    engine::Ref<engine::Button> PlusButton;
    engine::Ref<engine::Button> GoButton;
    engine::Ref<engine::Button> AdsButton;
    // Not read from the template; BetPanel fills it from GameManager when it is still empty.
    std::shared_ptr<engine::Material> gray;
    engine::Ref<engine::CanvasGroup> content_Cg;
    engine::Ref<engine::CanvasGroup> warring_CG;
    engine::Ref<engine::SceneObject> warring_rect;
    engine::Ref<engine::Text> warring_TitleTxt;
    engine::Ref<engine::Text> warring_ContentTxt;
    engine::Ref<engine::Text> warring_MyLaterTxt;
    engine::Ref<engine::Text> warring_ConfidentTxt;
    engine::Ref<engine::Button> warring_CloseButton;
    engine::Ref<engine::Button> warring_MylaterButton;
    engine::Ref<engine::Button> warring_ConfidentButton;
    engine::Ref<engine::Button> tipButton;
    engine::Ref<engine::Button> TipPanelButton;
    engine::Ref<engine::Image> tipPanelImg;
    engine::Ref<engine::SceneObject> tipRect;
    engine::Ref<engine::Text> tipContentTxt;
    // Indexed by adsCount - 1, so the first image belongs to the first video.
    std::vector<engine::Ref<engine::Image>> extraArray;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};

// Stakes gold on a main-line contest before the look is judged; rewarded videos raise the payout
// rate. A win pays 2 x stake x (1 + rate) in the reward window, a loss costs the stake.
class BetPanel : public Zel::PanelBase {
public:
    // Null until InitComponent has run, and owned by the panel's scene object, not by this class.
    BetComponent* _Component = nullptr;
    int defaultCoin = 1000;
    int currentCoin = 1000;
    int addCoinPerClick = 1000;
    int maxLimitCoin = 10000;
    // Gold not yet staked; every step of the stake takes from it or gives back to it.
    int residueCoin = 0;
    // Needs one entry for each video that counts, so its size goes with the limit of 3 in
    // OnAdsRewarded.
    std::array<float, 3> rateArray{0.3f, 0.6f, 1.0f};
    int adsCount = 0;
    bool tipPanelShowing = false;
    float tipTime = 0;
    float tipDurationTime = 1;
    // True only until the first tip, which therefore need not wait for tipDurationTime.
    bool _canTip = true;

    bool ExceedCoin_10000() const { return currentCoin >= maxLimitCoin; }
    bool EnoughCoin_1000() const { return residueCoin >= defaultCoin; }
    bool PlayerTotalCoin_1000() const;

    void OnInit() override;
    void Inited() override;
    void OpenAnimation() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void OnCloseClick();
    void OnReduceClick();
    void OnPlusClick();
    void OnAdsClick();
    void OnGoClick();
    void OnWarningCloseClick();
    void OnMyLaterClick();
    void OnConfidentClick();
    void OnTipClick();
    void HideTip();
    void OnAdsRewarded();

    void SetReduceEnabled(bool on);
    void ShowBetAmount();
    void ShowRateText();
    void ShowExtra(int index);
    bool CanShowTip();
    void IncreaseBet();
    void DecreaseBet();

private:
    void InitComponent();
    void InitText();
    void InitButtonOnClick();
    void PopIn(engine::SceneObject& card);
    void CloseSelf();
    // Kept so that Destroy can disconnect every click added by InitButtonOnClick.
    std::vector<engine::Connection> clicks_;
};
