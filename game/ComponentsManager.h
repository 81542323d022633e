#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/SingleTon.h"
#include "game/CurrencyBarGroup.h"
#include "game/CurrencyEffect.h"

// The single owner of the gold and diamond bar and its coin flights; screens reach them only here.
class ComponentsManager : public Zel::SingleTon<ComponentsManager> {
public:
    CurrencyBarGroup* currencyBarGroup() const { return currencyBarGroup_.get(); }
    bool isTemporaryShow = false;
    std::unique_ptr<CurrencyEffect> diamondEffect;
    std::unique_ptr<CurrencyEffect> goldEffect;

    void ShowCurrencyGroup(CurrencyBarShowType type, bool temporary);
    void HideCurrencyGroup(bool destroy, bool onlyIfTemporary);
    void ShowCollectDiamondEffect(engine::SceneObject& from);
    void ShowCollectGoldEffect(engine::SceneObject& from);
    void HideCollectDiamondEffect();
    void HideCollectGoldEffect();

private:
    // A new copy of the template under the effect layer; throws when the template is missing.
    static engine::SceneObject* Create(const char* templatePath);
    static CurrencyEffect::Bar EffectBar();

    engine::Ref<CurrencyBarGroup> currencyBarGroup_;
};
