/*
 * Shows a freshly taken picture and lets the player post it. OnShow receives the JPEG bytes and
 * keeps them in imageBytes, from which ShowPicture makes the sprite and OnPostClick later makes
 * the feed entry. GameManager's isNewMainLineGame decides whether a post is allowed, and the first
 * showing during the guide also starts the tutorial's posting step.
 */
#include "home/PostDynamicsWindow.h"

#include <any>

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/PanelController.h"
#include "framework/Utility.h"
#include "framework/WindowParts.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"
#include "home/PostPicture.h"
#include "home/WatchDynamicsData.h"

namespace {
constexpr const char* kWindow = "PostDynamicsWindow";
}  // namespace

void PostDynamicsWindow::OnInit() {
    templatePath = Zel::AssetsDataPath::PostDynamicsWindow;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}

void PostDynamicsWindow::Inited() {
    PanelBase::Inited();
    bg = &panelTransform->Require("bg", kWindow);
    homeparts::NeedComponent<engine::Button>(*bg, "close", kWindow)
        .onClick.Add([] { Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<PostDynamicsWindow>()); })
        .Release();
    picImage = &homeparts::NeedComponent<engine::Image>(*bg, "picImage", kWindow);
    // The handler holds a Ref and checks it, so a click that arrives after the window is gone does
    // nothing.
    engine::Ref<PostDynamicsWindow> self(this);
    homeparts::NeedComponent<engine::Button>(*bg, "postBtn", kWindow)
        .onClick
        .Add([self] {
            if (PostDynamicsWindow* w = self.get()) w->OnPostClick();
        })
        .Release();
    homeparts::NeedComponent<engine::Image>(*bg, "headImg", kWindow)
        .SetSprite(
            homeparts::GroupSprite(Zel::AssetsDataPath::ProfileAB, std::to_string(PlayerPrefsData::CurrentHeadImg())));
    homeparts::NeedComponent<engine::Text>(*bg, "nameText", kWindow)
        .SetText(Zel::CommonData::Instance().GlobalTable.at("playerName").paraml);
}

void PostDynamicsWindow::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    // A missing argument fails with the same exception as one of the wrong type, which any_cast
    // throws just below; the type has to match exactly.
    if (para.empty()) throw std::bad_any_cast();
    imageBytes = std::any_cast<const std::vector<std::uint8_t>&>(para[0]);
    ShowPicture();
    bg->rect().SetLocalScale(engine::Vec3{0.8f, 0.8f, 0.8f});
    engine::TweenScale(*bg, 1.0f, 0.25f).Ease(engine::Ease::OutBack);
}

// Bytes that are refused show the missing-picture sprite instead of failing. The native size comes
// from the sprite, so it is set second: a 600 x 900 JPEG is shown at 600 x 900.
void PostDynamicsWindow::ShowPicture() {
    picImage->SetSprite(postpicture::MakeSprite(imageBytes, "post"));
    picImage->SetNativeSize();
}

void PostDynamicsWindow::OnShowed() {
    PanelBase::OnShowed();
    GameManager* gm = GameManager::Instance();
    // guide_havePost lets the step below run once; later showings return here.
    if (!PlayerPrefsData::IsGuide() || !gm || gm->guide_havePost) return;
    gm->guide_havePost = true;
    gm->guide_mainLinebackHome = true;
    // Behind the tutorial's overlay, which shares the layer.
    if (engine::SceneObject* root = panelTransform.get()) root->rect().SetAsFirstSibling();
    GuideCtr::Instance().Guide_SendPost();
}

// Posting uses up isNewMainLineGame, so a second try gets only the tip and the window stays open.
void PostDynamicsWindow::OnPostClick() {
    GameManager* gm = GameManager::Instance();
    if (!gm->isNewMainLineGame) {
        Utility::Tip(10114);
        return;
    }
    Utility::Tip(10115);
    gm->isNewMainLineGame = false;
    PhoneDynamicsData post;
    // Copied, so the window still has its picture while it closes. The other fields go to
    // AddDynamicsData at their defaults.
    post.imageBytes = imageBytes;
    WatchDynamicsData::Instance().AddDynamicsData(std::move(post));
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<PostDynamicsWindow>());
}
