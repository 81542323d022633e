#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The dress-up screen's references into its own template: the unlock and not-enough-gold
// windows, the item strip and its tabs, and the bet and submit buttons. The template names each
// field by the path of its object ({"ref": "a/b"}); sprites by resource path. Rects are the
// objects whose layout rectangles the screen moves.
class DressPanelComponent : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> unlockPanel_CG;
    engine::Ref<engine::Text> unlockTitle;
    engine::Ref<engine::Text> watch_ad_txt;
    engine::Ref<engine::Text> coin_txt;
    engine::Ref<engine::Button> watchAdsButton;
    engine::Ref<engine::Button> coinButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::SceneObject> ConfirmMaskPanel;
    engine::Ref<engine::CanvasGroup> confirmPanel_CG;
    engine::Ref<engine::Text> confirm_title;
    engine::Ref<engine::Text> confirmTxt;
    engine::Ref<engine::Text> cancleButton_txt;
    engine::Ref<engine::Text> watchads_Button_txt;
    engine::Ref<engine::Button> cancleButton;
    engine::Ref<engine::Button> confirm_watchadsButton;
    engine::Ref<engine::Text> adsUnLockTxt;
    engine::Ref<engine::Text> CoinUnLockTxt;
    engine::Ref<engine::SceneObject> bottomParent;
    engine::Ref<engine::SceneObject> bottomContent;
    engine::Ref<engine::Button> storeButton;
    engine::Ref<engine::Button> closetButton;
    engine::Ref<engine::Image> storeButtonSelected;
    engine::Ref<engine::Image> closetButtonSelected;
    engine::Ref<engine::Text> storeButtonTxt;
    engine::Ref<engine::Text> closetButtonTxt;
    std::shared_ptr<engine::Sprite> selectSprite;
    std::shared_ptr<engine::Sprite> unselectSprite;
    engine::Ref<engine::Image> line_store;
    engine::Ref<engine::Image> line_close;
    engine::Ref<engine::Button> BetButton;
    engine::Ref<engine::SceneObject> BetButtonRect;
    engine::Ref<engine::CanvasGroup> betButtonCG;
    engine::Ref<engine::Text> betTxt;
    engine::Ref<engine::SceneObject> submitButtonRect;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};
