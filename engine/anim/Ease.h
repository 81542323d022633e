/*
 * Lets a curve be passed around as a small value: a type tag plus, for a caller's own curve, a
 * plain function pointer. The named constants cover the built-in curves, and operator() switches
 * on the tag to compute the result. Objects are constexpr and own nothing, so copying one is cheap
 * and the constants are ready before any start-up code runs.
 */
#pragma once
// Eases map a tween's linear progress t in [0, 1] to eased progress; each is a value: ease(t).
// Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1.
namespace engine {

// A new curve needs an enumerator here, a case in Ease::operator() and, to be used by name, a
// constant below. Without the case it would run linearly.
enum class EaseType {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};

class Ease {
public:
    constexpr Ease() = default;  // out-quad, the default where none is named
    // Left implicit so that a bare EaseType can be given where an Ease is expected.
    constexpr Ease(EaseType type) : type_(type) {}
    // Takes a plain function pointer, so a lambda works only if it captures nothing. The function
    // is called just for t strictly between 0 and 1; the ends are fixed before it is reached.
    constexpr explicit Ease(float (*fn)(float)) : type_(EaseType::Custom), fn_(fn) {}  // own curve
    float operator()(float t) const;
    constexpr EaseType type() const { return type_; }

    // Only declared here, because Ease is still incomplete inside its own body and cannot yet have
    // constexpr members of its own type; the definitions follow the class.
    static const Ease Linear;
    static const Ease InSine, OutSine, InOutSine;
    static const Ease InQuad, OutQuad, InOutQuad;
    static const Ease InCubic, OutCubic, InOutCubic;
    static const Ease InQuart, OutQuart, InOutQuart;
    static const Ease InQuint, OutQuint, InOutQuint;
    static const Ease InExpo, OutExpo, InOutExpo;
    static const Ease InCirc, OutCirc, InOutCirc;
    static const Ease InBack, OutBack, InOutBack;
    static const Ease InElastic, OutElastic, InOutElastic;
    static const Ease InBounce, OutBounce, InOutBounce;

private:
    EaseType type_ = EaseType::OutQuad;
    // Set by the function constructor alone, and read only when the type is Custom.
    float (*fn_)(float) = nullptr;
};

// inline allows this definition in every source that includes the header while all of them share
// one object.
inline constexpr Ease Ease::Linear{EaseType::Linear};
inline constexpr Ease Ease::InSine{EaseType::InSine}, Ease::OutSine{EaseType::OutSine},
    Ease::InOutSine{EaseType::InOutSine};
inline constexpr Ease Ease::InQuad{EaseType::InQuad}, Ease::OutQuad{EaseType::OutQuad},
    Ease::InOutQuad{EaseType::InOutQuad};
inline constexpr Ease Ease::InCubic{EaseType::InCubic}, Ease::OutCubic{EaseType::OutCubic},
    Ease::InOutCubic{EaseType::InOutCubic};
inline constexpr Ease Ease::InQuart{EaseType::InQuart}, Ease::OutQuart{EaseType::OutQuart},
    Ease::InOutQuart{EaseType::InOutQuart};
inline constexpr Ease Ease::InQuint{EaseType::InQuint}, Ease::OutQuint{EaseType::OutQuint},
    Ease::InOutQuint{EaseType::InOutQuint};
inline constexpr Ease Ease::InExpo{EaseType::InExpo}, Ease::OutExpo{EaseType::OutExpo},
    Ease::InOutExpo{EaseType::InOutExpo};
inline constexpr Ease Ease::InCirc{EaseType::InCirc}, Ease::OutCirc{EaseType::OutCirc},
    Ease::InOutCirc{EaseType::InOutCirc};
inline constexpr Ease Ease::InBack{EaseType::InBack}, Ease::OutBack{EaseType::OutBack},
    Ease::InOutBack{EaseType::InOutBack};
inline constexpr Ease Ease::InElastic{EaseType::InElastic}, Ease::OutElastic{EaseType::OutElastic},
    Ease::InOutElastic{EaseType::InOutElastic};
inline constexpr Ease Ease::InBounce{EaseType::InBounce}, Ease::OutBounce{EaseType::OutBounce},
    Ease::InOutBounce{EaseType::InOutBounce};

}  // namespace engine
