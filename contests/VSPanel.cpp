/*
 * Prepares a screen that shows the player and an opponent over an animated background. OnInit sets
 * the panel's template and options, then Inited finds the parts, fills both pictures and scales
 * the background to the screen. InitComponent must run before FitBackground, which uses the bgRect
 * it stores.
 */
#include "contests/VSPanel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/LoaderManager.h"
#include "framework/Utility.h"
#include "game/ComponentsManager.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"

namespace {

// Names the screen in the message when its template lacks a part.
constexpr const char* kOwner = "VSPanel";

}  // namespace

void VSPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::VSPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
    // This registration is undone by hand in Destroy, with the same event, object and method.
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &VSPanel::InitText).Release();
}

void VSPanel::Inited() {
    InitComponent();
    FitBackground();
}

void VSPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &VSPanel::InitText);
}

void VSPanel::InitComponent() {
    bgRect = &panelTransform->Require("BG", kOwner);
    bgAnimator = bgRect->GetComponent<engine::Animator>();
    // A speed below 1 stretches the animation and delays its events too: at 0.67, two seconds of
    // clip take about three.
    if (engine::Animator* a = bgAnimator.get()) a->speed = animatorSpeed;
    playerHeadRect = &bgRect->Require("PlayerHead", kOwner);
    playerHeadImage = playerHeadRect->GetComponent<engine::Image>();
    npcHeadRect = &bgRect->Require("NPCHead", kOwner);
    npcHeadImage = npcHeadRect->GetComponent<engine::Image>();
    vsMark = &bgRect->Require("VS", kOwner);

    if (engine::Image* image = playerHeadImage.get()) {
        const std::string name = std::to_string(PlayerPrefsData::CurrentHeadImg());
        Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
        auto sprite =
            loaders.loader ? loaders.loader->GetGroupAssetsFromAB(Zel::AssetsDataPath::ProfileAB, name) : nullptr;
        // Without a loader or a matching picture, the image gets a placeholder made from the
        // picture's name.
        image->SetSprite(sprite ? sprite : engine::Sprite::Missing(name));
    }
    if (engine::Image* image = npcHeadImage.get()) image->SetSprite(GameManager::Instance()->NPCHead);
    ComponentsManager::Instance().HideCurrencyGroup(false, false);
}

float VSPanel::CoverScale(float W, float H, float w, float h) {
    if (w <= 0 || h <= 0) return 0;
    // The larger ratio fills both sides: a 1000 x 1600 background on a 1080 x 1920 screen gives
    // 1.08 and 1.2, so 1.2 is used.
    if (w <= W && h <= H) return std::max(W / w, H / h);
    if (w <= W) return W / w;
    if (h <= H) return H / h;
    return 0;
}

void VSPanel::FitBackground() {
    const engine::Vec2 screen = panelTransform->rect().size();
    const engine::Vec2 bg = bgRect->rect().size();
    // Zero means no change; applying it would shrink the background to nothing.
    if (const float s = CoverScale(screen.x, screen.y, bg.x, bg.y); s > 0) bgRect->rect().SetLocalScale(s);
}
