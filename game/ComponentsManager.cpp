/*
 * Builds the currency bar and the two coin effects on first use, on the effect layer, and keeps
 * them for later calls. ShowCurrencyGroup and HideCurrencyGroup share isTemporaryShow, which
 * records whether the latest show was meant to pass. The effects get the bar's icon and glow when
 * they are built, and reach the bar's visibility through the callbacks from EffectBar.
 */
#include "game/ComponentsManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "framework/AssetsDataPath.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"

engine::SceneObject* ComponentsManager::Create(const char* templatePath) {
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    // Resources is used only when no loader is set; a loader that returns no prefab leads to the
    // throw below, not to a second lookup.
    const engine::Template* prefab = loaders.loader ? loaders.loader->LoadPrefab(templatePath)
                                                    : engine::Resources::Load<engine::Template>(templatePath);
    if (!prefab) throw std::runtime_error(std::string("no template at \"") + templatePath + "\"");
    return engine::Instantiate(*prefab, Zel::PanelController::Instance().Layer(Zel::PanelOrder::CanvasEffect));
}

void ComponentsManager::ShowCurrencyGroup(CurrencyBarShowType type, bool temporary) {
    // Empty before the first show and after a destroying hide; either way a new bar is built here.
    if (!currencyBarGroup_.get()) {
        engine::SceneObject* bar = Create(Zel::AssetsDataPath::CurrencyBarGroup);
        CurrencyBarGroup* group = bar ? bar->GetComponent<CurrencyBarGroup>() : nullptr;
        if (!group) throw std::runtime_error("the currency bar template has no CurrencyBarGroup");
        currencyBarGroup_ = group;
    }
    // Each show replaces the flag, so a lasting show after a temporary one protects the bar from
    // hides with onlyIfTemporary set.
    isTemporaryShow = temporary;
    currencyBarGroup_->Show(type);
}

void ComponentsManager::HideCurrencyGroup(bool destroy, bool onlyIfTemporary) {
    CurrencyBarGroup* bar = currencyBarGroup_.get();
    if (!bar) return;
    if (onlyIfTemporary && !isTemporaryShow) return;
    if (destroy) {
        engine::Destroy(bar->object());
        // Emptied at once, so the next show builds a new bar whatever moment Destroy takes effect.
        currencyBarGroup_ = {};
    } else {
        bar->Hide();
    }
}

// Through the manager of the moment, as a flight may outlive the run that started it.
CurrencyEffect::Bar ComponentsManager::EffectBar() {
    CurrencyEffect::Bar bar;
    bar.hidden = [] {
        CurrencyBarGroup* group = Instance().currencyBarGroup();
        // True only for a bar that exists and is hidden; with no bar at all the answer is false.
        return group && !group->IsShow();
    };
    bar.showForAWhile = [] { Instance().ShowCurrencyGroup(CurrencyBarShowType::All, true); };
    // Keeps the bar for reuse (destroy is false) and leaves it alone if the latest show was a
    // lasting one.
    bar.hideIfForAWhile = [] { Instance().HideCurrencyGroup(false, true); };
    return bar;
}

void ComponentsManager::ShowCollectDiamondEffect(engine::SceneObject& from) {
    if (!diamondEffect) {
        engine::SceneObject* root = Create(Zel::AssetsDataPath::DiamondEffect);
        CurrencyBarGroup* bar = currencyBarGroup_.get();
        // Without a bar the effect is built with null for both the icon and the glow.
        diamondEffect = std::make_unique<CurrencyEffect>(*root, bar ? bar->diamondImg() : nullptr,
                                                         bar ? bar->diamondLightImg() : nullptr, 1, EffectBar());
    }
    diamondEffect->PlayCurrencyAnim(from.rect().position());
}

void ComponentsManager::ShowCollectGoldEffect(engine::SceneObject& from) {
    if (!goldEffect) {
        engine::SceneObject* root = Create(Zel::AssetsDataPath::GoldEffect);
        CurrencyBarGroup* bar = currencyBarGroup_.get();
        goldEffect = std::make_unique<CurrencyEffect>(*root, bar ? bar->goldImg() : nullptr,
                                                      bar ? bar->goldLightImg() : nullptr, 0, EffectBar());
    }
    goldEffect->PlayCurrencyAnim(from.rect().position());
}

void ComponentsManager::HideCollectDiamondEffect() {
    // Only hides: the effect object stays and the next show plays it again.
    if (diamondEffect) diamondEffect->Hide();
}

void ComponentsManager::HideCollectGoldEffect() {
    if (goldEffect) goldEffect->Hide();
}
