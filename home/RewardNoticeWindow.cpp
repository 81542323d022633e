/*
 * Gives the notice windows their common life: find the parts, take the notice, pop the box in, and
 * on Destroy ask RewardManager for the next notice. Derived windows call these steps first and
 * then add their own content.
 */
#include "home/RewardNoticeWindow.h"

#include <any>
#include <stdexcept>

#include "engine/anim/Tween.h"
#include "framework/SoundManager.h"
#include "framework/SoundPath.h"
#include "framework/WindowParts.h"
#include "home/RewardManager.h"

void RewardNoticeWindow::Inited() {
    PanelBase::Inited();
    engine::SceneObject& root = *panelTransform;
    content = &root.Require("Content", window_);
    rewardContent = &content->Require("RewardContent", window_);
    closeButton = &homeparts::NeedComponent<engine::Button>(*content, "CloseButton", window_);
    OKButton = &homeparts::NeedComponent<engine::Button>(*content, "OKButton", window_);
    TitleTxt = &homeparts::NeedComponent<engine::Text>(*content, "TitleTxt", window_);
    rewardTitle = &homeparts::NeedComponent<engine::Text>(*content, "RewardTitle", window_);
    TitleTxt->SetText(homeparts::LanguageText(10027));
    // The handlers hold a Ref instead of a bare this, so a click that arrives after the window is
    // gone does nothing.
    engine::Ref<RewardNoticeWindow> self(this);
    for (engine::Button* button : {closeButton.get(), OKButton.get()})
        closeClicks_.push_back(button->onClick.Add([self] {
            if (RewardNoticeWindow* w = self.get()) w->OnClickClose();
        }));
}

void RewardNoticeWindow::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayEffect(Zel::SoundPath::TOPUP);
    content->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
    // The pointer form of any_cast gives null on another type instead of throwing, so a missing,
    // mistyped or null notice ends in the same error below.
    const auto* given = para.empty() ? nullptr : std::any_cast<std::shared_ptr<RewardDataItem>>(&para[0]);
    if (!given || !*given) throw std::invalid_argument(std::string(window_) + ": opened without its notice");
    notice = *given;
}

void RewardNoticeWindow::OpenAnimation() {
    PanelBase::OpenAnimation();
    engine::Ref<RewardNoticeWindow> self(this);
    // The box overshoots to 1.1 in 0.2 seconds, then SettleScale brings it back to 1 in 0.1.
    engine::TweenScale(*content, engine::Vec3{1.1f, 1.1f, 1.1f}, 0.2f).Ease(engine::Ease::OutSine).OnComplete([self] {
        if (RewardNoticeWindow* w = self.get()) w->SettleScale();
    });
}

void RewardNoticeWindow::SettleScale() {
    if (engine::SceneObject* c = content.get()) engine::TweenScale(*c, engine::Vec3{1, 1, 1}, 0.1f);
}

void RewardNoticeWindow::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    // Runs after the base clean-up, because the loop opens nothing while it still sees a notice
    // window open.
    RewardManager::Instance().OnShowRewardPanelLoop();
}
