/*
 * Plays a burst of coins that pops up around a point and flies to a target icon, then hides the
 * burst again. The constructor collects the coins from the root's children, PlayCurrencyAnim
 * launches one set of tweens per coin, and each flight reports to Landed, which pulses the icon
 * and its glow. The coin with the highest index closes the burst. isNeedOverHide carries over from
 * launch to Landed or Hide whether the bar was shown just for this flight.
 */
#include "game/CurrencyEffect.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/Tools.h"

// The coins are the children the root has at this moment; children added later take no part. The
// int argument is ignored.
CurrencyEffect::CurrencyEffect(engine::SceneObject& root, engine::SceneObject* target_, engine::Image* lightImage_, int,
                               Bar bar)
    : transform(&root), target(target_), lightImage(lightImage_), bar_(std::move(bar)) {
    root.SetActive(false);
    for (engine::SceneObject* coin : root.children()) coins.emplace_back(coin);
}

void CurrencyEffect::PlayCurrencyAnim(engine::Vec3 from) {
    // Cleared on each launch, so that a flag left from an earlier burst cannot hide a bar that was
    // already visible this time.
    isNeedOverHide = false;
    if (bar_.hidden && bar_.hidden()) {
        if (bar_.showForAWhile) bar_.showForAWhile();
        isNeedOverHide = true;
    }
    engine::SceneObject* root = transform.get();
    if (!root) return;
    root->SetActive(true);
    // Activating the root makes every coin visible at its old place, so all are shrunk to nothing
    // first.
    for (auto& coin : coins)
        if (engine::SceneObject* c = coin.get()) c->rect().SetLocalScale(0.0f);

    engine::SceneObject* aim = target.get();
    // Without a target the coins drift back to the point they sprang from.
    const engine::Vec3 to = aim ? aim->rect().position() : from;
    engine::Random& random = engine::Random::Get();
    const std::size_t count = coins.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::SceneObject* coin = coins[i].get();
        if (!coin) continue;
        // A coin may still be flying from an earlier burst, whose tweens would fight the new ones
        // over its scale and position.
        engine::KillTweens(*coin);
        coin->rect().SetLocalScale(0.0f);
        const float u = random.Range(-0.25f, 0.25f);
        const float v = random.Range(-0.25f, 0.25f);
        const engine::Vec2 spread = engine::ScreenSpace::WorldUnitsToPixels(*coin, {u, v});  // world units
        coin->rect().SetPosition(from + engine::Vec3{spread.x, spread.y, 0});
        engine::Ref<engine::SceneObject> ref(coin);
        // The coin grows in 0.1 s, waits 0.8 s and shrinks in 0.1 s, so it is gone about 1.0 s
        // after launch. A flight of 0.75 s lands in full view, while one of 1.25 s ends unseen.
        engine::TweenScale(*coin, 0.75f, 0.1f).Ease(engine::Ease::Linear).OnComplete([ref] {
            if (engine::SceneObject* c = ref.get())
                engine::TweenScale(*c, 0.0f, 0.1f).Ease(engine::Ease::Linear).Delay(0.8f);
        });
        const float d = random.Range(0.75f, 1.25f);
        // With 11 entries the index must stay within 0 to 10, so the integer Range has to leave
        // out its upper bound. InOutSine is listed twice and so is drawn twice as often as the
        // others.
        const engine::Ease easeX =
            flyEases[static_cast<std::size_t>(random.Range(0, static_cast<int>(flyEases.size())))];
        const engine::Ease easeY =
            flyEases[static_cast<std::size_t>(random.Range(0, static_cast<int>(flyEases.size())))];
        const engine::Vec3 start = coin->rect().position();
        // X and y run as separate tweens with their own easing, which bends the path. Each
        // re-reads the position and changes just its own axis, so neither undoes the other.
        engine::Tween::Float(start.x, to.x, d,
                             [ref](float x) {
                                 if (engine::SceneObject* c = ref.get()) {
                                     engine::Vec3 p = c->rect().position();
                                     p.x = x;
                                     c->rect().SetPosition(p);
                                 }
                             })
            .Ease(easeX)
            .Target(*coin);
        // Only the y tween reports the landing, which keeps it to one call per coin; x has the
        // same duration.
        engine::Tween::Float(start.y, to.y, d,
                             [ref](float y) {
                                 if (engine::SceneObject* c = ref.get()) {
                                     engine::Vec3 p = c->rect().position();
                                     p.y = y;
                                     c->rect().SetPosition(p);
                                 }
                             })
            .Ease(easeY)
            .Target(*coin)
            .OnComplete([self = engine::Ref<CurrencyEffect>(this), i, count] {
                if (CurrencyEffect* effect = self.get())
                    effect->Landed(i, count);  // a dropped effect's landings do nothing
            });
    }
}

// With 5 coins, indexes 0 to 3 give a passing pulse and index 4 ends the burst.
void CurrencyEffect::Landed(std::size_t index, std::size_t count) {
    engine::SceneObject* aim = target.get();
    engine::Image* glow = lightImage.get();
    if (index + 1 < count) {
        if (aim) {
            engine::KillTweens(*aim);
            // Restarting from 1 keeps quick landings from building on a half-finished pulse.
            aim->rect().SetLocalScale(1.0f);
            engine::TweenScale(*aim, 1.25f, 0.1f);
        }
        if (glow) {
            engine::SceneObject& g = glow->object();
            engine::KillTweens(g);
            g.rect().SetLocalScale(0.5f);
            engine::TweenScale(g, 1.0f, 0.1f).Ease(engine::Ease::Linear);
        }
        return;
    }
    if (engine::SceneObject* root = transform.get()) root->SetActive(false);
    // The bar's hide goes through a timer here, while Hide calls it at once.
    if (isNeedOverHide && bar_.hideIfForAWhile) Zel::Tools::Instance().RepeatInterval(1, 1.5f, bar_.hideIfForAWhile);
    if (aim) {
        engine::KillTweens(*aim);
        aim->rect().SetLocalScale(1.0f);
        engine::Ref<engine::SceneObject> ref(aim);
        // The closing pulse puts the icon back to its normal size; earlier ones leave it enlarged
        // for the next landing to reset.
        engine::TweenScale(*aim, 1.25f, 0.1f).Ease(engine::Ease::Linear).OnComplete([ref] {
            if (engine::SceneObject* a = ref.get()) a->rect().SetLocalScale(1.0f);
        });
    }
    if (glow) {
        engine::SceneObject& g = glow->object();
        engine::KillTweens(g);
        g.rect().SetLocalScale(0.5f);
        engine::Ref<engine::SceneObject> ref(&g);
        engine::TweenScale(g, 1.0f, 0.1f).Ease(engine::Ease::Linear).OnComplete([ref] {
            if (engine::SceneObject* a = ref.get()) a->rect().SetLocalScale(0.0f);
        });
    }
}

// Cuts a burst short: the coins stop and vanish, and a bar shown for the flight is told to hide
// without waiting for a landing.
void CurrencyEffect::Hide() {
    for (auto& coin : coins)
        if (engine::SceneObject* c = coin.get()) {
            engine::KillTweens(*c);
            c->rect().SetLocalScale(0.0f);
        }
    if (isNeedOverHide && bar_.hideIfForAWhile) bar_.hideIfForAWhile();
}
