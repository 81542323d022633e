#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// A burst of coins (or diamonds) that springs up at a point and flies into the bar's icon,
// which pulses as each lands.
class CurrencyEffect : public engine::Object {
public:
    // The bar the coins fly into, as its owner shows it: a hidden bar is shown for the flight and
    // hidden again after it.
    struct Bar {
        std::function<bool()> hidden;
        std::function<void()> showForAWhile;
        std::function<void()> hideIfForAWhile;
    };

    CurrencyEffect(engine::SceneObject& root, engine::SceneObject* target, engine::Image* lightImage, int type,
                   Bar bar);

    engine::Ref<engine::SceneObject> transform;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Image> lightImage;
    std::vector<engine::Ref<engine::SceneObject>> coins;
    std::array<engine::Ease, 11> flyEases{engine::Ease::InOutSine, engine::Ease::OutSine,    engine::Ease::InSine,
                                          engine::Ease::InOutSine, engine::Ease::InOutCubic, engine::Ease::InQuart,
                                          engine::Ease::OutCubic,  engine::Ease::InCubic,    engine::Ease::InOutQuart,
                                          engine::Ease::InQuad,    engine::Ease::Linear};
    bool isNeedOverHide = false;

    void PlayCurrencyAnim(engine::Vec3 from);
    void Hide();

private:
    Bar bar_;
    void Landed(std::size_t index, std::size_t count);
};
