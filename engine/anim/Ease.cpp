/*
 * Computes the eased value for every built-in curve and for a caller's own function. operator()
 * settles both ends first, then picks a formula by type. Most out forms are the in form turned
 * around, 1 - in(1 - t), and most in-out forms go through InOut. Nothing is stored between calls.
 */
#include "engine/anim/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of the back eases (about 10%)
// InOut halves its curve, so the overshoot must be about 20% there to come out at about 10%.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, with low points at 0.75, 0.9375 and 0.984375 between the bounces.
// At t = 0.5 the second applies: 7.5625 * 0.04545² + 0.75 is about 0.766.
float BounceOut(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Mirrors an in-ease into its in-out form.
template <typename F>
float InOut(float t, F in) {
    // Needs in(1) = 1 so that the halves meet at 0.5. With a square, t = 0.25 gives 0.5² / 2 =
    // 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float ElasticIn(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float c = 2 * kPi / 3;  // a period of 0.3 of the tween
    // The 10.75 shift puts the sine at -1 when t = 1, where the power is 1, so the curve arrives
    // at 1.
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

}  // namespace

float Ease::operator()(float t) const {
    // Progress outside 0 to 1 is held at the ends, for a custom function too. In between, back and
    // elastic curves may leave that range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (type_) {
        case EaseType::Linear: return t;
        case EaseType::InSine: return 1 - std::cos(t * kPi / 2);
        case EaseType::OutSine: return std::sin(t * kPi / 2);
        case EaseType::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case EaseType::InQuad: return Power(t, 2);
        case EaseType::OutQuad: return 1 - Power(1 - t, 2);
        case EaseType::InOutQuad: return InOut(t, [](float x) { return Power(x, 2); });
        case EaseType::InCubic: return Power(t, 3);
        case EaseType::OutCubic: return 1 - Power(1 - t, 3);
        case EaseType::InOutCubic: return InOut(t, [](float x) { return Power(x, 3); });
        case EaseType::InQuart: return Power(t, 4);
        case EaseType::OutQuart: return 1 - Power(1 - t, 4);
        case EaseType::InOutQuart: return InOut(t, [](float x) { return Power(x, 4); });
        case EaseType::InQuint: return Power(t, 5);
        case EaseType::OutQuint: return 1 - Power(1 - t, 5);
        case EaseType::InOutQuint: return InOut(t, [](float x) { return Power(x, 5); });
        // Just above t = 0 this is about 0.001, so the exact 0 comes from the early return.
        case EaseType::InExpo: return std::pow(2.0f, 10 * t - 10);
        case EaseType::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case EaseType::InOutExpo: return InOut(t, [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); });
        case EaseType::InCirc: return 1 - std::sqrt(1 - t * t);
        case EaseType::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case EaseType::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case EaseType::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case EaseType::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case EaseType::InOutBack:
            return InOut(t, [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; });
        case EaseType::InElastic: return ElasticIn(t);
        case EaseType::OutElastic: return 1 - ElasticIn(1 - t);
        case EaseType::InOutElastic: return InOut(t, ElasticIn);
        case EaseType::InBounce: return 1 - BounceOut(1 - t);
        case EaseType::OutBounce: return BounceOut(t);
        case EaseType::InOutBounce: return InOut(t, [](float x) { return 1 - BounceOut(1 - x); });
        // Custom without a function runs linearly.
        case EaseType::Custom: return fn_ ? fn_(t) : t;
    }
    return t;
}

}  // namespace engine
