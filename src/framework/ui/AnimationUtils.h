#pragma once
/// The easing curves of the interface, by the numbers that authored transitions store, and the
/// staircase progress that periodic movement steps through. The numbering is part of the content:
/// it never changes, and any number it does not know eases linearly.

#include "engine/base/Easing.h"

#include <cstdint>
#include <functional>

namespace Tarn {

class AnimationUtils {
public:
    /// The authored easing ids. 32 to 38 were curves of an older tool; they play linear.
    enum class TweenType : int32_t {
        NotUsed = 0,
        Linear = 1,
        EaseOutQuad = 2,
        EaseInQuad = 3,
        EaseInOutQuad = 4,
        EaseInCubic = 5,
        EaseOutCubic = 6,
        EaseInOutCubic = 7,
        EaseInQuart = 8,
        EaseOutQuart = 9,
        EaseInOutQuart = 10,
        EaseInQuint = 11,
        EaseOutQuint = 12,
        EaseInOutQuint = 13,
        EaseInSine = 14,
        EaseOutSine = 15,
        EaseInOutSine = 16,
        EaseInExpo = 17,
        EaseOutExpo = 18,
        EaseInOutExpo = 19,
        EaseInCirc = 20,
        EaseOutCirc = 21,
        EaseInOutCirc = 22,
        EaseInBounce = 23,
        EaseOutBounce = 24,
        EaseInOutBounce = 25,
        EaseInBack = 26,
        EaseOutBack = 27,
        EaseInOutBack = 28,
        EaseInElastic = 29,
        EaseOutElastic = 30,
        EaseInOutElastic = 31,
        EaseSpring = 32,
        EaseShake = 33,
        Punch = 34,
        Once = 35,
        Clamp = 36,
        PingPong = 37,
        AnimationCurve = 38,
    };

    enum SteppedProgressOptionFlags : int32_t { CENTERED = 1, FLIP_FLOP = 2 };

    using TweenFunc = std::function<float(float start, float end, float progress)>;

    /// The engine curve an id stands for; linear for ids without one.
    static Engine::Ease ToEase(TweenType curve);
    /// start + (end - start) x the curve at `prog`, unclamped.
    static float DoTweenFunc(TweenType curve, float start, float end, float prog, float overshoot = 1.f);
    /// The curve as a three-argument function, for linear and ids 2 to 25 (those without overshoot);
    /// any other id logs that it is not supported here and gives linear.
    static TweenFunc ToTweenFunc(TweenType curve);
    /// A running progress turned into `steps` levels, each eased in over the first `stepTransition`
    /// of its step; see SteppedProgressOptionFlags for the variants.
    static float GetSteppedProgress(float progress, int steps, float stepTransition, TweenType tweenType,
                                    int32_t optionFlags, float overshoot = 1.f);
};

} // namespace Tarn
